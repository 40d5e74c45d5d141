// Morpheme-connection rules: the vocabulary shared by every rule family, the
// homograph loop of the family entries, word-byte tests, the four sound tests
// and the declarations of all family entries and pair operations.
#ifndef KSP_ANALYSIS__X_FUN_H
#define KSP_ANALYSIS__X_FUN_H

#include "codes/_jscode.h"
#include "dict/_mrec.h"

struct MrpH;
struct Mrcln;
struct Mares;
struct Mrsln;

// Link-error bits of an Mrcln (its LnErrFlag).
constexpr int MA_LNERR_MISSLINK = 1;   // ending admitted by the missing link
constexpr int MA_LNERR_PREHARMONY = 2; // pre-final ending of harmony 96 after 이다
constexpr int MA_LNERR_YULRYUL = 16;   // 율/률 onset exchanged

// Irregular classes (GetMrcifIrrVerbState).
constexpr int IRV_NON = 0;
constexpr int IRV_T = 16;
constexpr int IRV_R = 32;
constexpr int IRV_P = 48;
constexpr int IRV_S = 64;
constexpr int IRV_H = 80;
constexpr int IRV_RYE = 96;
constexpr int IRV_RY = 112;
constexpr int IRV_KYERA = 128;
constexpr int IRV_NYERA = 144;
constexpr int IRV_U = 160;
constexpr int IRV_IYE = 176;
constexpr int IRV_Y = 192;
constexpr int IRV_I = 208;
constexpr int IRV_ETC = 224;
// Sub-states of class 224 (GetMrcifIRVETCState).
constexpr int IRV_ETC_ANI = 2;
constexpr int IRV_ETC_A = 4;
constexpr int IRV_ETC_AE = 6;
constexpr int IRV_ETC_O = 8;
constexpr int IRV_ETC_NOH = 10;
constexpr int IRV_ETC_OI = 12;

// Auxiliary-predicate states (GetMrcifAUXState).
constexpr int AUX_NON = 0;
constexpr int AUX_HA = 16;
constexpr int AUX_HAE = 32;
constexpr int AUX_IAVOID = 48;
constexpr int AUX_RAVOID = 64;
constexpr int AUX_ETC_A = 80;
constexpr int AUX_ETC_AE = 96;
constexpr int AUX_ETC_O = 112;
constexpr int AUX_ISS = 128;
constexpr int AUX_SHAPE = 144; // dictionary form by the word's last syllable
constexpr int AUX_R = 160;

// Existential states (GetMrcifExistState).
constexpr int EXIST_ISS = 32;
constexpr int EXIST_YEPS = 64;
constexpr int EXIST_KIYESI = 96;

// Predicative-suffix states (GetMrcifVSFIXState).
constexpr int VSF_HA = 16;      // 하다
constexpr int VSF_TOI = 32;     // 되다
constexpr int VSF_SEULEOB = 48; // 스럽다
constexpr int VSF_I = 64;       // 이다
constexpr int VSF_DAB = 80;     // 답다
constexpr int VSF_SIKI = 96;    // 시키다
constexpr int VSF_DAE = 112;    // 대다
constexpr int VSF_GEORI = 128;  // 거리다
constexpr int VSF_ISS = 144;    // 있다
constexpr int VSF_EOBS = 160;   // 없다
constexpr int VSF_DANGHA = 176; // 당하다
constexpr int VSF_MANHA = 192;  // 만하다
constexpr int VSF_BAD = 208;    // 받다

// Jamo-code words that the rules, the rewriting of particles and endings and
// the checker look for or write.
constexpr char JSCW_GA[] = "\x82\xA3";                       // 가
constexpr char JSCW_GE[] = "\x82\xAA";                       // 게
constexpr char JSCW_GEON[] = "\x82\xA7\xC5";                 // 건
constexpr char JSCW_GEOL[] = "\x82\xA7\xC9";                 // 걸
constexpr char JSCW_GO[] = "\x82\xAD";                       // 고
constexpr char JSCW_GOSEO[] = "\x82\xAD\x8B\xA7";            // 고서
constexpr char JSCW_GOO[] = "\x82\xAD\x8D\xAD";              // 고오
constexpr char JSCW_GOU[] = "\x82\xAD\x8D\xB4";              // 고우
constexpr char JSCW_KKE[] = "\x83\xAA";                      // 께
constexpr char JSCW_KKESEO[] = "\x83\xAA\x8B\xA7";           // 께서
constexpr char JSCW_KKESEONEUN[] = "\x83\xAA\x8B\xA7\x84\xBB\xC5"; // 께서는
constexpr char JSCW_KKESEODO[] = "\x83\xAA\x8B\xA7\x85\xAD"; // 께서도
constexpr char JSCW_KKESEOMAN[] = "\x83\xAA\x8B\xA7\x88\xA3\xC5"; // 께서만
constexpr char JSCW_KKIRI[] = "\x83\xBD\x87\xBD";            // 끼리
constexpr char JSCW_NEORA[] = "\x84\xA7\x87\xA3";            // 너라
constexpr char JSCW_NEU[] = "\x84\xBB";                      // 느
constexpr char JSCW_NEUN[] = "\x84\xBB\xC5";                 // 는
constexpr char JSCW_NEUNDA[] = "\x84\xBB\xC5\x85\xA3";       // 는다
constexpr char JSCW_NIM[] = "\x84\xBD\xD1";                  // 님
constexpr char JSCW_DA[] = "\x85\xA3";                       // 다
constexpr char JSCW_DOO[] = "\x85\xAD\x8D\xAD";              // 도오
constexpr char JSCW_DOU[] = "\x85\xAD\x8D\xB4";              // 도우
constexpr char JSCW_DEUL[] = "\x85\xBB\xC9";                 // 들
constexpr char JSCW_MYEO[] = "\x88\xAB";                     // 며
constexpr char JSCW_SA[] = "\x8B\xA3";                       // 사
constexpr char JSCW_SEU[] = "\x8B\xBB";                      // 스
constexpr char JSCW_YA[] = "\x8D\xA5";                       // 야
constexpr char JSCW_EO[] = "\x8D\xA7";                       // 어
constexpr char JSCW_YEO[] = "\x8D\xAB";                      // 여
constexpr char JSCW_YEOSS[] = "\x8D\xAB\xD6";                // 였
constexpr char JSCW_EU[] = "\x8D\xBB";                       // 으
constexpr char JSCW_EURO[] = "\x8D\xBB\x87\xAD";             // 으로
constexpr char JSCW_I[] = "\x8D\xBD";                        // 이
constexpr char JSCW_JEOK[] = "\x8E\xA7\xC2";                 // 적
constexpr char JSCW_JEUK[] = "\x8E\xBB\xC2";                 // 즉
constexpr char JSCW_HA[] = "\x94\xA3";                       // 하
constexpr char JSCW_HAM[] = "\x94\xA3\xD1";                  // 함
constexpr char JSCW_JONG_N[] = "\xC5";                       // the final ㄴ alone

// Word-byte tests over jamo-code words; none reads past the word's end and
// a NULL word fails them.
// 1 when jsc begins with the bytes of pat (a NUL-terminated pattern).
inline int IsJscBeginWith(const char *jsc, const char *pat)
{
    if (!jsc || !pat)
        return 0;
    for (; *pat; ++jsc, ++pat)
        if (*jsc != *pat) // also stops at the word's end
            return 0;
    return 1;
}
// 1 when jsc ends with the bytes of pat.
int IsJscEndWith(const char *jsc, const char *pat);
// 1 when jsc is exactly pat.
inline int IsJscEqual(const char *jsc, const char *pat)
{
    if (!jsc || !pat)
        return 0;
    for (; *pat; ++jsc, ++pat)
        if (*jsc != *pat)
            return 0;
    return *jsc == 0;
}
// Byte i of the word (0-based, as unsigned), 0 at or past its end.
inline int GetJscByteAt(const char *jsc, int i)
{
    if (!jsc || i < 0)
        return 0;
    for (int k = 0; k < i; ++k)
        if (!jsc[k])
            return 0;
    return static_cast<unsigned char>(jsc[i]);
}

// The suffix-flag pairing: 1 when the free morpheme's suffix flags admit the
// predicative suffix's state (16 needs flag 128, 32 needs 64, 48 needs 32,
// 112 and 128 need 16; any other state none).
int CheckVSFFlagConnect(const Mrec *left, const Mrec *suffix);

// Onset tests of the right word in the Y-harmony rule.
// ㄹ-drop onset: the final ㄴ, ㄹ or ㅂ, the initial ㄴ, ㅅ or ㅇ, or the
// initial ㅁ not followed by ㅕ.
int IsJscRDropOnset_YHarmony(const char *jsc);
// ㄹ-keep onset: the initial ㄹ, or 며.
int IsJscRKeepOnset(const char *jsc);

// Short names of the tests in the cells and tables of the rule families, for
// a pair of a left and a right morpheme:
//   LIM  END-PRE-LIMIT: the right ending or pre-final ending carries the limit
//        bit that the left asks for, the content word serving as the stem
//        (CheckTREPreLimitConnect);
//   DH   DotHol: final-consonant agreement of the right's form with the way
//        the left ends (CheckDotHolConnect);
//   VW   vowel harmony of the right with the left (CheckVowelHarmonyConnect);
//   YH   Y harmony of the right with the left, for most lefts with LIM
//        (CheckYHarmonyConnect);
//   SU   same-use: the right's same-use flag (IsMrcifTRESameUse);
//   RSU  RA-same-use: the right's RA-same-use flag (IsMrcifTRERASameUse);
//   ML   missing link: an ending of ending type 32 that failed the test before
//        it is taken with link-error bit 1 when option MaMissLinkInc is 1
//        (CheckVerb_MissLink).

// Sound tests: each answers 1 when the right morpheme may follow the left
// one, else 0 (also for a NULL record); none changes anything.
// Final-consonant agreement of the right's requirement with the left's end.
int CheckDotHolConnect(const Mrec *left, const Mrec *right);
// The right ending or pre-final ending carries the END-PRE-LIMIT bit that
// the left asks for; stem is the content word before a predicative suffix,
// or NULL.
int CheckTREPreLimitConnect(const Mrec *stem, const Mrec *left, const Mrec *right);
int CheckVowelHarmonyConnect(const Mrec *left, const Mrec *right);
int CheckYHarmonyConnect(const Mrec *left, const Mrec *right);

// Calling convention of the rule families. An entry examines the function
// morpheme at a position (position 0 after a content word, else next); a pair decides one connection of left and right
// (right at position pos of the function part) and goes on or accepts. The
// answers of entries and pairs carry no meaning for their callers.
typedef int (*MaresEntryFn)(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
typedef int (*MaresNextFn)(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
typedef int (*MaresPairFn)(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);

// Homograph loop of the family entries: puts each homograph of the function
// record at pos in turn into the candidate (in dictionary order) and calls
// fn with the record now in place as right. The candidate's link-error bits
// are put back to their values at entry before each homograph and at the
// end, so that each reading carries only the bits of its own path. fn answers
// 0 to end the loop early. Answers 0 for a NULL argument, a position outside
// the function part or a failed list operation, else 1.
int CheckMares_FiHomograph(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int pos, MaresPairFn fn);

// Family entries of the content words (examine function position 0).
int CheckIDN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckDPN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckPRN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckNUM_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckADN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckADV_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left);
int CheckVerb_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckEXIST_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *exist);

// Family entries of the bound morphemes (examine position next).
int CheckBSF_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
int CheckNME_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
int CheckVSF_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
int CheckAUX_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
int CheckPTE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);
int CheckTRE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next);

// Pairs after nominals and modifiers.
int CheckIDN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_PAR_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_BSF_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_ASF_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIDN_TRE_Think(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckDPN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckDPN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckDPN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckDPN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPRN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNUM_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNUM_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNUM_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNUM_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckADN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckADN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckADV_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckADV_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckADV_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckBSF_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckBSF_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckBODY_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckBODY_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckSpChk40(const Mrec *stem, const Mrec *ending);

// Pairs after predicates and endings.
int CheckCENW_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckEXIST_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckEXIST_KIYESI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckEXIST_ISS_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckEXIST_YEPS_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckEXIST_KIYESI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_HA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_HA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_HA_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_TOI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_TOI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckVSF_TOI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_NON_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_NON_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_HA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_HA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_HAE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_HAE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_IAVOID_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_IAVOID_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_RAVOID_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_RAVOID_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_ISS_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_ISS_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_R_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckAUX_R_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPTE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckPTE_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);

// Irregular classes: the class entries (function position 0) and the four
// builders of each class (ending, pre-final ending, auxiliary, nominal
// ending; class 224 shares one nominal-ending builder).
int CheckIRV_NON_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_T_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_R_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_P_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_S_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_H_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_RYE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_RY_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_KYERA_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_NYERA_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_U_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_IYE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_Y_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_I_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);
int CheckIRV_ETC_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem);

int CheckIRV_NON_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NON_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NON_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NON_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_T_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_T_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_T_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_T_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_R_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_R_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_R_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_R_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_P_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_P_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_P_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_P_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_S_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_S_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_S_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_S_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_H_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_H_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_H_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_H_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RYE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RYE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RYE_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RYE_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RY_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RY_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RY_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_RY_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_KYERA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_KYERA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_KYERA_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_KYERA_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NYERA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NYERA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NYERA_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_NYERA_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_U_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_U_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_U_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_U_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_IYE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_IYE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_IYE_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_IYE_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_Y_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_Y_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_Y_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_Y_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_I_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_I_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_I_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_I_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_ANI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_ANI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_ANI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_A_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_A_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_A_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_AE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_AE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_AE_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_O_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_O_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_O_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_NOH_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_NOH_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_NOH_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_OI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_OI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_OI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckIRV_ETC_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);

#endif
