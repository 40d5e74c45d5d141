// Spacing consistency of compound nouns and auxiliary predicates, remembered
// across the documents of one handle.
#include "grammar/_s_attr.h"

#include "codes/_jscstru.h"
#include "dict/__atta_.h"
#include "dict/__inxi_.h"
#include "dict/_dic_mem.h"
#include "grammar/_s_fun.h"
#include "kit/hgk_str.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

using spcsyn::firstRec;
using spcsyn::lastRec;
using spcsyn::Owned;

namespace {
// A split is kept in one byte: a first part of 256 bytes or more is not kept.
constexpr int kSplitMax = 255;
// Longest auxiliary forms: written apart, and joined.
constexpr int kSpacedAuxMax = 257;
// Both limits count the whole form, while kSplitMax bounds only the first part. The spaced limit
// is tested on X Y in AnalSpcSyn_AuxVerbAttachRel, this one on XY in AnalSpcSyn_AuxVerbSpaceRel.
constexpr int kJoinedAuxMax = 255;

// The first xlen bytes of x, a blank when spaced, then the first ylen bytes
// of y: a new string.
char *makeForm(const char *x, int xlen, const char *y, int ylen, bool spaced)
{
    const int blank = spaced ? 1 : 0;
    // Parts of 4 and 6 bytes written apart need 4 + 1 + 6 bytes and one more for the terminator,
    // 12 in all.
    char *s = static_cast<char *>(HGMemAlloc(static_cast<size_t>(xlen + blank + ylen + 1)));
    if (!s)
        return nullptr;
    HGMemCpy(s, x, static_cast<size_t>(xlen));
    if (spaced)
        s[xlen] = ' ';
    HGMemCpy(s + xlen + blank, y, static_cast<size_t>(ylen));
    return s;
}

// The two forms of a word written in two parts.
struct Forms {
    Owned joined, spaced;
    Forms(const char *x, int xlen, const char *y, int ylen)
        : joined(makeForm(x, xlen, y, ylen, false)), spaced(makeForm(x, xlen, y, ylen, true))
    {
    }
    // Either allocation can fail on its own, and the checks need both forms: one is looked up, the
    // other kept.
    bool made() const { return joined.s && spaced.s; }
};

// Broken is separate from No so that lookOrKeep can fail on a bad record instead of taking the
// form for one not seen yet.
enum class Kept { No, Yes, Broken };

// Whether the dictionary keeps the form with the part of speech and split;
// Broken for a record of that part of speech without a split.
Kept kept(const MdicH *dic, const char *form, int pumsa, int split)
{
    // Equal words can stand in several records with different parts of speech or splits, so the
    // search goes on through the equal neighbours. A form kept with split 4 does not answer for
    // split 6.
    for (const Mrec *r = FindMdicH_Word(dic, form); r && HGStrCmp(r->Word, form) == 0;
         r = r->Next) {
        if (GetMrcifPumsa(r) != pumsa)
            continue;
        // Tested before the comparison, so a bad record ends the search even if a later one would
        // match.
        if (GetMrcifAttav(r) < 1)
            return Kept::Broken;
        if (GetMrcifAttav(r) == split)
            return Kept::Yes;
    }
    return Kept::No;
}

// Keeps the form unless the dictionary holds it already.
int keep(MdicH *dic, const char *form, int pumsa, int split)
{
    if (kept(dic, form, pumsa, split) == Kept::Yes)
        return 1;
    Mrec *r = MakeMrec_JscString(form);
    if (!r || !SetMrcifPumsa(r, pumsa) || !SetMrcifAttav(r, split) || !AddMdicH_Mrec(dic, r)) {
        // Until AddMdicH_Mrec succeeds the record still belongs to this function, so a failure in
        // any step has to release it here.
        FreeMrec(&r);
        return 0;
    }
    return 1;
}

// The finding of a form kept the other way, over first through last.
int report(SpcH *h, int cmtId, HGTocAtom *first, HGTocAtom *last)
{
    if (!AddSrcln_KscWord(&h->Result, DragSpcUim_SpcuidSpcStrn(SPCUIM_NO_CORRECTION), cmtId))
        return 0;
    // The span is set only once the suggestion has been added, so a failed add leaves it alone.
    spcsyn::setSpan(h, first, last);
    return 1;
}

// The form kept in `look` with lookPumsa and the split is the finding;
// otherwise `other` is kept in `store`, when there is one, with pumsa and
// the same split.
int lookOrKeep(SpcH *h, MdicH *look, const char *form, int lookPumsa, MdicH *store,
               const char *other, int pumsa, int split, int cmtId, HGTocAtom *first,
               HGTocAtom *last)
{
    switch (kept(look, form, lookPumsa, split)) {
    case Kept::Broken:
        return 0;
    case Kept::Yes:
        // A finding returns at once, so `other` is not added to `store` in this case.
        return report(h, cmtId, first, last);
    case Kept::No:
        break;
    }
    // The compound noun checks pass no store because they have kept their own form before the
    // look-up.
    return store ? keep(store, other, pumsa, split) : 1;
}

bool endsInPredicate(const Mares *r) { return IsMrcifVerb(lastRec(r->ci)) != 0; }
bool beginsWithAux(const Mares *r) { return GetMrcifPumsa(firstRec(r->fi)) == PUMSA_AUX; }

// An empty list passes, so callers have to deal with a missing first reading themselves.
bool everyReading(const Mrsln *l, bool (*test)(const Mares *))
{
    for (const Mares *r = l->Head; r; r = r->Next)
        if (!test(r))
            return false;
    return true;
}
} // namespace

int LookupSpcSyn_AttachRel(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    // A pass that is switched off counts as having run and gives 1, not a failure.
    if (!GetScopt_AttRel_Do(h) || (!GetScopt_AttRel_CpNoun(h) && !GetScopt_AttRel_AuxVerb(h)))
        return 1;
    return spcsyn::walkReadings(h, doc, [h](Mrsln *list, HGTocAtom *a) {
        HGTocAtom *next = spcsyn::nextWord(a);
        Mrsln *nextList = nullptr;
        const spcsyn::Held held = spcsyn::held(next, &nextList);
        return spcsyn::firstFinding(
            h, [&] { return AnalSpcSyn_CpNounAttachRel(h, list, a); },
            [&] { return AnalSpcSyn_AuxVerbAttachRel(h, list, a); },
            [&] {
                // The state of the next atom is judged here, in the step listed after both joined
                // checks on the current atom. A single sequence fails; a next atom without a list
                // just skips the spaced checks.
                return held == spcsyn::Held::Sequence ? 0
                       : nextList ? AnalSpcSyn_CpNounSpaceRel(h, list, nextList, a, next)
                                  : 1;
            },
            [&] { return nextList ? AnalSpcSyn_AuxVerbSpaceRel(h, list, nextList, a, next) : 1; });
    });
}

int AnalSpcSyn_CpNounAttachRel(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom)
        return 0;
    if (!GetScopt_AttRel_CpNoun(h))
        return 1;
    // With several readings, one that is not a compound ending in a noun leaves the atom
    // ambiguous, so it is passed over. A lone reading skips this test.
    if (list->LinkNum > 1 && !everyReading(list, [](const Mares *r) {
            return r->ci.LinkNum >= 2 && IsMrcifNounStylePumsa(lastRec(r->ci)) != 0;
        }))
        return 1;
    const Mares *r = list->Head;
    // The test above lets longer compounds through, but a split has one place only, so just two
    // content morphemes go on.
    if (!r || r->ci.LinkNum != 2)
        return 1;
    const char *a = DragMrec_Word(firstRec(r->ci));
    const Mrec *b = lastRec(r->ci);
    const int split = HGStrLen(a);
    if (split > kSplitMax)
        return 1;
    Forms f(a, split, DragMrec_Word(b), HGStrLen(DragMrec_Word(b)));
    // Keeping comes before the look-up, so the joined form is remembered even when a finding
    // follows. Parts of 4 and 6 bytes give a joined form of 10, a spaced form of 11, and split 4
    // for both.
    if (!f.made() || !keep(&h->Attach, f.joined.s, PUMSA_NOUN, split))
        return 0;
    return lookOrKeep(h, &h->Space, f.spaced.s, GetMrcifPumsa(b), nullptr, nullptr, 0, split,
                      SPCUIM_CPNOUN_CONSISTENCY, atom, atom);
}

int AnalSpcSyn_CpNounSpaceRel(SpcH *h, Mrsln *first, Mrsln *second, HGTocAtom *a1,
                              HGTocAtom *a2)
{
    if (!h || !first || !second || !a1 || !a2)
        return 0;
    if (!GetScopt_AttRel_CpNoun(h) || spcsyn::atomClass(a1) != HCCT_HNG)
        return 1;
    const Mares *noun = first->Head;
    // The first noun must have no function part: anything attached to it would stand between the
    // two halves of the compound.
    while (noun && !(noun->ci.LinkNum == 1 && noun->fi.LinkNum == 0 &&
                     GetMrcifPumsa(firstRec(noun->ci)) == PUMSA_NOUN))
        noun = noun->Next;
    if (!noun)
        return 1;
    Owned a(ExtractMares_JscString(noun));
    if (!a.s)
        return 0;
    const int split = HGStrLen(a.s);
    if (split > kSplitMax)
        return 1;
    for (const Mares *r = second->Head; r; r = r->Next) {
        // Only the content word enters the forms. What follows the second noun is left out, so the
        // same compound matches whatever is attached to it.
        const Mrec *b = firstRec(r->ci);
        if (r->ci.LinkNum != 1 || GetMrcifPumsa(b) != PUMSA_NOUN)
            continue;
        Forms f(a.s, split, DragMrec_Word(b), HGStrLen(DragMrec_Word(b)));
        if (!f.made() || !keep(&h->Space, f.spaced.s, PUMSA_NOUN, split) ||
            !lookOrKeep(h, &h->Attach, f.joined.s, GetMrcifPumsa(b), nullptr, nullptr, 0, split,
                        SPCUIM_CPNOUN_CONSISTENCY, a1, a2))
            return 0;
        // Once something is pending the remaining readings are neither kept nor looked up.
        if (spcsyn::pending(h))
            return 1;
    }
    return 1;
}

int AnalSpcSyn_AuxVerbAttachRel(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom)
        return 0;
    if (!GetScopt_AttRel_AuxVerb(h))
        return 1;
    const Mares *r = list->Head;
    for (; r && !beginsWithAux(r); r = r->Next)
        if (!endsInPredicate(r))
            return 1;
    // Here r is null when no reading begins its function part with an auxiliary. Otherwise the
    // loop stopped before testing the content part of r itself, so that is done now.
    if (!r || !endsInPredicate(r))
        return 1;
    for (r = list->Head; r; r = r->Next) {
        if (!beginsWithAux(r))
            continue;
        // X: the content words and the auxiliary's connecting ending; Y: the rest
        const Mrec *aux = firstRec(r->fi);
        const char *w = DragMrec_Word(aux);
        // The cut n is a byte offset into the auxiliary's word. With 6 bytes of content and an
        // 8-byte auxiliary cut at 2, X has 8 bytes and Y 6, so the split is 8, the joined form 14
        // and the spaced one 15.
        const int n = GetJscGroupCut(w, GetMrcifAuxTreLen(aux));
        Owned v(ExtractMrcln_JscString(&r->ci, nullptr));
        Owned x(v.s ? makeForm(v.s, HGStrLen(v.s), w, n, false) : nullptr);
        if (!x.s)
            return 0;
        const int split = HGStrLen(x.s);
        Forms f(x.s, split, w + n, HGStrLen(w + n));
        // A form that is too long fails the whole call, while a first part that is too long skips
        // just its reading. A split of 255 with a Y of 1 byte gives 257, the longest form
        // accepted.
        if (!f.made() || HGStrLen(f.spaced.s) > kSpacedAuxMax)
            return 0;
        if (split > kSplitMax)
            continue;
        // Unlike the compound checks, the joined form is kept only when the spaced one is not
        // found.
        if (!lookOrKeep(h, &h->Space, f.spaced.s, PUMSA_AUX, &h->Attach, f.joined.s, PUMSA_AUX,
                        split, SPCUIM_AUX_CONSISTENCY, atom, atom))
            return 0;
        if (spcsyn::pending(h))
            return 1;
    }
    return 1;
}

int AnalSpcSyn_AuxVerbSpaceRel(SpcH *h, Mrsln *first, Mrsln *second, HGTocAtom *a1,
                               HGTocAtom *a2)
{
    if (!h || !first || !second || !a1 || !a2)
        return 0;
    if (!GetScopt_AttRel_AuxVerb(h) || spcsyn::atomClass(a1) != HCCT_HNG)
        return 1;
    const auto oneEnding = [](const Mares *r) {
        return r->fi.LinkNum == 1 && GetMrcifPumsa(firstRec(r->fi)) == PUMSA_ENDING;
    };
    // One reading with a lone ending is enough, whereas the predicate tests below must hold for
    // all readings.
    bool ending = false;
    for (const Mares *r = first->Head; r; r = r->Next)
        ending = ending || oneEnding(r);
    if (!everyReading(first, endsInPredicate) || !ending ||
        !everyReading(second, [](const Mares *r) { return endsInPredicate(r) && !beginsWithAux(r); }))
        return 1;
    // X is the whole first reading, function part included, even when it was another reading that
    // met the ending test.
    Owned x(first->Head ? ExtractMares_JscString(first->Head) : nullptr);
    if (!x.s)
        return 0;
    const int split = HGStrLen(x.s);
    for (const Mares *r = second->Head; r; r = r->Next) {
        if (r->fi.LinkNum < 1)
            continue;
        // Y leaves out the function part, so the second word matches whatever ending it carries.
        Owned y(ExtractMrcln_JscString(&r->ci, nullptr));
        if (!y.s)
            return 0;
        Forms f(x.s, split, y.s, HGStrLen(y.s));
        const int len = HGStrLen(f.joined.s);
        // The limit is on X and Y together: 250 and 5 bytes pass, one byte more fails the call,
        // and so does an empty form.
        if (!f.made() || len < 1 || len > kJoinedAuxMax)
            return 0;
        if (split > kSplitMax)
            continue;
        // The mirror of the joined check: Attach is searched and Space receives the form, with the
        // same part of speech and split, so that each check can find what the other kept.
        if (!lookOrKeep(h, &h->Attach, f.joined.s, PUMSA_AUX, &h->Space, f.spaced.s, PUMSA_AUX,
                        split, SPCUIM_AUX_CONSISTENCY, a1, a2))
            return 0;
        if (spcsyn::pending(h))
            return 1;
    }
    return 1;
}
