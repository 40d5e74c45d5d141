// Counterparts of particles and endings: the form the word before needs, and re-analysis with it.
#include "analysis/ma_par.h"

#include "analysis/_check.h"
#include "analysis/_x_fun.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_find.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_cd_ksc.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "codes/_ks2js.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_mr_fkey.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {

// Rewritten words of particles and endings.
constexpr int REWRITE_SIZE = 128;

// Bytes of a word; reads past the end give 0.
struct W {
    // Borrowed bytes: a W must not outlive the word or buffer it was made from.
    const unsigned char *b;
    int n;
    // Lets the rewriting rules test the second to fifth byte of a word without checking its length
    // first. Only the upper end is guarded, so i must not be negative.
    unsigned char at(int i) const { return i < n ? b[i] : 0; }
    // Not bounded like at(): i may be at most n, where the terminator stands.
    const char *from(int i) const { return reinterpret_cast<const char *>(b) + i; }
};

// Passed with skip 0, it makes the result consist of the front alone, replacing the whole word.
const W kNoWord = {reinterpret_cast<const unsigned char *>(""), 0};

W wordOf(const Mrec *rec)
{
    const char *s = DragMrec_Word(rec);
    return {reinterpret_cast<const unsigned char *>(s ? s : ""), HGStrLen(s)};
}

// out = front, then the word from byte skip on, then back; false when
// skip runs past the word or the result does not fit in size bytes.
bool rewrite(char *out, int size, const char *front, const W &w, int skip, const char *back = "")
{
    if (size < 1)
        return false;
    out[0] = 0;
    // A skip equal to the length is allowed and leaves only front and back. With both empty the
    // result is "" and still true, which is why the callers also test the first byte.
    if (skip > w.n)
        return false;
    int a = HGStrLen(front), c = HGStrLen(back), rest = w.n - skip;
    // One byte is kept for the terminator: with size 128, 127 bytes fit and 128 are refused.
    if (a + rest + c >= size)
        return false;
    if (a > 0)
        HGMemCpy(out, front, static_cast<size_t>(a));
    if (rest > 0)
        HGMemCpy(out + a, w.from(skip), static_cast<size_t>(rest));
    if (c > 0)
        HGMemCpy(out + a + rest, back, static_cast<size_t>(c));
    out[a + rest + c] = 0;
    return true;
}

// out = one jamo byte, then the word from skip on.
bool rewriteByte(char *out, int size, unsigned char b, const W &w, int skip)
{
    const char front[2] = {char(b), 0};
    return rewrite(out, size, front, w, skip);
}

// Counterpart of a class-64 particle after a consonant (afterL: after ㄹ).
bool afterConsonant(const W &w, char *out, int size, bool afterL)
{
    unsigned char b0 = w.at(0), b1 = w.at(1), b2 = w.at(2);
    // The first jamo selects the rule, and most particles just get 이 in front. A false answer
    // means no counterpart, and chooseParticle then keeps the particle as it was.
    switch (b0) {
    case JSC_JONG_N: case JSC_JONG_R: case JSC_CHO_M: case JSC_CHO_D:
        return rewrite(out, size, JSCW_I, w, 0);
    case JSC_CHO_NG:
        return b1 == JSC_JUNG_O ? rewriteByte(out, size, JSC_CHO_G, w, 1)
                                : rewrite(out, size, JSCW_I, w, 0);
    case JSC_CHO_G:
        // 가 is replaced as a whole by 이; keeping the word would give 이가.
        return b1 == JSC_JUNG_A ? rewrite(out, size, JSCW_I, kNoWord, 0)
                                : rewrite(out, size, JSCW_I, w, 0);
    case JSC_CHO_N:
        // 는 becomes 은: only the initial ㄴ is exchanged for ㅇ, and the bytes from 1 on stay.
        if (b1 == JSC_JUNG_EU && b2 == JSC_JONG_N)
            return rewriteByte(out, size, JSC_CHO_NG, w, 1);
        return rewrite(out, size, JSCW_I, w, 0);
    case JSC_CHO_R:
        if (b1 == JSC_JUNG_A)
            return rewrite(out, size, JSCW_I, w, 0);
        // 로 becomes 으로 after other consonants, but a word ending in ㄹ takes 로 itself, so there is
        // nothing to rewrite.
        if (b1 == JSC_JUNG_O)
            return !afterL && rewrite(out, size, JSCW_EU, w, 0);
        if (b1 == JSC_JUNG_EU)
            return rewriteByte(out, size, JSC_CHO_NG, w, 1);
        return false;
    default:
        return false;
    }
}

// Counterpart of a class-32 particle after a vowel.
bool afterVowel(const W &w, char *out, int size)
{
    unsigned char b0 = w.at(0), b1 = w.at(1), b2 = w.at(2);
    if (b0 == JSC_CHO_G && b1 == JSC_JUNG_O)
        return rewriteByte(out, size, JSC_CHO_NG, w, 1);
    if (b0 != JSC_CHO_NG)
        return false;
    if (b1 == JSC_JUNG_A)
        return rewrite(out, size, JSCW_YA, w, 2);
    // The two-byte word is 이 itself and turns into 가. A longer one only loses its 이, as 이나 gives
    // 나.
    if (b1 == JSC_JUNG_I)
        return w.n == 2 ? rewrite(out, size, JSCW_GA, kNoWord, 0) : rewrite(out, size, "", w, 2);
    if (b1 != JSC_JUNG_EU)
        return false;
    if (b2 == JSC_CHO_R)
        return rewrite(out, size, "", w, 2);
    // The reverse of the rule in afterConsonant: 은 becomes 는.
    if (b2 == JSC_JONG_N)
        return rewriteByte(out, size, JSC_CHO_N, w, 1);
    // At exactly three bytes the word is 을 and becomes 를. Longer words drop the first two bytes
    // and begin with the final ㄹ.
    if (b2 == JSC_JONG_R)
        return w.n == 3 ? rewriteByte(out, size, JSC_CHO_R, w, 1) : rewrite(out, size, "", w, 2);
    return false;
}

bool beginsWith(const W &w, const char *pat)
{
    int n = HGStrLen(pat);
    // The length test comes first, so a word shorter than the pattern never matches.
    return n <= w.n && HGStrNCmp(w.from(0), pat, n) == 0;
}

bool equals(const W &w, const char *pat)
{
    return HGStrCmp(w.from(0), pat) == 0;
}

// Verb, adjective, or 0 for any other stem.
int predicateKind(const Mrec *stem)
{
    int p = GetMrcifPumsa(stem);
    // A predicate suffix counts as the kind of predicate it forms, so derived stems follow the
    // same rules as plain verbs and adjectives.
    if (p == PUMSA_PSUFFIX)
        p = GetMrcifVSFIXPumsa(stem);
    return p == PUMSA_VERB || p == PUMSA_ADJ ? p : 0;
}

// The ending of word buf in the bound dictionary when it carries limit.
Mrec *endingWithLimit(MrpH *h, const char *buf, int limit)
{
    // The rewriting rules only propose a spelling. It counts once the dictionary has it as an
    // ending and the record found carries the limit for the stem in hand.
    Mrec *r = FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, buf, PUMSA_ENDING);
    return r && IsMrcifENDPRELIMITType(r, limit) ? r : nullptr;
}

// Rewriting of a terminal ending of bound type 0; *limit gets what the
// result must carry.
bool treType0(const Mrec *stem, const W &w, int kind, bool etc2, bool l8, bool l16, bool l32,
              char *out, int size, int *limit)
{
    unsigned char b0 = w.at(0), b1 = w.at(1);
    // The limits tell which stems an ending suits: 8 for verbs, 16 for adjectives, 32 for
    // adjectives of state 2. An ending that already carries the stem's own limit is refused, since
    // it needs no counterpart.
    if (kind == PUMSA_VERB) {
        if (!l16 || l8)
            return false;
        *limit = 8;
        if (b0 == JSC_CHO_G && b1 == JSC_JUNG_U)
            return rewrite(out, size, JSCW_NEUN, w, 0);
        // After a consonant (class 32) the ending takes 는, otherwise a final ㄴ: 다 gives 는다 after 먹
        // and ㄴ다 after 가.
        if (b0 == JSC_CHO_D && (b1 == JSC_JUNG_A || b1 == JSC_JUNG_AE))
            return rewrite(out, size,
                           GetJscSound(DragMrec_Word(stem)) == 32 ? JSCW_NEUN : JSCW_JONG_N, w, 0);
        return false;
    }
    if (etc2) {
        if (l32)
            return false;
        *limit = 32;
        // The first two bytes go, so 습니다 becomes ㅂ니다. A two-byte ending leaves nothing, and
        // GetOppMrec_TRE refuses the empty result.
        if (b0 == JSC_CHO_S)
            return rewrite(out, size, "", w, 2);
        if (b0 == JSC_CHO_D && (b1 == JSC_JUNG_A || b1 == JSC_JUNG_AE))
            return rewriteByte(out, size, JSC_CHO_R, w, 1);
        // Must precede the next rule, which would turn 는다 into 라 instead of 다.
        if (equals(w, JSCW_NEUNDA))
            return rewrite(out, size, JSCW_DA, kNoWord, 0);
        // 는다고 is seven bytes; skipping four leaves ㅏㄱㅗ, and ㄹ in front makes 라고.
        if (beginsWith(w, JSCW_NEUN) && w.at(3) == JSC_CHO_D &&
            (w.at(4) == JSC_JUNG_A || w.at(4) == JSC_JUNG_AE))
            return rewriteByte(out, size, JSC_CHO_R, w, 4);
        if (beginsWith(w, JSCW_NEUN) && w.at(3) == JSC_CHO_G && w.at(4) == JSC_JUNG_U)
            return rewrite(out, size, "", w, 3);
        // Last because it matches every word the 는 rules above accept; moved up, it would turn 는구나
        // into ㄴ구나.
        if (beginsWith(w, JSCW_NEU))
            return rewrite(out, size, "", w, 2);
        return false;
    }
    if (!l8 || l16 || !beginsWith(w, JSCW_NEU))
        return false;
    *limit = 16;
    if (w.at(2) == JSC_CHO_N)
        return rewrite(out, size, "", w, 2);
    if (beginsWith(w, JSCW_NEUN)) {
        unsigned char b3 = w.at(3), b4 = w.at(4);
        // Two bytes go and the final ㄴ stays: 는 gives ㄴ, 는지 gives ㄴ지, 는가 gives ㄴ가.
        if (w.n == 3 || (b3 == JSC_CHO_J && b4 == JSC_JUNG_I) ||
            (b3 == JSC_CHO_G && (b4 == JSC_JUNG_A || b4 == JSC_JUNG_EO)))
            return rewrite(out, size, "", w, 2);
        // Here the final ㄴ goes too, three bytes in all: 는구나 gives 구나 and 는다 gives 다.
        if ((b3 == JSC_CHO_G && b4 == JSC_JUNG_U) || (b3 == JSC_CHO_D && b4 == JSC_JUNG_A))
            return rewrite(out, size, "", w, 3);
    }
    return false;
}

// Rewriting of a terminal ending of bound type 6.
bool treType6(const W &w, int kind, bool etc2, bool l8, bool l16, bool l32, char *out, int size,
              int *limit)
{
    unsigned char b0 = w.at(0), b1 = w.at(1);
    if (kind == PUMSA_VERB) {
        if (!l16 || l8)
            return false;
        *limit = 8;
        // 느 is put before the whole ending, so one that begins with a final ㄴ closes that
        // syllable: ㄴ지 becomes 는지.
        return rewrite(out, size, JSCW_NEU, w, 0);
    }
    if (etc2) {
        if (!l8 || l32)
            return false;
        *limit = 32;
        if (b0 == JSC_JONG_N) {
            // ㄴ다 alone gives 다, while a longer ending changes to 라: ㄴ다고 loses two bytes and gets
            // ㄹ, giving 라고. A lone ㄴ is refused, as there is no second byte to skip.
            if (HGStrCmp(w.from(1), JSCW_DA) == 0)
                return rewrite(out, size, "", w, 1);
            return w.n > 1 && rewriteByte(out, size, JSC_CHO_R, w, 2);
        }
        if (b0 == JSC_JONG_R)
            return rewrite(out, size, "", w, 1);
        return false;
    }
    if (!l8 || l16)
        return false;
    *limit = 16;
    // The opposite of the change to ㄹ made for state 2 adjectives: 라고 goes back to 다고.
    if (b0 == JSC_CHO_R && b1 == JSC_JUNG_A)
        return rewriteByte(out, size, JSC_CHO_D, w, 1);
    if (b0 == JSC_JONG_N || b0 == JSC_JONG_R)
        return rewrite(out, size, "", w, 1);
    return false;
}

// Rewriting after an existential stem of a Y-harmony ending with limit 8.
bool extLimit8(const W &w, char *out, int size)
{
    unsigned char b0 = w.at(0), b1 = w.at(1), b2 = w.at(2);
    if (IsJsc_ChoByte(b0))
        return rewrite(out, size, JSCW_EU, w, 0);
    if (b0 == JSC_JONG_N) {
        // A lone ㄴ or ㄴ before ㄱ takes 느, as ㄴ가 gives 는가.
        if (w.n == 1 || b1 == JSC_CHO_G)
            return rewrite(out, size, JSCW_NEU, w, 0);
        // Must come before the general ㄷ test below, so that ㄴ다 gives 다 and not 은다; other endings
        // in ㄴ and ㄷ, such as ㄴ들, go on to become 은들.
        if (b1 == JSC_CHO_D && (b2 == JSC_JUNG_A || b2 == JSC_JUNG_AE))
            return rewrite(out, size, "", w, 1);
        if (b1 == JSC_CHO_D || b1 == JSC_CHO_J)
            return rewrite(out, size, JSCW_EU, w, 0);
        return false;
    }
    if (b0 == JSC_JONG_R)
        return rewrite(out, size, JSCW_EU, w, 0);
    // ㅂ before ㅅ takes 으 and otherwise 스: ㅂ시다 gives 읍시다, ㅂ니다 gives 습니다.
    if (b0 == JSC_JONG_B)
        return rewrite(out, size, b1 == JSC_CHO_S ? JSCW_EU : JSCW_SEU, w, 0);
    return false;
}

// The same for an ending with limit 16 and not 8.
bool extLimit16(const W &w, char *out, int size)
{
    unsigned char b0 = w.at(0), b1 = w.at(1), b2 = w.at(2);
    if (b0 == JSC_CHO_N && b1 == JSC_JUNG_YA)
        return rewrite(out, size, JSCW_NEU, w, 0);
    if (b0 == JSC_CHO_NG && b1 == JSC_JUNG_O && (b2 == JSC_CHO_NG || b2 == JSC_JONG_B))
        return rewrite(out, size, JSCW_SA, w, 0);
    // ㄴ takes 느 only when alone or in these combinations, as ㄴ데 gives 는데; other endings in ㄴ fall
    // through to 으.
    if (b0 == JSC_JONG_N && (w.n == 1 || b1 == JSC_CHO_G || (b1 == JSC_CHO_D && b2 == JSC_JUNG_E) ||
                             (b1 == JSC_CHO_J && b2 == JSC_JUNG_I)))
        return rewrite(out, size, JSCW_NEU, w, 0);
    if (b0 == JSC_JONG_B)
        return rewrite(out, size, JSCW_SEU, w, 0);
    // Unlike extLimit8, this tries 으 for whatever is left instead of giving up; endingWithLimit
    // drops spellings that the dictionary does not have.
    return rewrite(out, size, JSCW_EU, w, 0);
}

// The particle to use after a word of class s; NULL for no reading.
Mrec *chooseParticle(MrpH *h, int s, Mrec *particle, int *changed)
{
    Mrec *opp = nullptr;
    // A particle of class 64 is exchanged after a consonant (32), and after ㄹ (96) unless its Y
    // harmony is 64. One of class 32 is exchanged after 64 or 96, and one of class 96 stays as it
    // is. Other classes give no reading.
    switch (GetMrcifSound(particle)) {
    case 64:
        if (s == 32 || (s == 96 && GetMrcifYHarmony(particle) != 64))
            opp = GetOppMrec_PAR(h, s, particle);
        break;
    case 96:
        break;
    case 32:
        if (s == 64 || s == 96)
            opp = GetOppMrec_PAR(h, s, particle);
        break;
    default:
        return nullptr;
    }
    // A missing counterpart is no error: the given particle is kept and tested, and *changed stays
    // 0.
    if (!opp)
        return particle;
    *changed = 1;
    return opp;
}

// Tests the candidate's content part with the particle for class s.
int testWithParticle(MrpH *h, Mares *cand, int s, Mrec *particle, Mrsln **out, int *changed)
{
    // *changed may be set here although the test below fails, so it has a meaning only together
    // with a positive answer.
    Mrec *use = chooseParticle(h, s, particle, changed);
    if (!use)
        return 0;
    Mrsln *list = CreateMrsln();
    // The content part must already be in cand->ci. The particle joins it in cand->fi, and
    // CheckMares fills the list; a failing step frees the list and leaves *out alone.
    if (!list || !AdoptMrcln_Mrec(&cand->fi, use) || !CheckMares(h, list, cand)) {
        FreeMrsln(&list);
        return 0;
    }
    *out = list;
    return list->LinkNum;
}

} // namespace

// Finds a content part for the word, exchanges the particle if the word's last sound calls for it,
// and tests the pair. *out must hold NULL or a list on entry, because it is freed before the other
// arguments are checked. The answer is the number of readings, 0 on failure.
int AnalMrp_JscParRepCheck(MrpH *h, const char *jsc, Mrec *particle, Mrsln **out, int *changed)
{
    if (changed)
        *changed = 0;
    if (!out || !changed)
        return 0;
    FreeMrsln(out);
    if (!h || !jsc || !particle || GetMrcifPumsa(particle) != PUMSA_PARTICLE || !*jsc ||
        IsIncJscHngEach(jsc))
        return 0;
    Mares cand;
    InitMares(&cand);
    bool ok;
    // The sources are tried from surest to weakest: a dictionary noun, a compound of dictionary
    // words, then the bare string, which is marked by ThinkMode 1.
    Mrec *noun = FindMrpDic_JscPumsa(h, jsc, PUMSA_NOUN);
    if (noun) {
        ok = AdoptMrcln_Mrec(&cand.ci, noun);
    } else if (FindFreeWord_JscCpNoun(h, jsc, &cand.ci, nullptr, GetMaopt_Prefix_Inc(&h->Opt))) {
        ok = true;
    } else {
        ok = NewImportMrcln_JscString(&cand.ci, jsc, 0);
        cand.ThinkMode = 1;
    }
    // The class comes from the written word, so it is known even for a word that no dictionary
    // has.
    int n = ok ? testWithParticle(h, &cand, GetJscSound(jsc), particle, out, changed) : 0;
    ResetMares(&cand);
    return n;
}

int AnalMrp_KscParRepCheck(MrpH *h, const char *ksc, Mrec *particle, Mrsln **out, int *changed)
{
    if (changed)
        *changed = 0;
    if (!out || !changed)
        return 0;
    FreeMrsln(out);
    if (!h || !ksc || !particle || GetMrcifPumsa(particle) != PUMSA_PARTICLE || !*ksc ||
        IsIncKscHngEach(ksc))
        return 0;
    // Starts as NULL because the inner call frees whatever it finds there.
    Mrsln *list = nullptr;
    int n = WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return *jsc ? AnalMrp_JscParRepCheck(h, jsc, particle, &list, changed) : 0;
    });
    // The list reaches the caller only with at least one reading; otherwise it is freed here and
    // *out stays as FreeMrsln left it.
    if (n > 0)
        *out = list;
    else
        FreeMrsln(&list);
    return n;
}

int AnalMrp_Cen_Par(MrpH *h, const Mrcln *content, Mrec *particle, Mrsln **out, int *changed)
{
    if (changed)
        *changed = 0;
    if (!out || !changed)
        return 0;
    FreeMrsln(out);
    // Tail is checked as well as the count, because its record supplies the sound class below.
    if (!h || !content || content->LinkNum < 1 || !content->Tail || !particle ||
        GetMrcifPumsa(particle) != PUMSA_PARTICLE)
        return 0;
    Mares cand;
    InitMares(&cand);
    int n = 0;
    // The particle follows the last unit of a compound.
    if (GrowMrcln_Marec(&cand.ci, content))
        n = testWithParticle(h, &cand, GetMrcifSound(content->Tail->Mrec), particle, out, changed);
    ResetMares(&cand);
    return n;
}

// Picks the rule from the class of the word before and that of the particle, then looks the new
// spelling up among the bound particles. Pairs without a rule, a failed rewrite and a spelling not
// in the dictionary all give NULL.
Mrec *GetOppMrec_PAR(MrpH *h, int sound, const Mrec *particle)
{
    if (!h || !particle)
        return nullptr;
    W w = wordOf(particle);
    if (w.n < 1)
        return nullptr;
    int p = GetMrcifSound(particle);
    char buf[REWRITE_SIZE];
    bool ok = false;
    if (sound == 32 && p == 64)
        ok = afterConsonant(w, buf, sizeof buf, false);
    else if (sound == 96 && p == 64)
        ok = afterConsonant(w, buf, sizeof buf, true);
    else if (sound == 96 && p == 32)
        ok = GetMrcifYHarmony(particle) == 32 && rewrite(buf, sizeof buf, "", w, 2);
    else if (sound == 64 && p == 32)
        ok = afterVowel(w, buf, sizeof buf);
    // A two-byte particle cut by two rewrites successfully to "", which must not be looked up.
    if (!ok || !buf[0])
        return nullptr;
    return FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, buf, PUMSA_PARTICLE);
}

int GetVWHarmonyFixedMorp(MrpH *h, const Mrec *ending, char *out, int size)
{
    if (!out || size < 1)
        return 0;
    out[0] = 0;
    if (!h || !ending || !DragMrec_Word(ending))
        return 0;
    // Number of leading bytes that belong to the harmony vowel: two for a full syllable such as 아,
    // one in the allo state, none for type 4, which is used whole. So 아서 with cut 2 gives 서.
    int cut;
    switch (GetMrcifBoundMorpType(ending)) {
    case 2:
        if (IsMrcifAlloState(ending)) {
            cut = 1;
        } else {
            int vw = GetMrcifVWHarmony(ending);
            if (vw != 32 && vw != 64 && vw != 96)
                return 0;
            cut = 2;
        }
        break;
    case 4:
        cut = 0;
        break;
    case 0:
        if (IsMrcifAlloState(ending))
            cut = 1;
        else if (GetMrcifVWHarmony(ending) != 0)
            return 0;
        else
            cut = 2;
        break;
    default:
        return 0;
    }
    // An ending no longer than its cut answers 1 with an empty out, whereas a shorter one fails.
    // GetOppMrec_EXT relies on the first case, where 어 alone is the result.
    return rewrite(out, size, "", wordOf(ending), cut) ? 1 : 0;
}

Mrec *GetYHarmonyFixedMorp(MrpH *h, Mrec *ending)
{
    if (!h || !ending)
        return nullptr;
    // Only harmony 32 needs another form; other endings come back as the same record.
    if (GetMrcifYHarmony(ending) != 32)
        return ending;
    W w = wordOf(ending);
    // Two bytes are cut off below, so a word of two or fewer would leave nothing to look up.
    if (w.n <= 2)
        return nullptr;
    int pumsa = GetMrcifPumsa(ending);
    for (Mrec *r = FindMdicH_FkeyWord(h->Mdcs.Bnd, w.from(2)); r; r = r->Next) {
        int bt = GetMrcifBoundMorpType(r);
        if (GetMrcifPumsa(r) == pumsa && (bt == 6 || (bt == 4 && IsMrcifTRERASameUse(r))))
            return r;
        // Records of the same word stand together in the chain, so the search ends at the first
        // different one. Going on could return an ending with another spelling.
        if (!r->Next || CompMrec_Word(r->Next, r) != 0)
            break;
    }
    return nullptr;
}

Mrec *GetOppMrec_TRE(MrpH *h, const Mrec *stem, const Mrec *ending)
{
    if (!h || !stem || !ending || GetMrcifPumsa(ending) != PUMSA_ENDING)
        return nullptr;
    int kind = predicateKind(stem);
    if (!kind)
        return nullptr;
    // Only type 0, and type 6 without Y harmony 32, have rules here; treType0 and treType6 handle
    // them.
    int bt = GetMrcifBoundMorpType(ending);
    if (bt != 0 && !(bt == 6 && GetMrcifYHarmony(ending) != 32))
        return nullptr;
    bool etc2 = kind == PUMSA_ADJ && GetMrcifIRVETCState(stem) == 2;
    bool l8 = IsMrcifENDPRELIMITType(ending, 8), l16 = IsMrcifENDPRELIMITType(ending, 16),
         l32 = IsMrcifENDPRELIMITType(ending, 32);
    W w = wordOf(ending);
    char buf[REWRITE_SIZE];
    int limit = 0;
    bool ok = bt == 0 ? treType0(stem, w, kind, etc2, l8, l16, l32, buf, sizeof buf, &limit)
                      : treType6(w, kind, etc2, l8, l16, l32, buf, sizeof buf, &limit);
    // limit is set only on the way to a rewrite, so it is read only after ok.
    return ok && buf[0] ? endingWithLimit(h, buf, limit) : nullptr;
}

Mrec *GetOppMrec_EXT(MrpH *h, const Mrec *stem, const Mrec *ending)
{
    if (!h || !stem || !ending || GetMrcifPumsa(ending) != PUMSA_ENDING)
        return nullptr;
    int c;
    // A predicate suffix keeps its existential class in its own state, where 160 stands for 64 and
    // 144 for 32. Other values become 0 and are refused below.
    if (GetMrcifPumsa(stem) == PUMSA_PSUFFIX) {
        int st = GetMrcifVSFIXState(stem);
        c = st == 160 ? 64 : st == 144 ? 32 : 0;
    } else {
        c = GetMrcifExistState(stem);
    }
    if (c != 32 && c != 64)
        return nullptr;
    W w = wordOf(ending);
    char buf[REWRITE_SIZE];
    bool ok = false;
    switch (GetMrcifBoundMorpType(ending)) {
    case 2: {
        char fixed[REWRITE_SIZE];
        // The stem takes 어 whatever vowel the ending had: 아서 is cut to 서 and becomes 어서.
        if (GetVWHarmonyFixedMorp(h, ending, fixed, sizeof fixed)) {
            W f = {reinterpret_cast<const unsigned char *>(fixed), HGStrLen(fixed)};
            ok = rewrite(buf, sizeof buf, JSCW_EO, f, 0);
        }
        break;
    }
    case 0:
        // 는구나 loses three bytes and gives 구나; 는 alone leaves an empty result, refused at the end.
        ok = beginsWith(w, JSCW_NEUN) && rewrite(buf, sizeof buf, "", w, 3);
        break;
    case 4:
        ok = rewrite(buf, sizeof buf, JSCW_EO, w, 0);
        break;
    case 6:
        if (GetMrcifYHarmony(ending) == 32)
            break;
        // An ending that carries both limits follows the rules for 8, since that test comes first.
        if (IsMrcifENDPRELIMITType(ending, 8))
            ok = extLimit8(w, buf, sizeof buf);
        else if (IsMrcifENDPRELIMITType(ending, 16))
            ok = extLimit16(w, buf, sizeof buf);
        break;
    default:
        break;
    }
    // The result must carry the limit of the stem's class: 64 for class 32 and 128 for class 64.
    return ok && buf[0] ? endingWithLimit(h, buf, c == 32 ? 64 : 128) : nullptr;
}
