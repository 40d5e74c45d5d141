// Transitivity: the objects before a sentence-final predicate.
#include "grammar/_s_verb.h"

#include "dict/__usrh_.h"
#include "grammar/_s_fun.h"
#include "grammar/_s_run.h"
#include "spell/sp_spch.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

using spcsyn::Held;
using spcsyn::lastRec;
using spcsyn::synId;

namespace {
constexpr int kObjectId = 5; // the object particle
// Verb types.
constexpr int kIntransitive = 64;
// The types are compared as whole values in CheckSpcSyn_VerbType, not as bits, so another value
// gets no check.
constexpr int kTransitive = 128;

// [목적어]를 지우거나 용언을 바꾸십시오.
constexpr char kIntranObject[] = "[\xb8\xf1\xc0\xfb\xbe\xee]\xb8\xa6 \xc1\xf6\xbf\xec\xb0\xc5"
    "\xb3\xaa \xbf\xeb\xbe\xf0\xc0\xbb \xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [목적어]가 빠졌거나 용언을 바꾸십시오.
constexpr char kTranNoObject[] = "[\xb8\xf1\xc0\xfb\xbe\xee]\xb0\xa1 \xba\xfc\xc1\xb3\xb0\xc5"
    "\xb3\xaa \xbf\xeb\xbe\xf0\xc0\xbb \xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [목적어]를 하나만 사용하거나 연결어미로 바꾸십시오.
constexpr char kTranTwoObjects[] = "[\xb8\xf1\xc0\xfb\xbe\xee]\xb8\xa6 \xc7\xcf\xb3\xaa\xb8\xb8 "
    "\xbb\xe7\xbf\xeb\xc7\xcf\xb0\xc5\xb3\xaa \xbf\xac\xb0\xe1\xbe\xee\xb9\xcc\xb7\xce \xb9\xd9"
    "\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";

// Looks at the last morpheme of the function part only; an object particle followed by another
// morpheme does not count.
bool endsInObject(const Mares *r) { return synId(lastRec(r->fi)) == kObjectId; }

// The predicate ends the sentence: no keyword after it.
bool isLastWord(HGTocAtom *atom)
{
    // The scan runs to the end of the document, so a keyword in a later sentence also keeps this
    // word from being the last.
    HGTocAtom *next = GetHGTocDocNextAtom(atom);
    return !next || !IsIncSpcSyn_KwdStyle(next);
}

// The word before holds a single morpheme sequence: the checks fail.
bool prevHoldsSequence(HGTocAtom *atom)
{
    return spcsyn::held(spcsyn::prevWord(atom)) == Held::Sequence;
}

// Whether a check looks at the predicate: 1 under its option for the last
// word, 0 when it has nothing to do, -1 when it fails (NULL arguments, a
// word before that holds a single morpheme sequence).
int lookAt(SpcH *h, Mrsln *list, HGTocAtom *atom, int (*on)(const SpcH *))
{
    // Callers turn the answer into their own by adding 1: -1 becomes 0, a failure, and 0 becomes
    // 1, nothing to report. Only 1 lets them go on.
    if (!h || !list || !atom)
        return -1;
    if (!on(h) || !isLastWord(atom))
        return 0;
    return prevHoldsSequence(atom) ? -1 : 1;
}
} // namespace

int LookupSpcSyn_VerbType(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    if (!GetScopt_VerbTran_Do(h))
        return 1;
    return spcsyn::walkReadings(h, doc, [h](Mrsln *list, HGTocAtom *a) {
        // Words with several readings are answered here, because CheckSpcSyn_VerbType gives 0 for
        // them, which stands for a failure.
        return list->LinkNum == 1 ? CheckSpcSyn_VerbType(h, list, a) : 1;
    });
}

int CheckSpcSyn_VerbType(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom || list->LinkNum != 1 || !list->Head)
        return 0;
    // The last morpheme of the content part decides, whatever endings follow in the function part.
    const Mrec *pred = lastRec(list->Head->ci);
    if (!IsMrcifVerb(pred))
        return 1;
    switch (GetMrcifVerbType(pred)) {
    case kIntransitive:
        return CheckSpcSyn_VerbIntran(h, list, atom);
    case kTransitive:
        return CheckSpcSyn_VerbTran(h, list, atom);
    default:
        return 1;
    }
}

int CheckSpcSyn_VerbIntran(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    const int look = lookAt(h, list, atom, GetScopt_Verb_Intran);
    if (look != 1)
        return look + 1;
    // Only the word just before counts. An object further back, with another word between, is not
    // reported.
    HGTocAtom *object = IsAllObjCaseSpcSyn_HtcaPrev(atom);
    return object ? AdoptSpcSyn_KscItem(h, kIntranObject, SPCSYN_TRANSITIVITY, object, atom) : 1;
}

int CheckSpcSyn_VerbTran(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    const int look = lookAt(h, list, atom, GetScopt_Verb_Tran);
    if (look != 1)
        return look + 1;
    // Asked first, over the whole text before the predicate. Past this point an object exists
    // somewhere, though perhaps not next to the predicate.
    if (IsNoneObjCaseSpcSyn_HtcDoc_Back(atom))
        return AdoptSpcSyn_KscItem(h, kTranNoObject, SPCSYN_TRANSITIVITY, atom, atom);
    HGTocAtom *object = IsAllObjCaseSpcSyn_HtcaPrev(atom);
    // lookAt tested only the word before the predicate, so the word before the object needs its
    // own test.
    if (object && prevHoldsSequence(object))
        return 0;
    // For two objects O1 and O2 before the predicate, object is O2 and earlier is O1, and the
    // finding starts at O1. With another word between O1 and O2, earlier is null and nothing is
    // reported.
    HGTocAtom *earlier = object ? IsAllObjCaseSpcSyn_HtcaPrev(object) : nullptr;
    return earlier ? AdoptSpcSyn_KscItem(h, kTranTwoObjects, SPCSYN_TRANSITIVITY, earlier, atom)
                   : 1;
}

int IsIncSpcSyn_KwdStyle(HGTocAtom *atom)
{
    for (HGTocAtom *a = atom; a; a = GetHGTocDocNextAtom(a))
        if (HGIsKwdTypeCharState(spcsyn::atomClass(a)))
            return 1;
    return 0;
}

HGTocAtom *IsAllObjCaseSpcSyn_HtcaPrev(HGTocAtom *atom)
{
    HGTocAtom *prev = spcsyn::prevWord(atom);
    Mrsln *list = nullptr;
    // An empty list has to be turned away here, since the loop below would find nothing against it
    // and call the word an object.
    if (spcsyn::held(prev, &list) != Held::Readings || !list->Head)
        return nullptr;
    // One reading without the particle is enough to refuse the word, so a doubtful object raises
    // no finding.
    for (const Mares *r = list->Head; r; r = r->Next)
        if (!endsInObject(r))
            return nullptr;
    return prev;
}

int IsNoneObjCaseSpcSyn_HtcDoc_Back(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    for (HGTocAtom *a = GetHGTocDocPrevAtom(atom); a; a = GetHGTocDocPrevAtom(a)) {
        Mrsln *list = nullptr;
        const Held held = spcsyn::held(a, &list);
        if (held == Held::Sequence)
            return 0;
        // Here a single reading with the particle is enough, the reverse of
        // IsAllObjCaseSpcSyn_HtcaPrev: a possible object already prevents the report of a missing
        // one.
        for (const Mares *r = list ? list->Head : nullptr; r; r = r->Next)
            if (endsInObject(r))
                return 0;
    }
    return 1;
}
