// Term catchers: dictionary forms rebuilt by irregular class, auxiliary and suffix state, compound units, guesses, hanja readings, and the term lists of one word.
#include "terms/pt_catch.h"

#include <initializer_list>

#include "analysis/_x_fun.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_think.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_jscode.h"
#include "codes/_ks2js.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_mr_fkey.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "terms/_gmf_opt.h"
#include "terms/_ptrec.h"
#include "terms/pt_ptth.h"
#include "text/hcct_fn.h"

namespace {

// 하다, the form a noun takes before an ending with the SPCHK40 attribute.
constexpr char kHaDa[] = {JSCW_HA[0], JSCW_HA[1], JSCW_DA[0], JSCW_DA[1], 0};

// A dictionary form: the word without its last `cut` bytes, then up to two
// jamo bytes, then 다 (unless da is false); cut -1 means no form.
struct Form {
    int cut;
    unsigned char add[2];
    bool da = true;
};
constexpr Form kNone{-1, {}};
constexpr Form kDa{0, {}};                   // word + 다
constexpr Form kUnchanged{0, {}, false};     // the word itself
constexpr Form plus(unsigned char a, unsigned char b = 0) { return {0, {a, b}}; }
constexpr Form swap(int cut, unsigned char a = 0, unsigned char b = 0) { return {cut, {a, b}}; }

// The form of the first len bytes of word into out (size bytes); false when
// there is none, the word is shorter than the cut or the form does not fit.
bool makeForm(const char *word, int len, const Form &f, char *out, int size)
{
    if (f.cut < 0 || len < f.cut)
        return false;
    int keep = len - f.cut;
    int n = keep + (f.add[0] != 0) + (f.add[1] != 0) + (f.da ? 2 : 0);
    if (n >= size)
        return false;
    HGMemCpy(out, word, static_cast<size_t>(keep));
    char *p = out + keep;
    for (unsigned char b : f.add)
        if (b)
            *p++ = static_cast<char>(b);
    if (f.da) {
        *p++ = JSCW_DA[0];
        *p++ = JSCW_DA[1];
    }
    *p = '\0';
    return true;
}

// Allomorph stems by irregular class; a stem that is no allomorph takes 다.
// Classes 80 (ㅎ) and 224 (기타) have rules of their own.
struct IrvRow {
    int irv;
    Form allo;
};
constexpr IrvRow kIrv[] = {
    {IRV_NON, kDa},
    {IRV_T, swap(1, JSC_JONG_D)},
    {IRV_R, plus(JSC_JONG_R)},
    {IRV_P, swap(2, JSC_JONG_B)},
    {IRV_S, plus(JSC_JONG_S)},
    {IRV_RYE, swap(1)},
    {IRV_RY, swap(2, JSC_CHO_R, JSC_JUNG_EU)},
    {IRV_KYERA, kDa},
    {IRV_NYERA, kDa},
    {IRV_U, plus(JSC_JUNG_U)},
    {IRV_IYE, swap(1, JSC_JUNG_A)},
    {IRV_Y, plus(JSC_JUNG_EU)},
    {IRV_I, plus(JSC_JUNG_I)},
};

// Sub-states of class 224, allomorph or not.
struct EtcRow {
    int sub;
    Form allo, other;
};
constexpr EtcRow kEtc[] = {
    {IRV_ETC_ANI, kDa, kDa},
    {IRV_ETC_A, kDa, kDa},
    {IRV_ETC_AE, kDa, kDa},
    {IRV_ETC_O, kDa, kDa},
    {IRV_ETC_NOH, plus(JSC_JONG_H), kDa},
    {IRV_ETC_OI, plus(JSC_JUNG_I), kDa},
};

// Auxiliary states; AUX_SHAPE goes by the word's end.
struct StateRow {
    int state;
    Form form;
};
constexpr StateRow kAux[] = {
    {AUX_NON, kDa},    {AUX_HA, kDa},       {AUX_HAE, swap(1, JSC_JUNG_A)},
    {AUX_IAVOID, plus(JSC_JUNG_I)},         {AUX_RAVOID, plus(JSC_JONG_R)},
    {AUX_ETC_A, kDa},  {AUX_ETC_AE, kDa},   {AUX_ETC_O, kDa},
    {AUX_ISS, kDa},    {AUX_R, kDa},
};

// Predicative-suffix states, allomorph or not.
constexpr EtcRow kVsf[] = {
    {VSF_HA, swap(1, JSC_JUNG_A), kDa},
    {VSF_TOI, plus(JSC_JUNG_I), kDa},
    {VSF_SEULEOB, swap(2, JSC_JONG_B), kDa},
    {VSF_I, plus(JSC_JUNG_I), kDa},
    {VSF_DAB, swap(2, JSC_JONG_B), kDa},
    {VSF_SIKI, plus(JSC_JUNG_I), kDa},
    {VSF_DAE, kDa, kDa},
    {VSF_GEORI, plus(JSC_JUNG_I), kDa},
    {VSF_ISS, kDa, kDa},
    {VSF_EOBS, kDa, kDa},
    {VSF_DANGHA, swap(1, JSC_JUNG_A), kDa},
    {VSF_MANHA, swap(1, JSC_JUNG_A), kDa},
    {VSF_BAD, kDa, kDa},
};

// Existential states, allomorph or not: the suffix after the content part.
constexpr EtcRow kExist[] = {
    {EXIST_ISS, kDa, kDa},
    {EXIST_YEPS, kDa, kDa},
    {EXIST_KIYESI, plus(JSC_JUNG_I), kDa},
};

template <size_t N>
Form stateForm(const StateRow (&rows)[N], int state)
{
    for (const StateRow &r : rows)
        if (r.state == state)
            return r.form;
    return kNone;
}

template <size_t N>
Form alloForm(const EtcRow (&rows)[N], int key, bool allo)
{
    for (const EtcRow &r : rows)
        if (r.sub == key)
            return allo ? r.allo : r.other;
    return kNone;
}

const Mrec *stemOf(const Mares *r)
{
    return r->ci.Tail ? r->ci.Tail->Mrec : nullptr;
}

const Mrec *firstBound(const Mares *r)
{
    return r->fi.Head ? r->fi.Head->Mrec : nullptr;
}

bool isVerbOrAdj(int pumsa)
{
    return pumsa == PUMSA_VERB || pumsa == PUMSA_ADJ;
}

// A predicative suffix, or an ending with the SPCHK40 attribute.
bool opensVerbSfx(const Mrec *m)
{
    return GetMrcifPumsa(m) == PUMSA_PSUFFIX || GetMrcifSPCHK40TEREnd(m) != 0;
}

// The ㅎ-irregular allomorph: ㅎ after the stem, or a medial and ㅎ chosen by
// its H state; for H state 0 the medial whose stem form the bound dictionary
// holds.
Form hForm(PttH *h, const Mrec *stem, int len)
{
    switch (GetMrcifIRVHALLOState(stem)) {
    case 2:
        return plus(JSC_JONG_H);
    case 4:
        break;
    default:
        return kNone;
    }
    switch (GetMrcifIRVHState(stem)) {
    case 0:
        for (unsigned char medial : {JSC_JUNG_A, JSC_JUNG_EO}) {
            char word[PTT_FORM_SIZE];
            Form probe{0, {medial, JSC_JONG_H}, false};
            if (makeForm(stem->Word, len, probe, word, sizeof word) && h->Mdcs.Bnd &&
                FindMdicH_FkeyWord(h->Mdcs.Bnd, word))
                return plus(medial, JSC_JONG_H);
        }
        return kNone;
    case 32:
        return plus(JSC_JUNG_EO, JSC_JONG_H);
    case 64:
        return plus(JSC_JUNG_YA, JSC_JONG_H);
    case 96:
        return plus(JSC_JUNG_YEO, JSC_JONG_H);
    default:
        return kNone;
    }
}

Form irvForm(PttH *h, const Mrec *stem, int len)
{
    int irv = GetMrcifIrrVerbState(stem);
    bool allo = IsMrcifAlloState(stem);
    if (irv == IRV_ETC)
        return alloForm(kEtc, GetMrcifIRVETCState(stem), allo);
    if (!allo)
        return kDa;
    if (irv == IRV_H)
        return hForm(h, stem, len);
    for (const IrvRow &r : kIrv)
        if (r.irv == irv)
            return r.allo;
    return kDa;
}

// AUX_SHAPE: a final 고 becomes 다, a final 오 ㄹ다, another syllable in ㅗ
// stays; a final ㅐ becomes ㅏ다; a final ㄴ syllable's three bytes become 다.
Form shapeForm(const char *word, int len)
{
    int last = GetJscByteAt(word, len - 1);
    if (last == JSC_JUNG_O) {
        if (len < 2)
            return kNone;
        int onset = GetJscByteAt(word, len - 2);
        return onset == JSC_CHO_G    ? swap(2)
               : onset == JSC_CHO_NG ? swap(2, JSC_JONG_R)
                                     : kUnchanged;
    }
    if (last == JSC_JUNG_AE)
        return swap(1, JSC_JUNG_A);
    return last == JSC_JONG_N ? swap(3) : kNone;
}

Form auxForm(const Mrec *aux, int len)
{
    int state = GetMrcifAUXState(aux);
    return state == AUX_SHAPE ? shapeForm(aux->Word, len) : stateForm(kAux, state);
}

// The attributes of a new term; NULL passes through.
Prec *styled(Prec *p, int pm, int pme, int ps, int pse, int maid)
{
    if (p) {
        SetPrcif_Pm(p, pm);
        SetPrcif_Pme(p, pme);
        SetPrcif_Ps(p, ps); // before Pse, which it admits
        SetPrcif_Pse(p, pse);
        p->MaID = maid;
    }
    return p;
}

// The words of the content part from first through last, and the suffix.
Prec *spanTerm(PttH *h, const Mares *r, const Marec *first, const Marec *last,
               const char *suffix, int pm, int pme, int pse)
{
    return styled(MakePrec_Mrcln(h, &r->ci, first, last, suffix), pm, pme, PTT_PS_ANAL, pse,
                  r->MaID);
}

Prec *contentTerm(PttH *h, const Mares *r, const char *suffix, int pm, int pme)
{
    return spanTerm(h, r, r->ci.Head, r->ci.Tail, suffix, pm, pme, PTT_PSE_SINGLE);
}

Prec *guessTerm(const char *ksc, int pse)
{
    return styled(MakePrec_KscWord(ksc), PUMSA_NOUN, 0, PTT_PS_GUESS, pse, 0);
}

// OnlyVerb and the duplicate test.
bool admits(PttH *h, Prcln *l, const Prec *p)
{
    int dup = 0;
    return IsValidPttH_PrecVerbType(h, p) && TunePrec_MultiState(l, p, &dup) && !dup;
}

// EnrollPtt_Prec for a term the caller gives up: linked itself, or freed.
void enroll(PttH *h, Prcln *l, Prec *p)
{
    if (p && admits(h, l, p) && AddPrcln_Prec(l, p))
        return;
    FreePrec(&p);
}

// The noun term before a suffix: one morpheme as written, several as a
// compound.
void nounTerm(PttH *h, const Mares *r, Prcln *out)
{
    if (r->ci.LinkNum > 1)
        EnrollPtt_CpNounPrec(h, out, r, 1);
    else
        enroll(h, out, contentTerm(h, r, nullptr, GetMrcifPumsa(stemOf(r)), 0));
}

int stemLength(const Mares *r)
{
    return HGStrLen(DragMrec_Word(stemOf(r)));
}

// Hands the list over when it holds terms, else frees it; its number of
// terms.
int handOver(Prcln **made, Prcln **out)
{
    int n = GetPrcln_LinkNum(*made);
    if (n > 0)
        *out = *made;
    else
        FreePrcln(made);
    return n;
}

// A new list of guessed terms of a non-empty text that fill makes, handed
// over as handOver does; none while Guess_Inc reads 0. A list already in
// *out is freed.
template <typename Fill>
int guessedList(PttH *h, const char *ksc, Prcln **out, Fill fill)
{
    FreePrcln(out);
    if (!*ksc || GetPtopt_Guess_Inc(h) == 0)
        return 0;
    Prcln *l = CreatePrcln();
    if (!l)
        return 0;
    fill(l);
    return handOver(&l, out);
}

// One guess of a partial reading: from the end whose stem is shorter (the
// head on equal lengths), the first whose content part covers `read` bytes.
void guessPartial(PttH *h, const char *reading, int read, Prcln *out)
{
    Mrsln *guesses = nullptr;
    ThinkMrp_KscHng(h, reading, &guesses);
    if (guesses && guesses->Head) {
        bool fromTail = stemLength(guesses->Tail) < stemLength(guesses->Head);
        for (const Mares *r = fromTail ? guesses->Tail : guesses->Head; r;
             r = fromTail ? r->Prev : r->Next)
            if (GetMrcln_KscLen(&r->ci) >= read) {
                CatchPtt_KscThink(h, reading, r, out, PTT_PSE_UNIT);
                break;
            }
    }
    FreeMrsln(&guesses);
}

// The units of a reading split as a compound, without the whole.
void splitReading(PttH *h, const char *reading, Prcln *out)
{
    char *jsc = MakeKsc2Jsc(reading);
    Mares split;
    InitMares(&split);
    if (jsc && FindFreeWord_JscCpNoun(h, jsc, &split.ci, nullptr, GetMaopt_Prefix_Inc(&h->Opt)))
        EnrollPtt_CpNounPrec(h, out, &split, 0);
    ResetMares(&split);
    HGMemFree(jsc);
}

// The hanja of ksc read in hangul; a partial reading is analysed first when
// a filter is given.
int readHanja(PttH *h, const char *ksc, const Pgmopt *analyse, Prcln *out)
{
    if (GetPtopt_Hnj2HngPho(h) == 0 || GetPtopt_Guess_Inc(h) == 0)
        return out->LinkNum;
    char *reading = HGStrDup(ksc);
    int read = 0, len = HGStrLen(ksc);
    if (reading) {
        TransKscHnjString2HngString(ksc, reading, &read);
        if (read == len) {
            enroll(h, out, guessTerm(reading, PTT_PSE_SINGLE));
            if (len > 4)
                splitReading(h, reading, out);
        } else if (GetPtopt_HngAndHnjUnit(h) != 0) {
            Prcln *terms = nullptr;
            if (analyse && AnalPtt_KscHng(h, reading, analyse, &terms) > 0)
                GrowPrcln_Prec(out, terms);
            else
                guessPartial(h, reading, read, out);
            FreePrcln(&terms);
        }
    }
    HGMemFree(reading);
    return out->LinkNum;
}

} // namespace

int CatchPtt_KscAnalMrsln(PttH *h, const char *ksc, const Mrsln *l, const Pgmopt *opt,
                          Prcln *out)
{
    if (!h || !ksc || !l || !opt || !out)
        return 0;
    for (const Mares *r = l->Head; r && r->ThinkMode != 1; r = r->Next) {
        if (!IsValidPtt_Pgmopt(r, opt))
            continue;
        int pumsa = GetMrcifPumsa(stemOf(r));
        if (isVerbOrAdj(pumsa))
            CatchPtt_KscVerb(h, ksc, r, out);
        else if (pumsa == PUMSA_EXIST)
            CatchPtt_KscExist(h, ksc, r, out);
        else
            CatchPtt_KscNonVerb(h, ksc, r, out);
    }
    return out->LinkNum;
}

int CatchPtt_KscThinkMrsln(PttH *h, const char *ksc, const Mrsln *l, Prcln *out)
{
    if (!h || !ksc || !l || !out)
        return 0;
    if (GetPtopt_Guess_Inc(h) == 0 || !l->Head)
        return out->LinkNum;
    bool lastIsMain = stemLength(l->Tail) >= stemLength(l->Head);
    const Mares *main = lastIsMain ? l->Tail : l->Head;
    if (GetPtopt_Guess_MinSize(h) == 1) {
        CatchPtt_KscThink(h, ksc, lastIsMain ? l->Head : l->Tail, out, PTT_PSE_UNIT);
        return out->LinkNum;
    }
    for (const Mares *r = l->Head; r && r->ThinkMode == 1; r = r->Next)
        CatchPtt_KscThink(h, ksc, r, out, r == main ? PTT_PSE_SINGLE : PTT_PSE_UNIT);
    return out->LinkNum;
}

int CatchPtt_KscThink(PttH *h, const char *ksc, const Mares *r, Prcln *out, int pse)
{
    if (!h || !ksc || !r || !out || !r->ci.Head)
        return 0;
    if (GetPtopt_Guess_Inc(h) != 0)
        enroll(h, out, styled(MakePrec_Mrcln(h, &r->ci, r->ci.Head, r->ci.Tail, nullptr),
                              PUMSA_NOUN, 0, PTT_PS_GUESS, pse, r->MaID));
    return 1;
}

int CatchPtt_KscNonVerb(PttH *h, const char *ksc, const Mares *r, Prcln *out)
{
    if (!h || !ksc || !r || !out || !stemOf(r) || IsPumsa_Verb(GetMrcifPumsa(stemOf(r))))
        return 0;
    const Mrec *first = firstBound(r);
    if (first && opensVerbSfx(first))
        return CatchPtt_KscVerbSfx(h, ksc, r, out);
    if (r->ci.LinkNum > 1)
        return EnrollPtt_CpNounPrec(h, out, r, 1);
    enroll(h, out, contentTerm(h, r, nullptr, GetMrcifPumsa(stemOf(r)), 0));
    return 1;
}

int CatchPtt_KscVerb(PttH *h, const char *ksc, const Mares *r, Prcln *out)
{
    if (!h || !ksc || !r || !out || !IsPumsa_Verb(GetMrcifPumsa(stemOf(r))))
        return 0;
    const Mrec *stem = stemOf(r), *first = firstBound(r);
    if (first && (GetMrcifPumsa(first) == PUMSA_PSUFFIX ||
                  (IsMrcifVSFType(stem, 128) && GetMrcifSPCHK40TEREnd(first) != 0)))
        return CatchPtt_KscVerbSfx(h, ksc, r, out);
    int len = HGStrLen(stem->Word);
    if (len < 1 || len > PTT_STEM_MAX)
        return 1;
    char form[PTT_FORM_SIZE];
    if (makeForm(stem->Word, len, irvForm(h, stem, len), form, sizeof form))
        enroll(h, out, styled(MakePrec_Word(form), GetMrcifPumsa(stem), GetMrcifIrrVerbState(stem),
                              PTT_PS_ANAL, PTT_PSE_SINGLE, r->MaID));
    int auxLen = HGStrLen(DragMrec_Word(first));
    if (GetMrcifPumsa(first) != PUMSA_AUX || auxLen < 1 || auxLen > PTT_STEM_MAX)
        return 1;
    if (makeForm(first->Word, auxLen, auxForm(first, auxLen), form, sizeof form))
        enroll(h, out, spanTerm(h, r, r->ci.Tail, r->ci.Tail, form, PUMSA_AUX,
                                GetMrcifAUXState(first), PTT_PSE_SINGLE));
    return 1;
}

int CatchPtt_KscExist(PttH *h, const char *ksc, const Mares *r, Prcln *out)
{
    const Mrec *stem = r ? stemOf(r) : nullptr;
    if (!h || !ksc || !out || GetMrcifPumsa(stem) != PUMSA_EXIST)
        return 0;
    char suffix[PTT_FORM_SIZE];
    if (makeForm("", 0, alloForm(kExist, GetMrcifExistState(stem), IsMrcifAlloState(stem)), suffix,
                 sizeof suffix))
        enroll(h, out, contentTerm(h, r, suffix, PUMSA_EXIST, GetMrcifExistState(stem)));
    return 1;
}

int CatchPtt_KscVerbSfx(PttH *h, const char *ksc, const Mares *r, Prcln *out)
{
    const Mrec *first = r ? firstBound(r) : nullptr;
    if (!h || !ksc || !out || !stemOf(r) || !first || !opensVerbSfx(first))
        return 0;
    int s = GetMrcifVSFIXState(first);
    char form[PTT_FORM_SIZE];
    if (IsPumsa_Verb(GetMrcifPumsa(stemOf(r)))) {
        if (CatchPtt_JscVsf(first, form, sizeof form))
            enroll(h, out, contentTerm(h, r, form, PUMSA_PSUFFIX, s));
        return 1;
    }
    bool pre = GetPtopt_PreCatchFromVsf(h) != 0;
    if (pre || s == VSF_I)
        nounTerm(h, r, out);
    if (!pre && (s == VSF_I || alloForm(kVsf, s, false).cut < 0))
        return 1;
    if (!IsValidPtt_Vsf(h, r))
        return 1;
    if (GetMrcifPumsa(first) != PUMSA_PSUFFIX)
        enroll(h, out, contentTerm(h, r, kHaDa, PUMSA_PSUFFIX, VSF_HA));
    else if (CatchPtt_JscVsf(first, form, sizeof form))
        enroll(h, out, contentTerm(h, r, form, PUMSA_PSUFFIX, s));
    return 1;
}

int CatchPtt_JscVsf(const Mrec *suffix, char *out, int size)
{
    if (!out || size < 1)
        return 0;
    *out = '\0';
    int len = HGStrLen(DragMrec_Word(suffix));
    if (GetMrcifPumsa(suffix) != PUMSA_PSUFFIX || len < 1 || len > size - 1)
        return 0;
    Form f = alloForm(kVsf, GetMrcifVSFIXState(suffix), IsMrcifAlloState(suffix));
    if (makeForm(suffix->Word, len, f, out, size))
        return 1;
    *out = '\0';
    return 0;
}

int CatchPtt_KscHnj(PttH *h, const char *ksc, Prcln *out)
{
    if (!h || !ksc || !out)
        return 0;
    return readHanja(h, ksc, nullptr, out);
}

int CatchPtt_KscHngHnj(PttH *h, const char *ksc, const Pgmopt *opt, Prcln *out)
{
    if (!h || !ksc || !opt || !out)
        return 0;
    if (!*ksc || GetPtopt_Guess_Inc(h) == 0)
        return out->LinkNum;
    enroll(h, out, guessTerm(ksc, PTT_PSE_SINGLE));
    return readHanja(h, ksc, opt, out);
}

int EnrollPtt_Prec(PttH *h, Prcln *l, const Prec *p)
{
    return h && l && p && admits(h, l, p) && AdoptPrcln_Prec(l, p) ? 1 : 0;
}

int EnrollPtt_CpNounPrec(PttH *h, Prcln *l, const Mares *r, int whole)
{
    if (!h || !l || !r || !r->ci.Head)
        return 0;
    const Marec *head = r->ci.Head, *tail = r->ci.Tail;
    auto add = [&](const Marec *first, const Marec *last, int pse) {
        enroll(h, l, spanTerm(h, r, first, last, nullptr, GetMrcifPumsa(last->Mrec), 0, pse));
    };
    if (GetPtopt_CpNoun_Div(h) == 0) {
        if (whole == 1)
            add(head, tail, PTT_PSE_WHOLE);
        return 1;
    }
    if (GetPtopt_CpNoun_FirstUnit(h) == 1) {
        const Marec *last = GetMrcifPumsa(head->Mrec) == PUMSA_PREFIX ? head->Next : head;
        if (last)
            add(head, last, PTT_PSE_UNIT);
        return 1;
    }
    if (whole == 1)
        add(head, tail, PTT_PSE_WHOLE);
    for (const Marec *m = head; m; m = m->Next) {
        int pumsa = GetMrcifPumsa(m->Mrec);
        if ((pumsa == PUMSA_SUFFIXNOUN && GetPtopt_SfxNoun_Inc(h) == 0) ||
            (pumsa == PUMSA_PREFIX && GetPtopt_Prefix_Inc(h) == 0))
            continue;
        add(m, m, PTT_PSE_UNIT);
    }
    for (const Marec *first = head; first; first = first->Next) {
        if (GetMrcifPumsa(first->Mrec) == PUMSA_SUFFIXNOUN)
            continue;
        for (const Marec *last = first->Next; last; last = last->Next)
            add(first, last, PTT_PSE_COMB);
    }
    return 1;
}

namespace {
enum class Meet { GoOn, Duplicate, TakeOver };

// The duplicate test's table: a listed term of the same word against the
// new one.
Meet meet(const Prec *listed, const Prec *fresh)
{
    bool listedVerb = isVerbOrAdj(listed->Pm), freshVerb = isVerbOrAdj(fresh->Pm);
    if (listed->Pm == PUMSA_AUX)
        return fresh->Pm == PUMSA_AUX ? Meet::Duplicate : freshVerb ? Meet::TakeOver : Meet::GoOn;
    if (listedVerb)
        return fresh->Pm == PUMSA_AUX || (fresh->Pm == listed->Pm && fresh->Pme == listed->Pme)
                   ? Meet::Duplicate
                   : Meet::GoOn;
    return fresh->Pm == listed->Pm ? Meet::Duplicate : Meet::GoOn;
}
} // namespace

int TunePrec_MultiState(Prcln *l, const Prec *p, int *dup)
{
    if (!l || !p || !dup)
        return 0;
    *dup = 0;
    for (Prec *q = l->Head; q; q = q->Next) {
        if (HGStrCmp(q->Word, p->Word) != 0)
            continue;
        switch (meet(q, p)) {
        case Meet::GoOn:
            continue;
        case Meet::TakeOver:
            static_cast<Prcif &>(*q) = *p;
            q->MaID = p->MaID; // the verb's reading, which a replacement fetches
            break;
        case Meet::Duplicate:
            break;
        }
        *dup = 1;
        break;
    }
    return 1;
}

int IsValidPttH_VerbType(const PttH *h, int pm)
{
    if (!h)
        return 0;
    if (GetPtopt_OnlyVerb(h) != 1)
        return 1;
    return IsPumsa_Verb(pm) || pm == PUMSA_AUX || pm == PUMSA_PSUFFIX ? 1 : 0;
}

int IsValidPttH_PrecVerbType(const PttH *h, const Prec *p)
{
    return p ? IsValidPttH_VerbType(h, p->Pm) : 0;
}

int IsValidPtt_Vsf(const PttH *h, const Mares *r)
{
    if (!h || !r || !stemOf(r))
        return 0;
    const char *word = stemOf(r)->Word;
    if (GetPtopt_VerbSfx_Strict(h) == 0 || r->ci.LinkNum > 1 || GetJscSyllableNum(word) != 1 ||
        !IsJsc_AllHng(word))
        return 1;
    const Mrec *first = firstBound(r);
    if (!first)
        return 0;
    int s = GetMrcifVSFIXState(first);
    return s == VSF_ISS || s == VSF_EOBS || CheckVSFFlagConnect(stemOf(r), first) ? 1 : 0;
}

int AnalPtt_KscHng(PttH *h, const char *ksc, const Pgmopt *opt, Prcln **out)
{
    if (!h || !ksc || !opt || !out)
        return 0;
    FreePrcln(out);
    Prcln *l = CreatePrcln();
    if (!l)
        return 0;
    AnalMrp_KscHng(h, ksc, &l->Mrsln);
    if (l->Mrsln && GetPtopt_Ma_AttTre_Inc(h) == 0 && !CompactMrsln_Mares_AttachTre(l->Mrsln)) {
        FreePrcln(&l);
        return 0;
    }
    if (GetMrsln_LinkNum(l->Mrsln) > 0)
        CatchPtt_KscAnalMrsln(h, ksc, l->Mrsln, opt, l);
    else if (ThinkMrp_KscHng(h, ksc, &l->Mrsln) > 0)
        CatchPtt_KscThinkMrsln(h, ksc, l->Mrsln, l);
    return handOver(&l, out);
}

int MakePtt_KscWord(PttH *h, const char *ksc, int cls, Prcln **out)
{
    return h && ksc && out ? guessedList(h, ksc, out, [&](Prcln *l) {
        enroll(h, l, guessTerm(ksc, PTT_PSE_SINGLE));
        if (cls == HCCT_HNJ)
            CatchPtt_KscHnj(h, ksc, l);
    })
                           : 0;
}

int MakePtt_KscHngHnjWord(PttH *h, const char *ksc, const Pgmopt *opt, Prcln **out)
{
    return h && ksc && opt && out
               ? guessedList(h, ksc, out, [&](Prcln *l) { CatchPtt_KscHngHnj(h, ksc, opt, l); })
               : 0;
}
