// Subject-honorific forms after predicative suffixes, and 진지 for 밥.
#include "phrase/_phr_vsf.h"

#include "analysis/_x_fun.h"
#include "analysis/ma_par.h"
#include "analysis/mr_mares.h"
#include "codes/_jscode.h"
#include "dict/__expn_.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "phrase/_phr_form.h"

namespace {

constexpr char kBap[] = {char(JSC_CHO_B), char(JSC_JUNG_A), char(JSC_JONG_B), 0}; // 밥
constexpr char kJinji[] = {char(JSC_CHO_J), char(JSC_JUNG_I), char(JSC_JONG_N), char(JSC_CHO_J),
                           char(JSC_JUNG_I), 0}; // 진지

// A dispatcher: the suffix states it takes (0 ends the list), the class of
// its builders, and whether it goes on after a terminal ending.
struct VsfDispatch {
    int states[4];
    PhrClass cls;
    bool goesOn;
};

const VsfDispatch kHa = {{VSF_HA, VSF_DANGHA, VSF_MANHA}, PHR_IYE, true};
const VsfDispatch kToi = {{VSF_TOI}, PHR_ETC_OI, false};
const VsfDispatch kSyryep = {{VSF_SEULEOB, VSF_DAB}, PHR_P, false};
const VsfDispatch kSikhi = {{VSF_SIKI, VSF_GEORI}, PHR_I, false};
const VsfDispatch kDae = {{VSF_DAE}, PHR_ETC_AE, false};
const VsfDispatch kPat = {{VSF_BAD}, PHR_NON, false};

bool takes(const VsfDispatch &d, int state)
{
    // Slots a table leaves out are zero, so the test on s keeps a suffix whose state reads 0 from
    // matching the padding. kToi, with one state, has three such slots.
    for (int s : d.states)
        if (s && s == state)
            return true;
    return false;
}

// The merged word as the nominal builders need it, then 시.
bool vsfNme(PhrForm &f, const Mrec *ending, const Mrec *stand)
{
    // The word is the merged one, content and suffix together, so the edits below touch only its
    // last byte or its end and the content word passes through unchanged.
    const char *w = stand->Word;
    int n = HGStrLen(w);
    bool allo = IsMrcifAlloState(stand);
    bool stem;
    switch (GetMrcifVSFIXState(stand)) {
    case VSF_HA: case VSF_DANGHA: case VSF_MANHA:
        // An allomorph's last byte gives way to ㅏ, while the plain form is copied whole. The test
        // on n comes first because n - 1 is the length handed to putBytes.
        stem = allo ? n >= 1 && f.putBytes(w, n - 1) && f.putByte(JSC_JUNG_A) : f.put(w);
        break;
    case VSF_TOI: case VSF_SIKI: case VSF_GEORI:
        // Here the allomorph keeps all its bytes and only gains ㅣ.
        stem = f.put(w) && (!allo || f.putByte(JSC_JUNG_I));
        break;
    case VSF_SEULEOB: case VSF_DAB:
        // The last byte goes in both forms. The allomorph state decides only whether PHRW_U or
        // PHRW_NGU fills the place before 시.
        stem = n >= 1 && f.putBytes(w, n - 1) && f.put(allo ? PHRW_U : PHRW_NGU);
        break;
    case VSF_DAE:
        stem = f.put(w);
        break;
    case VSF_BAD:
        stem = f.put(w) && f.put(JSCW_EU);
        break;
    default:
        return false;
    }
    // The chain stops at the first put that fails, and the false travels up to the caller's
    // f.answer, so a cut-off word is not reported as a form.
    return stem && f.put(PHRW_S) && f.putByte(JSC_JUNG_I) && PhrNmeEnding(f, ending);
}

// The dispatchers' visit of the function part.
int dispatch(const VsfDispatch &d, Mares *r, Mrec *stand, MrpH *h, char *buf, int size)
{
    // The form is set up before the arguments are tested so that a refusal can also go through
    // f.answer, which keeps the promise of an empty buf.
    PhrForm f(buf, size);
    if (!r || !stand || !h || !takes(d, GetMrcifVSFIXState(stand)))
        return f.answer(false);
    // passed marks that the leading suffix has been stepped over; built marks that a terminal
    // ending has already left a form in f. Only a table with goesOn can come round the loop again
    // with built set.
    bool passed = false, built = false;
    for (const Marec *m = r->fi.Head; m; m = m->Next) {
        Mrec *x = m->Mrec;
        switch (GetMrcifPumsa(x)) {
        case PUMSA_PSUFFIX:
            if (passed)
                return f.answer(false);
            passed = true;
            break;
        case PUMSA_PREFINAL:
            // Under goesOn an earlier ending may have left a form in f. The restart drops it, so
            // the later ending's form replaces it and is not joined to it.
            f.restart();
            return f.answer(PhrPte(f, h, x, stand, d.cls) && PhrAppendRest(f, m->Next, x));
        case PUMSA_NOMENDING:
            f.restart();
            // The nominal form does not use the table's class: vsfNme works from the state of
            // stand alone. No morpheme is given to PhrAppendRest as the one before the rest.
            return f.answer(vsfNme(f, x, stand) && PhrAppendRest(f, m->Next, nullptr));
        case PUMSA_ENDING:
            f.restart();
            if (!PhrTre(f, h, x, stand, d.cls))
                return f.answer(false);
            // Without goesOn the rest of the list is not looked at. Suffix, ending, particle gives
            // a form under kToi, but under kHa the visit reaches the particle and the default case
            // refuses the whole word.
            if (!d.goesOn)
                return f.answer(true);
            built = true;
            break;
        default:
            return f.answer(false);
        }
    }
    // Reached when the list runs out: with 0 for an empty list or a lone suffix, with 1 when the
    // last morpheme under goesOn was a terminal ending.
    return f.answer(built);
}

} // namespace

int ReplacePhr__VSF(Mares *r, Mrec *suffix, MrpH *h, char *buf, int size)
{
    // A content part of no morphemes passes this test; the merged word is then the suffix's own
    // word.
    if (!r || !suffix || !h || r->ci.LinkNum > 1)
        return PhrForm(buf, size).answer(false);
    // The dispatcher is chosen before anything is allocated, so the default case can leave with
    // nothing to free.
    int (*fn)(Mares *, Mrec *, MrpH *, char *, int) = nullptr;
    switch (GetMrcifVSFIXState(suffix)) {
    case VSF_HA: case VSF_DANGHA: case VSF_MANHA: fn = ReplacePhr__VSF_HA; break;
    case VSF_TOI: fn = ReplacePhr__VSF_TOI; break;
    case VSF_SEULEOB: fn = ReplacePhr__VSF_SYRYEP; break;
    case VSF_SIKI: case VSF_GEORI: fn = ReplacePhr__VSF_SIKHI; break;
    case VSF_DAE: fn = ReplacePhr__VSF_DAE; break;
    case VSF_BAD: fn = ReplacePhr__VSF_PAT; break;
    default: return PhrForm(buf, size).answer(false);
    }
    const Mrec *content = r->ci.Head ? r->ci.Head->Mrec : nullptr;
    char *merged = HGMergeStr(content && content->Word ? content->Word : "", suffix->Word);
    // The new word goes into a copy, so the suffix record in the reading keeps its own. The
    // dispatcher and vsfNme then read the state and the allomorph flag from this copy.
    Mrec *stand = HGStrLen(merged) > 2 ? DupMrec(suffix) : nullptr;
    int ok = stand && SetMrec_Word(stand, merged) ? fn(r, stand, h, buf, size)
                                                   : PhrForm(buf, size).answer(false);
    FreeMrec(&stand);
    HGMemFree(merged);
    return ok;
}

// The dispatchers by name.
#define PHR_DISPATCHER(name, table)                                            \
    int name(Mares *r, Mrec *s, MrpH *h, char *b, int n)                       \
    {                                                                          \
        return dispatch(table, r, s, h, b, n);                                 \
    }
// Each wrapper has the signature that fn in ReplacePhr__VSF needs and differs only in its table. A
// new state therefore needs both a table entry and a case in that switch.
PHR_DISPATCHER(ReplacePhr__VSF_HA, kHa)
PHR_DISPATCHER(ReplacePhr__VSF_TOI, kToi)
PHR_DISPATCHER(ReplacePhr__VSF_SYRYEP, kSyryep)
PHR_DISPATCHER(ReplacePhr__VSF_SIKHI, kSikhi)
PHR_DISPATCHER(ReplacePhr__VSF_DAE, kDae)
PHR_DISPATCHER(ReplacePhr__VSF_PAT, kPat)

int ReplacePhr__VSF_NME(MrpH *h, Mrec *ending, Mrec *stand, char *buf, int size)
{
    PhrForm f(buf, size);
    return f.answer(h && ending && stand && vsfNme(f, ending, stand));
}

int ReplacePhr__Special_PAp(Mares *r, Mrec *noun, MrpH *h, char *buf, int size)
{
    PhrForm f(buf, size);
    // IsJscEqual compares the noun with the whole of kBap, so a compound that merely ends in 밥
    // gets no form.
    if (!r || !noun || !h || !IsJscEqual(noun->Word, kBap) || r->ci.LinkNum != 1 ||
        !r->fi.Head || IsNonStdMares(r) || CheckMares_AttachFormMrcln(r))
        return f.answer(false);
    const Marec *first = r->fi.Head;
    switch (GetMrcifPumsa(first->Mrec)) {
    case PUMSA_PARTICLE:
        if (r->fi.LinkNum != 1)
            return f.answer(false);
        // Nothing has been put into f yet, so the callee can set up its own form over the same
        // buf.
        return ReplacePhr__Special_PAp_Par(h, first->Mrec, noun, buf, size);
    case PUMSA_NSUFFIX:
        // The suffix stands between the noun and the last morpheme, so both words are copied as
        // they are; only a particle directly after the noun has to follow its new final sound.
        return f.answer(r->fi.LinkNum == 2 && first->Next && first->Next->Mrec && f.put(kJinji) &&
                        f.put(first->Mrec->Word) && f.put(first->Next->Mrec->Word));
    default:
        return f.answer(false);
    }
}

int ReplacePhr__Special_PAp_Par(MrpH *h, Mrec *particle, Mrec *noun, char *buf, int size)
{
    PhrForm f(buf, size);
    if (!h || !particle || !noun || GetMrcifPumsa(particle) != PUMSA_PARTICLE)
        return f.answer(false);
    // Stays null for a class not handled below and when no counterpart is found; the test on use
    // in the last line turns both into a refusal.
    const Mrec *use = nullptr;
    switch (GetMrcifSound(particle)) {
    // 진지 ends in a vowel where 밥 ended in a consonant: 을, of class 32, is exchanged for its class
    // 64 counterpart 를, giving 진지를.
    case 32: use = GetOppMrec_PAR(h, 64, particle); break;
    case 96: use = particle; break;
    default: break;
    }
    return f.answer(use && f.put(kJinji) && f.put(use->Word));
}
