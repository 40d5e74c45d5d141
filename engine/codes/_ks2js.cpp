// KS C 5601 text read into the jamo code: plain, with explicit jamo, or with lone jamo at its ends.
#include "codes/_ks2js.h"

#include "codes/_cd_ksc.h"
#include "codes/_cd_morp.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "codes/_ks2kssm.h"
#include "codes/_kssm2js.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "text/hcct_fn.h"

namespace {
// The jamo groups of the 2,350 hangul syllables of KS C 5601 (rows 0xB0 to
// 0xC8), made once: nearly every character of a Korean word is one.
struct SyllableGroups {
    struct Group {
        unsigned char n; // 0: none, the character takes the long way
        char bytes[6];
    } group[25 * 94];

    // Runs through the square in code order, 94 cells to a row: i = 95 is row 0xB1, cell 0xA2. A
    // code that does not convert keeps n = 0, so ksc2jsc sends it down the long way, which reports
    // the failure.
    SyllableGroups()
    {
        for (int i = 0; i < 25 * 94; ++i) {
            Group &g = group[i];
            JsStru s;
            int n = 0;
            unsigned short code = static_cast<unsigned short>((0xB0 + i / 94) << 8 | (0xA1 + i % 94));
            g.n = CCV_KS2JS(code, &s) && TransJscStru2JscString(&s, g.bytes, &n) && n > 0 &&
                          n <= static_cast<int>(sizeof g.bytes)
                      ? static_cast<unsigned char>(n)
                      : 0;
        }
    }

    // The group of the syllable at u (two bytes), NULL for any other code.
    const Group *of(const unsigned char *u) const
    {
        // The lead byte is tested first, so at the terminator u[1] is not read.
        if (u[0] < 0xB0 || u[0] > 0xC8 || u[1] < 0xA1 || u[1] > 0xFE)
            return nullptr;
        // The index undoes the constructor's numbering: 0xB0A1 is 0 and 0xC8FE is 24 * 94 + 93 =
        // 2349, the last entry.
        const Group &g = group[(u[0] - 0xB0) * 94 + (u[1] - 0xA1)];
        return g.n ? &g : nullptr;
    }
};

// KS C 5601 text (its first limit bytes when limit >= 0) into jamo groups at
// out + *pos; out == NULL counts only. Ends with 1 at a lone lead byte or a
// bad trail byte, 0 at a character without a Johab code.
int ksc2jsc(const char *ksc, int limit, char *out, int *pos)
{
    const unsigned char *u = reinterpret_cast<const unsigned char *>(ksc);
    if (limit < 0)
        limit = 0x7FFFFFFF;
    // Built on the first call and shared by all later ones.
    static const SyllableGroups syllables;
    int p = *pos;
    for (int i = 0; i < limit && u[i];) {
        // A pair must lie wholly inside limit. If limit cuts one in half, code below becomes 0 and
        // the text ends there with answer 1.
        if (i + 1 < limit) {
            if (const SyllableGroups::Group *g = syllables.of(u + i)) {
                if (out) {
                    for (int k = 0; k < g->n; ++k)
                        out[p + k] = g->bytes[k];
                    // Every step closes the text, so out is a proper string at whichever exit is
                    // taken; the next group overwrites the terminator.
                    out[p + g->n] = 0;
                }
                p += g->n;
                i += 2;
                continue;
            }
        }
        if (u[i] < 0x80) {
            if (out) {
                out[p] = static_cast<char>(u[i]);
                out[p + 1] = 0;
            }
            ++p;
            ++i;
            continue;
        }
        int code = i + 1 < limit ? GetKscPairCode(u + i) : 0;
        if (code <= 0)
            break;
        JsStru s;
        char group[6];
        int n = 0;
        // This failure answers 0, unlike the break above, but *pos and out still hold what was
        // converted before this character.
        if (!CCV_KS2JS(static_cast<unsigned short>(code), &s) ||
            !TransJscStru2JscString(&s, group, &n)) {
            *pos = p;
            return 0;
        }
        if (out) {
            for (int k = 0; k < n; ++k)
                out[p + k] = group[k];
            out[p + n] = 0;
        }
        p += n;
        i += 2;
    }
    *pos = p;
    return 1;
}

void warnJasoForm()
{
    // 정해진 자소 형식이 아닙니다
    HGMsgConBox("\xc1\xa4\xc7\xd8\xc1\xf8 \xc0\xda\xbc\xd2 \xc7\xfc\xbd\xc4\xc0\xcc \xbe\xc6\xb4\xd5\xb4\xcf\xb4\xd9",
                HGMSG_TITLE_WARNING, 0);
}

// Runs conv into a buffer of 5 bytes for each input byte plus a terminator. That covers the worst
// case, since a group has at most 5 bytes. The limit on n keeps 5 * n + 1 within an int. NULL
// stands for empty input, no memory or a failed conversion; otherwise the caller frees the text
// with HGMemFree.
char *make(int (*conv)(const char *, char *), const char *ksc)
{
    if (!ksc || !ksc[0])
        return nullptr;
    int n = HGStrLen(ksc);
    if (n > (0x7FFFFFFF - 1) / 5)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(5 * n + 1)));
    if (out && !conv(ksc, out)) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}
} // namespace

int CCV_KS2JS(unsigned short code, JsStru *s)
{
    if (!s)
        return 0;
    // There is no direct table: the code goes to Johab first, whose parts the jamo bytes are based
    // on.
    return CCV_KSSM2JS(CCV_KS2KSSM(code), s);
}

int HGKSC2JSC(const char *ksc, char *out)
{
    if (!ksc || !out)
        return 0;
    out[0] = 0;
    int pos = 0;
    return ksc2jsc(ksc, -1, out, &pos);
}

char *MakeKsc2Jsc(const char *ksc)
{
    return make(HGKSC2JSC, ksc);
}

// Runs the same conversion without an output, so the length matches what HGKSC2JSC writes,
// terminator not counted. Text that cannot be converted gives 0, like empty text.
int GetKscStrn_JscStrnLen(const char *ksc)
{
    if (!ksc || !ksc[0])
        return 0;
    int pos = 0;
    return ksc2jsc(ksc, -1, nullptr, &pos) ? pos : 0;
}

// Text starting with '@' spells out its jamo, each as a letter for its place (C initial, J medial,
// G final) and a two-byte compatibility jamo: '@' 'C' A4 A1 'J' A4 BF gives 82 A3. Other text is
// converted as usual.
int HGKSC2JSC_EX(const char *ksc, char *out)
{
    if (!ksc || !out)
        return 0;
    if (ksc[0] != '@')
        return HGKSC2JSC(ksc, out);
    out[0] = 0;
    const unsigned char *u = reinterpret_cast<const unsigned char *>(ksc + 1);
    int pos = 0;
    while (*u) {
        int base;
        switch (*u) {
        case 'C': case 'c': base = JSC_CHO_BASE; break;
        case 'J': case 'j': base = JSC_JUNG_BASE; break;
        case 'G': case 'g': base = JSC_JONG_BASE; break;
        default: return 0;
        }
        // This also catches the terminator, so u[2] is read only behind a real lead byte. If u[2]
        // is the terminator, the code lies outside the jamo table and is refused below, before u
        // moves past the end.
        if (u[1] < 0x80)
            return 0;
        int b = TransKscHngEach2Jaso(static_cast<unsigned short>(u[1] << 8 | u[2]), base);
        if (!b)
            return 0;
        out[pos++] = static_cast<char>(b);
        out[pos] = 0;
        u += 3;
    }
    return 1;
}

char *MakeKsc2Jsc_EX(const char *ksc)
{
    return make(HGKSC2JSC_EX, ksc);
}

// Reads text that may begin with a lone vowel or final and end with a lone initial, as word
// endings and stems do when a syllable is split between them. ㅏㄴ gives A3 C5, and 가ㄴ gives 82 A3
// 84. On a refused form out may hold the part already written.
int HGKSC2JSC_ALLOEX(const char *ksc, char *out)
{
    if (!ksc || !out)
        return 0;
    out[0] = 0;
    if (!ksc[0])
        return 0;
    // The states move only forward, from vowel to compound vowel to final to compound final, so
    // the leading jamo make up at most one syllable without its initial.
    enum { None, Vowel, DoubleVowel, Final, DoubleFinal } state = None;
    unsigned char prev = 0;
    int pos = 0, i = 0;
    for (;;) {
        int len = 0;
        HccType cls = 0;
        unsigned short code = HGGetOneCharCodeState(ksc + i, &len, &cls, 1);
        if (len < 1 || cls != HCCT_HNGE)
            break;
        unsigned char medial =
            static_cast<unsigned char>(TransKscHngEach2Jaso(code, JSC_JUNG_BASE));
        unsigned char final =
            static_cast<unsigned char>(TransKscHngEach2Jaso(code, JSC_JONG_BASE));
        unsigned char b = 0;
        // A row of the jamo table has a vowel or consonants, not both, so the order of these two
        // tests does not matter.
        if (medial) {
            if (state == None)
                state = Vowel;
            else if (state == Vowel && IsJsc_DoubleJung(prev, medial))
                state = DoubleVowel;
            else {
                warnJasoForm();
                return 0;
            }
            b = medial;
        } else if (final) {
            // A final may come first or follow a vowel; a second final must form a compound with
            // the one before it.
            if (state == None || state == Vowel || state == DoubleVowel)
                state = Final;
            else if (state == Final && IsJsc_DoubleJong(prev, final))
                state = DoubleFinal;
            else {
                warnJasoForm();
                return 0;
            }
            b = final;
        }
        // A jamo with no single byte writes a 0, which ends the visible text.
        out[pos++] = static_cast<char>(b);
        out[pos] = 0;
        prev = b;
        i += len;
    }
    // The text was nothing but leading jamo, so there is no rest to convert.
    if (!ksc[i])
        return 1;
    const char *rest = ksc + i;
    int offset = 0, len = 0;
    HccType cls = 0;
    // The last character is looked at before converting, because a lone jamo there must be read as
    // an initial and not go through the Johab route.
    unsigned short last = HGGetLastOneCharCodeState(rest, &offset, &len, &cls, 1);
    if (cls != HCCT_HNGE)
        return ksc2jsc(rest, -1, out, &pos);
    // offset is passed as the limit, so just the text before the last jamo is converted, and pos
    // carries on behind any leading jamo.
    if (!ksc2jsc(rest, offset, out, &pos))
        return 0;
    // A closing initial needs some converted text in front of it.
    if (!out[0])
        return 0;
    int initial = TransKscHngEach2Jaso(last, JSC_CHO_BASE);
    // Vowels and compound finals such as ㄳ have no initial byte, so they cannot close the text.
    if (!initial) {
        warnJasoForm();
        return 0;
    }
    out[pos++] = static_cast<char>(initial);
    out[pos] = 0;
    return 1;
}

char *MakeKsc2Jsc_AlloEX(const char *ksc)
{
    return make(HGKSC2JSC_ALLOEX, ksc);
}
