// The confusable-word checks: one table of the checks that look at a
// neighbouring word, and the three that look elsewhere.
#include "grammar/_s_chaos.h"

#include "grammar/_s_fun.h"
#include "grammar/_s_run.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "text/_toc_dwd.h"

using spcsyn::firstRec;
using spcsyn::Held;
using spcsyn::lastRec;
using spcsyn::synId;

namespace {
// Ids of the function morphemes the checks look for.
constexpr int kObjectId = 5; // the object particle
// Looked up at the end of a function part. The same number is also the chaos id under which the
// pass sends the atom to its check, so one 던지 atom starts the search and a later one completes it.
constexpr int kDeonjiId = 1; // 던지
constexpr int kRoseoIds[] = {101, 102};  // (으)로서
constexpr int kRosseoIds[] = {103, 104}; // (으)로써

// [~던지 ~던지 ] => [~던지], [~든지 ~든지]
constexpr char kTYEnJI[] = "[~\xb4\xf8\xc1\xf6 ~\xb4\xf8\xc1\xf6 ] => [~\xb4\xf8\xc1\xf6], [~"
    "\xb5\xe7\xc1\xf6 ~\xb5\xe7\xc1\xf6]";
// [가르치다] => [가리키다]
constexpr char kKARYCHITA1[] = "[\xb0\xa1\xb8\xa3\xc4\xa1\xb4\xd9] => [\xb0\xa1\xb8\xae\xc5\xb0"
    "\xb4\xd9]";
// [가르치다] => 교육 대상이나 내용을 목적어로 취한다
constexpr char kKARYCHITA2[] = "[\xb0\xa1\xb8\xa3\xc4\xa1\xb4\xd9] => \xb1\xb3\xc0\xb0 \xb4\xeb"
    "\xbb\xf3\xc0\xcc\xb3\xaa \xb3\xbb\xbf\xeb\xc0\xbb \xb8\xf1\xc0\xfb\xbe\xee\xb7\xce \xc3\xeb"
    "\xc7\xd1\xb4\xd9";
// [거름] => [걸음]
constexpr char kKYERYm[] = "[\xb0\xc5\xb8\xa7] => [\xb0\xc9\xc0\xbd]";
// [걸음] => [거름]
constexpr char kKYErNGYm[] = "[\xb0\xc9\xc0\xbd] => [\xb0\xc5\xb8\xa7]";
// [거치다] => [걷히다]로 바꾸십시오.
constexpr char kKYECHITA[] = "[\xb0\xc5\xc4\xa1\xb4\xd9] => [\xb0\xc8\xc8\xf7\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [걷히다] => [거치다]로 바꾸십시오.
constexpr char kKYEtHITA[] = "[\xb0\xc8\xc8\xf7\xb4\xd9] => [\xb0\xc5\xc4\xa1\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [겨누다] => [겨루다]로 바꾸십시오.
constexpr char kKIYENUTA[] = "[\xb0\xdc\xb4\xa9\xb4\xd9] => [\xb0\xdc\xb7\xe7\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [겨루다] => [겨누다]로 바꾸십시오.
constexpr char kKIYERUTA[] = "[\xb0\xdc\xb7\xe7\xb4\xd9] => [\xb0\xdc\xb4\xa9\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [너비] => [넓이]로 바꾸십시오.
constexpr char kNYEPI[] = "[\xb3\xca\xba\xf1] => [\xb3\xd0\xc0\xcc]\xb7\xce \xb9\xd9\xb2\xd9"
    "\xbd\xca\xbd\xc3\xbf\xc0.";
// [늘리다] => [느리다]로 바꾸십시오.
constexpr char kNYlRITA1[] = "[\xb4\xc3\xb8\xae\xb4\xd9] => [\xb4\xc0\xb8\xae\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [늘리다] => [늘이다]로 바꾸십시오.
constexpr char kNYlRITA2[] = "[\xb4\xc3\xb8\xae\xb4\xd9] => [\xb4\xc3\xc0\xcc\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [늘이다] => [느리다]로 바꾸십시오.
constexpr char kNYlNGITA1[] = "[\xb4\xc3\xc0\xcc\xb4\xd9] => [\xb4\xc0\xb8\xae\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [늘이다] => [늘리다]로 바꾸십시오.
constexpr char kNYlNGITA2[] = "[\xb4\xc3\xc0\xcc\xb4\xd9] => [\xb4\xc3\xb8\xae\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [다리다] => [달이다]로 바꾸십시오.
constexpr char kTARITA[] = "[\xb4\xd9\xb8\xae\xb4\xd9] => [\xb4\xde\xc0\xcc\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [달이다] => [다리다]로 바꾸십시오.
constexpr char kTAlNGITA[] = "[\xb4\xde\xc0\xcc\xb4\xd9] => [\xb4\xd9\xb8\xae\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [다치다] => [닫히다]로 바꾸십시오.
constexpr char kTACHITA[] = "[\xb4\xd9\xc4\xa1\xb4\xd9] => [\xb4\xdd\xc8\xf7\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [닫히다] => [다치다]로 바꾸십시오.
constexpr char kTAtHITA[] = "[\xb4\xdd\xc8\xf7\xb4\xd9] => [\xb4\xd9\xc4\xa1\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [느리다] => [늘리다]로 바꾸십시오.
constexpr char kNYRITA1[] = "[\xb4\xc0\xb8\xae\xb4\xd9] => [\xb4\xc3\xb8\xae\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [느리다] => [늘이다]로 바꾸십시오.
constexpr char kNYRITA2[] = "[\xb4\xc0\xb8\xae\xb4\xd9] => [\xb4\xc3\xc0\xcc\xb4\xd9]\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [-(으)로서<자격> => [-(으)로써<도구>]로 바꾸십시오.
constexpr char kROSYE[] = "[-(\xc0\xb8)\xb7\xce\xbc\xad<\xc0\xda\xb0\xdd> => [-(\xc0\xb8)\xb7\xce"
    "\xbd\xe1<\xb5\xb5\xb1\xb8>]\xb7\xce \xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// [-(으)로써<도구> => [-(으)로서<자격>]로 바꾸십시오.
constexpr char kROSSYE[] = "[-(\xc0\xb8)\xb7\xce\xbd\xe1<\xb5\xb5\xb1\xb8> => [-(\xc0\xb8)"
    "\xb7\xce\xbc\xad<\xc0\xda\xb0\xdd>]\xb7\xce \xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";

// Both ends belong to the range, so a single id is written with lo equal to hi, as in {10061,
// 10061}.
struct Range {
    int lo, hi;
    bool has(int id) const { return id >= lo && id <= hi; }
};

// A set of synonym ids: up to two ranges (none: the empty set).
struct IdSet {
    Range r[2];
    int n;
    // The count n decides which ranges are consulted. An unused slot holds {0, 0}, which would
    // accept id 0, the id of a morpheme without a synonym block; testing n first keeps such words
    // from matching.
    bool has(int id) const { return (n > 0 && r[0].has(id)) || (n > 1 && r[1].has(id)); }
};

// Where a check looks: the word before, the word after, the word before and
// else the one after, or the atom itself and then the word after.
enum class Side { Prev, Next, PrevElseNext, SelfThenNext };

// One row drives nearCheck: side picks the neighbour, sets and msg run in parallel, so a match in
// sets[k] reports msg[k]. A row whose second set is not empty therefore needs a second message,
// and a row with both set needs one even though its second set is empty.
struct NearCheck {
    int id;
    Side side;
    bool object;  // the matching reading carries the object particle
    IdSet sets[2]; // a match in the second set gives the second message
    const char *msg[2];
    int code;
    bool both;    // both messages are suggestions of one finding
};

constexpr IdSet ids(int lo, int hi) { return {{{lo, hi}, {0, 0}}, 1}; }
// For example ids(4, 4, 10101, 10104) accepts 4 and 10101 through 10104 and nothing between them.
constexpr IdSet ids(int lo, int hi, int lo2, int hi2) { return {{{lo, hi}, {lo2, hi2}}, 2}; }
constexpr IdSet kNone = {{{0, 0}, {0, 0}}, 0};

// The ids in the first column are unique, so row order does not matter. Some ids play two parts: 4
// and 10031 have rows of their own, yet 4 is also a neighbour wanted by rows 16 and 17, and 10031
// one wanted by row 3.
const NearCheck kNearChecks[] = {
    {2, Side::Prev, false, {ids(10001, 10008), kNone}, {kKARYCHITA1, kKARYCHITA2},
     SPCSYN_CONFUSED_GA, true},
    {3, Side::Next, false, {ids(10031, 10033), kNone}, {kKYERYm, nullptr}, SPCSYN_CONFUSED_GA,
     false},
    {4, Side::SelfThenNext, false, {ids(10051, 10052), kNone}, {kKYErNGYm, nullptr},
     SPCSYN_CONFUSED_GA, false},
    {10, Side::PrevElseNext, false, {ids(10061, 10061), kNone}, {kKYECHITA, nullptr},
     SPCSYN_CONFUSED_GA, false},
    {11, Side::Prev, true, {ids(10003, 10003, 10062, 10076), kNone}, {kKYEtHITA, nullptr},
     SPCSYN_CONFUSED_GA, false},
    {12, Side::Prev, true, {ids(10080, 10082), kNone}, {kKIYENUTA, nullptr},
     SPCSYN_CONFUSED_GA, false},
    {13, Side::Prev, true, {ids(10083, 10086), kNone}, {kKIYERUTA, nullptr},
     SPCSYN_CONFUSED_GA, false},
    {14, Side::Prev, false, {ids(10091, 10094), kNone}, {kNYEPI, nullptr}, SPCSYN_CONFUSED_NEO,
     false},
    {16, Side::Prev, false, {ids(4, 4, 10101, 10104), ids(10110, 10111)},
     {kNYlRITA1, kNYlRITA2}, SPCSYN_CONFUSED_NEO, false},
    {17, Side::Prev, false, {ids(4, 4, 10101, 10104), ids(10105, 10109)},
     {kNYlNGITA1, kNYlNGITA2}, SPCSYN_CONFUSED_NEO, false},
    {18, Side::Prev, false, {ids(10120, 10122), kNone}, {kTARITA, nullptr}, SPCSYN_CONFUSED_DA,
     false},
    {19, Side::Prev, false, {ids(10115, 10119), kNone}, {kTAlNGITA, nullptr},
     SPCSYN_CONFUSED_DA, false},
    {20, Side::Prev, false, {ids(10141, 10144, 10146, 10149), kNone}, {kTACHITA, nullptr},
     SPCSYN_CONFUSED_DA, false},
    {21, Side::Prev, false, {ids(10125, 10131), kNone}, {kTAtHITA, nullptr},
     SPCSYN_CONFUSED_DA, false},
    {10031, Side::Prev, false, {ids(10105, 10109), ids(10110, 10111)}, {kNYRITA1, kNYRITA2},
     SPCSYN_CONFUSED_NEO, false},
};

// The pointer refers to the constant table and needs no release. NULL for an unlisted id makes
// nearCheck answer 0, which fails the pass instead of skipping the word.
const NearCheck *nearCheckOf(int id)
{
    for (const NearCheck &c : kNearChecks)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The set (1 or 2) of the word's first reading that matches; 0 without a
// match or a word, -1 for a word holding a single morpheme sequence.
int matchWord(HGTocAtom *word, const NearCheck &c)
{
    Mrsln *l = nullptr;
    // Kept apart from a plain mismatch, since the callers turn -1 into a failure but let 0 carry
    // on to the next side or to a normal end.
    if (spcsyn::held(word, &l) == Held::Sequence)
        return -1;
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next) {
        // The particle must open the function part of the very reading whose content is tested
        // below; an object particle in one reading does not vouch for the content of another.
        if (c.object && synId(firstRec(r->fi)) != kObjectId)
            continue;
        // The last content morpheme decides, so a compound is judged by its final part. A morpheme
        // without an id gives 0, which lies in none of the sets.
        const int id = synId(lastRec(r->ci));
        // The first set is tried before the second within a reading, and an earlier reading beats
        // a later one. In check 17 a reading ending in 10107 misses {4, 10101-10104}, falls in
        // 10105-10109 and returns 2, which selects kNYlNGITA2.
        for (int k = 0; k < 2; ++k)
            if (c.sets[k].has(id))
                return k + 1;
    }
    return 0;
}

// The set counts from 1, hence the subtraction; callers must have ruled out 0 and -1. The atoms
// are given in document order because they bound the span.
int report(SpcH *h, const NearCheck &c, int set, HGTocAtom *first, HGTocAtom *last)
{
    if (!AdoptSpcSyn_KscItem(h, c.msg[set - 1], c.code, first, last))
        return 0;
    // Without both, the first adoption is enough and the answer is 1. With it, the second message
    // is adopted over the same span, and the answer is 0 if that fails, although the first is
    // already in.
    return !c.both || AdoptSpcSyn_KscItem(h, c.msg[1], c.code, first, last);
}

// A reading of the atom itself whose content part ends in the check's own
// morpheme and whose function part begins with the object particle.
bool selfWithObject(const Mrsln *list, int id)
{
    // Both conditions have to hold in one reading. The list is used without a NULL test, which
    // nearCheck makes beforehand.
    for (const Mares *r = list->Head; r; r = r->Next)
        if (synId(lastRec(r->ci)) == id && synId(firstRec(r->fi)) == kObjectId)
            return true;
    return false;
}

// The word before is tried first where the side asks for it, then the word after. Any match or
// failure returns at once, so at most one neighbour is reported.
int nearCheck(SpcH *h, Mrsln *list, HGTocAtom *atom, int id)
{
    const NearCheck *c = nearCheckOf(id);
    if (!h || !list || !atom || !c)
        return 0;
    if (c->side == Side::Prev || c->side == Side::PrevElseNext) {
        HGTocAtom *prev = spcsyn::prevWord(atom);
        const int m = matchWord(prev, *c);
        // Here the neighbour opens the span and the atom closes it; for the word after, below, the
        // order is reversed.
        if (m != 0)
            return m > 0 ? report(h, *c, m, prev, atom) : 0;
        // Only PrevElseNext goes on from here to the word after; a missing or unmatched word
        // before is a normal end for Prev.
        if (c->side == Side::Prev)
            return 1;
    }
    // Lacking its object particle, the atom is no candidate and the check ends normally without
    // looking at the word after.
    if (c->side == Side::SelfThenNext && !selfWithObject(list, c->id))
        return 1;
    HGTocAtom *next = spcsyn::nextWord(atom);
    const int m = matchWord(next, *c);
    if (m != 0)
        return m > 0 ? report(h, *c, m, atom, next) : 0;
    return 1;
}

// (으)로서 or (으)로써 after a content part of the wrong kind.
int roseoCheck(SpcH *h, Mrsln *list, HGTocAtom *atom, const int (&fids)[2], Range content,
               const char *msg)
{
    // Works on the atom alone, with no neighbour. The first reading that has both a listed
    // particle at its end and a content id in range is reported; for ROSYE, function id 102 with
    // content id 10153 qualifies, while 102 with 10161 does not.
    if (!h || !list || !atom)
        return 0;
    for (const Mares *r = list->Head; r; r = r->Next) {
        const int fid = synId(lastRec(r->fi));
        int cid = 0;
        // The particle is tested first, so the content id is fetched only for readings that need
        // it. A reading whose content id cannot be had is skipped and does not fail the check.
        if ((fid == fids[0] || fid == fids[1]) && CheckMrcln_SynID(&r->ci, &cid) &&
            content.has(cid))
            return spcsyn::record(h, AdoptSrcln_KscItem, msg, SPCUIM_GRAMMAR, SPCSYN_RULE_WORD,
                                  SPCSYN_ROSEO, atom, atom);
    }
    return 1;
}

// The checks by chaos id.
struct Dispatch {
    int id;
    int (*check)(SpcH *h, Mrsln *list, HGTocAtom *atom);
};
// Both ids of a particle pair lead to one function, which accepts either id itself. A content
// check is reached by the pass only if its id stands here, in kContentIds and in kNearChecks.
const Dispatch kChecks[] = {
    {1, CheckSpcSyn_TYEnJI},      {2, CheckSpcSyn_KARYCHITA},  {3, CheckSpcSyn_KYERYm},
    {4, CheckSpcSyn_KYErNGYm},    {10, CheckSpcSyn_KYECHITA},  {11, CheckSpcSyn_KYEtHITA},
    {12, CheckSpcSyn_KIYENUTA},   {13, CheckSpcSyn_KIYERUTA},  {14, CheckSpcSyn_NYEPI},
    {16, CheckSpcSyn_NYlRITA},    {17, CheckSpcSyn_NYlNGITA},  {18, CheckSpcSyn_TARITA},
    {19, CheckSpcSyn_TAlNGITA},   {20, CheckSpcSyn_TACHITA},   {21, CheckSpcSyn_TAtHITA},
    {10031, CheckSpcSyn_NYRITA},  {101, CheckSpcSyn_ROSYE},    {102, CheckSpcSyn_ROSYE},
    {103, CheckSpcSyn_ROSSYE},    {104, CheckSpcSyn_ROSSYE},
};

// The ids the pass passes on: of the content part, then of the function part.
constexpr int kContentIds[] = {2, 3, 4, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 10031};
// These are compared with the function id only. A content id of 1 or 101 therefore starts nothing
// in the pass, although AnalSpcSyn_KscHtca would accept the number.
constexpr int kFunctionIds[] = {1, 101, 102, 103, 104};

// The length is deduced from the array, so the two lists can grow without a count to keep in step.
template <size_t N>
bool among(const int (&set)[N], int id)
{
    for (int v : set)
        if (v == id)
            return true;
    return false;
}
} // namespace

int LookupSpcSyn_Chaos(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    // Being switched off counts as having run, so the caller does not take it for a failure.
    if (!GetScopt_Choas_Do(h))
        return 1;
    // The walk stops at the first finding, so one call yields at most one, the two suggestions of
    // check 2 counting as one. If a finding was already pending on entry, no check runs.
    return spcsyn::walkReadings(h, doc, [h](Mrsln *list, HGTocAtom *a) {
        int ciSyn = 0, fiSyn = 0;
        if (!CheckMrsln_SynID(list, &ciSyn, &fiSyn))
            return 0;
        // An id outside its list answers 1, which lets the next step go ahead. The function id is
        // looked at only when the content step neither failed nor recorded anything.
        return spcsyn::firstFinding(
            h, [&] { return among(kContentIds, ciSyn) ? AnalSpcSyn_KscHtca(h, list, a, ciSyn) : 1; },
            [&] { return among(kFunctionIds, fiSyn) ? AnalSpcSyn_KscHtca(h, list, a, fiSyn) : 1; });
    });
}

int AnalSpcSyn_KscHtca(SpcH *h, Mrsln *list, HGTocAtom *atom, int id)
{
    if (!h || !list || !atom || id <= 0)
        return 0;
    // An id without a row is harmless and ends in 1 below, unlike an id of 0 or less, which is
    // refused above as a bad argument.
    for (const Dispatch &d : kChecks)
        if (d.id == id)
            return d.check(h, list, atom);
    return 1;
}

int CheckSpcSyn_TYEnJI(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom)
        return 0;
    // The search starts after the atom, so it cannot match itself, and runs to the end of the
    // document without stopping at a sentence end. Atoms without analysis, blanks for instance,
    // leave l NULL and are stepped over.
    for (HGTocAtom *a = GetHGTocDocNextAtom(atom); a; a = GetHGTocDocNextAtom(a)) {
        Mrsln *l = nullptr;
        if (spcsyn::held(a, &l) == Held::Sequence)
            return 0;
        for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next)
            if (synId(lastRec(r->fi)) == kDeonjiId)
                return AdoptSpcSyn_KscItem(h, kTYEnJI, SPCSYN_DEONJI, atom, a);
    }
    return 1;
}

int CheckSpcSyn_KARYCHITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    // The number must equal the id of a row in kNearChecks, as in the sibling functions below.
    // With a word before ending in 10003, set 1 matches and both suggestions are recorded over the
    // two words.
    return nearCheck(h, list, atom, 2);
}

int CheckSpcSyn_KYERYm(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 3);
}

int CheckSpcSyn_KYErNGYm(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 4);
}

int CheckSpcSyn_KYECHITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    // If the word before holds a single morpheme sequence the check fails there, and the word
    // after is not tried.
    return nearCheck(h, list, atom, 10);
}

int CheckSpcSyn_KYEtHITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 11);
}

int CheckSpcSyn_KIYENUTA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 12);
}

int CheckSpcSyn_KIYERUTA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 13);
}

int CheckSpcSyn_NYEPI(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 14);
}

int CheckSpcSyn_NYlRITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 16);
}

int CheckSpcSyn_NYlNGITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 17);
}

int CheckSpcSyn_TARITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 18);
}

int CheckSpcSyn_TAlNGITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 19);
}

int CheckSpcSyn_TACHITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    // The gap in this row is real: 10144 and 10146 match, 10145 does not.
    return nearCheck(h, list, atom, 20);
}

int CheckSpcSyn_TAtHITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 21);
}

int CheckSpcSyn_NYRITA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return nearCheck(h, list, atom, 10031);
}

int CheckSpcSyn_ROSYE(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return roseoCheck(h, list, atom, kRoseoIds, {10151, 10155}, kROSYE);
}

int CheckSpcSyn_ROSSYE(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return roseoCheck(h, list, atom, kRosseoIds, {10161, 10173}, kROSSYE);
}
