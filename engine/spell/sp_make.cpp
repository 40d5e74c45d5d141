// Spacing and character candidates for a word without a reading: the
// character rules over a reused candidate buffer, the confusion and fit
// tables, and the option changes around both searches.
#include "spell/sp_make.h"

#include <cstring>
#include <iterator>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrcln.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_cd_morp.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "dict/_mrcif.h"
#include "kit/hgk_str.h"
#include "spell/sp_attach.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"

namespace {

// ---- the confusion and fit tables ----

// A jamo and the jamo that may have been meant, in the order they are tried.
struct Confusion {
    unsigned char c;
    unsigned char subs[6]; // 0-terminated
};

constexpr Confusion kConfusion[] = {
    {JSC_CHO_G, {JSC_CHO_GG, JSC_CHO_D, JSC_CHO_S, JSC_CHO_NG}},
    {JSC_CHO_GG, {JSC_CHO_G, JSC_CHO_SS, JSC_CHO_DD}},
    {JSC_CHO_N, {JSC_CHO_NG, JSC_CHO_R}},
    {JSC_CHO_D, {JSC_CHO_DD, JSC_CHO_N, JSC_CHO_M, JSC_CHO_NG, JSC_CHO_T}},
    {JSC_CHO_DD, {JSC_CHO_D, JSC_CHO_T, JSC_CHO_JJ}},
    {JSC_CHO_R, {JSC_CHO_NG, JSC_CHO_N, JSC_CHO_D}},
    {JSC_CHO_M, {JSC_CHO_N, JSC_CHO_B, JSC_CHO_NG, JSC_CHO_D}},
    {JSC_CHO_B, {JSC_CHO_BB}},
    {JSC_CHO_BB, {JSC_CHO_B}},
    {JSC_CHO_S, {JSC_CHO_SS, JSC_CHO_G, JSC_CHO_NG, JSC_CHO_J}},
    {JSC_CHO_SS, {JSC_CHO_S, JSC_CHO_GG, JSC_CHO_H}},
    {JSC_CHO_NG, {JSC_CHO_N, JSC_CHO_R, JSC_CHO_H}},
    {JSC_CHO_J, {JSC_CHO_JJ, JSC_CHO_CH}},
    {JSC_CHO_JJ, {JSC_CHO_J}},
    {JSC_CHO_CH, {JSC_CHO_J, JSC_CHO_H}},
    {JSC_CHO_K, {JSC_CHO_T, JSC_CHO_G}},
    {JSC_CHO_T, {JSC_CHO_K, JSC_CHO_D, JSC_CHO_H}},
    {JSC_CHO_P, {JSC_CHO_B, JSC_CHO_BB}},
    {JSC_CHO_H, {JSC_CHO_R, JSC_CHO_NG}},
    {JSC_JUNG_A, {JSC_JUNG_EO, JSC_JUNG_I, JSC_JUNG_AE}},
    {JSC_JUNG_AE, {JSC_JUNG_YAE, JSC_JUNG_YE, JSC_JUNG_A, JSC_JUNG_E, JSC_JUNG_YEO}},
    {JSC_JUNG_YA, {JSC_JUNG_A, JSC_JUNG_YU}},
    {JSC_JUNG_YAE, {JSC_JUNG_AE}},
    {JSC_JUNG_EO, {JSC_JUNG_A, JSC_JUNG_YEO, JSC_JUNG_EU}},
    {JSC_JUNG_E, {JSC_JUNG_YE, JSC_JUNG_EO, JSC_JUNG_AE}},
    {JSC_JUNG_YEO, {JSC_JUNG_EO, JSC_JUNG_AE, JSC_JUNG_E}},
    {JSC_JUNG_YE, {JSC_JUNG_E}},
    {JSC_JUNG_O, {JSC_JUNG_EO, JSC_JUNG_U, JSC_JUNG_YU, JSC_JUNG_EU, JSC_JUNG_YO}},
    {JSC_JUNG_YO, {JSC_JUNG_YEO, JSC_JUNG_O, JSC_JUNG_YU}},
    {JSC_JUNG_U, {JSC_JUNG_EU, JSC_JUNG_O, JSC_JUNG_YU, JSC_JUNG_YO}},
    {JSC_JUNG_YU, {JSC_JUNG_U, JSC_JUNG_YEO}},
    {JSC_JUNG_EU, {JSC_JUNG_U, JSC_JUNG_EO, JSC_JUNG_I}},
    {JSC_JUNG_I, {JSC_JUNG_A, JSC_JUNG_EU, JSC_JUNG_AE}},
    {JSC_JONG_G, {JSC_JONG_GG}},
    {JSC_JONG_GG, {JSC_JONG_G}},
    {JSC_JONG_N, {JSC_JONG_R, JSC_JONG_NG}},
    {JSC_JONG_D, {JSC_JONG_S, JSC_JONG_J, JSC_JONG_CH, JSC_JONG_T}},
    {JSC_JONG_R, {JSC_JONG_H, JSC_JONG_N}},
    {JSC_JONG_M, {JSC_JONG_B}},
    {JSC_JONG_B, {JSC_JONG_M}},
    {JSC_JONG_S, {JSC_JONG_SS, JSC_JONG_J}},
    {JSC_JONG_SS, {JSC_JONG_S, JSC_JONG_J}},
    {JSC_JONG_NG, {JSC_JONG_G, JSC_JONG_N}},
    {JSC_JONG_J, {}},
    {JSC_JONG_CH, {JSC_JONG_J}},
    {JSC_JONG_K, {JSC_JONG_T}},
    {JSC_JONG_T, {JSC_JONG_K, JSC_JONG_J}},
    {JSC_JONG_P, {}},
    {JSC_JONG_H, {JSC_JONG_R, JSC_JONG_J, JSC_JONG_CH}},
};
static_assert(std::size(kConfusion) == 49, "19 initials, 14 medials and 16 finals");

// Row of each byte in kConfusion, -1 for none.
struct ConfusionIndex {
    signed char row[256];
};

constexpr ConfusionIndex makeConfusionIndex()
{
    ConfusionIndex x{};
    for (signed char &r : x.row)
        r = -1;
    for (int k = 0; k < static_cast<int>(std::size(kConfusion)); ++k)
        x.row[kConfusion[k].c] = static_cast<signed char>(k);
    return x;
}

constexpr ConfusionIndex kConfusionIndex = makeConfusionIndex();

// The substitutes a medial or final may take after the first half of a
// compound vowel or final: only those that keep the compound.
struct Fit {
    bool medial; // the row is for a medial c, else for a final
    unsigned char p;
    unsigned char allowed[8]; // 0-terminated
};

constexpr Fit kFit[] = {
    {true, JSC_JUNG_EU, {JSC_JUNG_I}},
    {true, JSC_JUNG_O, {JSC_JUNG_A, JSC_JUNG_AE, JSC_JUNG_I}},
    {true, JSC_JUNG_U, {JSC_JUNG_EO, JSC_JUNG_E, JSC_JUNG_I}},
    {false, JSC_JONG_R,
     {JSC_JONG_G, JSC_JONG_M, JSC_JONG_B, JSC_JONG_S, JSC_JONG_T, JSC_JONG_P, JSC_JONG_H}},
    {false, JSC_JONG_B, {JSC_JONG_S}},
    {false, JSC_JONG_G, {JSC_JONG_S}},
    {false, JSC_JONG_N, {JSC_JONG_J, JSC_JONG_H}},
};

bool holds(const unsigned char *list, int b)
{
    for (; *list; ++list)
        if (*list == b)
            return true;
    return false;
}

// A byte before the word or from its terminator on: equal to no jamo.
constexpr int kOutside = -1;

bool fits(int c, int p, int s)
{
    bool medial = IsJsc_JungByte(c) != 0;
    if (!medial && !IsJsc_JongByte(c))
        return true;
    for (const Fit &f : kFit)
        if (f.medial == medial && f.p == p)
            return holds(f.allowed, s);
    return true;
}

// Final form of an initial, initial form of a final; 0 when it has none.
int finalOf(int b)
{
    return b == kOutside ? 0 : MakeJongJasoFromChoJaso(static_cast<unsigned char>(b));
}
int initialOf(int b)
{
    return b == kOutside ? 0 : MakeChoJasoFromJongJaso(static_cast<unsigned char>(b));
}

// ---- the candidate buffer ----

// The word, the byte the rules look at and one candidate built from a fresh
// copy of the word. No candidate grows by more than SPC_CHAR_GROWTH bytes.
struct CharGen {
    const unsigned char *w;
    int n;
    int i;
    SpcNominalFn nominal;
    SpcCandFn fn;
    void *ctx;
    bool stopped;
    int len;
    char buf[SPC_CHAR_WORD_MAX + SPC_CHAR_GROWTH + 1];

    int at(int k) const { return k >= 0 && k < n ? w[k] : kOutside; }
    int c() const { return w[i]; }
    int p() const { return at(i - 1); }
    int q() const { return at(i + 1); }
    bool last() const { return i == n - 1; }

    CharGen &fresh()
    {
        std::memcpy(buf, w, static_cast<size_t>(n) + 1);
        len = n;
        return *this;
    }
    CharGen &set(int k, int b)
    {
        buf[k] = static_cast<char>(b);
        return *this;
    }
    CharGen &erase(int k, int count = 1)
    {
        std::memmove(buf + k, buf + k + count, static_cast<size_t>(len - k - count) + 1);
        len -= count;
        return *this;
    }
    CharGen &insert(int k, int b)
    {
        std::memmove(buf + k + 1, buf + k, static_cast<size_t>(len - k) + 1);
        buf[k] = static_cast<char>(b);
        ++len;
        return *this;
    }
    // Ends the candidate after k bytes.
    CharGen &cut(int k)
    {
        buf[k] = '\0';
        len = k;
        return *this;
    }
    void emit(int cmtId)
    {
        if (!stopped && !fn(ctx, buf, cmtId))
            stopped = true;
    }
};

// ---- the rules, at byte i; rules 1 to 5 ask for distinct bytes, so at
// most one of them applies ----

// A sai-siot written where none belongs.
void ruleSaiSiot(CharGen &g)
{
    if (g.c() == JSC_JONG_S)
        g.fresh().erase(g.i).emit(SPCUIM_SAI_SIOT);
}

// A stray final ㄹ.
void ruleStrayFinalR(CharGen &g)
{
    if (g.c() == JSC_JONG_R)
        g.fresh().erase(g.i).emit(SPCUIM_UNKNOWN);
}

// On the two-set keyboard a final typed once slides into the next syllable:
// a doubled consonant typed once (먹거 as 머거), or the ㅇ after a final left
// out (먹어 as 머거).
void ruleFinalSlid(CharGen &g)
{
    int f = finalOf(g.c());
    if (!f || !IsJsc_JungByte(g.p()))
        return;
    g.fresh().insert(g.i, f).emit(SPCUIM_KEYBOARD);
    if (g.c() != JSC_CHO_NG)
        g.fresh().set(g.i, f).insert(g.i + 1, JSC_CHO_NG).emit(SPCUIM_KEYBOARD);
}

// A vowel typed twice as a syllable of its own (가아 for 가).
void ruleVowelTwice(CharGen &g)
{
    int c = g.c();
    if ((c == JSC_JUNG_A || c == JSC_JUNG_EO) && g.p() == JSC_CHO_NG && g.at(g.i - 2) == c)
        g.fresh().erase(g.i - 2, 2).emit(SPCUIM_UNKNOWN);
}

// The ending -이 and -히 confused at the end of the word.
void ruleIHi(CharGen &g)
{
    int p = g.p();
    if (g.c() == JSC_JUNG_I && g.last() && (p == JSC_CHO_NG || p == JSC_CHO_H))
        g.fresh().set(g.i - 1, p == JSC_CHO_NG ? JSC_CHO_H : JSC_CHO_NG).emit(SPCUIM_I_HI);
}

// A consonant typed both as a final and as the next initial (간나 for 가나),
// or the final typed again in place of the next ㅇ.
void ruleConsonantTwice(CharGen &g)
{
    if (!IsJsc_JongByte(g.p()) || initialOf(g.p()) != g.c())
        return;
    g.fresh().erase(g.i - 1).emit(SPCUIM_KEYBOARD);
    g.fresh().set(g.i, JSC_CHO_NG).emit(SPCUIM_KEYBOARD);
}

// ㅂ written as it sounds before 니 (-ㅁ니다 for -ㅂ니다).
void ruleMniBni(CharGen &g)
{
    if (g.p() == JSC_JONG_M && g.c() == JSC_CHO_N && g.q() == JSC_JUNG_I)
        g.fresh().set(g.i - 1, JSC_JONG_B).emit(SPCUIM_UNKNOWN);
}

// ㄹ and ㄴ swapped between the initial and the final of a syllable.
void ruleRnSwapped(CharGen &g)
{
    if (g.c() == JSC_JONG_N && g.at(g.i - 2) == JSC_CHO_R)
        g.fresh().set(g.i - 2, JSC_CHO_N).set(g.i, JSC_JONG_R).emit(SPCUIM_UNKNOWN);
}

// ㄴ and ㄹ swapped between the initial and the final of a syllable.
void ruleNrSwapped(CharGen &g)
{
    if (g.c() == JSC_JONG_R && g.at(g.i - 2) == JSC_CHO_N)
        g.fresh().set(g.i - 2, JSC_CHO_R).set(g.i, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
}

// ㄴ and ㅇ swapped between the initial and the final of a syllable (능 for
// 은).
void ruleNngSwapped(CharGen &g)
{
    if (g.c() == JSC_JONG_NG && g.at(g.i - 2) == JSC_CHO_N)
        g.fresh().set(g.i - 2, JSC_CHO_NG).set(g.i, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
}

// ㅘ for ㅏ or for ㅝ.
void ruleWaMistaken(CharGen &g)
{
    if (g.c() != JSC_JUNG_A || g.p() != JSC_JUNG_O)
        return;
    g.fresh().erase(g.i - 1).emit(SPCUIM_UNKNOWN);
    g.fresh().set(g.i - 1, JSC_JUNG_U).set(g.i, JSC_JUNG_EO).emit(SPCUIM_UNKNOWN);
}

// A final kept before ㅇ where it belongs to the next syllable (먹어 for
// 머거).
void ruleFinalKept(CharGen &g)
{
    int ini = IsJsc_JongByte(g.p()) ? initialOf(g.p()) : 0;
    if (g.c() == JSC_CHO_NG && ini)
        g.fresh().set(g.i - 1, ini).erase(g.i).emit(SPCUIM_KEYBOARD);
}

// ㅢ for ㅓ, ㅜ or ㅔ.
void ruleUiMistaken(CharGen &g)
{
    if (g.c() != JSC_JUNG_I || g.p() != JSC_JUNG_EU)
        return;
    for (int v : {JSC_JUNG_EO, JSC_JUNG_U, JSC_JUNG_E})
        g.fresh().set(g.i - 1, v).erase(g.i).emit(SPCUIM_UNKNOWN);
}

// A final particle -을 for -는, -이를 for -이든 or -의를.
void ruleEulParticle(CharGen &g)
{
    int i = g.i;
    if (g.c() != JSC_JONG_R || g.p() != JSC_JUNG_EU || !g.last())
        return;
    if (g.at(i - 2) == JSC_CHO_NG)
        g.fresh().set(i - 2, JSC_CHO_N).set(i, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
    if (g.at(i - 4) == JSC_CHO_NG && g.at(i - 3) == JSC_JUNG_I && g.at(i - 2) == JSC_CHO_R) {
        g.fresh().set(i - 2, JSC_CHO_D).set(i, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
        g.fresh().insert(i - 3, JSC_JUNG_EU).emit(SPCUIM_UNKNOWN);
    }
}

// 평 for 변.
void rulePyeongByeon(CharGen &g)
{
    if (g.c() == JSC_JONG_NG && g.p() == JSC_JUNG_YEO && g.at(g.i - 2) == JSC_CHO_P)
        g.fresh().set(g.i - 2, JSC_CHO_B).set(g.i, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
}

// -였다 for -렷다, and ㅘ written without its ㅗ after a consonant that
// takes it.
void ruleWaShort(CharGen &g)
{
    static constexpr unsigned char kBeforeWa[] = {JSC_CHO_G,  JSC_CHO_GG, JSC_CHO_B,
                                                  JSC_CHO_BB, JSC_CHO_SS, JSC_CHO_NG,
                                                  JSC_CHO_J,  JSC_CHO_K,  JSC_CHO_H, 0};
    int i = g.i;
    if (g.c() != JSC_JUNG_A)
        return;
    if (g.last() && g.p() == JSC_CHO_D && g.at(i - 4) == JSC_CHO_NG &&
        g.at(i - 3) == JSC_JUNG_YEO && g.at(i - 2) == JSC_JONG_SS)
        g.fresh().set(i - 4, JSC_CHO_R).set(i - 2, JSC_JONG_S).emit(SPCUIM_UNKNOWN);
    if (holds(kBeforeWa, g.p()))
        g.fresh().insert(i, JSC_JUNG_O).emit(SPCUIM_UNKNOWN);
}

// ㄹㄹ written as it sounds for ㄴㄹ (놀리 for 논리).
void ruleRrForNr(CharGen &g)
{
    if (g.c() == JSC_CHO_R && g.p() == JSC_JONG_R && IsJsc_JungByte(g.at(g.i - 2)))
        g.fresh().set(g.i - 1, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
}

// ㅅ for ㅆ after ㅓ or ㅕ (엇 for 였, 엿 for 었), and 엿 for 려.
void ruleSiotForSsang(CharGen &g)
{
    int i = g.i;
    if (g.c() != JSC_JONG_S)
        return;
    if (g.p() == JSC_JUNG_EO)
        g.fresh().set(i, JSC_JONG_SS).set(i - 1, JSC_JUNG_YEO).emit(SPCUIM_UNKNOWN);
    if (g.p() == JSC_JUNG_YEO && g.at(i - 2) == JSC_CHO_NG) {
        g.fresh().set(i, JSC_JONG_SS).set(i - 1, JSC_JUNG_EO).emit(SPCUIM_UNKNOWN);
        g.fresh().set(i - 2, JSC_CHO_R).erase(i).emit(SPCUIM_UNKNOWN);
    }
}

// ㅝ for ㅓ, ㅘ or ㅟ.
void ruleWoMistaken(CharGen &g)
{
    if (g.c() != JSC_JUNG_EO || g.p() != JSC_JUNG_U)
        return;
    g.fresh().erase(g.i - 1).emit(SPCUIM_UNKNOWN);
    g.fresh().set(g.i - 1, JSC_JUNG_O).set(g.i, JSC_JUNG_A).emit(SPCUIM_UNKNOWN);
    g.fresh().set(g.i, JSC_JUNG_I).emit(SPCUIM_UNKNOWN);
}

// ㅡ for ㅝ before a final ㄴ (은 for 원).
void ruleEuForWo(CharGen &g)
{
    if (g.c() == JSC_JONG_N && g.p() == JSC_JUNG_EU)
        g.fresh().set(g.i - 1, JSC_JUNG_U).insert(g.i, JSC_JUNG_EO).emit(SPCUIM_UNKNOWN);
}

// ㅚ for ㅖ or ㅔ in a syllable without a final.
void ruleOeMistaken(CharGen &g)
{
    if (g.c() != JSC_JUNG_I || g.p() != JSC_JUNG_O || !(IsJsc_ChoByte(g.q()) || g.last()))
        return;
    for (int v : {JSC_JUNG_YE, JSC_JUNG_E})
        g.fresh().set(g.i - 1, v).erase(g.i).emit(SPCUIM_UNKNOWN);
}

// ㅡ for ㅢ in a syllable without a final.
void ruleEuForUi(CharGen &g)
{
    if (g.c() == JSC_JUNG_EU && IsJsc_ChoByte(g.p()) && (IsJsc_ChoByte(g.q()) || g.last()))
        g.fresh().insert(g.i + 1, JSC_JUNG_I).emit(SPCUIM_UNKNOWN);
}

// A final ㄺ split into ㄹ and the next initial ㄱ (일거 for 읽어).
void ruleRgSplit(CharGen &g)
{
    if (g.c() == JSC_CHO_G && g.p() == JSC_JONG_R)
        g.fresh().set(g.i, JSC_JONG_G).insert(g.i + 1, JSC_CHO_NG).emit(SPCUIM_KEYBOARD);
}

// A particle after a nominal shortened to its final consonant (나문 for
// 나무는 or 나무인, 나물 for 나무를 or 나무일).
void ruleParticleShort(CharGen &g)
{
    static constexpr unsigned char kAfterN[][3] = {{JSC_CHO_N, JSC_JUNG_EU, JSC_JONG_N},
                                                   {JSC_CHO_NG, JSC_JUNG_I, JSC_JONG_N}};
    static constexpr unsigned char kAfterR[][3] = {{JSC_CHO_R, JSC_JUNG_EU, JSC_JONG_R},
                                                   {JSC_CHO_NG, JSC_JUNG_I, JSC_JONG_R}};
    int c = g.c();
    if ((c != JSC_JONG_N && c != JSC_JONG_R) || !g.last() || !IsJsc_JungByte(g.p()) ||
        !g.nominal || !g.nominal(g.ctx, g.fresh().cut(g.i).buf))
        return;
    for (const unsigned char(&particle)[3] : c == JSC_JONG_N ? kAfterN : kAfterR)
        g.fresh().set(g.i, particle[0]).insert(g.i + 1, particle[1]).insert(g.i + 2, particle[2])
            .emit(SPCUIM_UNKNOWN);
}

// ㅟ for ㅣ.
void ruleWiForI(CharGen &g)
{
    if (g.c() == JSC_JUNG_I && g.p() == JSC_JUNG_U)
        g.fresh().set(g.i - 1, JSC_JUNG_I).erase(g.i).emit(SPCUIM_UNKNOWN);
}

// On the two-set keyboard the ㅇ after a final left out, so the final became
// the initial.
void ruleNgLeftOut(CharGen &g)
{
    int f = g.i >= 1 ? finalOf(g.c()) : 0;
    if (f)
        g.fresh().set(g.i, f).insert(g.i + 1, JSC_CHO_NG).emit(SPCUIM_KEYBOARD);
}

// The initial of a word-final 이 or 히 turned into the other one: left to
// ruleIHi, which lists it with its own comment.
bool isIHiSwap(const CharGen &g, int s)
{
    int c = g.c();
    return g.i == g.n - 2 && g.q() == JSC_JUNG_I &&
           ((c == JSC_CHO_NG && s == JSC_CHO_H) || (c == JSC_CHO_H && s == JSC_CHO_NG));
}

// One jamo typed for a neighbouring or similar one; also before -ㄹ르 made
// -ㄴ르, and with a final ㅅ dropped at the end of the word.
void ruleConfused(CharGen &g)
{
    int row = kConfusionIndex.row[g.c()];
    if (row < 0)
        return;
    int i = g.i;
    for (const unsigned char *s = kConfusion[row].subs; *s; ++s) {
        if (!fits(g.c(), g.p(), *s) || isIHiSwap(g, *s))
            continue;
        g.fresh().set(i, *s).emit(SPCUIM_UNKNOWN);
        if (g.at(i + 2) == JSC_JONG_R && g.at(i + 3) == JSC_CHO_R)
            g.fresh().set(i, *s).set(i + 2, JSC_JONG_N).emit(SPCUIM_UNKNOWN);
        if (i + 1 == g.n - 1 && g.q() == JSC_JONG_S)
            g.fresh().set(i, *s).cut(i + 1).emit(SPCUIM_UNKNOWN);
    }
}

struct CharRule {
    int id;
    void (*apply)(CharGen &);
};

// Tried in this order at every byte.
constexpr CharRule kCharRules[] = {
    {1, ruleSaiSiot},        {2, ruleStrayFinalR},     {3, ruleFinalSlid},
    {4, ruleVowelTwice},     {5, ruleIHi},             {6, ruleConsonantTwice},
    {7, ruleMniBni},         {8, ruleRnSwapped},       {9, ruleNrSwapped},
    {10, ruleNngSwapped},    {11, ruleWaMistaken},     {12, ruleFinalKept},
    {13, ruleUiMistaken},    {14, ruleEulParticle},    {15, rulePyeongByeon},
    {16, ruleWaShort},       {17, ruleRrForNr},        {18, ruleSiotForSsang},
    {19, ruleWoMistaken},    {20, ruleEuForWo},        {21, ruleOeMistaken},
    {22, ruleEuForUi},       {23, ruleRgSplit},        {24, ruleParticleShort},
    {25, ruleWiForI},        {26, ruleNgLeftOut},      {27, ruleConfused},
};

constexpr bool numberedInOrder()
{
    for (int k = 0; k < static_cast<int>(std::size(kCharRules)); ++k)
        if (kCharRules[k].id != k + 1)
            return false;
    return true;
}
static_assert(std::size(kCharRules) == 27 && numberedInOrder(), "rules 1 to 27 in order");

// ---- the searches over the handle ----

// The options one search analyses with; CpNoun_Inc before Prefix_Inc,
// which it limits.
int setSearchOptions(Maopt *o, int bodyAndTreExc, int cpNounInc, int prefixExc)
{
    return SetMaopt_BodyAndTre_Exc(o, bodyAndTreExc) && SetMaopt_CpNoun_Inc(o, cpNounInc) &&
           SetMaopt_Prefix_Inc(o, prefixExc ? 0 : 1);
}

int setSpaceOptions(SpcH *h)
{
    int bodyAndTreExc = GetScopt_TuneSpaceRepType(h) == 1           ? 1
                        : GetScopt_SpaceRep_BodyAndTre_Inc(h) == 1 ? 0
                                                                    : 1;
    return setSearchOptions(&h->Opt, bodyAndTreExc, GetScopt_SpaceRep_CpNoun_Inc(h) == 1,
                            GetScopt_SpaceRep_Prefix_Exc(h) == 1);
}

int setCharOptions(SpcH *h)
{
    return setSearchOptions(&h->Opt, GetScopt_CharRep_BodyAndTre_Inc(h) == 1 ? 0 : 1,
                            GetScopt_CharRep_CpNoun_Inc(h) == 1,
                            GetScopt_CharRep_Prefix_Exc(h) == 1);
}

// The character search's state: the readings of the last candidate are
// kept only to be freed by the next analysis.
struct CharSearch {
    SpcH *h;
    Mrsln *readings;
    bool failed;
};

int isNominalStem(void *ctx, const char *stem)
{
    SpcH *h = static_cast<CharSearch *>(ctx)->h;
    Mrcln found;
    InitMrcln(&found);
    int yes = 0;
    if (FindFreeJscWord(h, stem, &found, nullptr, GetMaopt_Prefix_Inc(&h->Opt))) {
        int pumsa = GetMrcifPumsa(LocateMrcln_Mrec(&found, 0));
        yes = pumsa == PUMSA_NOUN || pumsa == PUMSA_DEPNOUN || pumsa == PUMSA_PRONOUN ||
              pumsa == PUMSA_NUMERAL;
    }
    FreeMrcln_Marec(&found);
    return yes;
}

int listIfRead(void *ctx, const char *cand, int cmtId)
{
    CharSearch *s = static_cast<CharSearch *>(ctx);
    Srcln *result = &s->h->Result;
    if (FindSrcln_JscWord(result, cand))
        return 1;
    if (AnalMrp_JscHng(s->h, cand, &s->readings) > 0 && !AddSrcln_Word(result, cand, cmtId)) {
        s->failed = true;
        return 0;
    }
    return 1;
}

} // namespace

int EnumSpc_JscCharCand(const char *jsc, SpcNominalFn nominal, SpcCandFn fn, void *ctx)
{
    if (!jsc || !fn)
        return 0;
    int n = HGStrLen(jsc);
    if (n < 1 || n > SPC_CHAR_WORD_MAX)
        return 1;
    CharGen g{};
    g.w = reinterpret_cast<const unsigned char *>(jsc);
    g.n = n;
    g.nominal = nominal;
    g.fn = fn;
    g.ctx = ctx;
    for (g.i = 0; g.i < n; ++g.i)
        for (const CharRule &r : kCharRules) {
            r.apply(g);
            if (g.stopped)
                return 0;
        }
    return 1;
}

int MakeSpc_JscChar(SpcH *h, const char *jsc)
{
    if (!h || !jsc)
        return 0;
    int n = HGStrLen(jsc);
    if (GetScopt_CharRep_Exc(h) == 1 || n < 1 || n > SPC_CHAR_WORD_MAX || IsIncJscHngEach(jsc))
        return 1;
    MaoptKeep keep(&h->Opt);
    Maopt *o = &h->Opt;
    if (!SetMaopt_Adsf_Use(o, 0) || !SetMaopt_Klsf_Use(o, 0) || !SetMaopt_Jlsf_Use(o, 0))
        return 0;
    CharSearch s{h, nullptr, false};
    EnumSpc_JscCharCand(jsc, isNominalStem, listIfRead, &s);
    FreeMrsln(&s.readings);
    return s.failed ? 0 : 1;
}

int MakeSpc_JscSpace(SpcH *h, const char *jsc)
{
    if (!h || !jsc)
        return 0;
    int n = HGStrLen(jsc);
    if (n < 4 || n > SPC_SPACE_WORD_MAX || IsIncJscHngEach(jsc))
        return 1;
    int syllables = GetJscSyllableNum(jsc);
    if (syllables < 1)
        return 1;
    char cand[SPC_SPACE_WORD_MAX + 2]; // the left part, then the whole candidate
    Mrsln *left = nullptr;
    Mrsln *right = nullptr;
    int ok = 1;
    for (int k = 2; k <= n - 2 && ok; ++k) {
        if (!IsJsc_ChoByte(static_cast<unsigned char>(jsc[k])))
            continue;
        std::memcpy(cand, jsc, static_cast<size_t>(k));
        cand[k] = '\0';
        if (AnalMrp_JscHng(h, cand, &left) <= 0 || AnalMrp_JscHng(h, jsc + k, &right) <= 0)
            continue;
        int s = GetJscSyllableNum(cand);
        if (!CheckSpc_SpaceConnectBothLimit(h, left, right, s, syllables - s))
            continue;
        cand[k] = ' ';
        std::memcpy(cand + k + 1, jsc + k, static_cast<size_t>(n - k) + 1);
        ok = AddSrcln_Word(&h->Result, cand, SPCUIM_SPACE);
    }
    FreeMrsln(&left);
    FreeMrsln(&right);
    return ok;
}

int MakeSpc_JscHng(SpcH *h, const char *jsc)
{
    if (!h || !jsc)
        return 0;
    if (GetScopt_LowLevelRep_Exc(h) == 1)
        return 1;
    MaoptKeep keep(&h->Opt);
    Maopt *o = &h->Opt;
    return SetMaopt_OnePho_Inc(o, 0) && SetMaopt_AuxVerb_Exc(o, 1) &&
           SetMaopt_VerbSfx_Strict(o, 1) && SetMaopt_BodySfx_Strict(o, 1) && setSpaceOptions(h) &&
           MakeSpc_JscSpace(h, jsc) && setCharOptions(h) && MakeSpc_JscChar(h, jsc);
}
