// Irregular-conjugation classes: for each class, the entry over function
// position 0 and the four builders that decide whether a stem (base or
// allomorph) takes an ending, a pre-final ending, an auxiliary predicate or
// a nominal ending, and on success go on with the rest of the word.
#ifndef KSP_ANALYSIS___ETC_X_H
#define KSP_ANALYSIS___ETC_X_H

#include "analysis/_idn_x.h"
#include "analysis/_verb_x.h"
#include "analysis/_x_fun.h"

// Rows of the builder tables: the classes whose builders are alike share a
// row (T and S; RYE, RY, U, Y and I), class 224 has one row per sub-state.
constexpr int IRV_ROW_NON = 0;
constexpr int IRV_ROW_T_S = 1;
constexpr int IRV_ROW_R = 2;
constexpr int IRV_ROW_P = 3;
constexpr int IRV_ROW_H = 4;
constexpr int IRV_ROW_RYE = 5; // RYE, RY, U, Y, I
constexpr int IRV_ROW_KYERA = 6;
constexpr int IRV_ROW_NYERA = 7;
constexpr int IRV_ROW_IYE = 8;
constexpr int IRV_ROW_ETC_ANI = 9;
constexpr int IRV_ROW_ETC_A = 10;
constexpr int IRV_ROW_ETC_AE = 11;
constexpr int IRV_ROW_ETC_O = 12;
constexpr int IRV_ROW_ETC_NOH = 13;
constexpr int IRV_ROW_ETC_OI = 14;
constexpr int IRV_ROW_NUM = 15;

// What the builder takes.
constexpr int IRV_KIND_TRE = 0; // ending
constexpr int IRV_KIND_PTE = 1; // pre-final ending
constexpr int IRV_KIND_AUX = 2; // auxiliary predicate
constexpr int IRV_KIND_NME = 3; // nominal ending

// The row of a stem: by its irregular class, and for class 224 by its
// sub-state; -1 for a value outside them.
int GetIRV_Row(const Mrec *stem);
// One builder: the cell of (kind, row, left form, right's bound type) decides
// whether right (at position pos) may follow left; on success the check goes
// on after right. 0 for a NULL argument, a negative position, a row or kind
// outside the tables, or a refused right; else the answer of what follows.
int CheckIRV_Cell(int kind, int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right,
                  int pos);
// Sends right to the builder of the row by its part of speech (auxiliary,
// ending, pre-final ending, nominal ending; anything else is skipped).
// Answers 1, so that a homograph loop goes on.
int CheckIRV_Right(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);

// ㄹ-drop onset of an ending after a ㄹ-class allomorph: the final ㄹ, ㅂ or
// ㄴ; the initial ㄴ before ㅏ, ㅔ, ㅗ or ㅡ, except 는 with the initial ㄷ
// before ㅏ or ㅐ; the initial ㅅ before ㅔ or ㅗ.
int IsJscRDropOnset_RAllomorph(const char *jsc);

#endif
