// Tests every rule family uses: word-byte tests, the four sound tests and the homograph loop.
#include "analysis/_x_fun.h"

#include "analysis/mr_mares.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "kit/hgk_str.h"
#include "text/hcct_fn.h"

namespace {
// A null record gives a null word, which the byte tests answer with 0, so a caller can pass the
// result straight on without a check.
inline const char *word(const Mrec *rec) { return rec ? rec->Word : nullptr; }
inline int sameUse(const Mrec *right) { return IsMrcifTRESameUse(right); }

// Class of the last character of a jamo-code word, read group by group: an
// ASCII byte by its own class, a non-hangul group by the class of its Johab code,
// a hangul group as a hangul syllable. A group cut short by the end classes
// as an illegal code; an empty word has no class (0).
int lastGroupClass(const char *jsc)
{
    int cls = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(jsc);
    while (p && *p) {
        // The scan runs forward from the start because group lengths differ: read backwards, the
        // last byte of a three-byte group could not be told from a group of its own. Each round
        // overwrites cls, so only the last group counts.
        if (*p < 0x80) {
            cls = HGGetByteCharState(*p);
            ++p;
        } else if (*p == JSC_NONHNG_LEAD) {
            // p[1] is tested first, so p[2] is not read when the terminator already stands at
            // p[1].
            if (!p[1] || !p[2])
                return HCCT_NTB;
            cls = HGGetCharState(static_cast<unsigned short>(p[1] << 8 | p[2]), 2);
            p += 3;
        } else {
            // Hangul is stepped one jamo byte at a time. A syllable such as 들 (85 BB C9) takes
            // three rounds that all give the same class.
            cls = HCCT_HNG;
            ++p;
        }
    }
    return cls;
}

// The right word ends in 고오 or 도오 (P-class allomorphs that keep the vowel).
int endsGoODoO(const Mrec *rec)
{
    // Both callers pass the left record, so the word compared here is the P-class allomorph
    // itself, not the ending after it.
    return IsJscEndWith(word(rec), JSCW_GOO) || IsJscEndWith(word(rec), JSCW_DOO);
}

// Onset of an ending after a P-class allomorph: the final ㄴ passes after an
// adjective, else only alone or before 들 or 즉 (and 걸, for a suffix); the
// final ㅂ passes before the initial ㅅ or ㅈ; any other onset passes.
int pOnset(const Mrec *left, const Mrec *right, int suffix)
{
    const char *w = word(right);
    int b0 = GetJscByteAt(w, 0);
    if (b0 == JSC_JONG_N) {
        if (!suffix && GetMrcifPumsa(left) == PUMSA_ADJ)
            return 1;
        // w cannot be null here: a null word gives byte 0 and would not have matched the final ㄴ.
        // That matched byte also puts w + 1 no further than the terminator. For a verb, ㄴ followed
        // by 들 passes, while ㄴ followed by 다 fails; after an adjective stem both have already
        // passed above.
        const char *rest = w + 1;
        return *rest == 0 || IsJscBeginWith(rest, JSCW_DEUL) || IsJscBeginWith(rest, JSCW_JEUK) ||
               (suffix && IsJscBeginWith(rest, JSCW_GEOL));
    }
    if (b0 == JSC_JONG_B) {
        // A ㅂ that ends the word gives b1 = 0 and fails, as does ㅂ before any other sound.
        int b1 = GetJscByteAt(w, 1);
        return b1 == JSC_CHO_S || b1 == JSC_CHO_J;
    }
    // An empty or null word also arrives here and passes, so this test alone does not prove that
    // there is an ending. The callers combine it with the limit test.
    return 1;
}

// END-PRE-LIMIT bits that the left asks of what follows it (0: none).
int limitBitsAsked(const Mrec *stem, const Mrec *left)
{
    switch (GetMrcifPumsa(left)) {
    case PUMSA_VERB:
        return 8;
    case PUMSA_ADJ:
        return 16;
    case PUMSA_AUX:
        switch (GetMrcifAUXState(left)) {
        case AUX_NON: case AUX_HA: case AUX_HAE: case AUX_IAVOID: case AUX_RAVOID:
        case AUX_ETC_A: case AUX_ETC_AE: case AUX_ETC_O: case AUX_R:
            // 8 is what a verb asks for and 16 what an adjective asks for, so these auxiliaries
            // ask with both bits at once (24).
            return 8 | 16;
        case AUX_ISS:
            return 64;
        default:
            return 0;
        }
    case PUMSA_EXIST:
        switch (GetMrcifExistState(left)) {
        case 0: case EXIST_KIYESI:
            return 8;
        case EXIST_ISS:
            return 64;
        case EXIST_YEPS:
            return 128;
        default:
            return 0;
        }
    case PUMSA_PREFINAL:
        switch (GetMrcifPREState(left)) {
        case 16: case 32:
            return 1;
        case 64:
            return 2;
        case 128:
            return 4;
        default:
            return 0;
        }
    case PUMSA_PSUFFIX:
        switch (GetMrcifVSFIXState(left)) {
        case VSF_HA:
            // This suffix takes its bits from the stem before it, so without a stem nothing can be
            // asked and the limit test fails. The Y harmony rule passes no stem, but it answers 0
            // for this state and for VSF_TOI before it would get here.
            if (!stem)
                return 0;
            switch (GetMrcifPumsa(stem)) {
            case PUMSA_VERB:
                return 8;
            case PUMSA_ADJ:
                return 16;
            default:
                // A stem that is neither verb nor adjective is judged by the part of speech its
                // record gives for this suffix. If that names neither, both bits are asked.
                switch (GetMrcifVSFHaPumsa(stem)) {
                case PUMSA_VERB:
                    return 8;
                case PUMSA_ADJ:
                    return 16;
                default:
                    return 8 | 16;
                }
            }
        case VSF_TOI:
            if (!stem)
                return 0;
            // Unlike VSF_HA, every stem that is not an adjective, nouns included, counts as a verb
            // here.
            return GetMrcifPumsa(stem) == PUMSA_ADJ ? 16 : 8;
        case VSF_SEULEOB: case VSF_DAB: case VSF_MANHA:
            return 16;
        case VSF_I:
            return 32;
        case VSF_SIKI: case VSF_DAE: case VSF_GEORI: case VSF_DANGHA: case VSF_BAD:
            return 8;
        case VSF_ISS:
            return 64;
        case VSF_EOBS:
            return 128;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// The need rule: harmony 32 needs 2 or 4, harmony 64 needs 4.
int needRule(const Mrec *left, int r)
{
    // A need of 4 is met by both harmonies, a need of 2 by harmony 32 alone. A right of harmony 96
    // fails here, so the states that take 96 compare it themselves instead of calling this.
    int need = GetMrcifVWNEEDHarmony(left);
    if (r == 32)
        return need == 2 || need == 4;
    if (r == 64)
        return need == 4;
    return 0;
}

// The sound step of Y harmony for a bound left, by the sound it shows.
int ySoundStep(const Mrec *left, const Mrec *right, int y)
{
    // Bound sounds are on a smaller scale than Y harmony: 8 answers to 32 and 16 to 64. A bound
    // sound of 24 matches neither, and then only the same-use flag with y = 64 can still pass.
    int d = GetMrcifDHDISPSound(left);
    if (y == 32)
        return d == 8 && CheckTREPreLimitConnect(nullptr, left, right);
    if (y == 64)
        return sameUse(right) || (d == 16 && CheckTREPreLimitConnect(nullptr, left, right));
    return 0;
}

// Y harmony when the right is an auxiliary predicate.
int yHarmonyBeforeAux(const Mrec *left, const Mrec *right, int y)
{
    int allo = IsMrcifAlloState(left);
    switch (GetMrcifIrrVerbState(left)) {
    case IRV_NON: {
        int s = GetMrcifSound(left);
        return (y == 32 && s == 32) || (y == 64 && s == 64);
    }
    case IRV_T: case IRV_S:
        return allo && y == 32;
    case IRV_R:
        // The two forms of a ㄹ stem take different onsets. The allomorph, with ㄹ dropped, needs a
        // drop onset, as in 사 + 는; the dictionary form needs ㄹ or 며, as in 살 + 며.
        return y == 64 && (allo ? IsJscRDropOnset_YHarmony(word(right)) : IsJscRKeepOnset(word(right)));
    case IRV_P:
        return y == 64 && (!allo || !endsGoODoO(left));
    case IRV_H: case IRV_RYE: case IRV_RY: case IRV_KYERA: case IRV_NYERA: case IRV_U:
    case IRV_Y: case IRV_I:
        return y == 64;
    case IRV_IYE:
        return !allo && y == 64;
    case IRV_ETC:
        switch (GetMrcifIRVETCState(left)) {
        case IRV_ETC_ANI: case IRV_ETC_A: case IRV_ETC_AE: case IRV_ETC_O:
            return y == 64;
        case IRV_ETC_NOH:
            return !allo && y == 32;
        case IRV_ETC_OI:
            return !allo && y == 64;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// Y harmony of a verb or adjective stem before anything but an auxiliary.
int yHarmonyAfterStem(const Mrec *left, const Mrec *right, int y)
{
    int allo = IsMrcifAlloState(left);
    // No stem is passed because the left is itself the verb or adjective, and its own part of
    // speech settles the limit bit.
    auto endPre = [&] { return CheckTREPreLimitConnect(nullptr, left, right); };
    switch (GetMrcifIrrVerbState(left)) {
    case IRV_NON: {
        int s = GetMrcifSound(left);
        if (y == 32)
            return s == 32 && endPre();
        if (y == 64)
            return sameUse(right) || (s == 64 && endPre());
        return 0;
    }
    case IRV_T: case IRV_S:
        if (allo)
            return y == 32 && endPre();
        // The dictionary form of these classes takes harmony 64 where the allomorph takes 32, so
        // one ending cannot join both forms.
        return y == 64 && sameUse(right) && endPre();
    case IRV_R:
        return y == 64 &&
               (allo ? IsJscRDropOnset_YHarmony(word(right)) : IsJscRKeepOnset(word(right))) &&
               endPre();
    case IRV_P:
        if (!allo)
            return y == 64 && sameUse(right) && endPre();
        return y == 64 && !endsGoODoO(left) && pOnset(left, right, 0) && endPre();
    case IRV_H:
        if (allo)
            return y == 64 && endPre();
        return y == 64 && sameUse(right) && endPre();
    case IRV_RYE: case IRV_RY: case IRV_KYERA: case IRV_NYERA: case IRV_U: case IRV_Y:
    case IRV_I:
        return y == 64 && endPre();
    case IRV_IYE:
        return !allo && y == 64 &&
               IsMrcifENDPRELIMITType(right, GetMrcifPumsa(left) == PUMSA_ADJ ? 16 : 8);
    case IRV_ETC:
        switch (GetMrcifIRVETCState(left)) {
        case IRV_ETC_ANI:
            // This sub-state asks for limit 32, the bit the suffix VSF_I asks for, and not the 8
            // or 16 that endPre would derive from its part of speech.
            return y == 64 && IsMrcifENDPRELIMITType(right, 32);
        case IRV_ETC_A: case IRV_ETC_AE: case IRV_ETC_O:
            return y == 64 && endPre();
        case IRV_ETC_NOH:
            return !allo && y == 32 && endPre();
        case IRV_ETC_OI:
            return !allo && y == 64 && endPre();
        default:
            return 0;
        }
    default:
        return 0;
    }
}
} // namespace

int IsJscEndWith(const char *jsc, const char *pat)
{
    if (!jsc || !pat)
        return 0;
    int n = HGStrLen(jsc), m = HGStrLen(pat);
    // Without this check a longer pattern would put tail before the start of the word. An empty
    // pattern matches every word that is not null.
    if (m > n)
        return 0;
    // With a word of 6 bytes and a pattern of 4, the comparison starts at byte 2.
    const char *tail = jsc + (n - m);
    for (int i = 0; i < m; ++i)
        if (tail[i] != pat[i])
            return 0;
    return 1;
}

int CheckVSFFlagConnect(const Mrec *left, const Mrec *suffix)
{
    if (!left || !suffix)
        return 0;
    switch (GetMrcifVSFIXState(suffix)) {
    case VSF_HA:
        return IsMrcifVSFType(left, 128);
    case VSF_TOI:
        return IsMrcifVSFType(left, 64);
    case VSF_SEULEOB:
        return IsMrcifVSFType(left, 32);
    case VSF_DAE: case VSF_GEORI:
        return IsMrcifVSFType(left, 16);
    default:
        return 0;
    }
}

int IsJscRDropOnset_YHarmony(const char *jsc)
{
    switch (GetJscByteAt(jsc, 0)) {
    case JSC_JONG_N: case JSC_JONG_R: case JSC_JONG_B:
    case JSC_CHO_N: case JSC_CHO_S: case JSC_CHO_NG:
        return 1;
    case JSC_CHO_M:
        // ㅁ before ㅕ is left to IsJscRKeepOnset, so 며 and 면 join the form that keeps ㄹ and not the
        // one that drops it. A lone ㅁ has 0 as its next byte and passes.
        return GetJscByteAt(jsc, 1) != JSC_JUNG_YEO;
    default:
        return 0;
    }
}

int IsJscRKeepOnset(const char *jsc)
{
    // This compares the beginning only, so longer words such as 면 (88 AB C5) match 며 too.
    return GetJscByteAt(jsc, 0) == JSC_CHO_R || IsJscBeginWith(jsc, JSCW_MYEO);
}

int CheckDotHolConnect(const Mrec *left, const Mrec *right)
{
    if (!left || !right)
        return 0;
    int bound = IsMrcifBoundMorp(left);
    int s;
    if (!bound) {
        s = GetMrcifSound(left);
        // A free word with no recorded sound whose last character is not hangul accepts every
        // right: the characters do not tell how it ends when spoken. If it does end in hangul, s
        // stays 0 and only a right of sound 96 can follow.
        if (s == 0 && lastGroupClass(left->Word) != HCCT_HNG)
            return 1;
    } else {
        // the bound sounds 8, 16, 24 read as the free 32, 64, 96
        switch (GetMrcifDHDISPSound(left)) {
        case 8: s = 32; break;
        case 16: s = 64; break;
        case 24: s = 96; break;
        default: s = 0; break;
        }
    }
    int y = GetMrcifYHarmony(right);
    // A left of 96 can take either form, and the Y harmony of the right decides. A right of sound
    // 32 is refused only when y is 32, and a right of sound 64 is taken only when y is 64. With s
    // = 96 and y = 0, sound 32 therefore passes and sound 64 fails.
    switch (GetMrcifSound(right)) {
    case 96:
        return 1;
    case 32:
        return s == 32 || (s == 96 && y != 32);
    case 64:
        return s == 64 || (s == 96 && y == 64);
    default:
        return 0;
    }
}

int CheckTREPreLimitConnect(const Mrec *stem, const Mrec *left, const Mrec *right)
{
    if (!left || !right)
        return 0;
    int bits = limitBitsAsked(stem, left);
    // When the left asks for nothing the answer is 0, not a free pass: such a left never meets the
    // limit.
    return bits && IsMrcifENDPRELIMITType(right, bits);
}

int CheckVowelHarmonyConnect(const Mrec *left, const Mrec *right)
{
    if (!left || !right)
        return 0;
    int r = GetMrcifVWHarmony(right);
    int allo = IsMrcifAlloState(left);
    int rightAllo = IsMrcifAlloState(right);
    switch (GetMrcifPumsa(left)) {
    case PUMSA_VERB: case PUMSA_ADJ: {
        // Equal values count only for 32 and 64. Two sides that both carry 96 are not the same
        // here, and the classes that accept 96 name it themselves.
        int same = (r == 32 || r == 64) && r == GetMrcifVWHarmony(left);
        switch (GetMrcifIrrVerbState(left)) {
        case IRV_NON:
            return same;
        case IRV_T: case IRV_S: case IRV_RYE: case IRV_RY: case IRV_U: case IRV_Y:
            return allo && same;
        case IRV_R:
            return !allo && same;
        case IRV_P:
            // Stems in 고우 and 도우 take the 아 endings, as 돕다 gives 도와, so harmony 64 is refused
            // whatever harmony the record itself carries.
            if (r == 64 &&
                (IsJscEndWith(left->Word, JSCW_GOU) || IsJscEndWith(left->Word, JSCW_DOU)))
                return 0;
            return allo && same;
        case IRV_NYERA:
            return rightAllo && r == 32;
        case IRV_IYE:
            return !allo && r == 96;
        case IRV_I:
            // The two forms accept separate harmonies, so a given ending joins either the
            // allomorph (96) or the dictionary form (64), never both.
            return allo ? r == 96 : r == 64;
        case IRV_ETC:
            switch (GetMrcifIRVETCState(left)) {
            case IRV_ETC_ANI: case IRV_ETC_AE:
                return r == 64;
            case IRV_ETC_O:
                return same;
            case IRV_ETC_NOH:
                return allo ? rightAllo && r == 32 : r == 32;
            case IRV_ETC_OI:
                // For the allomorph the harmony of the right is not looked at. It must be an
                // allomorph too, with an H state of 0.
                return allo ? rightAllo && GetMrcifIRVHState(right) == 0 : r == 64;
            default: // A and anything else
                return 0;
            }
        default: // KYERA, H and anything else
            return 0;
        }
    }
    case PUMSA_AUX:
        switch (GetMrcifAUXState(left)) {
        case AUX_HA: case AUX_IAVOID:
            return r == 96;
        case AUX_NON: case AUX_ETC_A: case AUX_ETC_AE: case AUX_ETC_O: case AUX_ISS: case AUX_R:
            return needRule(left, r);
        default:
            return 0;
        }
    case PUMSA_PSUFFIX:
        switch (GetMrcifVSFIXState(left)) {
        case VSF_HA: case VSF_DANGHA: case VSF_MANHA:
            return !allo && r == 96;
        case VSF_TOI:
            return allo ? rightAllo && GetMrcifIRVHState(right) == 0 : r == 64;
        case VSF_SEULEOB: case VSF_DAB:
            return allo && r == 64;
        case VSF_I: case VSF_SIKI: case VSF_GEORI:
            return allo ? r == 96 : r == 64;
        case VSF_DAE: case VSF_ISS: case VSF_EOBS: case VSF_BAD:
            return needRule(left, r);
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int CheckYHarmonyConnect(const Mrec *left, const Mrec *right)
{
    if (!left || !right)
        return 0;
    int y = GetMrcifYHarmony(right);
    // This comes before the class of the left is examined, so before an auxiliary any left, also a
    // suffix or another auxiliary, is judged by its irregular class and none of the cases below
    // apply.
    if (GetMrcifPumsa(right) == PUMSA_AUX)
        return yHarmonyBeforeAux(left, right, y);
    int allo = IsMrcifAlloState(left);
    switch (GetMrcifPumsa(left)) {
    case PUMSA_VERB: case PUMSA_ADJ:
        return yHarmonyAfterStem(left, right, y);
    case PUMSA_PSUFFIX:
        switch (GetMrcifVSFIXState(left)) {
        case VSF_I: case VSF_SIKI: case VSF_GEORI:
            // Y harmony plays no part for these suffixes: the limit bit alone decides.
            return CheckTREPreLimitConnect(nullptr, left, right);
        case VSF_SEULEOB: case VSF_DAB:
            if (allo)
                return y == 64 && pOnset(left, right, 1) &&
                       CheckTREPreLimitConnect(nullptr, left, right);
            // The dictionary form needs the same-use flag where the allomorph above needs a
            // fitting onset; the limit test applies to both.
            return y == 64 && sameUse(right) && CheckTREPreLimitConnect(nullptr, left, right);
        case VSF_DAE: case VSF_ISS: case VSF_EOBS: case VSF_BAD:
            return ySoundStep(left, right, y);
        default:
            return 0;
        }
    case PUMSA_AUX:
        switch (GetMrcifAUXState(left)) {
        case AUX_NON: case AUX_HA: case AUX_ETC_A: case AUX_ETC_AE: case AUX_ETC_O: case AUX_ISS:
            return ySoundStep(left, right, y);
        case AUX_RAVOID:
            return y == 64 && IsJscRDropOnset_YHarmony(word(right)) &&
                   CheckTREPreLimitConnect(nullptr, left, right);
        case AUX_R:
            return y == 64 && IsJscRKeepOnset(word(right)) &&
                   CheckTREPreLimitConnect(nullptr, left, right);
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int CheckMares_FiHomograph(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int pos, MaresPairFn fn)
{
    if (!h || !out || !cand || !left || !fn)
        return 0;
    Mrcln *fi = &cand->fi;
    Mrec *inPlace = LocateMrcln_Mrec(fi, pos);
    if (!inPlace)
        return 0;
    // The record in place is a copy whose list links are the dictionary's:
    // its run begins with the dictionary records of the same word before it,
    // or with the copy itself.
    const Mrec *cur = FirstMrec_Homograph(static_cast<const Mrec *>(inPlace));
    // fn may set error bits while it follows one homograph. If they are 2 at entry and fn raises
    // them to 3, the next homograph must start from 2 again, or it would carry an error from
    // another reading.
    unsigned int ciBits = cand->ci.LnErrFlag, fiBits = fi->LnErrFlag;
    int ok = 1;
    while (cur) {
        // taken before the copy in place is replaced
        const Mrec *next = cur->Next && CompMrec_Word(cur->Next, cur) == 0 ? cur->Next : nullptr;
        // If the run begins with the copy itself, the first round uses it as it stands. Every
        // other record has to be put into the list before fn sees it.
        if (cur != inPlace && !ChangeMrcln_Mrec(fi, cur, pos)) {
            ok = 0;
            break;
        }
        // From the next round on, cur is a dictionary record and must be put in. Clearing the
        // pointer also keeps the replaced copy from being compared again.
        inPlace = nullptr;
        // The record is looked up again because a change puts another record at pos. fn has to
        // receive the one in the list, not the dictionary record cur.
        Mrec *right = LocateMrcln_Mrec(fi, pos);
        if (!right) {
            ok = 0;
            break;
        }
        cand->ci.LnErrFlag = ciBits;
        fi->LnErrFlag = fiBits;
        // An early stop asked for by fn is not a failure, so ok stays 1.
        if (!fn(h, out, cand, left, right, pos))
            break;
        cur = next;
    }
    // The failure exits pass through here as well, so the bits are restored on every way out of
    // the loop. The record is not: the last homograph put in stays at pos, and a caller that needs
    // the earlier one has to put it back.
    cand->ci.LnErrFlag = ciBits;
    fi->LnErrFlag = fiBits;
    return ok;
}
