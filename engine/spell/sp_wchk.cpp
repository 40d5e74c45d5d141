// The checks of a known word: attach forms, confusable links and the
// division of compound nouns and auxiliary predicates.
#include "spell/sp_wchk.h"

#include <climits>

#include "analysis/_x_fun.h"
#include "analysis/mr_mrsln.h"
#include "codes/_jscode.h"
#include "codes/_jscstru.h"
#include "dict/__atta_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_nstd.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"

namespace {
// Longest texts offered: the attach-form and confusable texts, the function
// text of the auxiliary check.
constexpr int kTextMax = 255;
constexpr int kAuxTextMax = 257;
constexpr int kNoMax = INT_MAX;

// Rule type and codes of the confusable-link suggestions.
constexpr int kLinkRuleType = 4;
constexpr int kRuleMissLink = 510003;
constexpr int kRuleLinkForm = 510008;
// The ending type the missing link admits, the harmony of the 여 forms and
// the nominal-suffix state of 율/률.
constexpr int kTreMissLink = 32;
constexpr int kHarmonyYeo = 96;
constexpr int kBsfYulRyul = 112;

const Mrec *rec(const Marec *m) { return m ? m->Mrec : nullptr; }
const char *word(const Marec *m) { return m && m->Mrec && m->Mrec->Word ? m->Mrec->Word : ""; }
int pumsa(const Marec *m) { return GetMrcifPumsa(rec(m)); }

// A jamo-code text put together piece by piece: measured first (no buffer),
// then written into a buffer of the measured length.
class Text {
public:
    explicit Text(char *buf = nullptr) : buf_(buf) {}
    void put(const char *s, int n)
    {
        if (buf_)
            HGMemCpy(buf_ + len_, s, n);
        len_ += n;
    }
    void put(const char *s) { put(s, HGStrLen(s)); }
    void put(unsigned char b)
    {
        const char c = static_cast<char>(b);
        put(&c, 1);
    }
    void blank() { put(static_cast<unsigned char>(' ')); }
    int len() const { return len_; }

private:
    char *buf_;
    int len_ = 0;
};

// Hands the text that fill writes to add, when fill answers that it holds a
// correction; 1 without a call when it holds none, 0 for a text longer than
// max bytes or without memory.
template <typename Fill, typename Add>
int offer(Fill fill, int max, Add add)
{
    Text measure;
    if (!fill(measure))
        return 1;
    if (measure.len() > max)
        return 0;
    char *buf = static_cast<char *>(HGMemAlloc(measure.len() + 1)); // zero-filled: ends the text
    if (!buf)
        return 0;
    Text text(buf);
    fill(text);
    const int ok = add(buf);
    HGMemFree(buf);
    return ok;
}

// The same, added as a suggestion without rules.
template <typename Fill>
int offerWord(SpcH *h, Fill fill, int max, int cmtId)
{
    return offer(fill, max, [&](const char *s) { return AddSrcln_Word(&h->Result, s, cmtId); });
}

void putWords(Text &t, const Mrcln &l)
{
    for (const Marec *m = l.Head; m; m = m->Next)
        t.put(word(m));
}

// The word with a blank after its first k bytes.
void putCut(Text &t, const char *w, int k)
{
    t.put(w, k);
    t.blank();
    t.put(w + k);
}

int attavCut(const Marec *m) { return GetJscGroupCut(word(m), GetMrcifAttav(rec(m))); }

// The first reading as the dictionaries write it; the number of blanks.
int attachText(Text &t, const Mares *r)
{
    int cut = 0; // content morphemes that get a blank
    for (const Marec *m = r->ci.Head; m; m = m->Next)
        if (IsMrcifSfxNounSpaceType(rec(m)) || attavCut(m))
            ++cut;
    int blanks = 0;
    for (const Marec *m = r->ci.Head; m; m = m->Next) {
        const int k = attavCut(m);
        if (IsMrcifSfxNounSpaceType(rec(m))) {
            t.blank();
            t.put(word(m));
            ++blanks;
        } else if (k) {
            if (cut >= 2 && m != r->ci.Head) {
                t.blank();
                ++blanks;
            }
            putCut(t, word(m), k);
            ++blanks;
        } else {
            t.put(word(m));
        }
    }
    for (const Marec *m = r->fi.Head; m; m = m->Next) {
        const int k = attavCut(m);
        if (IsMrcifParSpaceType(rec(m))) {
            t.blank();
            ++blanks;
        }
        if (k) {
            putCut(t, word(m), k);
            ++blanks;
        } else {
            t.put(word(m));
        }
    }
    return blanks;
}

// One function word as a confusable-link correction writes it; 1 when it
// changed the word.
typedef int (*LinkEdit)(Text &t, const Mrec *m, const char *w);

// The missing link: 느 before an ending of type 32.
int putMissLink(Text &t, const Mrec *m, const char *w)
{
    const int put = IsMrcifTREType(m, kTreMissLink);
    if (put)
        t.put(JSCW_NEU);
    t.put(w);
    return put;
}

// A pre-final ending of the 여 form after 이다: its medial ㅓ.
int putPreHarmony(Text &t, const Mrec *m, const char *w)
{
    if (GetMrcifVWHarmony(m) != kHarmonyYeo || !w[0] || !w[1] ||
        static_cast<unsigned char>(w[1]) == JSC_JUNG_EO) {
        t.put(w);
        return 0;
    }
    t.put(w, 1);
    t.put(JSC_JUNG_EO);
    t.put(w + 2);
    return 1;
}

// 율 for 률 and 률 for 율.
int putYulRyul(Text &t, const Mrec *m, const char *w)
{
    const unsigned char b = static_cast<unsigned char>(w[0]);
    if (GetMrcifBSFIXState(m) != kBsfYulRyul || (b != JSC_CHO_NG && b != JSC_CHO_R)) {
        t.put(w);
        return 0;
    }
    t.put(b == JSC_CHO_NG ? JSC_CHO_R : JSC_CHO_NG);
    t.put(w + 1);
    return 1;
}

// The corrections in the order they are tried, by the link-error bit that
// asks for each.
struct LinkStep {
    int bit;
    LinkEdit edit;
    int cmtId;
    int ruleCode;
};
const LinkStep kLinkSteps[] = {
    {MA_LNERR_MISSLINK, putMissLink, SPCUIM_CONFUSABLE, kRuleMissLink},
    {MA_LNERR_PREHARMONY, putPreHarmony, SPCUIM_CONFUSABLE, kRuleLinkForm},
    {MA_LNERR_YULRYUL, putYulRyul, SPCUIM_RATE_SUFFIX, kRuleLinkForm},
};

// The reading's words, the function words as edit writes them; the number
// of words edit changed.
int linkText(Text &t, const Mares *r, LinkEdit edit)
{
    putWords(t, r->ci);
    int changed = 0;
    for (const Marec *m = r->fi.Head; m; m = m->Next)
        changed += edit(t, rec(m), word(m));
    return changed;
}

int hasLinkBit(const Mares *r, int bit)
{
    return IsMrcln_LnErrFlag(&r->ci, bit) || IsMrcln_LnErrFlag(&r->fi, bit);
}

// Two content morphemes or more, the last a noun or a suffix noun.
bool isCompound(const Mares *r)
{
    return r->ci.LinkNum >= 2 && IsMrcifNounStylePumsa(rec(r->ci.Tail));
}

// What CpNounDiv 0 divides: a compound before a predicative suffix other
// than 이다, or before 적.
bool beforeSuffix(const Mares *r)
{
    const Marec *f = r->fi.Head;
    if (r->ci.LinkNum < 2 || !f)
        return false;
    if (pumsa(f) == PUMSA_PSUFFIX)
        return !IsMrcifVSFIXType(rec(f), VSF_I);
    return pumsa(f) == PUMSA_NSUFFIX && IsJscBeginWith(word(f), JSCW_JEOK);
}

// The compound's units apart, then insert and the function words; the
// number of blanks.
int dividedText(Text &t, const Mares *r, const char *insert)
{
    int blanks = 0;
    for (const Marec *m = r->ci.Head; m; m = m->Next) {
        if (m != r->ci.Head && pumsa(m) != PUMSA_SUFFIXNOUN && pumsa(m->Prev) != PUMSA_PREFIX) {
            t.blank();
            ++blanks;
        }
        t.put(word(m));
    }
    if (insert)
        t.put(insert);
    putWords(t, r->fi);
    return blanks;
}

bool isAuxMedial(int b)
{
    return b == JSC_JUNG_A || b == JSC_JUNG_AE || b == JSC_JUNG_YAE || b == JSC_JUNG_EO ||
           b == JSC_JUNG_E || b == JSC_JUNG_YEO || b == JSC_JUNG_YE;
}

// ㅈ at byte i, at the word's end or before ㅣ.
bool jiAt(const char *w, int i)
{
    const int next = GetJscByteAt(w, i + 1);
    return GetJscByteAt(w, i) == JSC_CHO_J && (next == 0 || next == JSC_JUNG_I);
}

// The auxiliary 지, alone, after 어 and its kin or after their bare medial.
bool isAuxJi(const char *w)
{
    if (jiAt(w, 0))
        return true;
    if (GetJscByteAt(w, 0) == JSC_CHO_NG && isAuxMedial(GetJscByteAt(w, 1)))
        return jiAt(w, 2);
    return isAuxMedial(GetJscByteAt(w, 0)) && jiAt(w, 1);
}

// The function part with its auxiliary predicates apart.
void auxText(Text &t, const Mares *r)
{
    for (const Marec *m = r->fi.Head; m; m = m->Next) {
        if (pumsa(m) != PUMSA_AUX) {
            t.put(word(m));
        } else if (const int k = GetJscGroupCut(word(m), GetMrcifAuxTreLen(rec(m)))) {
            putCut(t, word(m), k);
        } else {
            t.blank();
            t.put(word(m));
        }
    }
}

int cpNounDiv(SpcH *h, Mrsln *list) { return CheckSpc_OptCpNounDiv(h, list, nullptr); }

// The checks of a known word, in the order they are tried.
typedef int (*WordCheck)(SpcH *h, Mrsln *list);
const WordCheck kWordChecks[] = {
    CheckSpc_AttachForm, CheckSpc_ChaosLink, cpNounDiv,
    CheckSpc_OptAuxDiv,  CheckSpc_SoftWord,  CheckSpc_NonStd,
};
} // namespace

int CheckSpc_Mrsln(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    for (WordCheck check : kWordChecks) {
        if (!check(h, list))
            return 0;
        if (GetSrcln_LinkNum(&h->Result) > 0)
            break;
    }
    return 1;
}

int CheckSpc_AttachForm(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    const Mares *r = list->Head;
    if (!r)
        return 1;
    auto apart = [&](Text &t) { return attachText(t, r); };
    return offerWord(h, apart, kTextMax, SPCUIM_SPACE);
}

int CheckSpc_ChaosLink(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    const Mares *r = list->Head;
    if (!r)
        return 1;
    for (const LinkStep &step : kLinkSteps) {
        if (!hasLinkBit(r, step.bit))
            continue;
        Text content;
        putWords(content, r->ci);
        if (!content.len())
            return 0;
        int changed = 0;
        const int ok = offer([&](Text &t) { return changed = linkText(t, r, step.edit); }, kTextMax,
                             [&](const char *s) {
                                 return AdoptSrcln_JscItem(&h->Result, s, step.cmtId, kLinkRuleType,
                                                           step.ruleCode);
                             });
        if (!ok || changed)
            return ok;
    }
    return 1;
}

int CheckSpc_OptCpNounDiv(SpcH *h, Mrsln *list, const char *insert)
{
    if (!h || !list)
        return 0;
    const Mares *first = list->Head;
    if (!first || (GetScopt_CpNounDiv(h) == 0 && !beforeSuffix(first)))
        return 1;
    for (const Mares *r = first; r; r = r->Next)
        if (!isCompound(r))
            return 1;
    auto divided = [&](Text &t) { return dividedText(t, first, insert); };
    return offerWord(h, divided, kNoMax, SPCUIM_SPACE);
}

int CheckSpc_OptAuxDiv(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    if (GetScopt_AuxVerbDiv(h) == 0 || list->LinkNum > 1)
        return 1;
    const Mares *r = list->Head;
    while (r && pumsa(r->fi.Head) != PUMSA_AUX)
        r = r->Next;
    if (!r || isAuxJi(word(r->fi.Head)))
        return 1;
    Text fun;
    auxText(fun, r);
    if (fun.len() > kAuxTextMax)
        return 0;
    auto divided = [&](Text &t) {
        putWords(t, r->ci);
        auxText(t, r);
        return 1;
    };
    return offerWord(h, divided, kNoMax, SPCUIM_AUX_DIVIDED);
}
