// Word analysis: a word cut into a content part and bound morphemes, and the compound-noun split.
#include "analysis/ma_anal.h"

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
    if (!rec)
        return nullptr;
    while (rec->Prev && CompMrec_Word(rec->Prev, rec) == 0)
        rec = rec->Prev;
    for (Mrec *r = rec; r; r = r->Next) {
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

int cpSplits(MrpH *h, const char *w, bool laterFirst, bool laterSecond, Split *out, int want,
             int prefix);

// Splits of the prefix step: [prefix] before the rest's reading.
int prefixSplits(MrpH *h, const char *w, Split *out, int want)
{
    int p1 = GetJscPos_SyllableNum(w, 1);
    char pre[CP_MAX_LEN + 1];
    if (p1 < 1 || !copyHead(pre, sizeof pre, w, p1) || !IsJsc_AllHng(pre))
        return 0;
    Mrec *px = FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, pre, PUMSA_PREFIX);
    const char *rest = w + p1;
    if (!px || GetJscSyllableNum(rest) < 1)
        return 0;
    Mrec *word = FindFreeWord_JscSingle(h, rest);
    if (GetMaopt_Prefix_SoloIDN(&h->Opt) == 1) {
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
        if (want > 1 && cpSplits(h, rest, true, true, sub, 1, 0) == 1 &&
            join(&out[1], &px, 1, &sub[0]))
            return 2;
        return 1;
    }
    Split sub[2];
    int k = cpSplits(h, rest, true, true, sub, want, 0);
    int found = 0;
    for (int i = 0; i < k; ++i)
        if (join(&out[found], &px, 1, &sub[i]))
            ++found;
    return found;
}

// Up to want (1 or 2) splits of w, in the order found.
int cpSplits(MrpH *h, const char *w, bool laterFirst, bool laterSecond, Split *out, int want,
             int prefix)
{
    const Maopt *o = &h->Opt;
    if (!GetMaopt_CpNoun_Inc(o))
        return 0;
    int len = HGStrLen(w);
    if (len < CP_MIN_LEN || len > CP_MAX_LEN)
        return 0;
    // The units of every head and tail, counted once.
    int heads[CP_MAX_LEN + 1], tails[CP_MAX_LEN + 1];
    if (GetJscSyllableNums(w, heads, tails, CP_MAX_LEN + 1) != len || heads[len] < 3)
        return 0;
    bool sfnUse = GetMaopt_SfnSpcType_Exc(o) != 1;
    char head[CP_MAX_LEN + 1];
    int found = 0;
    for (int hl = len - 2; hl >= 4 && found < want; --hl) {
        copyHead(head, sizeof head, w, hl);
        if (heads[hl] < 2 && !HGIsPerfectNonHngJaso(head))
            break;
        bool later = found == 0 ? laterFirst : laterSecond;
        Mrec *noun = ControlIDNoun(FindFreeWord_JscSingle(h, head));
        if (!noun || IsMrcifCpNounLimit(noun, 2) || (later && IsMrcifCpNounLimit(noun, 1)))
            continue;
        const char *t = w + hl;
        int ts = tails[hl] != -1 ? tails[hl] : GetJscSyllableNum(t);
        if (ts == 0)
            break;
        if (ts == 1) {
            Mrec *sfn = sfnUse ? FindMrpDic_JscPumsa(h, t, PUMSA_SUFFIXNOUN) : nullptr;
            Mrec *pair[2] = {noun, sfn};
            if (sfn && join(&out[found], pair, 2, nullptr))
                ++found;
            continue;
        }
        if (Mrec *tw = FindFreeWord_JscSingle(h, t)) {
            Mrec *tn = laterNoun(tw);
            Mrec *pair[2] = {noun, tn};
            if (tn && join(&out[found], pair, 2, nullptr))
                ++found;
            continue;
        }
        int got = 0;
        if (ts >= 3 && sfnUse) {
            int p1 = GetJscPos_SyllableNum(t, 1);
            char syl[CP_MAX_LEN + 1];
            Mrec *sfn = p1 > 0 && copyHead(syl, sizeof syl, t, p1)
                            ? FindMrpDic_JscPumsa(h, syl, PUMSA_SUFFIXNOUN)
                            : nullptr;
            if (sfn && !IsMrcifSfxNounSpaceType(sfn)) {
                const char *u = t + p1;
                Mrec *pair[2] = {noun, sfn};
                if (Mrec *uw = FindFreeWord_JscSingle(h, u)) {
                    Mrec *un = laterNoun(uw);
                    Mrec *three[3] = {noun, sfn, un};
                    if (un && join(&out[found], three, 3, nullptr))
                        ++found;
                    continue;
                }
                Split sub[2];
                int k = cpSplits(h, u, true, true, sub, want - found, 0);
                for (int i = 0; i < k; ++i)
                    if (join(&out[found], pair, 2, &sub[i]))
                        ++found, ++got;
            }
        }
        if (got == 0) {
            Split sub[2];
            int k = cpSplits(h, t, true, true, sub, want - found, 0);
            for (int i = 0; i < k; ++i)
                if (join(&out[found], &noun, 1, &sub[i]))
                    ++found;
        }
    }
    if (found == 0 && prefix == 1)
        found = prefixSplits(h, w, out, want);
    // A word with an isolated jamo has no split: tested only once one is
    // found, since the test converts the word.
    return found > 0 && IsIncJscHngEach(w) ? 0 : found;
}

bool adoptSplit(Mrcln *l, const Split &s)
{
    for (int i = 0; i < s.n; ++i)
        if (!AdoptMrcln_Mrec(l, s.unit[i]))
            return false;
    return true;
}

// Whether SplitMrp_JscBound finds a cut of rest.
bool hasBoundCut(MdicH *bnd, const char *rest)
{
    bool any = false;
    SplitMrp_JscBound(bnd, rest, [](void *ctx, Mrec *const *, int) {
        *static_cast<bool *>(ctx) = true;
        return 0;
    }, &any);
    return any;
}

// FindFreeJscWord that also gives the borrowed record of a single-word hit.
int findStem(MrpH *h, const char *stem, Mrcln *primary, Mrcln *alternative, int prefix,
             Mrec **single)
{
    if (single)
        *single = nullptr;
    Mrec *rec = FindFreeWord_JscSingle(h, stem);
    if (!rec)
        return FindFreeWord_JscCpNoun(h, stem, primary, alternative, prefix);
    int stop = GetMaopt_WordLevel_Stop(&h->Opt) == 1;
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
        FindFreeWord_JscCpNoun(h, stem, alternative, nullptr, prefix);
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
    MdicH *bnd;
    MaBoundFn fn;
    void *ctx;
    Mrec *piece[MA_BOUND_MAX];
};

// The cuts of rest after depth pieces already fixed; false when stopped.
bool cutRest(BoundWalk *w, const char *rest, int rlen, int depth)
{
    // The first pieces, longest first: the beginnings of rest that are
    // words, looked up shortest first until no longer word begins so.
    Mrec *first[MA_REMAIN_SIZE];
    int firstLen[MA_REMAIN_SIZE];
    int n = 0;
    char buf[MA_REMAIN_SIZE];
    for (int i = 1; i < rlen; ++i) {
        copyHead(buf, sizeof buf, rest, i);
        int longer = 0;
        if (Mrec *p = FindMdicH_FkeyWordExtends(w->bnd, buf, &longer)) {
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
        Mrec *r = FindMdicH_FkeyWord(w->bnd, rest + i);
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
    BoundWalk w;
    w.bnd = bnd;
    w.fn = fn;
    w.ctx = ctx;
    Mrec *whole = FindMdicH_FkeyWord(bnd, rest);
    if (whole) {
        w.piece[0] = whole;
        if (!fn(ctx, w.piece, 1))
            return 0;
    }
    return cutRest(&w, rest, len, 0) ? 1 : 0;
}

int FindFreeWord_JscCpNoun(MrpH *h, const char *jsc, Mrcln *primary, Mrcln *alternative,
                           int prefix)
{
    if (!h || !jsc || !primary)
        return 0;
    Split found[2];
    int k = cpSplits(h, jsc, primary->LinkNum > 0, alternative && alternative->LinkNum > 0, found,
                     alternative ? 2 : 1, prefix);
    if (k < 1 || !adoptSplit(primary, found[0]))
        return 0;
    if (k > 1)
        adoptSplit(alternative, found[1]);
    return 1;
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
    return findStem(h, jsc, primary, alternative, prefix, nullptr);
}

int FindFreeKscWord(MrpH *h, const char *ksc, Mrcln *primary, Mrcln *alternative, int prefix)
{
    if (!h || !ksc || !primary)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return FindFreeJscWord(h, jsc, primary, alternative, prefix);
    });
}

int AnalMrp_JscHng_OneAndOne(MrpH *h, Mrsln *out, Mares *cand, const char *jsc)
{
    if (!h || !out || !cand || !jsc)
        return 0;
    if (!GetMaopt_OnePho_Inc(&h->Opt) || !IsJsc_AllHng(jsc) || GetJscSyllableNum(jsc) != 2 ||
        IsIncJscHngEach(jsc))
        return 0;
    int p1 = GetJscPos_SyllableNum(jsc, 1);
    char first[MA_REMAIN_SIZE];
    if (p1 < 2 || !copyHead(first, sizeof first, jsc, p1))
        return 0;
    ResetMares(cand);
    if (!FindFreeJscWord(h, first, &cand->ci, nullptr, 0))
        return 0;
    Mrec *det = runWithPumsa(LocateMrcln_Mrec(&cand->ci, 0), PUMSA_DET);
    if (!det || !ChangeMrcln_Mrec(&cand->ci, det, 0))
        return 0;
    if (!FindFreeJscWord(h, jsc + p1, &cand->ci, nullptr, 0))
        return 0;
    Mrec *noun = runWithPumsa(LocateMrcln_Mrec(&cand->ci, 1), PUMSA_NOUN, PUMSA_DEPNOUN);
    if (!noun || !ChangeMrcln_Mrec(&cand->ci, noun, 1))
        return 0;
    return AdoptMrsln_Mares(out, cand);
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
// AnalMrp_JscHng after its tests of the word.
int analyseWord(MrpH *h, const char *jsc, Mrsln **out)
{
    int len = HGStrLen(jsc);
    Mrsln *list = MakeMrsln_JscWord(jsc);
    char *stem = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(len) + 1));
    if (!list || !stem) {
        FreeMrsln(&list);
        HGMemFree(stem);
        return 0;
    }
    Mares prim, alt;
    InitMares(&prim);
    InitMares(&alt);
    int prefix = GetMaopt_Prefix_Inc(&h->Opt);
    bool stop = GetMaopt_WordLevel_Stop(&h->Opt) == 1;
    bool failed = false;
    for (int s = len; s >= 1 && !failed; --s) {
        ResetMares(&prim);
        ResetMares(&alt);
        // A rest that is not all hangul ends the search, as it would after
        // any stem found.
        if (s < len && (len - s >= MA_REMAIN_SIZE || !IsJsc_AllHng(jsc + s)))
            break;
        copyHead(stem, len + 1, jsc, s);
        Mrec *single = nullptr;
        // A long stem costs a compound split, which no reading can use when
        // the rest after it has no cut.
        if (s < len && s >= CP_MIN_LEN && !hasBoundCut(h->Mdcs.Bnd, jsc + s))
            continue;
        if (!findStem(h, stem, &prim.ci, &alt.ci, prefix, &single))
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
        const char *rest = jsc + s;
        CutTest t;
        initCutTest(&t, h, list, &prim, single, &alt, false);
        SplitMrp_JscBound(h->Mdcs.Bnd, rest, testCut, &t);
        failed = t.failed;
    }
    if (!failed && list->LinkNum == 0) {
        if (len >= 4)
            AnalMrp_JscHng_OneAndOne(h, list, &prim, jsc);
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
    FreeMrsln(out);
    if (!h || !jsc || !*jsc || IsIncJscHngEach(jsc))
        return 0;
    return analyseWord(h, jsc, out);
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
