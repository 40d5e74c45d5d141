// Hanja read as hangul, final-sound classes of hangul, hanja, digits and letters, syllable counts.
#include "codes/_cd_func.h"

#include <climits>

#include "codes/_cd_tables.h"
#include "codes/_js2ks.h"
#include "codes/_jscode.h"
#include "codes/_jscstru.h"
#include "codes/_ks2js.h"
#include "codes/_kssm2ks.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/hcct_fn.h"

namespace {
// Final-sound classes.
const int kNone = 0, kCons = 32, kVowel = 64, kRieul = 96;

// Readings of the digits 0-9: 영 일 이 삼 사 오 육 칠 팔 구.
const unsigned char kDigitSound[10] = {32, 96, 64, 32, 64, 64, 32, 96, 96, 64};
// A-Z as spelled letter names.
const unsigned char kLetterNameSound[26] = {
    64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 96, 32,
    32, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64,
};
// A-Z at the end of a word.
const unsigned char kFinalLetterSound[26] = {
    64, 0, 0, 0, 0, 64, 0, 64, 64, 64, 0, 96, 32,
    32, 64, 0, 64, 64, 64, 0, 64, 64, 64, 64, 64, 64,
};

// 0..25 for a Latin letter (ASCII or full-width, either case), else -1.
int letterInx(unsigned short code)
{
    if (code >= 'A' && code <= 'Z')
        return code - 'A';
    if (code >= 'a' && code <= 'z')
        return code - 'a';
    if (code >= 0xA3C1 && code <= 0xA3DA)
        return code - 0xA3C1;
    if (code >= 0xA3E1 && code <= 0xA3FA)
        return code - 0xA3E1;
    return -1;
}

bool isVowelLetter(int inx)
{
    return inx == 0 || inx == 4 || inx == 8 || inx == 14 || inx == 20;
}

// Class of a symbol, digit, letter or hanja as read aloud.
int soundOfClass(int cls, unsigned short code, const char *jsc)
{
    switch (cls) {
    case HCCT_ENG: {
        char *ksc = MakeJsc2Ksc(jsc);
        if (!ksc)
            return kNone;
        int sound = GetKscEngStringSound(ksc);
        HGMemFree(ksc);
        return sound;
    }
    case HCCT_HNJ:
        return GetKscHnjSound(code);
    case HCCT_NUM:
        return GetKscNumSound(code);
    case HCCT_PER: case HCCT_DGRF: case HCCT_DGRC: case HCCT_PND: case HCCT_DLR:
    case HCCT_UNML: case HCCT_UMKL: case HCCT_UMMM: case HCCT_UMCAL: case HCCT_UMKCAL:
    case HCCT_UMCM: case HCCT_UMKM: case HCCT_UMMM2: case HCCT_UMCM2: case HCCT_UMM2:
    case HCCT_UMKM2: case HCCT_UMCM3: case HCCT_UMM3: case HCCT_UMKM3: case HCCT_UMPS:
    case HCCT_UMNS: case HCCT_UMUS: case HCCT_UMKW: case HCCT_UMMW: case HCCT_UMHZ:
    case HCCT_UMKHZ: case HCCT_UMMHZ: case HCCT_UMGHZ: case HCCT_UMTHZ:
        return kVowel;
    case HCCT_PERM: case HCCT_UMDB: case HCCT_UMMOL:
        return kRieul;
    case HCCT_AEN: case HCCT_WON: case HCCT_UMRAD: case HCCT_UMKO: case HCCT_UMMO:
    case HCCT_UMMG: case HCCT_UMKG:
        return kCons;
    default:
        return kNone;
    }
}

// One step of the walk over a jamo-code word, at p[i] after a byte of state
// prev (1 at the start): *starts when it begins a unit, *step its bytes, and
// the byte's state; 0 for a group that runs past the end.
int unitStep(const unsigned char *p, int i, int prev, bool *starts, int *step)
{
    int st = GetJsc_State(p[i]);
    *step = 1;
    if (st == 2) {
        *starts = IsJsc_ChoByte(p[i]) || prev != 2;
    } else if (st == 3) {
        *starts = prev != 3;
    } else {
        *starts = prev != 4;
        if (!p[i + 1] || !p[i + 2])
            return 0;
        *step = 3;
    }
    return st;
}

// Walks the units of a jamo-code word; stops after the byte at which the
// count reaches stopAt (0: never). Returns the count, or -1 for a group that
// runs past the end; *pos is where the walk stopped.
int walkUnits(const unsigned char *p, int stopAt, int *pos)
{
    int count = 0, prev = 1, i = 0;
    while (p[i]) {
        bool starts = false;
        int step = 1;
        int st = unitStep(p, i, prev, &starts, &step);
        if (!st)
            return -1;
        if (starts && ++count == stopAt) {
            *pos = i;
            return count;
        }
        prev = st;
        i += step;
    }
    *pos = i;
    return count;
}
} // namespace

unsigned short TransKscHnj2Hng(unsigned short code)
{
    if (HGGetCharState(code, 1) != HCCT_HNJ)
        return 0;
    // Last row whose first code is not above code.
    int low = 0, high = KscHnjReadNum - 1, found = -1;
    while (low <= high) {
        int mid = (low + high) / 2;
        unsigned short first = KscHnjReadTable[mid].First;
        if (first == code)
            return KscHnjReadTable[mid].Hng;
        if (first > code) {
            high = mid - 1;
        } else {
            found = mid;
            low = mid + 1;
        }
    }
    return found < 0 ? 0 : KscHnjReadTable[found].Hng;
}

int TransKscHnjString2HngString(const char *src, char *dst, int *lastEnd)
{
    if (!src || !dst || !lastEnd)
        return 0;
    if (!*src) {
        *dst = 0;
        return 0;
    }
    *lastEnd = 0;
    int n = HGStrLen(src);
    if (dst != src)
        HGMemCpy(dst, src, static_cast<size_t>(n) + 1);
    for (int off = 0; off < n;) {
        int len = 0;
        HccType cls = 0;
        unsigned short code = HGGetOneCharCodeState(src + off, &len, &cls, 1);
        if (!code || len < 1)
            return 0;
        if (cls == HCCT_HNJ) {
            unsigned short hng = TransKscHnj2Hng(code);
            if (!hng)
                return 0;
            dst[off] = static_cast<char>(hng >> 8);
            dst[off + 1] = static_cast<char>(hng & 0xFF);
            *lastEnd = off + len;
        }
        off += len;
    }
    return *lastEnd > 0 ? 1 : 0;
}

char *MakeKscHnjString2HngString(const char *src, int *lastEnd)
{
    if (!src || !lastEnd)
        return nullptr;
    *lastEnd = 0;
    if (!*src)
        return nullptr;
    char *copy = HGStrDup(src);
    if (!copy)
        return nullptr;
    if (!TransKscHnjString2HngString(src, copy, lastEnd)) {
        HGMemFree(copy);
        return nullptr;
    }
    return copy;
}

int GetJscSound(const char *jsc)
{
    if (!jsc || !*jsc)
        return kNone;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(jsc);
    int jamoSound = kNone;
    unsigned short last = 0; // KS code of the last ASCII or non-hangul group, 0 after a jamo
    for (int i = 0; p[i];) {
        unsigned char b = p[i];
        switch (GetJsc_State(b)) {
        case 2:
            if (IsJsc_ChoByte(b))
                jamoSound = kCons;
            else if (IsJsc_JungByte(b))
                jamoSound = kVowel;
            else if (IsJsc_JongByte(b))
                jamoSound = b == JSC_JONG_R ? kRieul : kCons;
            else
                return kNone;
            last = 0;
            ++i;
            break;
        case 3:
            last = b;
            ++i;
            break;
        default: // a non-hangul group
            if (!p[i + 1] || !p[i + 2])
                return kNone;
            last = CCV_KSSM2KS(static_cast<unsigned short>(p[i + 1] << 8 | p[i + 2]));
            if (!last)
                return kNone;
            i += 3;
            break;
        }
    }
    if (!last)
        return jamoSound;
    return soundOfClass(HGGetCharState(last, 1), last, jsc);
}

int GetKscHngSound(unsigned short code)
{
    if (HGGetCharState(code, 1) != HCCT_HNG)
        return kNone;
    JsStru s;
    if (!CCV_KS2JS(code, &s))
        return kNone;
    return GetJsStru_HngSound(&s);
}

int GetKscHnjSound(unsigned short code)
{
    unsigned short hng = TransKscHnj2Hng(code);
    return hng ? GetKscHngSound(hng) : kNone;
}

int GetKscNumSound(unsigned short code)
{
    if (code >= '0' && code <= '9')
        return kDigitSound[code - '0'];
    if (code >= 0xA3B0 && code <= 0xA3B9)
        return kDigitSound[code - 0xA3B0];
    return kNone;
}

int GetKscEngSound(unsigned short code)
{
    int i = letterInx(code);
    return i < 0 ? kNone : kFinalLetterSound[i];
}

int GetKscEngSingleSound(unsigned short code)
{
    int i = letterInx(code);
    return i < 0 ? kNone : kLetterNameSound[i];
}

int GetKscEngStringSound(const char *ksc)
{
    if (!ksc || !*ksc)
        return kNone;
    int offset = 0, len = 0;
    HccType cls = 0;
    unsigned short code = HGGetLastOneCharCodeState(ksc, &offset, &len, &cls, 1);
    if (cls != HCCT_ENG)
        return kNone;
    return len == 2 ? GetKscEngSound(code) : GetKscEngSingleSound(code);
}

int GetKscEngVoulNum(const char *ksc)
{
    if (!ksc)
        return 0;
    int count = 0;
    for (const char *p = ksc; *p;) {
        int len = 0;
        HccType cls = 0;
        unsigned short code = HGGetOneCharCodeState(p, &len, &cls, 1);
        if (!code || len < 1)
            return 0;
        if (cls == HCCT_ENG && isVowelLetter(letterInx(code)))
            ++count;
        p += len;
    }
    return count;
}

int GetEngSyllableNum(const char *ksc)
{
    if (!ksc)
        return 0;
    int count = 0;
    bool prevVowel = false;
    for (const char *p = ksc; *p;) {
        int len = 0;
        HccType cls = 0;
        unsigned short code = HGGetOneCharCodeState(p, &len, &cls, 1);
        if (!code || len < 1)
            return 0;
        if (cls == HCCT_ENG) {
            bool vowel = isVowelLetter(letterInx(code));
            if (vowel && !prevVowel)
                ++count;
            prevVowel = vowel;
        }
        p += len;
    }
    return count;
}

int GetJscSyllableNum(const char *jsc)
{
    if (!jsc)
        return 0;
    int pos = 0;
    int count = walkUnits(reinterpret_cast<const unsigned char *>(jsc), 0, &pos);
    return count < 0 ? 0 : count;
}

int GetJscSyllableNums(const char *jsc, int *heads, int *tails, int size)
{
    if (!jsc || !heads || !tails)
        return -1;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(jsc);
    int len = 0;
    while (p[len])
        if (++len >= size)
            return -1;
    // One walk: tails[i] first holds the units up to the step at i, then the
    // units of the tail, whose first step starts a unit whatever came before.
    int count = 0, prev = 1, i = 0;
    bool cut = false; // a group runs past the end: so does every tail
    heads[0] = 0;
    while (i < len) {
        bool starts = false;
        int step = 1;
        int st = unitStep(p, i, prev, &starts, &step);
        if (!st) {
            cut = true;
            for (int k = i + 1; k <= len; ++k) {
                heads[k] = 0;
                tails[k - 1] = -1;
            }
            break;
        }
        count += starts;
        tails[i] = count;
        for (int k = 1; k < step; ++k) {
            heads[i + k] = 0; // a head ending inside a group is cut short
            tails[i + k] = -1;
        }
        heads[i + step] = count;
        prev = st;
        i += step;
    }
    for (int k = 0; k < i; ++k)
        if (tails[k] != -1)
            tails[k] = cut ? 0 : 1 + count - tails[k];
    if (cut)
        tails[i] = 0;
    tails[len] = 0;
    return len;
}

int GetJscPos_SyllableNum(const char *jsc, int n)
{
    if (!jsc || n < 1)
        return -1;
    int pos = 0;
    // No string has INT_MAX + 1 units: walk it to its end.
    int stopAt = n < INT_MAX ? n + 1 : 0;
    int count = walkUnits(reinterpret_cast<const unsigned char *>(jsc), stopAt, &pos);
    return count < 0 ? 0 : pos;
}
