// Jamo-byte predicates: initial and final counterparts, voiced sounds and the double jamo.
#include "codes/_cd_morp.h"

#include "codes/_jscode.h"

// Classifies jamo bytes and converts consonants between their initial and final codes. The two
// Make functions hold the same sixteen pairs in opposite directions, so one undoes the other for a
// listed consonant. The predicates answer 1 or 0 from fixed lists, and the pair tests depend on
// the order of their arguments. Nothing is stored between calls.
int MakeJongJasoFromChoJaso(unsigned char b)
{
    switch (b) {
    case JSC_CHO_G: return JSC_JONG_G;
    case JSC_CHO_GG: return JSC_JONG_GG;
    case JSC_CHO_N: return JSC_JONG_N;
    case JSC_CHO_D: return JSC_JONG_D;
    case JSC_CHO_R: return JSC_JONG_R;
    case JSC_CHO_M: return JSC_JONG_M;
    case JSC_CHO_B: return JSC_JONG_B;
    case JSC_CHO_S: return JSC_JONG_S;
    case JSC_CHO_SS: return JSC_JONG_SS;
    case JSC_CHO_NG: return JSC_JONG_NG;
    case JSC_CHO_J: return JSC_JONG_J;
    case JSC_CHO_CH: return JSC_JONG_CH;
    case JSC_CHO_K: return JSC_JONG_K;
    case JSC_CHO_T: return JSC_JONG_T;
    case JSC_CHO_P: return JSC_JONG_P;
    case JSC_CHO_H: return JSC_JONG_H;
    default: return 0;
    }
}

// A final without a listed initial gives 0, so test the result before using it as a jamo.
int MakeChoJasoFromJongJaso(unsigned char b)
{
    switch (b) {
    case JSC_JONG_G: return JSC_CHO_G;
    case JSC_JONG_GG: return JSC_CHO_GG;
    case JSC_JONG_N: return JSC_CHO_N;
    case JSC_JONG_D: return JSC_CHO_D;
    case JSC_JONG_R: return JSC_CHO_R;
    case JSC_JONG_M: return JSC_CHO_M;
    case JSC_JONG_B: return JSC_CHO_B;
    case JSC_JONG_S: return JSC_CHO_S;
    case JSC_JONG_SS: return JSC_CHO_SS;
    case JSC_JONG_NG: return JSC_CHO_NG;
    case JSC_JONG_J: return JSC_CHO_J;
    case JSC_JONG_CH: return JSC_CHO_CH;
    case JSC_JONG_K: return JSC_CHO_K;
    case JSC_JONG_T: return JSC_CHO_T;
    case JSC_JONG_P: return JSC_CHO_P;
    case JSC_JONG_H: return JSC_CHO_H;
    default: return 0;
    }
}

// True for the listed vowels and for four consonants, which are matched by their final codes.
int IsJsc_Voice(unsigned char b)
{
    switch (b) {
    case JSC_JUNG_A: case JSC_JUNG_AE: case JSC_JUNG_YA: case JSC_JUNG_YAE: case JSC_JUNG_EO:
    case JSC_JUNG_E: case JSC_JUNG_YEO: case JSC_JUNG_YE: case JSC_JUNG_O: case JSC_JUNG_YO:
    case JSC_JUNG_U: case JSC_JUNG_YU: case JSC_JUNG_EU: case JSC_JUNG_I:
    case JSC_JONG_N: case JSC_JONG_R: case JSC_JONG_M: case JSC_JONG_NG:
        return 1;
    default:
        return 0;
    }
}

// Accepts seven ordered pairs, the same ones that medialCode in _js2kssm.cpp merges into one Johab
// medial; keep the two lists in step.
int IsJsc_DoubleJung(unsigned char m1, unsigned char m2)
{
    switch (m1) {
    case JSC_JUNG_O: return m2 == JSC_JUNG_A || m2 == JSC_JUNG_AE || m2 == JSC_JUNG_I;
    case JSC_JUNG_U: return m2 == JSC_JUNG_EO || m2 == JSC_JUNG_E || m2 == JSC_JUNG_I;
    case JSC_JUNG_EU: return m2 == JSC_JUNG_I;
    default: return 0;
    }
}

// Accepts eleven ordered pairs, matching the compounds in finalCode. A doubled consonant such as
// JSC_JONG_GG is a single code and so is no pair here.
int IsJsc_DoubleJong(unsigned char f1, unsigned char f2)
{
    switch (f1) {
    case JSC_JONG_G: return f2 == JSC_JONG_S;
    case JSC_JONG_N: return f2 == JSC_JONG_J || f2 == JSC_JONG_H;
    case JSC_JONG_R:
        return f2 == JSC_JONG_G || f2 == JSC_JONG_M || f2 == JSC_JONG_B || f2 == JSC_JONG_S ||
               f2 == JSC_JONG_T || f2 == JSC_JONG_P || f2 == JSC_JONG_H;
    case JSC_JONG_B: return f2 == JSC_JONG_S;
    default: return 0;
    }
}

int IsJsc_DoubleOfJongAndCho(unsigned char f1, unsigned char f2)
{
    // Both bytes are compared with final codes, exactly as in IsJsc_DoubleJong.
    return IsJsc_DoubleJong(f1, f2);
}
