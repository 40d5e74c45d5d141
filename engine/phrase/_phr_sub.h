// Subject-honorific forms of analysed predicates: the entry, the class
// functions of the conjugation classes and the builders of each class.
//
// Every function writes a NUL-terminated jamo-code word into buf, a buffer
// of size bytes, and answers 1 when it wrote a form. It answers 0 for a NULL
// argument, a size below 1, a form that would not fit in buf, a stem shorter
// than the bytes its class takes off, an empty form and every refusal; buf
// (when there is one) then holds the empty word. The handle is used only for
// look-ups in its bound dictionary; nothing tests that the form is a word.
#ifndef KSP_PHRASE__PHR_SUB_H
#define KSP_PHRASE__PHR_SUB_H

struct MrpH;
struct Mrec;
struct Marec;
struct Mares;

// The honorific form of one reading of a predicate (one content morpheme and
// its function part): 먹었다 gives 드셨다, 걷는다 걸으신다, 있다 계시다.
// No form for a non-standard reading or one in attach form, a content part
// of more or less than one morpheme or of an honorific word (honorific type
// 16), a function part holding an auxiliary predicate, a pre-final ending of
// honorific function, an adverbial suffix or a predicative suffix without a
// state of 16 to 208. A predicative suffix of state 16, 32, 48, 96 or 208
// goes to ReplacePhr__VSF; an existential of state 32 or 64 and a verb or
// adjective to the function of its class.
int ReplacePhr_Mares_Sub(Mares *r, MrpH *h, char *buf, int size);

// Class functions: the stem must be of the function's class (ReplacePhr__IRV_Y
// takes 160 and 192, ReplacePhr__IRV_ETC the sub-states 4 to 12, the
// existentials their state, ReplacePhr__Special_MYEkTA the word 먹) and the
// function part not empty. Its first morpheme decides: a nominal ending goes
// to the class's _NME builder and a pre-final ending to its _PTE builder,
// each followed by the words of the morphemes after it; a terminal ending
// goes to the _TRE builder, which ends the form; anything else gives none.
int ReplacePhr__IRV_NON(Mares *r, Mrec *stem, MrpH *h, char *buf, int size); // 먹 as 드
int ReplacePhr__IRV_T(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_R(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_P(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_S(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_H(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_RYE(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_RY(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_KYE(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_NYE(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_Y(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_IYE(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_I(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__IRV_ETC(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__EXT_ISS(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__EXT_YEPS(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);
int ReplacePhr__Special_MYEkTA(Mares *r, Mrec *stem, MrpH *h, char *buf, int size);

// Builders: the honorific stem of the class (its word adjusted, then 으ㅅ or
// ㅅ) completed by the ending.
// _TRE: a terminal ending (13) that 시 may precede: ㅕ and the part that does
// not vary with vowel harmony (bound type 2), ㅣ and the form without 으 (6),
// by the class's rule (4), ㅣ and the word when it may follow a vowel, else by
// the class's rule (0).
// _PTE: a pre-final ending (14) that 시 may precede: 었 gives 셨, 겠 시겠.
// _NME: a nominal ending (15): 음 gives 심, 기 시기.
int ReplacePhr__IRV_NON_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_NON_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_NON_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_T_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_T_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_T_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_R_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_R_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_R_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_P_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_P_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_P_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_S_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_S_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_S_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_H_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_H_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_H_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RYE_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RYE_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RYE_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RY_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RY_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_RY_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_KYE_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_KYE_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_KYE_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_NYE_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_NYE_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_NYE_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_Y_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_Y_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_Y_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_IYE_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_IYE_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_IYE_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_I_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_I_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_I_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
// Class 224 by sub-state; one nominal builder for all of them.
int ReplacePhr__IRV__A_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__A_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__AE_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__AE_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__O_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__O_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__NOH_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__NOH_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__OI_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV__OI_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__IRV_ETC_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_ISS_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_ISS_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_ISS_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_YEPS_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_YEPS_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__EXT_YEPS_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__Special_MYEkTA_TRE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__Special_MYEkTA_PTE(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);
int ReplacePhr__Special_MYEkTA_NME(MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size);

#endif
