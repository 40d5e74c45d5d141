// Word analysis: a word cut into a content part and bound morphemes, and the compound-noun split.
#include "analysis/ma_anal.h"

#include <cstdint>

#include "analysis/_check.h"
#include "analysis/ma_find.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_cd_ksc.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "codes/_ks2js.h"
#include "dict/__expn_.h"
#include "dict/__inxi_.h"
#include "dict/_mr_fkey.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {

// Byte lengths a compound-noun split accepts.
constexpr int CP_MIN_LEN = 6;
constexpr int CP_MAX_LEN = 57;
// More units than a word of CP_MAX_LEN bytes can hold.
constexpr int CP_UNIT_MAX = 32;

// The first record with part of speech p (or q) in rec's homograph run.
Mrec *runWithPumsa(Mrec *rec, int p, int q = -1)
{
    for (Mrec *r = FirstMrec_Homograph(rec); r; r = r->Next) {
        int pumsa = GetMrcifPumsa(r);
        if (pumsa == p || pumsa == q)
            return r;
        if (!r->Next || CompMrec_Word(r->Next, r) != 0)
            break;
    }
    return nullptr;
}

inline Mrec *headRec(const Mares *c)
{
    return c->ci.Head ? c->ci.Head->Mrec : nullptr;
}

// The first n bytes of s into buf (size bytes); false when they do not fit.
bool copyHead(char *buf, int size, const char *s, int n)
{
    if (n < 0 || n >= size)
        return false;
    HGMemCpy(buf, s, static_cast<size_t>(n));
    buf[n] = 0;
    return true;
}

// ---- look-ups of one word ----

// Substrings word[a..b) with b up to this are answered once per word.
constexpr int MEMO_END = 48;
constexpr int MEMO_CELLS = MEMO_END * (MEMO_END + 1) / 2;
enum { MEMO_FREE, MEMO_BND, MEMO_DICS };
constexpr unsigned char MEMO_NONE = 255;
static_assert(MEMO_END < MEMO_NONE, "a byte holds every end kept");

// The free-word and bound look-ups made while analysing one word, every one
// of a substring of it: each answer kept by position, but none after a
// dictionary failed to read it.
struct WordMemo {
    MrpH *h; // NULL: bound look-ups only
    FreeDics free; // of h
    MdicH *bnd;
    const char *word;
    int len;
    char *buf; // room for a substring that does not end the word
    int bufSize;
    int reads; // look-ups that failed to read: no answer of theirs is kept
    uint64_t known[MEMO_DICS][MEMO_END + 1]; // bit a of [d][b]: word[a..b) answered
    Mrec *rec[MEMO_DICS][MEMO_CELLS];        // at b * (b - 1) / 2 + a
    // [d][a]: the end from which on word[a..b) is absent, known once no
    // longer word of d begins with one, MEMO_NONE before.
    unsigned char past[MEMO_DICS][MEMO_END];
    // The bound split of a word of up to MEMO_END bytes, by suffix word[q..):
    uint64_t endsKnown;      // bit q: ends[q] holds
    uint64_t ends[MEMO_END]; // bit i: word[q..i) a bound word, i short of the end
    signed char fewest[MEMO_END]; // fewest pieces of a cut (below), 0 not yet known
};

void initMemo(WordMemo *m, MrpH *h, MdicH *bnd, const char *word, int len, char *buf,
              int bufSize)
{
    m->h = h;
    m->free = FreeDics{};
    if (h)
        GetFreeDics(h, &m->free);
    m->bnd = bnd;
    m->word = word;
    m->len = len;
    m->buf = buf;
    m->bufSize = bufSize;
    m->reads = 0;
    m->endsKnown = 0;
    if (len <= MEMO_END)
        HGMemSet(m->fewest, 0, static_cast<size_t>(len));
    int ends = (len < MEMO_END ? len : MEMO_END) + 1;
    for (auto &k : m->known)
        HGMemSet(k, 0, sizeof k[0] * static_cast<size_t>(ends));
    HGMemSet(m->past, MEMO_NONE, sizeof m->past);
}

// Dictionary d's answer for word[a..b) asked of the dictionary.
Mrec *memoAsk(WordMemo *m, int d, int a, int b)
{
    const bool keep = b <= MEMO_END;
    const uint64_t bit = keep ? uint64_t(1) << a : 0;
    const int cell = keep ? b * (b - 1) / 2 + a : 0;
    const char *s = m->word + a;
    // The key holds a word it keeps as a string; a longer one is copied
    // unless it ends the word.
    if (b - a > MDIC_LOOK_WORD && b != m->len) {
        if (!copyHead(m->buf, m->bufSize, s, b - a))
            return nullptr;
        s = m->buf;
    }
    MdicLookKey k;
    MakeMdicLookKey(&k, s, static_cast<size_t>(b - a));
    bool failed = false, longer = false;
    Mrec *r = d == MEMO_FREE ? LookFreeDics_Key(&m->free, &k, &failed, &longer)
                             : LookMdicH_FkeyKey(m->bnd, &k, &failed, &longer);
    if (failed) {
        ++m->reads;
        return r;
    }
    if (keep) {
        m->known[d][b] |= bit;
        m->rec[d][cell] = r;
        // Nothing longer than a word no longer word begins with is found.
        int past = r ? b + 1 : b;
        if (!longer && past < m->past[d][a])
            m->past[d][a] = static_cast<unsigned char>(past);
    }
    return r;
}

// Dictionary d's answer for word[a..b).
inline Mrec *memoLook(WordMemo *m, int d, int a, int b)
{
    if (a < MEMO_END && b >= m->past[d][a])
        return nullptr;
    if (b <= MEMO_END && (m->known[d][b] >> a & 1))
        return m->rec[d][b * (b - 1) / 2 + a];
    return memoAsk(m, d, a, b);
}

inline Mrec *freeAt(WordMemo *m, int a, int b) { return memoLook(m, MEMO_FREE, a, b); }
inline Mrec *bndAt(WordMemo *m, int a, int b) { return memoLook(m, MEMO_BND, a, b); }

// Asks dictionary d for word[a..b), b from `from` up to `to`, until no word
// begins with one: every longer one is then answered without a look-up.
void learnPast(WordMemo *m, int d, int a, int from, int to)
{
    if (a >= MEMO_END)
        return;
    for (int b = from; b < to && b < m->past[d][a]; ++b)
        memoLook(m, d, a, b);
}

// A memo of a string given to a public entry, with room for substrings of
// MA_REMAIN_SIZE - 1 bytes (no split looks at longer ones).
struct EntryMemo {
    char buf[MA_REMAIN_SIZE];
    WordMemo m;
    EntryMemo(MrpH *h, MdicH *bnd, const char *word)
    {
        initMemo(&m, h, bnd, word, HGStrLen(word), buf, sizeof buf);
    }
};

// ---- compound-noun split ----

// Borrowed records of one split.
struct Split {
    int n;
    Mrec *unit[CP_UNIT_MAX];
};

// out = head units followed by tail's units; false when too many.
bool join(Split *out, Mrec *const *head, int n, const Split *tail)
{
    int total = n + (tail ? tail->n : 0);
    if (total > CP_UNIT_MAX)
        return false;
    out->n = 0;
    for (int i = 0; i < n; ++i)
        out->unit[out->n++] = head[i];
    for (int i = 0; tail && i < tail->n; ++i)
        out->unit[out->n++] = tail->unit[i];
    return true;
}

// The first noun of word's run when it may follow another unit.
Mrec *laterNoun(Mrec *word)
{
    Mrec *noun = ControlIDNoun(word);
    return noun && !IsMrcifCpNounLimit(noun, 1) ? noun : nullptr;
}

// The splits below take w, the memo's word from byte a to its end or to a
// stem's end, as a string.
int cpSplits(WordMemo *m, int a, const char *w, bool laterFirst, bool laterSecond, Split *out,
             int want, int prefix);

// Splits of the prefix step: [prefix] before the rest's reading; counted:
// w is known to have three syllables or more.
int prefixSplits(WordMemo *m, int a, const char *w, Split *out, int want, bool counted)
{
    int p1 = GetJscPos_SyllableNum(w, 1);
    Mrec *px = p1 > 0 ? FirstMrec_Pumsa(bndAt(m, a, a + p1), PUMSA_PREFIX) : nullptr;
    char pre[CP_MAX_LEN + 1];
    if (!px || !copyHead(pre, sizeof pre, w, p1) || !IsJsc_AllHng(pre))
        return 0;
    const char *rest = w + p1;
    if ((!counted && GetJscSyllableNum(w) < 3) || GetJscSyllableNum(rest) < 1)
        return 0;
    int end = a + HGStrLen(w);
    Mrec *word = freeAt(m, a + p1, end);
    if (GetMaopt_Prefix_SoloIDN(&m->h->Opt) == 1) {
        if (!word)
            return 0;
        Mrec *pair[2] = {px, word};
        return join(&out[0], pair, 2, nullptr) ? 1 : 0;
    }
    if (word) {
        Mrec *pair[2] = {px, word};
        if (!join(&out[0], pair, 2, nullptr))
            return 0;
        Split sub[1];
        if (want > 1 && cpSplits(m, a + p1, rest, true, true, sub, 1, 0) == 1 &&
            join(&out[1], &px, 1, &sub[0]))
            return 2;
        return 1;
    }
    Split sub[2];
    int k = cpSplits(m, a + p1, rest, true, true, sub, want, 0);
    int found = 0;
    for (int i = 0; i < k; ++i)
        if (join(&out[found], &px, 1, &sub[i]))
            ++found;
    return found;
}

// The noun of the head word[a..b) when it may begin a split; later: when
// it may also follow another unit.
Mrec *headNoun(WordMemo *m, int a, int b, bool later)
{
    Mrec *noun = ControlIDNoun(freeAt(m, a, b));
    if (!noun || IsMrcifCpNounLimit(noun, 2) || (later && IsMrcifCpNounLimit(noun, 1)))
        return nullptr;
    return noun;
}

// Whether a head of the len bytes from a, of 4 to len - 2 bytes, may begin
// a split.
bool anyHead(WordMemo *m, int a, int len, bool later)
{
    for (int hl = 4; hl <= len - 2; ++hl) {
        if (a < MEMO_END && a + hl >= m->past[MEMO_FREE][a])
            break;
        if (headNoun(m, a, a + hl, later))
            return true;
    }
    return false;
}

// A word with an isolated jamo has no split: tested only once one is found,
// since the test converts the word.
int unlessJamo(const char *w, int found)
{
    return found > 0 && IsIncJscHngEach(w) ? 0 : found;
}

// Up to want (1 or 2) splits of w, in the order found.
int cpSplits(WordMemo *m, int a, const char *w, bool laterFirst, bool laterSecond, Split *out,
             int want, int prefix)
{
    const Maopt *o = &m->h->Opt;
    if (!GetMaopt_CpNoun_Inc(o))
        return 0;
    int len = HGStrLen(w);
    if (len < CP_MIN_LEN || len > CP_MAX_LEN)
        return 0;
    const int end = a + len;
    // Heads and tails (two units and more) are asked for at every length
    // across the stems: shortest first. Without a head only the prefix step
    // is left.
    learnPast(m, MEMO_FREE, a, a + 4, end - 1);
    if (!anyHead(m, a, len, laterFirst)) {
        int found = prefix == 1 ? prefixSplits(m, a, w, out, want, false) : 0;
        return unlessJamo(w, found);
    }
    // The units of every head and tail, counted once.
    int heads[CP_MAX_LEN + 1], tails[CP_MAX_LEN + 1];
    if (GetJscSyllableNums(w, heads, tails, CP_MAX_LEN + 1) != len || heads[len] < 3)
        return 0;
    bool sfnUse = GetMaopt_SfnSpcType_Exc(o) != 1;
    char head[CP_MAX_LEN + 1];
    int found = 0;
    for (int hl = len - 2; hl >= 4 && found < want; --hl) {
        if (heads[hl] < 2 && copyHead(head, sizeof head, w, hl) && !HGIsPerfectNonHngJaso(head))
            break;
        Mrec *noun = headNoun(m, a, a + hl, found == 0 ? laterFirst : laterSecond);
        if (!noun)
            continue;
        const char *t = w + hl;
        int ts = tails[hl] != -1 ? tails[hl] : GetJscSyllableNum(t);
        if (ts == 0)
            break;
        // With sfnUse the suffix noun's space type excludes nothing: the
        // bound dictionary's first suffix noun is FindMrpDic_JscPumsa's.
        if (ts == 1) {
            Mrec *sfn = sfnUse ? FirstMrec_Pumsa(bndAt(m, a + hl, end), PUMSA_SUFFIXNOUN)
                               : nullptr;
            Mrec *pair[2] = {noun, sfn};
            if (sfn && join(&out[found], pair, 2, nullptr))
                ++found;
            continue;
        }
        learnPast(m, MEMO_FREE, a + hl, a + hl + 2, end);
        if (Mrec *tw = freeAt(m, a + hl, end)) {
            Mrec *tn = laterNoun(tw);
            Mrec *pair[2] = {noun, tn};
            if (tn && join(&out[found], pair, 2, nullptr))
                ++found;
            continue;
        }
        int got = 0;
        if (ts >= 3 && sfnUse) {
            int p1 = GetJscPos_SyllableNum(t, 1);
            Mrec *sfn = p1 > 0 && p1 <= CP_MAX_LEN
                            ? FirstMrec_Pumsa(bndAt(m, a + hl, a + hl + p1), PUMSA_SUFFIXNOUN)
                            : nullptr;
            if (sfn && !IsMrcifSfxNounSpaceType(sfn)) {
                const char *u = t + p1;
                const int ua = a + hl + p1;
                Mrec *pair[2] = {noun, sfn};
                if (Mrec *uw = freeAt(m, ua, end)) {
                    Mrec *un = laterNoun(uw);
                    Mrec *three[3] = {noun, sfn, un};
                    if (un && join(&out[found], three, 3, nullptr))
                        ++found;
                    continue;
                }
                Split sub[2];
                int k = cpSplits(m, ua, u, true, true, sub, want - found, 0);
                for (int i = 0; i < k; ++i)
                    if (join(&out[found], pair, 2, &sub[i]))
                        ++found, ++got;
            }
        }
        if (got == 0) {
            Split sub[2];
            int k = cpSplits(m, a + hl, t, true, true, sub, want - found, 0);
            for (int i = 0; i < k; ++i)
                if (join(&out[found], &noun, 1, &sub[i]))
                    ++found;
        }
    }
    if (found == 0 && prefix == 1)
        found = prefixSplits(m, a, w, out, want, true);
    return unlessJamo(w, found);
}

bool adoptSplit(Mrcln *l, const Split &s)
{
    for (int i = 0; i < s.n; ++i)
        if (!AdoptMrcln_Mrec(l, s.unit[i]))
            return false;
    return true;
}

// FindFreeWord_JscCpNoun of w, the memo's word from byte a.
int cpNoun(WordMemo *m, int a, const char *w, Mrcln *primary, Mrcln *alternative, int prefix)
{
    Split found[2];
    int k = cpSplits(m, a, w, primary->LinkNum > 0, alternative && alternative->LinkNum > 0, found,
                     alternative ? 2 : 1, prefix);
    if (k < 1 || !adoptSplit(primary, found[0]))
        return 0;
    if (k > 1)
        adoptSplit(alternative, found[1]);
    return 1;
}

// FindFreeJscWord of stem, the memo's word from byte a to byte b, that also
// gives the borrowed record of a single-word hit.
int findStem(WordMemo *m, int a, int b, const char *stem, Mrcln *primary, Mrcln *alternative,
             int prefix, Mrec **single)
{
    if (single)
        *single = nullptr;
    Mrec *rec = freeAt(m, a, b);
    if (!rec)
        return cpNoun(m, a, stem, primary, alternative, prefix);
    int stop = GetMaopt_WordLevel_Stop(&m->h->Opt) == 1;
    if (stop) {
        Mrec *whole = runWithPumsa(rec, PUMSA_WORD);
        if (whole)
            rec = whole;
    }
    if (!AdoptMrcln_Mrec(primary, rec))
        return 0;
    if (single)
        *single = rec;
    if (stop && GetMrcifPumsa(rec) == PUMSA_WORD)
        return 1;
    if (alternative)
        cpNoun(m, a, stem, alternative, nullptr, prefix);
    return 1;
}

// ---- tests of the cuts of a remainder ----

// Candidates that every cut is tested with; prim may hold a single word
// whose record CheckMares replaces by its homographs. That word's run is
// the same for every cut: found at the first, and the record left in place
// by one cut is not copied again by the next.
struct CutTest {
    MrpH *h;
    Mrsln *out;
    Mares *cand[2];
    Mrec *first[2];
    MrecRun run[2];      // of first, once found
    const Mrec *held[2]; // the record whose copy the content part holds
    unsigned int ciBits[2];
    bool found[2];
    bool cenAndFun;
    bool failed;
};

void initCutTest(CutTest *t, MrpH *h, Mrsln *out, Mares *prim, Mrec *primFirst, Mares *alt,
                 bool cenAndFun)
{
    t->h = h;
    t->out = out;
    t->cand[0] = prim;
    t->cand[1] = alt;
    t->first[0] = primFirst;
    t->first[1] = nullptr;
    for (int k = 0; k < 2; ++k) {
        t->ciBits[k] = t->cand[k] ? t->cand[k]->ci.LnErrFlag : 0;
        t->held[k] = t->first[k];
        t->found[k] = false;
    }
    t->cenAndFun = cenAndFun;
    t->failed = false;
}

// The check of cand k with its function part in place; the content part of
// a single word goes through its run (CenAndFun leaves it as it is).
int checkCut(CutTest *t, int k)
{
    Mares *c = t->cand[k];
    if (t->cenAndFun)
        return CheckMares_CenAndFun(t->h, t->out, c);
    if (!t->first[k] || c->ci.LinkNum != 1)
        return CheckMares(t->h, t->out, c);
    if (!t->found[k]) {
        if (!CatchFreeWord_MrecRun(t->h, t->first[k], &t->run[k]))
            return 0;
        t->found[k] = true;
    }
    return CheckMares_Run(t->h, t->out, c, &t->run[k], &t->held[k]);
}

// The function part becomes copies of the pieces, with no bits, in the
// elements it already has.
bool putPieces(Mrcln *fi, Mrec *const *pieces, int n)
{
    fi->LnErrFlag = 0;
    int i = 0;
    for (Marec *m = fi->Head; m && i < n; m = m->Next, ++i)
        if (!SetMarec_Mrec(m, pieces[i]))
            return false;
    while (fi->LinkNum > n) {
        Marec *last = fi->Tail;
        if (!DelMrcln_Marec(fi, &last))
            return false;
    }
    for (; i < n; ++i)
        if (!AdoptMrcln_Mrec(fi, pieces[i]))
            return false;
    return true;
}

int testCut(void *ctx, Mrec *const *pieces, int n)
{
    CutTest *t = static_cast<CutTest *>(ctx);
    for (int k = 0; k < 2; ++k) {
        Mares *c = t->cand[k];
        if (!c || c->ci.LinkNum < 1)
            continue;
        c->ci.LnErrFlag = t->ciBits[k];
        if (!putPieces(&c->fi, pieces, n) || !checkCut(t, k)) {
            t->failed = true;
            return 0;
        }
    }
    return 1;
}

// ---- bound split ----

struct BoundWalk {
    WordMemo *m;
    MaBoundFn fn;
    void *ctx;
    Mrec *piece[MA_BOUND_MAX];
};

// The ends i (q < i < len) of the bound words word[q..i), the memo's word no
// longer than MEMO_END.
uint64_t boundEnds(WordMemo *m, int q)
{
    if (m->endsKnown >> q & 1)
        return m->ends[q];
    int reads = m->reads;
    uint64_t e = 0;
    // Shortest first: no longer word follows one that no word begins with.
    for (int i = q + 1; i < m->len && i < m->past[MEMO_BND][q]; ++i)
        if (bndAt(m, q, i))
            e |= uint64_t(1) << i;
    if (m->reads == reads) {
        m->ends[q] = e;
        m->endsKnown |= uint64_t(1) << q;
    }
    return e;
}

// The fewest pieces (2 or more) of a cut of word[q..len) into bound words,
// MA_BOUND_MAX + 1 when none has as few as MA_BOUND_MAX.
int fewestCut(WordMemo *m, int q)
{
    if (m->fewest[q])
        return m->fewest[q];
    int reads = m->reads;
    int best = MA_BOUND_MAX + 1;
    for (uint64_t e = boundEnds(m, q); e && best > 2; e &= e - 1) {
        int i = __builtin_ctzll(e);
        int rest = bndAt(m, i, m->len) ? 1 : fewestCut(m, i);
        if (1 + rest < best)
            best = 1 + rest;
    }
    if (m->reads == reads)
        m->fewest[q] = static_cast<signed char>(best);
    return best;
}

// The cuts of the memo's word, no longer than MEMO_END, from byte q after
// depth pieces already fixed, skipping each piece after which no cut of the
// rest fits in the pieces left; false when stopped.
bool cutKnown(BoundWalk *w, int q, int depth)
{
    WordMemo *m = w->m;
    for (uint64_t e = boundEnds(m, q); e;) {
        int i = 63 - __builtin_clzll(e);
        e &= ~(uint64_t(1) << i);
        w->piece[depth] = bndAt(m, q, i);
        if (Mrec *r = bndAt(m, i, m->len)) {
            w->piece[depth + 1] = r;
            if (!w->fn(w->ctx, w->piece, depth + 2))
                return false;
        }
        if (fewestCut(m, i) <= MA_BOUND_MAX - depth - 1 && !cutKnown(w, i, depth + 1))
            return false;
    }
    return true;
}

// The cuts of rest after depth pieces already fixed, for a word too long for
// the memo's table; false when stopped.
bool cutRest(BoundWalk *w, const char *rest, int rlen, int depth)
{
    // The first pieces, longest first: the beginnings of rest that are
    // words, looked up shortest first until no longer word begins so.
    Mrec *first[MA_REMAIN_SIZE];
    int firstLen[MA_REMAIN_SIZE];
    int n = 0;
    char buf[MA_REMAIN_SIZE];
    MdicH *bnd = w->m->bnd;
    for (int i = 1; i < rlen; ++i) {
        copyHead(buf, sizeof buf, rest, i);
        int longer = 0;
        if (Mrec *p = FindMdicH_FkeyWordExtends(bnd, buf, &longer)) {
            first[n] = p;
            firstLen[n++] = i;
        }
        if (!longer)
            break;
    }
    while (n > 0) {
        Mrec *p = first[--n];
        int i = firstLen[n];
        w->piece[depth] = p;
        Mrec *r = FindMdicH_FkeyWord(bnd, rest + i);
        if (r) {
            w->piece[depth + 1] = r;
            if (!w->fn(w->ctx, w->piece, depth + 2))
                return false;
        }
        if (depth + 2 < MA_BOUND_MAX && !cutRest(w, rest + i, rlen - i, depth + 1))
            return false;
    }
    return true;
}

// SplitMrp_JscBound of the memo's word from byte q, shorter than
// MA_REMAIN_SIZE.
int splitBound(WordMemo *m, int q, MaBoundFn fn, void *ctx)
{
    BoundWalk w;
    w.m = m;
    w.fn = fn;
    w.ctx = ctx;
    if (Mrec *whole = bndAt(m, q, m->len)) {
        w.piece[0] = whole;
        if (!fn(ctx, w.piece, 1))
            return 0;
    }
    if (m->len > MEMO_END)
        return cutRest(&w, m->word + q, m->len - q, 0) ? 1 : 0;
    return fewestCut(m, q) > MA_BOUND_MAX || cutKnown(&w, q, 0) ? 1 : 0;
}

// ---- content parts given by the caller ----

int bodyConnect(MrpH *h, const char *tail, Mrsln **out, const Mrcln *content, int thinkMode,
                const char *word)
{
    int len = HGStrLen(tail);
    if (len < 1 || len > MA_BODY_TAIL_MAX || IsIncJscHngEach(tail))
        return 0;
    if (!IsJsc_AllHng(tail) || !IsJsc_ChoByte(static_cast<unsigned char>(tail[0])))
        return 0;
    Mares cand;
    InitMares(&cand);
    bool ok;
    if (content && content->LinkNum > 0) {
        ok = GrowMrcln_Marec(&cand.ci, content);
        cand.ThinkMode = thinkMode;
    } else {
        ok = NewImportMrcln_JscString(&cand.ci, " ", 0);
        cand.ThinkMode = 1;
    }
    Mrsln *list = ok ? (word ? MakeMrsln_JscWord(word) : CreateMrsln()) : nullptr;
    if (!list) {
        ResetMares(&cand);
        return 0;
    }
    CutTest t;
    initCutTest(&t, h, list, &cand, nullptr, nullptr, true);
    SplitMrp_JscBound(h->Mdcs.Bnd, tail, testCut, &t);
    ResetMares(&cand);
    if (t.failed) {
        FreeMrsln(&list);
        return 0;
    }
    *out = list;
    return list->LinkNum;
}

} // namespace

int SplitMrp_JscBound(MdicH *bnd, const char *rest, MaBoundFn fn, void *ctx)
{
    if (!bnd || !rest || !fn)
        return 0;
    int len = HGStrLen(rest);
    if (len < 1 || len >= MA_REMAIN_SIZE)
        return 0;
    EntryMemo e(nullptr, bnd, rest);
    return splitBound(&e.m, 0, fn, ctx);
}

int FindFreeWord_JscCpNoun(MrpH *h, const char *jsc, Mrcln *primary, Mrcln *alternative,
                           int prefix)
{
    if (!h || !jsc || !primary)
        return 0;
    EntryMemo e(h, h->Mdcs.Bnd, jsc);
    return cpNoun(&e.m, 0, jsc, primary, alternative, prefix);
}

int FindFreeWord_KscCpNoun(MrpH *h, const char *ksc, Mrcln *primary, Mrcln *alternative,
                           int prefix)
{
    if (!h || !ksc || !primary)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return FindFreeWord_JscCpNoun(h, jsc, primary, alternative, prefix);
    });
}

int FindFreeJscWord(MrpH *h, const char *jsc, Mrcln *primary, Mrcln *alternative, int prefix)
{
    if (!h || !jsc || !primary)
        return 0;
    EntryMemo e(h, h->Mdcs.Bnd, jsc);
    return findStem(&e.m, 0, e.m.len, jsc, primary, alternative, prefix, nullptr);
}

int FindFreeKscWord(MrpH *h, const char *ksc, Mrcln *primary, Mrcln *alternative, int prefix)
{
    if (!h || !ksc || !primary)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return FindFreeJscWord(h, jsc, primary, alternative, prefix);
    });
}

namespace {
// AnalMrp_JscHng_OneAndOne of the memo's word.
int oneAndOne(WordMemo *m, Mrsln *out, Mares *cand)
{
    MrpH *h = m->h;
    const char *jsc = m->word;
    if (!GetMaopt_OnePho_Inc(&h->Opt) || !IsJsc_AllHng(jsc) || GetJscSyllableNum(jsc) != 2 ||
        IsIncJscHngEach(jsc))
        return 0;
    int p1 = GetJscPos_SyllableNum(jsc, 1);
    char first[MA_REMAIN_SIZE];
    if (p1 < 2 || !copyHead(first, sizeof first, jsc, p1))
        return 0;
    ResetMares(cand);
    if (!findStem(m, 0, p1, first, &cand->ci, nullptr, 0, nullptr))
        return 0;
    Mrec *det = runWithPumsa(LocateMrcln_Mrec(&cand->ci, 0), PUMSA_DET);
    if (!det || !ChangeMrcln_Mrec(&cand->ci, det, 0))
        return 0;
    if (!findStem(m, p1, m->len, jsc + p1, &cand->ci, nullptr, 0, nullptr))
        return 0;
    Mrec *noun = runWithPumsa(LocateMrcln_Mrec(&cand->ci, 1), PUMSA_NOUN, PUMSA_DEPNOUN);
    if (!noun || !ChangeMrcln_Mrec(&cand->ci, noun, 1))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}
} // namespace

int AnalMrp_JscHng_OneAndOne(MrpH *h, Mrsln *out, Mares *cand, const char *jsc)
{
    if (!h || !out || !cand || !jsc)
        return 0;
    EntryMemo e(h, h->Mdcs.Bnd, jsc);
    return oneAndOne(&e.m, out, cand);
}

int AnalMrp_JscHng_MultiAdverb(MrpH *h, Mrsln *out, Mares *cand, const char *jsc)
{
    if (!h || !out || !cand || !jsc)
        return 0;
    int len = HGStrLen(jsc);
    if (!IsJsc_AllHng(jsc) || GetJscSyllableNum(jsc) != 4 || len % 2 != 0 ||
        !IsJsc_ChoByte(static_cast<unsigned char>(jsc[len / 2])))
        return 0;
    char first[MA_REMAIN_SIZE];
    if (!copyHead(first, sizeof first, jsc, len / 2))
        return 0;
    Mrec *adv1 = FindMrpDic_JscPumsa(h, first, PUMSA_ADVERB);
    Mrec *adv2 = adv1 ? FindMrpDic_JscPumsa(h, jsc + len / 2, PUMSA_ADVERB) : nullptr;
    if (!adv2)
        return 0;
    ResetMares(cand);
    if (!AdoptMrcln_Mrec(&cand->ci, adv1) || !AdoptMrcln_Mrec(&cand->ci, adv2))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}

namespace {
// Whether a stem ending at byte s can be followed by a cut of the rest, all
// hangul and short enough to be split: false only when the rest is no bound
// word and has no cut (its stem would go untested).
bool restMayCut(WordMemo *m, int s)
{
    return m->len > MEMO_END || bndAt(m, s, m->len) || fewestCut(m, s) <= MA_BOUND_MAX ||
           m->reads > 0;
}

// AnalMrp_JscHng after its tests of the word.
int analyseWord(MrpH *h, const char *jsc, Mrsln **out)
{
    int len = HGStrLen(jsc);
    Mrsln *list = MakeMrsln_JscWord(jsc);
    // A stem, then room for the memo's substrings.
    char *stem = static_cast<char *>(HGMemAlloc(2 * (static_cast<unsigned int>(len) + 1)));
    if (!list || !stem) {
        FreeMrsln(&list);
        HGMemFree(stem);
        return 0;
    }
    WordMemo memo;
    initMemo(&memo, h, h->Mdcs.Bnd, jsc, len, stem + len + 1, len + 1);
    int hangul = len; // the word is all hangul from this byte on
    while (hangul > 0 && GetJsc_State(static_cast<unsigned char>(jsc[hangul - 1])) == 2)
        --hangul;
    Mares prim, alt;
    InitMares(&prim);
    InitMares(&alt);
    int prefix = GetMaopt_Prefix_Inc(&h->Opt);
    bool stop = GetMaopt_WordLevel_Stop(&h->Opt) == 1;
    bool failed = false;
    for (int s = len; s >= 1 && !failed; --s) {
        // A rest that is not all hangul ends the search, as it would after
        // any stem found.
        if (s < len && (len - s >= MA_REMAIN_SIZE || s < hangul))
            break;
        // Every shorter stem is asked for: shortest first, the look-ups
        // stop where no word begins with one.
        if (s == len - 1)
            learnPast(&memo, MEMO_FREE, 0, 1, s);
        // Tested first where the stem has work to do: a word, or heads.
        if (s < len && (freeAt(&memo, 0, s) || memo.past[MEMO_FREE][0] > 4) &&
            !restMayCut(&memo, s))
            continue;
        ResetMares(&prim);
        ResetMares(&alt);
        copyHead(stem, len + 1, jsc, s);
        Mrec *single = nullptr;
        if (!findStem(&memo, 0, s, stem, &prim.ci, &alt.ci, prefix, &single))
            continue;
        if (s == len) {
            Mares *alone = nullptr;
            if (stop && GetMrcifPumsa(headRec(&prim)) == PUMSA_WORD)
                alone = &prim;
            else if (stop && alt.ci.LinkNum > 0 && GetMrcifPumsa(headRec(&alt)) == PUMSA_WORD)
                alone = &alt;
            if (alone) {
                failed = !CheckMares(h, list, alone);
                break;
            }
            failed = !CheckMares(h, list, &prim) ||
                     (alt.ci.LinkNum > 0 && !CheckMares(h, list, &alt));
            continue;
        }
        CutTest t;
        initCutTest(&t, h, list, &prim, single, &alt, false);
        splitBound(&memo, s, testCut, &t);
        failed = t.failed;
    }
    if (!failed && list->LinkNum == 0) {
        if (len >= 4)
            oneAndOne(&memo, list, &prim);
        if (list->LinkNum == 0 && GetJscSyllableNum(jsc) % 2 == 1)
            AnalMrp_JscHng_MultiAdverb(h, list, &prim, jsc);
    }
    ResetMares(&prim);
    ResetMares(&alt);
    HGMemFree(stem);
    if (failed) {
        FreeMrsln(&list);
        return 0;
    }
    *out = list;
    return list->LinkNum;
}
} // namespace

int AnalMrp_JscHng(MrpH *h, const char *jsc, Mrsln **out)
{
    if (!out)
        return 0;
    if (jsc && IsIncJscHngEach(jsc)) {
        FreeMrsln(out);
        return 0;
    }
    return AnalMrp_JscHng_KscTested(h, jsc, out);
}

int AnalMrp_JscHng_KscTested(MrpH *h, const char *jsc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !jsc || !*jsc)
        return 0;
    return analyseWord(h, jsc, out);
}

int AnalMrp_KscHng(MrpH *h, const char *ksc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !ksc || !*ksc || IsIncKscHngEach(ksc))
        return 0;
    // The jamo code of a word without an isolated jamo holds none either:
    // its test is not made again.
    Mrsln *list = nullptr;
    int n = WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return *jsc ? analyseWord(h, jsc, &list) : 0;
    });
    if (n > 0)
        *out = list;
    else
        FreeMrsln(&list);
    return n;
}

int AnalMrp_JscBodyConnect(MrpH *h, const char *tail, Mrsln **out, const Mrcln *content)
{
    if (!h || !tail || !out)
        return 0;
    FreeMrsln(out);
    return bodyConnect(h, tail, out, content, 0, nullptr);
}

int AnalMrp_KscBodyConnect(MrpH *h, const char *tail, Mrsln **out, const Mrcln *content)
{
    if (!h || !tail || !out)
        return 0;
    FreeMrsln(out);
    return WithKsc2Jsc(tail, 0, [&](const char *jsc) {
        return bodyConnect(h, jsc, out, content, 0, nullptr);
    });
}

int AnalMrp_JscWordConnect(MrpH *h, const char *jsc, int n, Mrsln **out)
{
    if (!h || !jsc || !out)
        return 0;
    FreeMrsln(out);
    int len = HGStrLen(jsc);
    if (n < 1 || n > len)
        return 0;
    char *head = HGStrNDup(jsc, n);
    if (!head)
        return 0;
    Mares cand;
    InitMares(&cand);
    bool ok = true;
    Mrec *noun = FindMrpDic_JscPumsa(h, head, PUMSA_NOUN);
    if (noun)
        ok = AdoptMrcln_Mrec(&cand.ci, noun);
    else if (!FindFreeWord_JscCpNoun(h, head, &cand.ci, nullptr, GetMaopt_Prefix_Inc(&h->Opt))) {
        ok = NewImportMrcln_JscString(&cand.ci, head, 0);
        cand.ThinkMode = 1;
    }
    HGMemFree(head);
    int count = 0;
    if (ok && n == len) {
        Mrsln *list = MakeMrsln_JscWord(jsc);
        if (list && CheckMares(h, list, &cand)) {
            *out = list;
            count = list->LinkNum;
        } else {
            FreeMrsln(&list);
        }
    } else if (ok) {
        Mrsln *list = nullptr;
        count = bodyConnect(h, jsc + n, &list, &cand.ci, cand.ThinkMode, jsc);
        if (count > 0)
            *out = list;
        else
            FreeMrsln(&list);
    }
    ResetMares(&cand);
    return count;
}

int AnalMrp_KscWordConnect(MrpH *h, const char *ksc, int n, Mrsln **out)
{
    if (!h || !ksc || !out)
        return 0;
    FreeMrsln(out);
    int len = HGStrLen(ksc);
    if (n < 1 || n > len)
        return 0;
    // n counts KS C 5601 bytes: the content part's length in the jamo code.
    char *head = HGStrNDup(ksc, n);
    int headLen = WithKsc2Jsc(head, -1, HGStrLen);
    HGMemFree(head);
    if (headLen < 0)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return AnalMrp_JscWordConnect(h, jsc, headLen, out);
    });
}
