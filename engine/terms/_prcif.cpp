// Term attributes: the record, its field rows, the two checked setters and the style names.
#include "terms/_prcif.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {

// A Ps and Pse pair with its display text, spelled as KS C 5601 byte escapes so that the encoding
// of the source file does not matter.
struct StyleName {
    int ps, pse; // pse -1: any
    const char *text;
};

// Searched from the top, the first match wins. A pair that the setters admit should have a row
// here, or GetPtt_KscStyleMsg finds no name for it.
constexpr StyleName kStyleNames[] = {
    {PTT_PS_INVALID, -1, "\xb9\xab\xc8\xbf"}, // 무효
    {PTT_PS_ANAL, PTT_PSE_INVALID, "\xba\xd0\xbc\xae\xbe\xee-\xb9\xab\xc8\xbf"}, // 분석어-무효
    // 분석어-단일어
    {PTT_PS_ANAL, PTT_PSE_SINGLE, "\xba\xd0\xbc\xae\xbe\xee-\xb4\xdc\xc0\xcf\xbe\xee"},
    // 분석어-복합-단위어
    {PTT_PS_ANAL, PTT_PSE_UNIT,
     "\xba\xd0\xbc\xae\xbe\xee-\xba\xb9\xc7\xd5-\xb4\xdc\xc0\xa7\xbe\xee"},
    // 분석어-복합-단어
    {PTT_PS_ANAL, PTT_PSE_WHOLE, "\xba\xd0\xbc\xae\xbe\xee-\xba\xb9\xc7\xd5-\xb4\xdc\xbe\xee"},
    // 분석어-복합-결합어
    {PTT_PS_ANAL, PTT_PSE_COMB,
     "\xba\xd0\xbc\xae\xbe\xee-\xba\xb9\xc7\xd5-\xb0\xe1\xc7\xd5\xbe\xee"},
    {PTT_PS_GUESS, PTT_PSE_INVALID, "\xc3\xdf\xb7\xd0\xbe\xee-\xb9\xab\xc8\xbf"}, // 추론어-무효
    {PTT_PS_GUESS, PTT_PSE_SINGLE, "\xc3\xdf\xb7\xd0\xbe\xee-\xb4\xdc\xbe\xee"}, // 추론어-단어
    // 추론어-분리어
    {PTT_PS_GUESS, PTT_PSE_UNIT, "\xc3\xdf\xb7\xd0\xbe\xee-\xba\xd0\xb8\xae\xbe\xee"},
};

// Bytes with the terminating NUL, two for each Hangul syllable: 무효 gives 4 + 1 = 5. It is
// constexpr so that the check below runs at build time.
constexpr int textSize(const char *s)
{
    int n = 0;
    while (s[n])
        ++n;
    return n + 1;
}

constexpr bool namesFit()
{
    for (const StyleName &s : kStyleNames)
        if (textSize(s.text) > PTT_STYLE_MSG_SIZE)
            return false;
    return true;
}
// GetPtt_KscStyleMsg copies without a length limit, so this bound is what lets a caller size its
// buffer by PTT_STYLE_MSG_SIZE.
static_assert(namesFit(), "every style name fits PTT_STYLE_MSG_SIZE");

// The highest Pse of each Ps.
int maxPse(int ps)
{
    switch (ps) {
    case PTT_PS_INVALID:
        return PTT_PSE_INVALID;
    case PTT_PS_ANAL:
        return PTT_PSE_COMB;
    case PTT_PS_GUESS:
        return PTT_PSE_UNIT;
    default:
        // Marks an unknown Ps. SetPrcif_Ps refuses it by its sign, and in SetPrcif_Pse no value
        // from 0 up is within it.
        return -1;
    }
}

} // namespace

Prcif *CreatePrcif()
{
    Prcif *a = static_cast<Prcif *>(HGMemAlloc(sizeof(Prcif)));
    if (a)
        InitPrcif(a);
    return a;
}

int InitPrcif(Prcif *a)
{
    if (!a)
        return 0;
    *a = Prcif{};
    // Set after the zeroing, so that a position not yet given differs from position 0.
    a->Pos = -1;
    return 1;
}

int ResetPrcif(Prcif *a)
{
    return InitPrcif(a);
}

int FreePrcif(Prcif **pa)
{
    if (!pa)
        return 0;
    HGMemFree(*pa);
    *pa = nullptr;
    return 1;
}

Prcif *DupPrcif(const Prcif *a)
{
    if (!a)
        return nullptr;
    Prcif *d = CreatePrcif();
    // Overwrites all that CreatePrcif has set, Pos included. The caller owns the copy and releases
    // it with FreePrcif.
    if (d)
        *d = *a;
    return d;
}

// A field that the setter stores as given (its low byte for the byte fields).
#define PRCIF_FIELD(F, T)                                                                          \
    HG_PLAIN_SET(SetPrcif_##F, Prcif, T, F)                                                        \
    HG_PLAIN_GET(T, GetPrcif_##F, const Prcif, F, 0)

// Ps and Pse get only their getters in this list, because their setters must check the value.
PRCIF_FIELD(Pm, int)
PRCIF_FIELD(Pme, int)
PRCIF_FIELD(Pmp, int)
PRCIF_FIELD(Pmpe, int)
HG_PLAIN_GET(int, GetPrcif_Ps, const Prcif, Ps, 0)
HG_PLAIN_GET(int, GetPrcif_Pse, const Prcif, Pse, 0)
PRCIF_FIELD(Psp, int)
PRCIF_FIELD(Pspe, int)
PRCIF_FIELD(Pcs, unsigned int)
PRCIF_FIELD(Pcse, unsigned int)
PRCIF_FIELD(Pos, int)
PRCIF_FIELD(Len, int)
PRCIF_FIELD(Id, unsigned int)

#undef PRCIF_FIELD

int SetPrcif_Ps(Prcif *a, int v)
{
    // Tested as an int, before the cast: 256 would otherwise be stored as 0. Pse is not adjusted
    // to the new Ps.
    if (!a || maxPse(v) < 0)
        return 0;
    a->Ps = static_cast<unsigned char>(v);
    return 1;
}

int SetPrcif_Pse(Prcif *a, int v)
{
    // The limit depends on the Ps already stored, so set Ps first. PTT_PSE_COMB is accepted under
    // PTT_PS_ANAL and refused under PTT_PS_GUESS.
    if (!a || v < 0 || v > maxPse(a->Ps))
        return 0;
    a->Pse = static_cast<unsigned char>(v);
    return 1;
}

int IsPrcif_CpNoun(const Prcif *a)
{
    // A range test, so it relies on the numeric order of the PTT_PSE_ constants.
    return a && a->Ps == PTT_PS_ANAL && a->Pse >= PTT_PSE_UNIT && a->Pse <= PTT_PSE_COMB ? 1 : 0;
}

int IsPrcif_Guess(const Prcif *a)
{
    return a && a->Ps == PTT_PS_GUESS && (a->Pse == PTT_PSE_SINGLE || a->Pse == PTT_PSE_UNIT) ? 1
                                                                                               : 0;
}

int GetPtt_KscStyleMsg(const Prcif *a, char *out)
{
    if (!out)
        return 0;
    *out = '\0';
    // By now out holds an empty string, so a caller can use it even when the answer is 0.
    if (!a)
        return 0;
    for (const StyleName &s : kStyleNames)
        if (s.ps == a->Ps && (s.pse < 0 || s.pse == a->Pse)) {
            HGStrCpy(out, s.text);
            return 1;
        }
    // Reached when no row fits, such as PTT_PS_GUESS with a PTT_PSE_COMB left from an earlier Ps.
    return 0;
}
