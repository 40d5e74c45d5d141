// Guessing: a word read as a made-up noun, each cut of its tail tested on the bound dictionary.
#include "analysis/ma_think.h"

#include "analysis/_check.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_ksc.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {

// One stem's made-up noun and the candidate every cut of its tail is
// tested with.
struct Guess {
    MrpH *h;
    Mrsln *out;
    Mares *cand;
    const Mrcln *noun;
    bool failed;
};

// Handles one split of a tail found by SplitMrp_JscBound. Its own failure goes out through failed,
// since ThinkMrp_JscHng does not read the splitter's answer.
int testGuess(void *ctx, Mrec *const *pieces, int n)
{
    Guess *g = static_cast<Guess *>(ctx);
    Mares *c = g->cand;
    // The candidate is reused from cut to cut, and the reset clears ThinkMode along with both
    // parts, so the mode is set again.
    ResetMares(c);
    c->ThinkMode = 1;
    bool ok = GrowMrcln_Marec(&c->ci, g->noun);
    for (int i = 0; ok && i < n; ++i)
        ok = AdoptMrcln_Mrec(&c->fi, pieces[i]);
    if (!ok || !CheckMares(g->h, g->out, c)) {
        g->failed = true;
        return 0;
    }
    return 1;
}

} // namespace

int ThinkMrp_JscHng(MrpH *h, const char *jsc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !jsc)
        return 0;
    int len = HGStrLen(jsc);
    if (len < MA_THINK_MIN || len > MA_THINK_MAX || IsIncJscHngEach(jsc) ||
        !GetMaopt_Guess_Inc(&h->Opt))
        return 0;
    Mrsln *list = MakeMrsln_JscWord(jsc);
    Mares cand;
    InitMares(&cand);
    Mrcln noun;
    InitMrcln(&noun);
    char stem[MA_THINK_MAX + 1];
    bool failed = !list || !NewImportMrcln_JscString(&cand.ci, jsc, 1);
    if (!failed) {
        cand.ThinkMode = 1;
        failed = !CheckMares(h, list, &cand);
    }
    // Cuts run from the shortest tail, two bytes, to the longest, which leaves one byte of stem:
    // for len 6, t is 4, 3, 2, 1. A word of two bytes gets no cut.
    for (int t = len - 2; t >= 1 && !failed; --t) {
        const char *tail = jsc + t;
        // Longer tails contain this one, so once it holds a code that is not hangul no further cut
        // can pass.
        if (!IsJsc_AllHng(tail))
            break;
        if (!IsJsc_ChoByte(static_cast<unsigned char>(tail[0])))
            continue;
        HGMemCpy(stem, jsc, static_cast<size_t>(t));
        stem[t] = 0;
        if (!NewImportMrcln_JscString(&noun, stem, 1)) {
            failed = true;
            break;
        }
        Guess g = {h, list, &cand, &noun, false};
        SplitMrp_JscBound(h->Mdcs.Bnd, tail, testGuess, &g);
        failed = g.failed;
    }
    ResetMares(&cand);
    ResetMrcln(&noun);
    if (failed) {
        FreeMrsln(&list);
        return 0;
    }
    *out = list;
    // 0 can also come with an empty list handed over; a failure hands none over.
    return list->LinkNum;
}

int ThinkMrp_KscHng(MrpH *h, const char *ksc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !ksc)
        return 0;
    int len = HGStrLen(ksc);
    // The length is tested here in KS C 5601 bytes and again in jamo codes by ThinkMrp_JscHng,
    // which may still refuse the word.
    if (len < MA_THINK_MIN || len > MA_THINK_MAX || IsIncKscHngEach(ksc) ||
        !GetMaopt_Guess_Inc(&h->Opt))
        return 0;
    Mrsln *list = nullptr;
    int n = WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return *jsc ? ThinkMrp_JscHng(h, jsc, &list) : 0;
    });
    if (n > 0)
        *out = list;
    else
        FreeMrsln(&list);
    return n;
}
