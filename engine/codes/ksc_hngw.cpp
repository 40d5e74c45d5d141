// The extension syllables: their index from a code page 949 or Johab code, and back.
#include "codes/ksc_hngw.h"

#include "codes/_cd_kssm.h"
#include "codes/_cd_tables.h"

namespace {
// Rows of the extension area: 178 codes per lead 0x81-0xA0, 84 per lead
// 0xA1-0xC5, 18 for lead 0xC6.
const int kWideRow = 178, kNarrowRow = 84, kNarrowBase = 32 * kWideRow;

// Column of a trail byte in its row, or -1.
int column(unsigned int trail, unsigned int lastHigh)
{
    // The trail bytes form three runs with gaps between them, packed into columns 0-25, 26-51 and
    // 52 up. With lastHigh 0xFE the last column is 52 + 125 = 177, with 0xA0 it is 52 + 31 = 83,
    // which matches the row widths 178 and 84.
    if (trail >= 0x41 && trail <= 0x5A)
        return trail - 0x41;
    if (trail >= 0x61 && trail <= 0x7A)
        return 26 + trail - 0x61;
    if (trail >= 0x81 && trail <= lastHigh)
        return 52 + trail - 0x81;
    return -1;
}

// Trail byte of a column.
unsigned int trailOf(int col)
{
    if (col < 26)
        return 0x41 + col;
    if (col < 52)
        return 0x61 + col - 26;
    return 0x81 + col - 52;
}
} // namespace

int GetKscHngWideInx(unsigned short code)
{
    unsigned int lead = code >> 8, trail = code & 0xFF;
    if (lead >= 0x81 && lead <= 0xA0) {
        int col = column(trail, 0xFE);
        return col < 0 ? -1 : static_cast<int>(lead - 0x81) * kWideRow + col;
    }
    if (lead >= 0xA1 && lead <= 0xC5) {
        int col = column(trail, 0xA0);
        return col < 0 ? -1 : kNarrowBase + static_cast<int>(lead - 0xA1) * kNarrowRow + col;
    }
    // The last row continues after 32 x 178 + 37 x 84 = 8804 codes: trail 0x41 (65) gives 65 +
    // 8739 = 8804 and trail 0x52 gives 8821.
    if (lead == 0xC6 && trail >= 0x41 && trail <= 0x52)
        return static_cast<int>(trail) + 8739;
    return -1;
}

unsigned short GetKscHngWideCode(int index)
{
    // The -1 that GetKscHngWideInx gives for a miss is answered with 0 here.
    if (index < 0 || index >= KSC_HNGW_NUM)
        return 0;
    unsigned int lead, trail;
    // Undoes GetKscHngWideInx row by row: index 178 is row 1, column 0, so 0x8241; index 5696 is
    // the first narrow one, 0xA141.
    if (index < kNarrowBase) {
        lead = 0x81 + index / kWideRow;
        trail = trailOf(index % kWideRow);
    } else if (index < 8804) {
        int i = index - kNarrowBase;
        lead = 0xA1 + i / kNarrowRow;
        trail = trailOf(i % kNarrowRow);
    } else {
        lead = 0xC6;
        trail = index - 8739;
    }
    return static_cast<unsigned short>(lead << 8 | trail);
}

int GetKscHngwRawInx(unsigned short code)
{
    return GetKscHngWideInx(code);
}

unsigned short GetKscHngwRawCode(int index)
{
    return GetKscHngWideCode(index);
}

unsigned short GetKssmcHngwCode(int index)
{
    return GetInxCode(KscHngwKssmcTable, index, KSC_HNGW_NUM);
}

int GetKssmcHngWideInx(unsigned short code)
{
    int i = GetCodeBinInx(KscHngwKssmcTable, code, KSC_HNGW_NUM);
    // A miss becomes 8823 here but stays as GetCodeBinInx gave it in GetKssmcHngwBinInx, so
    // callers should test for an index below KSC_HNGW_NUM and not for one fixed value.
    return i < KSC_HNGW_NUM ? i : KSC_HNGW_NUM + 1;
}

int GetKssmcHngwBinInx(unsigned short code)
{
    return GetCodeBinInx(KscHngwKssmcTable, code, KSC_HNGW_NUM);
}
