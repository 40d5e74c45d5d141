// Subject-honorific forms: the entry, the class table with its builders, and the class functions.
#include "phrase/_phr_sub.h"

#include "analysis/_x_fun.h"
#include "analysis/ma_par.h"
#include "analysis/mr_mares.h"
#include "codes/_jscode.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__usrh_.h"
#include "dict/__usrl_.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "phrase/_phr_form.h"
#include "phrase/_phr_vsf.h"

namespace {

// Jamo-code words that the builders write or look for.
constexpr char kGye[] = {char(JSC_CHO_G), char(JSC_JUNG_YE), 0};                     // 계
constexpr char kDeu[] = {char(JSC_CHO_D), char(JSC_JUNG_EU), 0};                     // 드
constexpr char kMeok[] = {char(JSC_CHO_M), char(JSC_JUNG_EO), char(JSC_JONG_G), 0};  // 먹
constexpr char kREu[] = {char(JSC_CHO_R), char(JSC_JUNG_EU), 0};                     // 르
constexpr char kJongR[] = {char(JSC_JONG_R), 0};
constexpr char kJongH[] = {char(JSC_JONG_H), 0};
constexpr char kA[] = {char(JSC_JUNG_A), 0};
constexpr char kI[] = {char(JSC_JUNG_I), 0};

// How a class changes its stem's word: the last `cut` bytes give way to text.
struct Adjust {
    int cut;
    const char *text;
};
constexpr int kWhole = -1; // the whole word gives way
constexpr int kByH = -2;   // by the H-allomorph state (2: the last byte, 4: none) and H state
constexpr int kByU = -3;   // ㅜ appended for class 160, ㅡ for 192

constexpr Adjust Keep = {0, ""};
constexpr Adjust DropLast = {1, ""};
constexpr Adjust ToJongR = {1, kJongR};  // 걷 걸
constexpr Adjust ToNgU = {1, PHRW_NGU};  // 돕 도우
constexpr Adjust ToU = {1, PHRW_U};      // 도오 도우
constexpr Adjust ToREu = {2, kREu};      // 불ㄹ 부르
constexpr Adjust ToA = {1, kA};          // 해 하
constexpr Adjust AddI = {0, kI};         // 마ㅅ 마시
constexpr Adjust AddJongH = {0, kJongH}; // 노 놓
constexpr Adjust ByH = {kByH, ""};
constexpr Adjust ByU = {kByU, ""};
constexpr Adjust ToGye = {kWhole, kGye};
constexpr Adjust ToDeu = {kWhole, kDeu};

// The connector after the stem: 으ㅅ, ㅅ, or by the stem's final sound.
enum class Conn { EuS, S, BySound };
// Bound type 4: A by the same-use flags, B ㅣ and the word.
enum class Rule4 { A, B };
// Bound type 0 that may not follow a vowel: C rewriting, D none, E the word.
enum class Rule0 { C, D, E };
// The stems the terminal-ending builder takes.
enum class Pos { Any, NotAdj, OnlyAdj };

struct PhrCls {
    Adjust base; // of a basic stem
    Adjust allo; // of an allomorph
    Conn conn;
    Rule4 type4;
    Rule0 type0;
    Pos pos;
};

const PhrCls kCls[] = {
    /* NON */     {Keep, Keep, Conn::BySound, Rule4::A, Rule0::C, Pos::Any},
    /* T */       {ToJongR, Keep, Conn::EuS, Rule4::B, Rule0::C, Pos::NotAdj},
    /* R */       {DropLast, Keep, Conn::S, Rule4::B, Rule0::E, Pos::Any},
    /* P */       {ToNgU, ToU, Conn::S, Rule4::B, Rule0::C, Pos::Any},
    /* S */       {DropLast, Keep, Conn::EuS, Rule4::B, Rule0::C, Pos::Any},
    /* H */       {DropLast, ByH, Conn::S, Rule4::B, Rule0::C, Pos::OnlyAdj},
    /* RYE */     {Keep, DropLast, Conn::S, Rule4::B, Rule0::D, Pos::Any},
    /* RY */      {Keep, ToREu, Conn::S, Rule4::B, Rule0::D, Pos::Any},
    /* KYE */     {Keep, Keep, Conn::S, Rule4::A, Rule0::D, Pos::NotAdj},
    /* NYE */     {Keep, Keep, Conn::S, Rule4::B, Rule0::D, Pos::NotAdj},
    /* Y */       {Keep, ByU, Conn::S, Rule4::B, Rule0::D, Pos::Any},
    /* IYE */     {Keep, ToA, Conn::S, Rule4::A, Rule0::D, Pos::Any},
    /* I */       {Keep, AddI, Conn::S, Rule4::B, Rule0::D, Pos::Any},
    /* ETC_A */   {Keep, Keep, Conn::S, Rule4::A, Rule0::D, Pos::Any},
    /* ETC_AE */  {Keep, Keep, Conn::S, Rule4::A, Rule0::D, Pos::Any},
    /* ETC_O */   {Keep, Keep, Conn::S, Rule4::A, Rule0::D, Pos::Any},
    /* ETC_NOH */ {Keep, AddJongH, Conn::EuS, Rule4::A, Rule0::C, Pos::Any},
    /* ETC_OI */  {Keep, AddI, Conn::S, Rule4::A, Rule0::D, Pos::Any},
    /* ISS */     {ToGye, ToGye, Conn::S, Rule4::A, Rule0::C, Pos::Any},
    /* YEPS */    {Keep, Keep, Conn::EuS, Rule4::A, Rule0::C, Pos::Any},
    /* MYEOK */   {ToDeu, ToDeu, Conn::S, Rule4::A, Rule0::C, Pos::Any},
};
static_assert(sizeof kCls / sizeof kCls[0] == PHR_CLASS_NUM, "a row per class");

// The vowel an ㅎ allomorph takes by its H state; 0 for none.
unsigned char hVowel(const Mrec *stem)
{
    switch (GetMrcifIRVHState(stem)) {
    case 0: return JSC_JUNG_A;
    case 32: return JSC_JUNG_EO;
    case 64: return JSC_JUNG_YA;
    case 96: return JSC_JUNG_YEO;
    default: return 0;
    }
}

bool adjustedStem(PhrForm &f, const Mrec *stem, const Adjust &a)
{
    const char *w = stem->Word;
    int n = HGStrLen(w);
    switch (a.cut) {
    case kWhole:
        return f.put(a.text);
    case kByU:
        return f.putBytes(w, n) &&
               f.putByte(GetMrcifIrrVerbState(stem) == IRV_U ? JSC_JUNG_U : JSC_JUNG_EU);
    case kByH: {
        unsigned char v = hVowel(stem);
        int st = GetMrcifIRVHALLOState(stem);
        if (!v || (st != 2 && st != 4) || (st == 2 && n < 1))
            return false;
        return f.putBytes(w, st == 2 ? n - 1 : n) && f.putByte(v);
    }
    default:
        return n >= a.cut && f.putBytes(w, n - a.cut) && f.put(a.text);
    }
}

// 으ㅅ or ㅅ by the stem's final sound; a predicative suffix by the sound it shows.
const char *soundConnector(const Mrec *stem)
{
    if (GetMrcifPumsa(stem) == PUMSA_PSUFFIX) {
        int d = GetMrcifDHDISPSound(stem);
        return d == 8 ? PHRW_EUS : d == 16 ? PHRW_S : nullptr;
    }
    int s = GetMrcifSound(stem);
    return s == 32 ? PHRW_EUS : s == 64 ? PHRW_S : nullptr;
}

// The stem adjusted for its class, then the connector.
bool honorStem(PhrForm &f, const Mrec *stem, const PhrCls &c)
{
    if (!stem->Word || !adjustedStem(f, stem, IsMrcifAlloState(stem) ? c.allo : c.base))
        return false;
    switch (c.conn) {
    case Conn::EuS: return f.put(PHRW_EUS);
    case Conn::S: return f.put(PHRW_S);
    case Conn::BySound: {
        const char *conn = soundConnector(stem);
        return conn && f.put(conn);
    }
    }
    return false;
}

// ㅕ and the part of the ending that does not vary with vowel harmony.
bool vowelForm(PhrForm &f, MrpH *h, const Mrec *ending)
{
    if (!f.putByte(JSC_JUNG_YEO))
        return false;
    if (!GetVWHarmonyFixedMorp(h, ending, f.buf + f.len, f.size - f.len))
        return false;
    f.len += HGStrLen(f.buf + f.len);
    return true;
}

// ㅣ and the ending's form without the inserted 으.
bool yForm(PhrForm &f, MrpH *h, Mrec *ending)
{
    Mrec *y = GetYHarmonyFixedMorp(h, ending);
    return y && f.putByte(JSC_JUNG_I) && f.put(y->Word);
}

// Rule C, after ㅣ: 는다 and 는대 go on as 신다 and 신대, 사오 as 시오, 습니,
// 습디 and 습지 as 십니, 십디 and 십지.
bool rewriteC(PhrForm &f, const Mrec *ending)
{
    const char *w = ending->Word;
    if (GetMrcifSound(ending) != 32 || HGStrLen(w) < 5)
        return false;
    int b[5];
    for (int i = 0; i < 5; ++i)
        b[i] = GetJscByteAt(w, i);
    bool neunda = b[0] == JSC_CHO_N && b[1] == JSC_JUNG_EU && b[2] == JSC_JONG_N &&
                  b[3] == JSC_CHO_D && (b[4] == JSC_JUNG_A || b[4] == JSC_JUNG_AE);
    bool sao = b[0] == JSC_CHO_S && b[1] == JSC_JUNG_A && b[2] == JSC_CHO_NG && b[3] == JSC_JUNG_O;
    bool seup = b[0] == JSC_CHO_S && b[1] == JSC_JUNG_EU && b[2] == JSC_JONG_B &&
                (b[3] == JSC_CHO_N || b[3] == JSC_CHO_D || b[3] == JSC_CHO_J);
    return (neunda || sao || seup) && f.put(w + 2);
}

// A terminal ending of bound type 0 after the honorific stem.
bool tre0(PhrForm &f, const Mrec *ending, Rule0 rule)
{
    if (!f.putByte(JSC_JUNG_I))
        return false;
    if (IsMrcifENDPRELIMITType(ending, 1))
        return f.put(ending->Word);
    switch (rule) {
    case Rule0::C: return rewriteC(f, ending);
    case Rule0::D: return false;
    case Rule0::E: return f.put(ending->Word);
    }
    return false;
}

// The builder of a class name: 1 for a form written into buf.
typedef bool (*PhrBuilder)(PhrForm &, MrpH *, Mrec *, const Mrec *, PhrClass);

int build(PhrBuilder b, MrpH *h, Mrec *ending, Mrec *stem, char *buf, int size, PhrClass cls)
{
    PhrForm f(buf, size);
    return f.answer(h && ending && stem && b(f, h, ending, stem, cls));
}

bool nme(PhrForm &f, MrpH *, Mrec *ending, const Mrec *stem, PhrClass cls)
{
    return GetMrcifPumsa(ending) == PUMSA_NOMENDING && honorStem(f, stem, kCls[cls]) &&
           f.putByte(JSC_JUNG_I) && PhrNmeEnding(f, ending);
}

// Class 224 by sub-state; PHR_CLASS_NUM for a sub-state without builders.
PhrClass etcClass(const Mrec *stem)
{
    switch (GetMrcifIRVETCState(stem)) {
    case IRV_ETC_A: return PHR_ETC_A;
    case IRV_ETC_AE: return PHR_ETC_AE;
    case IRV_ETC_O: return PHR_ETC_O;
    case IRV_ETC_NOH: return PHR_ETC_NOH;
    case IRV_ETC_OI: return PHR_ETC_OI;
    default: return PHR_CLASS_NUM;
    }
}

bool etcNme(PhrForm &f, MrpH *h, Mrec *ending, const Mrec *stem, PhrClass)
{
    PhrClass cls = etcClass(stem);
    return cls != PHR_CLASS_NUM && nme(f, h, ending, stem, cls);
}

// The class functions' skeleton, once the stem is known to be of the class.
bool classForm(PhrForm &f, Mares *r, Mrec *stem, MrpH *h, PhrClass cls)
{
    const Marec *first = r->fi.Head;
    Mrec *m = first ? first->Mrec : nullptr;
    switch (GetMrcifPumsa(m)) {
    case PUMSA_NOMENDING: return nme(f, h, m, stem, cls) && PhrAppendRest(f, first->Next, nullptr);
    case PUMSA_ENDING: return PhrTre(f, h, m, stem, cls);
    case PUMSA_PREFINAL: return PhrPte(f, h, m, stem, cls) && PhrAppendRest(f, first->Next, m);
    default: return false;
    }
}

// A class function: `member` says whether the stem is of the class, `cls` gives its builders.
int classFunction(Mares *r, Mrec *stem, MrpH *h, char *buf, int size, bool (*member)(const Mrec *),
                  PhrClass (*cls)(const Mrec *))
{
    PhrForm f(buf, size);
    return f.answer(r && stem && h && member(stem) && cls(stem) != PHR_CLASS_NUM &&
                    classForm(f, r, stem, h, cls(stem)));
}

template <int C>
bool ofClass(const Mrec *stem)
{
    return GetMrcifIrrVerbState(stem) == C;
}
template <PhrClass C>
PhrClass fixed(const Mrec *)
{
    return C;
}
bool ofClassUY(const Mrec *stem) { return ofClass<IRV_U>(stem) || ofClass<IRV_Y>(stem); }
bool isIss(const Mrec *stem) { return GetMrcifExistState(stem) == EXIST_ISS; }
bool isYeps(const Mrec *stem) { return GetMrcifExistState(stem) == EXIST_YEPS; }
bool isMeok(const Mrec *stem) { return IsJscEqual(stem->Word, kMeok) != 0; }

typedef int (*ClassFn)(Mares *, Mrec *, MrpH *, char *, int);
// The class functions by irregular class, 0 to 224 in steps of 16.
const ClassFn kByIrv[] = {
    ReplacePhr__IRV_NON, ReplacePhr__IRV_T,   ReplacePhr__IRV_R,   ReplacePhr__IRV_P,
    ReplacePhr__IRV_S,   ReplacePhr__IRV_H,   ReplacePhr__IRV_RYE, ReplacePhr__IRV_RY,
    ReplacePhr__IRV_KYE, ReplacePhr__IRV_NYE, ReplacePhr__IRV_Y,   ReplacePhr__IRV_IYE,
    ReplacePhr__IRV_Y,   ReplacePhr__IRV_I,   ReplacePhr__IRV_ETC,
};
static_assert(sizeof kByIrv / sizeof kByIrv[0] == IRV_ETC / 16 + 1, "a function per class");

// No form for the function part: an auxiliary predicate, an adverbial
// suffix, a pre-final ending of honorific function or a predicative suffix
// without a state. *s gets the state of the last predicative suffix.
bool functionPartTakes(const Mrcln &fi, int *s)
{
    *s = 0;
    for (const Marec *m = fi.Head; m; m = m->Next) {
        const Mrec *x = m->Mrec;
        if (!x)
            return false;
        switch (GetMrcifPumsa(x)) {
        case PUMSA_AUX:
        case PUMSA_ASUFFIX:
            return false;
        case PUMSA_PREFINAL:
            if (IsMrcifGrmFuncType_Honor(x))
                return false;
            break;
        case PUMSA_PSUFFIX:
            *s = GetMrcifVSFIXState(x);
            if (*s < VSF_HA || *s > VSF_BAD)
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

PhrForm::PhrForm(char *b, int n) : buf(b), size(n), fits(b && n > 0)
{
    if (fits)
        buf[0] = 0;
}

bool PhrForm::putBytes(const char *s, int n)
{
    if (!fits || n < 0 || n >= size - len) {
        fits = false;
        return false;
    }
    if (n > 0)
        HGMemCpy(buf + len, s, static_cast<size_t>(n));
    len += n;
    buf[len] = 0;
    return true;
}

bool PhrForm::put(const char *word)
{
    return putBytes(word, HGStrLen(word));
}

bool PhrForm::putByte(unsigned char b)
{
    const char s[1] = {char(b)};
    return putBytes(s, 1);
}

void PhrForm::restart()
{
    len = 0;
    if (fits)
        buf[0] = 0;
}

int PhrForm::answer(bool ok)
{
    if (ok && fits && len > 0)
        return 1;
    if (buf && size > 0)
        buf[0] = 0;
    len = 0;
    return 0;
}

bool PhrTre(PhrForm &f, MrpH *h, Mrec *ending, const Mrec *stem, PhrClass cls)
{
    const PhrCls &c = kCls[cls];
    if (GetMrcifPumsa(ending) != PUMSA_ENDING || !IsMrcifTre_SubHonorAble(ending))
        return false;
    bool adj = GetMrcifPumsa(stem) == PUMSA_ADJ;
    if ((c.pos == Pos::NotAdj && adj) || (c.pos == Pos::OnlyAdj && !adj) ||
        !honorStem(f, stem, c))
        return false;
    int bt = GetMrcifBoundMorpType(ending);
    if (bt == 4) {
        if (c.type4 == Rule4::B)
            return f.putByte(JSC_JUNG_I) && f.put(ending->Word);
        bt = IsMrcifTRESameUse(ending) ? 0 : IsMrcifTRERASameUse(ending) ? 6 : 2;
    }
    if (bt == 0 && IsMrcifAlloState(ending)) {
        if (!IsMrcifBNM_HVary(ending))
            return false;
        bt = 2;
    }
    switch (bt) {
    case 0: return tre0(f, ending, c.type0);
    case 2: return vowelForm(f, h, ending);
    case 6: return yForm(f, h, ending);
    default: return false;
    }
}

bool PhrPte(PhrForm &f, MrpH *h, Mrec *ending, const Mrec *stem, PhrClass cls)
{
    if (GetMrcifPumsa(ending) != PUMSA_PREFINAL || !IsMrcifTre_SubHonorAble(ending) ||
        !honorStem(f, stem, kCls[cls]))
        return false;
    switch (GetMrcifBoundMorpType(ending)) {
    case 0:
        if (!IsMrcifAlloState(ending))
            return f.putByte(JSC_JUNG_I) && f.put(ending->Word);
        return IsMrcifBNM_HVary(ending) && vowelForm(f, h, ending);
    case 2:
    case 4:
        return vowelForm(f, h, ending);
    case 6:
        return yForm(f, h, ending);
    default:
        return false;
    }
}

bool PhrNmeEnding(PhrForm &f, const Mrec *ending)
{
    if (GetMrcifPumsa(ending) != PUMSA_NOMENDING)
        return false;
    switch (GetMrcifNMEState(ending)) {
    case 32: return f.putByte(JSC_JONG_M);
    case 16:
    case 64: return f.put(ending->Word);
    default: return false;
    }
}

bool PhrAppendRest(PhrForm &f, const Marec *m, const Mrec *pre)
{
    int st = GetMrcifPREState(pre);
    bool neu = st == 64 || st == 128;
    for (; m; m = m->Next) {
        const Mrec *x = m->Mrec;
        if (!x || (neu && IsMrcifTREType(x, 32) && !f.put(JSCW_NEU)) || !f.put(x->Word))
            return false;
    }
    return true;
}

int ReplacePhr_Mares_Sub(Mares *r, MrpH *h, char *buf, int size)
{
    PhrForm f(buf, size);
    int s = 0;
    if (!r || !h || !f.fits || IsNonStdMares(r) || CheckMares_AttachFormMrcln(r) ||
        r->ci.LinkNum != 1 || !r->ci.Head || !functionPartTakes(r->fi, &s))
        return f.answer(false);
    Mrec *stem = r->ci.Head->Mrec;
    if (!stem || GetMrcifHonorType(stem) == 16)
        return f.answer(false);
    switch (s) {
    case 0:
        break;
    case VSF_HA: case VSF_TOI: case VSF_SEULEOB: case VSF_SIKI: case VSF_BAD:
        return ReplacePhr__VSF(r, r->fi.Head->Mrec, h, buf, size);
    default:
        return f.answer(false);
    }
    switch (GetMrcifPumsa(stem)) {
    case PUMSA_EXIST:
        switch (GetMrcifExistState(stem)) {
        case EXIST_ISS: return ReplacePhr__EXT_ISS(r, stem, h, buf, size);
        case EXIST_YEPS: return ReplacePhr__EXT_YEPS(r, stem, h, buf, size);
        default: return f.answer(false);
        }
    case PUMSA_VERB:
    case PUMSA_ADJ: {
        int irv = GetMrcifIrrVerbState(stem);
        if (irv > IRV_ETC) // 240: no class
            return f.answer(false);
        return kByIrv[irv / 16](r, stem, h, buf, size);
    }
    default:
        return f.answer(false);
    }
}

int ReplacePhr__IRV_NON(Mares *r, Mrec *stem, MrpH *h, char *buf, int size)
{
    if (stem && isMeok(stem))
        return ReplacePhr__Special_MYEkTA(r, stem, h, buf, size);
    return classFunction(r, stem, h, buf, size, ofClass<IRV_NON>, fixed<PHR_NON>);
}

// The other class functions: name, the test of the stem's class, its builders.
#define PHR_CLASS_FUNCTION(name, member, cls)                                  \
    int name(Mares *r, Mrec *stem, MrpH *h, char *buf, int size)               \
    {                                                                          \
        return classFunction(r, stem, h, buf, size, member, cls);              \
    }
PHR_CLASS_FUNCTION(ReplacePhr__IRV_T, ofClass<IRV_T>, fixed<PHR_T>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_R, ofClass<IRV_R>, fixed<PHR_R>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_P, ofClass<IRV_P>, fixed<PHR_P>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_S, ofClass<IRV_S>, fixed<PHR_S>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_H, ofClass<IRV_H>, fixed<PHR_H>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_RYE, ofClass<IRV_RYE>, fixed<PHR_RYE>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_RY, ofClass<IRV_RY>, fixed<PHR_RY>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_KYE, ofClass<IRV_KYERA>, fixed<PHR_KYE>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_NYE, ofClass<IRV_NYERA>, fixed<PHR_NYE>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_Y, ofClassUY, fixed<PHR_Y>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_IYE, ofClass<IRV_IYE>, fixed<PHR_IYE>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_I, ofClass<IRV_I>, fixed<PHR_I>)
PHR_CLASS_FUNCTION(ReplacePhr__IRV_ETC, ofClass<IRV_ETC>, etcClass)
PHR_CLASS_FUNCTION(ReplacePhr__EXT_ISS, isIss, fixed<PHR_ISS>)
PHR_CLASS_FUNCTION(ReplacePhr__EXT_YEPS, isYeps, fixed<PHR_YEPS>)
PHR_CLASS_FUNCTION(ReplacePhr__Special_MYEkTA, isMeok, fixed<PHR_MYEOK>)

// The builders by name: a class's terminal and pre-final builders, and its
// nominal one.
#define PHR_TRE_PTE(name, cls)                                                 \
    int name##_TRE(MrpH *h, Mrec *e, Mrec *s, char *b, int n)                  \
    {                                                                          \
        return build(PhrTre, h, e, s, b, n, cls);                              \
    }                                                                          \
    int name##_PTE(MrpH *h, Mrec *e, Mrec *s, char *b, int n)                  \
    {                                                                          \
        return build(PhrPte, h, e, s, b, n, cls);                              \
    }
#define PHR_BUILDERS(name, cls)                                                \
    PHR_TRE_PTE(name, cls)                                                     \
    int name##_NME(MrpH *h, Mrec *e, Mrec *s, char *b, int n)                  \
    {                                                                          \
        return build(nme, h, e, s, b, n, cls);                                 \
    }
PHR_BUILDERS(ReplacePhr__IRV_NON, PHR_NON)
PHR_BUILDERS(ReplacePhr__IRV_T, PHR_T)
PHR_BUILDERS(ReplacePhr__IRV_R, PHR_R)
PHR_BUILDERS(ReplacePhr__IRV_P, PHR_P)
PHR_BUILDERS(ReplacePhr__IRV_S, PHR_S)
PHR_BUILDERS(ReplacePhr__IRV_H, PHR_H)
PHR_BUILDERS(ReplacePhr__IRV_RYE, PHR_RYE)
PHR_BUILDERS(ReplacePhr__IRV_RY, PHR_RY)
PHR_BUILDERS(ReplacePhr__IRV_KYE, PHR_KYE)
PHR_BUILDERS(ReplacePhr__IRV_NYE, PHR_NYE)
PHR_BUILDERS(ReplacePhr__IRV_Y, PHR_Y)
PHR_BUILDERS(ReplacePhr__IRV_IYE, PHR_IYE)
PHR_BUILDERS(ReplacePhr__IRV_I, PHR_I)
PHR_TRE_PTE(ReplacePhr__IRV__A, PHR_ETC_A)
PHR_TRE_PTE(ReplacePhr__IRV__AE, PHR_ETC_AE)
PHR_TRE_PTE(ReplacePhr__IRV__O, PHR_ETC_O)
PHR_TRE_PTE(ReplacePhr__IRV__NOH, PHR_ETC_NOH)
PHR_TRE_PTE(ReplacePhr__IRV__OI, PHR_ETC_OI)
PHR_BUILDERS(ReplacePhr__EXT_ISS, PHR_ISS)
PHR_BUILDERS(ReplacePhr__EXT_YEPS, PHR_YEPS)
PHR_BUILDERS(ReplacePhr__Special_MYEkTA, PHR_MYEOK)

// One nominal builder for the sub-states of class 224.
int ReplacePhr__IRV_ETC_NME(MrpH *h, Mrec *e, Mrec *s, char *b, int n)
{
    return build(etcNme, h, e, s, b, n, PHR_ETC_A);
}
