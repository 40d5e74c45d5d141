// What the grammar passes share: the analysis an atom holds, the words on
// either side of an atom, and the finding pending in the checker's result.
#ifndef KSP_GRAMMAR__S_FUN_H
#define KSP_GRAMMAR__S_FUN_H

#include "analysis/mr_mrsln.h"
#include "kit/hgk_mem.h"
#include "text/_toc_dwd.h"

struct SpcH;
struct Srcln;
struct HGTocAtom;

namespace spcsyn {

// What an atom's annotation record holds: readings (an Mrsln), a single
// morpheme sequence, which no pass expects, or no analysis (no record, no
// data, or data of another owner).
enum class Held { None, Readings, Sequence };
// *list, when given, gets the readings for Held::Readings and NULL otherwise.
Held held(HGTocAtom *atom, Mrsln **list = nullptr);

// A finding is recorded: the result holds a suggestion or an error.
bool pending(const SpcH *h);
// The steps in order, each answering 1 when it ran and 0 on a failure,
// until one fails (0) or records a finding (1); 1 after the last.
template <typename... Steps>
int firstFinding(const SpcH *h, Steps... steps)
{
    int ok = 1;
    auto run = [&](auto &step) {
        if (ok && !pending(h))
            ok = step();
    };
    (run(steps), ...);
    return ok;
}

// A pass's walk over the atoms holding readings in document order: the
// step of each atom until a step fails (0) or records a finding (1); an atom
// holding a single morpheme sequence fails the walk. 1 at the end.
template <typename Step>
int walkReadings(const SpcH *h, HGTocDoc *doc, Step step)
{
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        Mrsln *list = nullptr;
        const Held what = held(a, &list);
        if (what == Held::Sequence)
            return 0;
        if (what == Held::None)
            continue;
        if (!step(list, a))
            return 0;
        if (pending(h))
            return 1;
    }
    return 1;
}

// The finding's span: from the first atom's absolute position through the
// last atom, every atom counted.
void setSpan(SpcH *h, HGTocAtom *first, HGTocAtom *last);

// A suggestion made by adopt (AdoptSrcln_KscItem or AdoptSrcln_JscItem) of
// the text with the comment, rule type and grammar code, then the error and
// its span from first through last. 0 when the suggestion cannot be listed.
typedef int (*AdoptItem)(Srcln *l, const char *text, int cmtId, int ruleType, int code);
int record(SpcH *h, AdoptItem adopt, const char *text, int cmtId, int ruleType, int code,
           HGTocAtom *first, HGTocAtom *last);

// The class of an atom (the low byte of its style).
int atomClass(HGTocAtom *atom);
// Its text begins with a blank; it is that one blank alone.
bool isBlank(HGTocAtom *atom);
bool isSingleBlank(HGTocAtom *atom);
// The word two atoms before (after) the atom across a single blank; NULL
// without that blank or without a word there.
HGTocAtom *prevWord(HGTocAtom *atom);
HGTocAtom *nextWord(HGTocAtom *atom);

// The synonym id of a record (0 without a synonym block or record).
int synId(const Mrec *rec);
// The first and last records of a part of a reading; NULL when it is empty.
const Mrec *firstRec(const Mrcln &part);
const Mrec *lastRec(const Mrcln &part);

// A string from the engine's allocator, freed with its holder.
struct Owned {
    char *s = nullptr;
    Owned() = default;
    explicit Owned(char *text) : s(text) {}
    ~Owned() { HGMemFree(s); }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
};

} // namespace spcsyn

#endif
