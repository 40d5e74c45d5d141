// Derived words: compound-noun units and the altered and basic stems of irregular predicates.
#include "dict/_mrec_rd.h"

#include "codes/_jscode.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"

namespace {
// ㅂ변격에 모음조화 값을 잘못 지정하였습니다\n 반드시 사전을 확인하십시오.
const char kBadBHarmony[] =
    "\xa4\xb2\xba\xaf\xb0\xdd\xbf\xa1 \xb8\xf0\xc0\xbd\xc1\xb6\xc8\xad \xb0\xaa\xc0\xbb "
    "\xc0\xdf\xb8\xf8 \xc1\xf6\xc1\xa4\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9\n "
    "\xb9\xdd\xb5\xe5\xbd\xc3 \xbb\xe7\xc0\xfc\xc0\xbb \xc8\xae\xc0\xce\xc7\xcf\xbd\xca\xbd\xc3\xbf\xc0.";
// ㅂ변격에 모음조화 값이 없는 것이 있습니다.\n 반드시 사전을 확인하십시오.
const char kNoBHarmony[] =
    "\xa4\xb2\xba\xaf\xb0\xdd\xbf\xa1 \xb8\xf0\xc0\xbd\xc1\xb6\xc8\xad \xb0\xaa\xc0\xcc "
    "\xbe\xf8\xb4\xc2 \xb0\xcd\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9.\n "
    "\xb9\xdd\xb5\xe5\xbd\xc3 \xbb\xe7\xc0\xfc\xc0\xbb \xc8\xae\xc0\xce\xc7\xcf\xbd\xca\xbd\xc3\xbf\xc0.";
// ㅎ변격에 변이형 정보 지정이 잘못되었습니다\n 변수값을 확인하십시오.
const char kBadHVariant[] =
    "\xa4\xbe\xba\xaf\xb0\xdd\xbf\xa1 \xba\xaf\xc0\xcc\xc7\xfc \xc1\xa4\xba\xb8 "
    "\xc1\xf6\xc1\xa4\xc0\xcc \xc0\xdf\xb8\xf8\xb5\xc7\xbe\xfa\xbd\xc0\xb4\xcf\xb4\xd9\n "
    "\xba\xaf\xbc\xf6\xb0\xaa\xc0\xbb \xc8\xae\xc0\xce\xc7\xcf\xbd\xca\xbd\xc3\xbf\xc0.";

// New string: the first n - drop bytes of w, then the bytes of add.
char *editWord(const char *w, int n, int drop, const unsigned char *add, int addLen)
{
    // Callers check n first so that keep cannot go negative. With n = 3, drop = 1 and two bytes to
    // add, keep is 2 and five bytes are allocated, the last for the terminator.
    int keep = n - drop;
    char *s = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(keep + addLen + 1)));
    if (!s)
        return nullptr;
    HGMemCpy(s, w, static_cast<size_t>(keep));
    if (addLen > 0)
        HGMemCpy(s + keep, add, static_cast<size_t>(addLen));
    return s;
}

char *cut(const char *w, int begin, int len)
{
    return editWord(w + begin, len, 0, nullptr, 0);
}

bool isStem(const Mrec *rec, bool allomorph)
{
    // The allomorph flag must match the direction asked for; altering a stem already altered would
    // cut or extend it twice.
    return mrcif_bits::in(rec, PUMSA_VERB, PUMSA_ADJ) && IsMrcifAlloState(rec) == (allomorph ? 1 : 0) &&
           rec->Word;
}
} // namespace

char *MakeMrec_CpnounUnitWord(const Mrec *rec, int k)
{
    if (!rec || k < 0 || !rec->Word)
        return nullptr;
    int n = HGStrLen(rec->Word);
    if (n < 1 || GetMrcifCpnounNum(rec) < 1)
        return nullptr;
    int begin = 0;
    // 0 and 1 both start at byte 0. A later unit must have something before it, so a start below 1
    // is refused.
    if (k >= 2) {
        begin = GetMrcifCpnounUnitPreLen(rec, k);
        if (begin < 1)
            return nullptr;
    }
    int len = GetMrcifCpnounUnitLen(rec, k);
    // The unit lengths come from the attribute block and are checked against the real word. In a
    // 9-byte word a unit starting at 5 may have 4 bytes; 5 would run past the end.
    if (len < 1 || begin + len > n)
        return nullptr;
    return cut(rec->Word, begin, len);
}

char *MakeMrec_CpnounUnitGabWord(const Mrec *rec, int from, int to)
{
    if (!rec || from < 0 || !rec->Word)
        return nullptr;
    int n = HGStrLen(rec->Word);
    // The range must span at least two numbers, so from 2 to 2 is refused; a single unit comes
    // from MakeMrec_CpnounUnitWord.
    if (n < 1 || to <= from || to > GetMrcifCpnounNum(rec))
        return nullptr;
    int begin = 0;
    if (from >= 2) {
        begin = GetMrcifCpnounUnitPreLen(rec, from);
        if (begin < 1)
            return nullptr;
    }
    // The end is the start of the last unit plus its length, so the units between are not visited.
    // With begin 3, pre 9 and len 2 the end is 11, and 8 bytes are cut from byte 3.
    int pre = GetMrcifCpnounUnitPreLen(rec, to);
    int len = GetMrcifCpnounUnitLen(rec, to);
    if (pre < 1 || len < 1 || pre <= begin || pre > n)
        return nullptr;
    int end = pre + len;
    if (end - begin < 1 || end > n)
        return nullptr;
    return cut(rec->Word, begin, end - begin);
}

int PushMrec_CpnounUnitWord(const Mrec *rec, char **out, int k)
{
    if (!rec || !out)
        return 0;
    char *unit = nullptr;
    // Having no word or no units is a valid answer: NULL is stored and 1 returned. A unit that
    // should exist but cannot be built also stores NULL, but returns 0.
    bool none = !rec->Word || GetMrcifCpnounNum(rec) == 0;
    if (!none)
        unit = MakeMrec_CpnounUnitWord(rec, k);
    // *out may be the record's own word. It is then replaced without being freed, since the record
    // still owns it.
    if (*out != rec->Word)
        HGMemFree(*out);
    *out = unit;
    return none || unit ? 1 : 0;
}

int IsExistMrec_VerbAlloClone(const Mrec *rec)
{
    if (!mrcif_bits::in(rec, PUMSA_VERB, PUMSA_ADJ) || IsMrcifAlloState(rec))
        return 0;
    // Keep these classes in step with the switches of MakeMrec_VerbAlloWord and
    // MakeMrec_VerbBasicWord. A 1 speaks for the class alone; building the stem can still fail on
    // a short word or an unsuitable variant.
    switch (GetMrcifIrrVerbState(rec)) {
    case 16: case 32: case 48: case 64: case 80: case 96: case 112:
    case 160: case 176: case 192: case 208:
        return 1;
    case 224: {
        int st = GetMrcifIRVETCState(rec);
        return st == 10 || st == 12;
    }
    default:
        return 0;
    }
}

char *MakeMrec_VerbAlloWord(const Mrec *rec, int variant)
{
    if (!isStem(rec, false))
        return nullptr;
    const char *w = rec->Word;
    int n = HGStrLen(w);
    unsigned char add[2];
    // Lengths count jamo bytes. Classes that lose a final want 3 (initial, vowel, final), those
    // ending in a vowel want 2. The class alone picks the edit, so it must agree with the word's
    // real ending.
    switch (GetMrcifIrrVerbState(rec)) {
    case 16: // ㄷ: final ㄷ becomes ㄹ
        if (n < 3)
            return nullptr;
        add[0] = JSC_JONG_R;
        // 걷 is three bytes: two are kept and ㄹ is added, giving 걸.
        return editWord(w, n, 1, add, 1);
    case 32: // ㄹ, ㅅ: the final drops
    case 64:
        return n >= 3 ? editWord(w, n, 1, nullptr, 0) : nullptr;
    case 48: // ㅂ: final ㅂ becomes 우 or 오
        if (n < 3)
            return nullptr;
        // Only variant 32 against a stored harmony of 64 is refused here; variant 64 passes
        // whatever the harmony.
        if (variant == 32 && GetMrcifVWHarmony(rec) == 64) {
            HGMsgConBox(kBadBHarmony, HGMSG_TITLE_CONFIRM, 0);
            return nullptr;
        }
        if (variant != 32 && variant != 64) {
            HGMsgConBox(kNoBHarmony, HGMSG_TITLE_CONFIRM, 0);
            return nullptr;
        }
        // The new syllable needs the silent initial ㅇ before its vowel. 돕 with variant 64 keeps ㄷㅗ
        // and gains ㅇㅜ: 도우, four bytes from three.
        add[0] = JSC_CHO_NG;
        add[1] = variant == 64 ? JSC_JUNG_U : JSC_JUNG_O;
        return editWord(w, n, 1, add, 2);
    case 80: // ㅎ: the final, or the vowel and the final, drop
        if (n < 3)
            return nullptr;
        if (variant != 2 && variant != 4) {
            HGMsgConBox(kBadHVariant, HGMSG_TITLE_CONFIRM, 0);
            return nullptr;
        }
        // 파랗 is five bytes. Variant 2 drops ㅎ and leaves 파라; variant 4 drops ㅏ as well and leaves
        // 파ㄹ, to which the ending brings its own vowel.
        return editWord(w, n, variant == 2 ? 1 : 2, nullptr, 0);
    case 96: // 러: the initial ㄹ is appended, its ㅓ being the ending's
        if (n < 2)
            return nullptr;
        add[0] = JSC_CHO_R;
        return editWord(w, n, 0, add, 1);
    case 112: // 르: ㄹ + 으 becomes final ㄹ + initial ㄹ
        if (n < 2)
            return nullptr;
        // 흐르 loses its last two bytes, ㄹ and ㅡ, and gains both forms of ㄹ: 흘ㄹ, which with ㅓ reads
        // 흘러.
        add[0] = JSC_JONG_R;
        add[1] = JSC_CHO_R;
        return editWord(w, n, 2, add, 2);
    case 160: // 우, 으, 이: the vowel drops
    case 192:
    case 208:
        // What remains can be a bare initial: 쓰 becomes ㅆ, waiting for the ending's vowel.
        return n >= 2 ? editWord(w, n, 1, nullptr, 0) : nullptr;
    case 176: // 여: the last vowel becomes ㅐ
        if (n < 2)
            return nullptr;
        add[0] = JSC_JUNG_AE;
        return editWord(w, n, 1, add, 1);
    case 224: {
        // Both states drop one byte here; they differ in what MakeMrec_VerbBasicWord puts back.
        int st = GetMrcifIRVETCState(rec);
        if ((st != 10 && st != 12) || n < 3)
            return nullptr;
        return editWord(w, n, 1, nullptr, 0);
    }
    default:
        return nullptr;
    }
}

char *MakeMrec_VerbBasicWord(const Mrec *rec)
{
    if (!isStem(rec, true))
        return nullptr;
    const char *w = rec->Word;
    int n = HGStrLen(w);
    unsigned char add[2];
    // Each case undoes the one of the same number in MakeMrec_VerbAlloWord, so the two switches
    // must change together. The minimum lengths are those of the altered stem: a class that lost a
    // byte asks for one less than there.
    switch (GetMrcifIrrVerbState(rec)) {
    case 16:
        if (n < 3)
            return nullptr;
        add[0] = JSC_JONG_D;
        return editWord(w, n, 1, add, 1);
    case 32:
        if (n < 2)
            return nullptr;
        add[0] = JSC_JONG_R;
        return editWord(w, n, 0, add, 1);
    case 48:
        if (n < 4)
            return nullptr;
        add[0] = JSC_JONG_B;
        // 도우 drops ㅇ and ㅜ and takes final ㅂ: 돕.
        return editWord(w, n, 2, add, 1);
    case 64:
        if (n < 2)
            return nullptr;
        add[0] = JSC_JONG_S;
        return editWord(w, n, 0, add, 1);
    case 80: {
        if (n < 3)
            return nullptr;
        // State 2 lost only ㅎ. State 4 also lost the vowel, which the word no longer shows, so the
        // record's IRVH state names it: 파ㄹ with state 0 gets ㅏ and ㅎ, making 파랗.
        int allo = GetMrcifIRVHALLOState(rec);
        if (allo == 2) {
            add[0] = JSC_JONG_H;
            return editWord(w, n, 0, add, 1);
        }
        unsigned char vowel = 0;
        if (allo == 4) {
            switch (GetMrcifIRVHState(rec)) {
            case 0: vowel = JSC_JUNG_A; break;
            case 32: vowel = JSC_JUNG_EO; break;
            case 64: vowel = JSC_JUNG_YA; break;
            case 96: vowel = JSC_JUNG_YEO; break;
            default: break;
            }
        }
        // 0 stands for no vowel found, whether the allomorph state is neither 2 nor 4 or the IRVH
        // state is not listed.
        if (!vowel) {
            HGMsgConBox(kBadHVariant, HGMSG_TITLE_CONFIRM, 0);
            return nullptr;
        }
        add[0] = vowel;
        add[1] = JSC_JONG_H;
        return editWord(w, n, 0, add, 2);
    }
    case 96:
        return n >= 3 ? editWord(w, n, 1, nullptr, 0) : nullptr;
    case 112:
        if (n < 4)
            return nullptr;
        // 흘ㄹ drops both forms of ㄹ and takes ㄹ and ㅡ as a full syllable: 흐르.
        add[0] = JSC_CHO_R;
        add[1] = JSC_JUNG_EU;
        return editWord(w, n, 2, add, 2);
    case 160:
        add[0] = JSC_JUNG_U;
        // One byte is enough, since the altered stem may be a lone initial: ㅍ becomes 푸.
        return n >= 1 ? editWord(w, n, 0, add, 1) : nullptr;
    case 192:
        add[0] = JSC_JUNG_EU;
        return n >= 1 ? editWord(w, n, 0, add, 1) : nullptr;
    case 208:
        add[0] = JSC_JUNG_I;
        return n >= 1 ? editWord(w, n, 0, add, 1) : nullptr;
    case 176:
        if (n < 2)
            return nullptr;
        add[0] = JSC_JUNG_A;
        return editWord(w, n, 1, add, 1);
    case 224: {
        int st = GetMrcifIRVETCState(rec);
        if ((st != 10 && st != 12) || n < 2)
            return nullptr;
        // State 10 regains a final consonant, state 12 a vowel.
        add[0] = st == 10 ? JSC_JONG_H : JSC_JUNG_I;
        return editWord(w, n, 0, add, 1);
    }
    default:
        return nullptr;
    }
}
