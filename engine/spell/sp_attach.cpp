// Attachment limits of two neighbouring words, their join, and the table
// that decides whether a split may be offered.
#include "spell/sp_attach.h"

#include "analysis/_check.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_find.h"
#include "analysis/ma_toc.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "dict/_msrec.h"
#include "dict/_sbrule.h"
#include "dict/rd_fkey.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "text/_toc_atm.h"

namespace {
// Words the limits look for.
constexpr char JSCW_DAE[] = "\x85\xA4";      // 대
constexpr char JSCW_GEOR[] = "\x82\xA7\x87"; // 거ㄹ, the beginning of listed adverbs
constexpr char JSCW_HAN[] = "\x94\xA3\xC5";  // 한
// The byte length of a one-syllable atom.
constexpr int kSyllableLen = 2;

const Mrec *rec(const Marec *m) { return m ? m->Mrec : nullptr; }
const char *word(const Marec *m) { return m && m->Mrec ? m->Mrec->Word : nullptr; }
int pumsa(const Marec *m) { return GetMrcifPumsa(rec(m)); }

// The analysis the atom holds, or NULL.
Mrsln *atomMrsln(HGTocAtom *atom)
{
    HGTocSig *sig = GetHGTocAtomSig(atom);
    return sig && sig->Style == MA_SIG_MRSLN ? static_cast<Mrsln *>(sig->Void) : nullptr;
}

// Data on the atom's record that is not an analysis list.
bool holdsOther(HGTocAtom *atom)
{
    const HGTocSig *sig = GetHGTocAtomSig(atom);
    return sig && sig->Void && sig->Style != MA_SIG_MRSLN;
}

bool isOneSyllable(HGTocAtom *atom) { return GetHGTocAtomLen(atom) == kSyllableLen; }

bool isBoundParticle(SpcH *h, const char *jsc)
{
    return FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, jsc, PUMSA_PARTICLE) != nullptr;
}

// The two analysed words joined are a free word or a compound: 1, 0, or -1
// without memory.
int knownJoined(SpcH *h, const Mrsln *cur, const Mrsln *next)
{
    char *joined = HGMergeStr(cur->JscWord, next->JscWord);
    if (!joined)
        return -1;
    Mrcln found;
    InitMrcln(&found);
    const int known = FindFreeJscWord(h, joined, &found, nullptr, 0);
    FreeMrcln_Marec(&found);
    HGMemFree(joined);
    return known ? 1 : 0;
}

// Step 2 of the next atom's limit: 1 when the reading stops the join, else
// its unit count in *n.
int postStop(SpcH *h, const Mares *r, const Mrsln *next, bool oneSyllable, int *n)
{
    *n = 0;
    if (oneSyllable && IsMrcifAdnominalTreType(rec(r->fi.Tail)))
        return 1;
    const Marec *c = r->ci.Tail;
    switch (pumsa(c)) {
    case PUMSA_NOUN:
    case PUMSA_SUFFIXNOUN:
        *n = GetMrcln_JscSyllableNum(&r->ci);
        return 0;
    case PUMSA_DEPNOUN:
        *n = GetJscSyllableNum(word(c));
        return 0;
    case PUMSA_DET:
        return oneSyllable;
    case PUMSA_ADVERB:
        return !r->fi.Head;
    case PUMSA_VERB:
    case PUMSA_ADJ:
        if (oneSyllable && !r->fi.Head)
            return 1;
        return IsJscEqual(word(c), JSCW_HA) && !isBoundParticle(h, JSCW_HA) &&
               IsJscEqual(next->JscWord, JSCW_HAN);
    default:
        return 0;
    }
}

// Step 3: whether a reading of n units asks for the joined look-up.
bool postAsks(const AttPreLmt *lmt, const Mares *r, int n, HGTocAtom *atom, const Mrsln *cur,
              const Mrsln *next)
{
    if (n == 1)
        return lmt->Adnominal == 1 && !r->fi.Head;
    if (n == 2)
        return GetHGTocAtomLen(atom) > kSyllableLen && lmt->VowelType != 1;
    return n != 0 && lmt->VowelType != 1 && !(cur->LinkNum == 1 && next->LinkNum == 1);
}

// The analysis options of a join, in place while the guard lives; the saved
// ones are put back on every way out.
class JoinOptions {
public:
    explicit JoinOptions(Maopt *opt) : keep_(opt)
    {
        SetMaopt_Guess_Inc(opt, 0);
        SetMaopt_BodyAndTre_Exc(opt, 0);
        SetMaopt_BodyTre_JongInc(opt, 0);
        SetMaopt_VerbSfx_Strict(opt, 1);
        SetMaopt_BodySfx_Strict(opt, 1);
        SetMaopt_Adsf_Use(opt, 0);
        SetMaopt_Klsf_Use(opt, 0);
        SetMaopt_Jlsf_Use(opt, 0);
        SetMaopt_AuxVerb_Exc(opt, 1);
        SetMaopt_CpNoun_Inc(opt, 0);
    }

private:
    MaoptKeep keep_;
};

// The join is a form the dictionaries write apart: in attach form, or a
// non-standard form whose standard substitute has a blank where the
// non-standard content morpheme ends, or anywhere after a non-standard
// function morpheme.
bool writtenApart(SpcH *h, Mrsln *join)
{
    if (CheckMrsln_AttachFormMares(join))
        return true;
    int content = 0;
    Mares *r = CheckMrsln_NonStdMares(join, &content);
    if (!r)
        return false;
    const Marec *m = content == 1 ? r->ci.Head : r->fi.Tail;
    if (!m || !IsMrcifNonStandard(rec(m)))
        return false;
    const char *sub =
        DragMsrec_SubWord(FindMsdicH_FkeyWordAndSbst(&h->Sub, word(m), SBST_SPELLING));
    if (!sub)
        return false;
    if (content != 1)
        return HGStrChr(sub, ' ') != nullptr;
    const int at = HGStrLen(word(m));
    return at < HGStrLen(sub) && sub[at] == ' ';
}

// The split table. A row answers for one left reading: offer the split, do
// not, or leave it to the next reading.
constexpr int kSplitNo = 0;
constexpr int kSplitYes = 1;
constexpr int kSplitNext = -1;

struct Split {
    SpcH *h;
    const Mrsln *right;
    int ls, rs;
    const Mrec *left; // the left reading's last function morpheme, else its last content one
};

bool isPredicate(int p) { return p == PUMSA_VERB || p == PUMSA_ADJ || p == PUMSA_EXIST; }

// Some right reading (without function part, when bare) has a last content
// morpheme that passes the test.
template <typename Test>
bool rightEnds(const Split &s, Test test, bool bare = false)
{
    for (const Mares *r = s.right->Head; r; r = r->Next)
        if ((!bare || !r->fi.Head) && r->ci.Tail && test(rec(r->ci.Tail)))
            return true;
    return false;
}

bool rightEndsPredicate(const Split &s)
{
    return rightEnds(s, [](const Mrec *c) { return isPredicate(GetMrcifPumsa(c)); });
}

int yesIf(bool c, int otherwise) { return c ? kSplitYes : otherwise; }

int splitNotEnding(const Split &s) { return yesIf(s.rs != 1, kSplitNo); }

int splitPriority4(const Split &s)
{
    if (s.ls != 2 || s.rs != 2)
        return kSplitYes;
    const bool refused = rightEnds(s, [&](const Mrec *c) {
        const int p = GetMrcifPumsa(c);
        return (p != PUMSA_NOUN && p != PUMSA_DEPNOUN && p != PUMSA_SUFFIXNOUN) ||
               isBoundParticle(s.h, c->Word);
    });
    return yesIf(!refused, kSplitNo);
}

// Once the result holds a suggestion, an ending of priority 8 leaves it to
// the next reading.
int splitPriority8(const Split &s)
{
    return GetSrcln_LinkNum(&s.h->Result) > 0 ? kSplitNext : splitPriority4(s);
}

// By the first content morpheme of the first right reading.
int splitPriority0(const Split &s)
{
    const Mares *first = s.right->Head;
    const Mrec *c = first ? rec(first->ci.Head) : nullptr;
    switch (GetMrcifPumsa(c)) {
    case PUMSA_DET:
    case PUMSA_ADVERB:
    case PUMSA_VERB:
    case PUMSA_ADJ:
    case PUMSA_EXIST:
        return kSplitYes;
    case PUMSA_NOUN:
        if (IsMrcifIDNVerbDeriv(c))
            return kSplitYes;
        return yesIf(s.rs == 1 && rightEndsPredicate(s), kSplitNext);
    default:
        return kSplitNext;
    }
}

int splitNext(const Split &) { return kSplitNext; }

int splitAdverb(const Split &s)
{
    if (IsMrcifAdverbSpaceType(s.left))
        return kSplitYes;
    if (s.ls == 1)
        return kSplitNext;
    return yesIf(s.rs > 1 || rightEndsPredicate(s), kSplitNext);
}

int splitNominal(const Split &s)
{
    if (s.ls > 1)
        return yesIf(s.rs > 1, kSplitNext);
    if (GetMrcifPumsa(s.left) != PUMSA_NUMERAL)
        return kSplitNext;
    if (s.rs > 1)
        return yesIf(rightEnds(
                         s, [](const Mrec *c) { return GetMrcifPumsa(c) == PUMSA_NUMERAL; }, true),
                     kSplitNext);
    return yesIf(rightEnds(
                     s,
                     [](const Mrec *c) {
                         const int p = GetMrcifPumsa(c);
                         return p == PUMSA_NOUN || p == PUMSA_DEPNOUN;
                     },
                     true),
                 kSplitNo);
}

int splitDeterminer(const Split &s)
{
    return yesIf(IsMrcifAdnSpaceType(s.left) || (s.ls > 1 && s.rs > 1), kSplitNext);
}

int splitPredicate(const Split &s) { return yesIf(rightEndsPredicate(s), kSplitNo); }

int splitSpecial(const Split &s)
{
    if (s.rs > 1)
        return kSplitNext;
    return yesIf(rightEndsPredicate(s), kSplitNext);
}

// Rows of left readings: by the last function morpheme when there is a
// function part, else by the last content morpheme.
enum SplitRow {
    kRowNotEnding, // the last function morpheme is no ending
    kRowPriority8, // an ending by its spacing priority
    kRowPriority4,
    kRowPriority0,
    kRowPriorityOther,
    kRowAdverb,  // no function part
    kRowNominal, // 1, 2, 3, 4, 9, 19
    kRowDeterminer,
    kRowPredicate, // 7, 8, 11
    kRowSpecial,
    kRowOther,
    kSplitRowNum
};

typedef int (*SplitCell)(const Split &s);
const SplitCell kSplitRows[] = {
    splitNotEnding, splitPriority8,  splitPriority4, splitPriority0, splitNext, splitAdverb,
    splitNominal,   splitDeterminer, splitPredicate, splitSpecial,   splitNext,
};
static_assert(sizeof(kSplitRows) / sizeof(kSplitRows[0]) == kSplitRowNum,
              "one cell per row of left readings");

SplitRow splitRow(const Mares *r, const Mrec **left)
{
    if (r->fi.Tail) {
        *left = rec(r->fi.Tail);
        if (GetMrcifPumsa(*left) != PUMSA_ENDING)
            return kRowNotEnding;
        switch (GetMrcifSpacePriority(*left)) {
        case 8:
            return kRowPriority8;
        case 4:
            return kRowPriority4;
        case 0:
            return kRowPriority0;
        default:
            return kRowPriorityOther;
        }
    }
    *left = rec(r->ci.Tail);
    switch (GetMrcifPumsa(*left)) {
    case PUMSA_ADVERB:
        return kRowAdverb;
    case PUMSA_NOUN:
    case PUMSA_DEPNOUN:
    case PUMSA_PRONOUN:
    case PUMSA_NUMERAL:
    case PUMSA_INTERJ:
    case PUMSA_SUFFIXNOUN:
        return kRowNominal;
    case PUMSA_DET:
        return kRowDeterminer;
    case PUMSA_VERB:
    case PUMSA_ADJ:
    case PUMSA_EXIST:
        return kRowPredicate;
    case PUMSA_SPECIAL:
        return kRowSpecial;
    default:
        return kRowOther;
    }
}
} // namespace

int InitAttPreLmt(AttPreLmt *lmt)
{
    if (!lmt)
        return 0;
    lmt->Stop = 0;
    lmt->Listed = 0;
    lmt->Adnominal = 0;
    lmt->VowelType = 0;
    return 1;
}

int CheckAttachLimit_Cur(HGTocAtom *atom, AttPreLmt *lmt)
{
    if (!InitAttPreLmt(lmt))
        return 0;
    const Mrsln *list = atomMrsln(atom);
    if (!list)
        return 0;
    bool listed = false;
    for (const Mares *r = list->Head; r; r = r->Next) {
        if (const Mrec *f = rec(r->fi.Tail)) {
            if (IsMrcifAdnominalTreType(f))
                lmt->Adnominal = 1;
            if (IsMrcifBNMorpVowel(f))
                lmt->VowelType = 1;
            if (IsJscEqual(f->Word, JSCW_I))
                lmt->Stop = 1;
        } else {
            const Mrec *c = rec(r->ci.Tail);
            switch (GetMrcifPumsa(c)) {
            case PUMSA_DET:
                lmt->Stop = !IsMrcifAdnAttachType(c);
                break;
            case PUMSA_NUMERAL:
                lmt->Stop = 1;
                break;
            case PUMSA_ADVERB:
                if (IsJscEqual(c->Word, JSCW_DAE) || IsJscBeginWith(c->Word, JSCW_GEOR))
                    listed = true;
                else
                    lmt->Stop = 1;
                break;
            default:
                break;
            }
        }
        if (lmt->Stop)
            return 1;
    }
    lmt->Listed = listed;
    return 1;
}

int CheckAttachLimit_Post(SpcH *h, HGTocAtom *atom, HGTocAtom *next, AttPreLmt *lmt)
{
    if (!h || !lmt)
        return 0;
    const Mrsln *cur = atomMrsln(atom);
    const Mrsln *nxt = atomMrsln(next);
    if (!cur || !nxt)
        return 0;
    lmt->Stop = 0;
    lmt->Listed = 0;
    const bool oneSyllable = isOneSyllable(next);
    int known = -2; // the joined look-up, made once when a reading asks for it
    for (const Mares *r = nxt->Head; r && !lmt->Stop; r = r->Next) {
        int n = 0;
        if (postStop(h, r, nxt, oneSyllable, &n)) {
            lmt->Stop = 1;
        } else if (postAsks(lmt, r, n, atom, cur, nxt)) {
            if (known == -2)
                known = knownJoined(h, cur, nxt);
            if (known < 0)
                return 0;
            lmt->Stop = !known;
        }
    }
    return 1;
}

int CheckSpc_KscAtomAndAtom(SpcH *h, HGTocAtom *atom, HGTocAtom *next)
{
    if (!h || !atom || !next || holdsOther(atom) || holdsOther(next))
        return 0;
    const JoinOptions options(&h->Opt);
    char *joined = HGMergeStr(DragHGTocAtomData(atom), DragHGTocAtomData(next));
    if (!joined)
        return 0;
    Mrsln *join = nullptr;
    AnalMrp_KscHng(h, joined, &join);
    HGMemFree(joined);
    if (!join)
        return 1;
    const int ok = writtenApart(h, join) ? 1 : AddSrcln_Mares(&h->Result, join->Head, SPCUIM_SPACE);
    FreeMrsln(&join);
    return ok;
}

int CheckSpc_SpaceConnectBothLimit(SpcH *h, Mrsln *left, Mrsln *right, int ls, int rs)
{
    if (!h || !left || !right || ls < 1 || rs < 1)
        return 0;
    if (GetScopt_TuneSpaceRepType(h) == 0)
        return 1;
    Split s{h, right, ls, rs, nullptr};
    for (const Mares *r = left->Head; r; r = r->Next) {
        const int answer = kSplitRows[splitRow(r, &s.left)](s);
        if (answer != kSplitNext)
            return answer;
    }
    return 0;
}
