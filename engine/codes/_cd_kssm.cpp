// Johab tables: the KS C 5601 ranges, index look-ups and searches, syllables composed from jamo.
#include "codes/_cd_kssm.h"

#include "codes/_cd_ksc.h"
#include "codes/_cd_tables.h"

// Converts between KS C 5601 table positions, Johab codes and the three jamo fields packed into a
// Johab syllable. Single-code look-ups go through GetInxCode and the named index searches through
// binSearch, so a miss comes back as an out-of-range value. The syllable functions form a chain:
// indexes become jamo codes and codes become a syllable, while the way back splits the syllable
// first and then searches the jamo tables. The tables are constant, so the calls share no changing
// state and need no order.
const KscKssmcRange KscKssmcRangeTable[] = {
    {0xA1A1, 0xA1EE, 0xD931, 0xD97E}, {0xA1EF, 0xA1FE, 0xD991, 0xD9A0},
    {0xA2A1, 0xA2E5, 0xD9A1, 0xD9E5}, {0xA3A1, 0xA3EE, 0xDA31, 0xDA7E},
    {0xA3EF, 0xA3FE, 0xDA91, 0xDAA0}, {0xA4A1, 0xA4FE, 0xDAA1, 0xDAFE},
    {0xA5A1, 0xA5AC, 0xDB31, 0xDB3C}, {0xA5B0, 0xA5BB, 0xDB40, 0xDB4B},
    {0xA5C1, 0xA5D8, 0xDB51, 0xDB68}, {0xA5E1, 0xA5EE, 0xDB71, 0xDB7E},
    {0xA5EF, 0xA5F8, 0xDB91, 0xDB9A}, {0xA6A1, 0xA6E4, 0xDBA1, 0xDBE4},
    {0xA7A1, 0xA7EE, 0xDC31, 0xDC7E}, {0xA7EF, 0xA7EF, 0xDC91, 0xDC91},
    {0xA8A1, 0xA8AF, 0xDCA1, 0xDCAF}, {0xA8B1, 0xA8FE, 0xDCB1, 0xDCFE},
    {0xA9A1, 0xA9EE, 0xDD31, 0xDD7E}, {0xA9EF, 0xA9FE, 0xDD91, 0xDDA0},
    {0xAAA1, 0xAAF3, 0xDDA1, 0xDDF3}, {0xABA1, 0xABEE, 0xDE31, 0xDE7E},
    {0xABEF, 0xABEF, 0xDE91, 0xDE91}, {0xABF0, 0xABF6, 0xDE92, 0xDE98},
    {0xACA1, 0xACF2, 0xDEA1, 0xDEF1}, {0, 0, 0, 0},
};

namespace {
// Valid Johab jamo codes in order; an index is a position here.
const unsigned short kChoCodes[KSSMC_CHO_NUM] = {
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
};
// The codes skip 8, 9, 16, 17, 24 and 25, so an index is not code minus 3: code 10 sits at index
// 5. The values must keep rising for binSearch.
const unsigned short kJungCodes[KSSMC_JUNG_NUM] = {
    3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29,
};
// Code 18 is skipped, so code 17 has index 16 and code 19 has index 17.
const unsigned short kJongCodes[KSSMC_JONG_NUM] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
};

// Index of code in a rising table, none when absent.
int binSearch(const unsigned short *table, unsigned short code, int count, int none)
{
    // Code 9 in kChoCodes: mid 9 holds 11, mid 4 holds 6, mid 6 holds 8, mid 7 holds 9, so the
    // result is 7. A count of 0 skips the loop and gives none.
    int low = 0, high = count - 1;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (table[mid] == code)
            return mid;
        if (table[mid] > code)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return none;
}

// Tests the two bytes alone, so a pass does not prove that the three fields are real jamo codes:
// 0x8872 passes although its final field, 18, is not in kJongCodes.
bool sylInRange(unsigned int syl)
{
    unsigned int lead = syl >> 8, trail = syl & 0xFF;
    return lead >= 0x84 && lead <= 0xD3 && trail >= 0x31 && trail <= 0xFE;
}
} // namespace

int GetCodeBinInx(const unsigned short *table, unsigned short code, int count)
{
    // Returning count even when it is 0 or negative keeps the caller's test "result < count" valid
    // for a miss.
    if (!table || count < 1)
        return count;
    return binSearch(table, code, count, count);
}

int GetCodeLinInx(const unsigned short *table, unsigned short code, int count)
{
    if (!table || count < 1)
        return count;
    // Needs no order in the table, unlike GetCodeBinInx, and gives the first position when a code
    // occurs twice.
    for (int i = 0; i < count; ++i)
        if (table[i] == code)
            return i;
    return count;
}

unsigned short GetInxCode(const unsigned short *table, int index, int count)
{
    if (!table || index < 0 || index >= count)
        return 0;
    return table[index];
}

unsigned short GetKssmcHngCode(int index)
{
    return GetInxCode(KscHngKssmcTable, index, KSC_HNG_NUM);
}

unsigned short GetKssmcHnjCode(int index)
{
    return GetInxCode(KscHnjKssmcTable, index, KSC_HNJ_NUM);
}

unsigned short GetKssmcHnjKssmciCode(int index)
{
    return GetInxCode(KscHnjKssmcTable, index, KSC_HNJ_NUM);
}

int GetKssmcHngInx(unsigned short code)
{
    // The miss value is 2351 here but 2350 in GetKssmcHngBinInx, so compare with the right one, or
    // test for >= KSC_HNG_NUM, which covers both.
    return binSearch(KscHngKssmcTable, code, KSC_HNG_NUM, KSC_HNG_NUM + 1);
}

int GetKssmcHnjInx(unsigned short code)
{
    return binSearch(KscHnjKssmcTable, code, KSC_HNJ_NUM, KSC_HNJ_NUM + 1);
}

int GetKssmcHngBinInx(unsigned short code)
{
    return GetCodeBinInx(KscHngKssmcTable, code, KSC_HNG_NUM);
}

int GetKssmcHnjBinKssmciInx(unsigned short code)
{
    return GetCodeBinInx(KscHnjKssmcTable, code, KSC_HNJ_NUM);
}

int GetKssmcChoBinInx(unsigned short code)
{
    return GetCodeBinInx(kChoCodes, code, KSSMC_CHO_NUM);
}

int GetKssmcJungBinInx(unsigned short code)
{
    return GetCodeBinInx(kJungCodes, code, KSSMC_JUNG_NUM);
}

int GetKssmcJongBinInx(unsigned short code)
{
    return GetCodeBinInx(kJongCodes, code, KSSMC_JONG_NUM);
}

unsigned short GetKssmcChoCode(int index)
{
    return GetInxCode(kChoCodes, index, KSSMC_CHO_NUM);
}

unsigned short GetKssmcJungCode(int index)
{
    return GetInxCode(kJungCodes, index, KSSMC_JUNG_NUM);
}

unsigned short GetKssmcJongCode(int index)
{
    return GetInxCode(kJongCodes, index, KSSMC_JONG_NUM);
}

unsigned short KssmcJamCode2KssmcSyl(unsigned short cho, unsigned short jung, unsigned short jong)
{
    if (cho < 2 || cho > 20 || jung < 3 || jung > 29 || jong < 1 || jong > 29)
        return 0;
    // Bit 15 is set, then five bits each for initial, medial and final: 2, 3, 1 give 0x8000 + 2048
    // + 96 + 1 = 0x8861. The range test then drops gap codes whose trail byte falls below 0x31,
    // such as medial 8.
    unsigned int syl = 0x8000u + cho * 1024u + jung * 32u + jong;
    return sylInRange(syl) ? static_cast<unsigned short>(syl) : 0;
}

int KssmcSyl2KssmcJamCode(unsigned short syl, unsigned short codes[3])
{
    if (!codes)
        return 0;
    codes[0] = codes[1] = codes[2] = 0;
    if (!sylInRange(syl))
        return 0;
    // The mask also removes bit 15: 0x8861 >> 10 is 0x22, which leaves 2. The other fields give 3
    // and 1.
    codes[0] = (syl >> 10) & 0x1F;
    codes[1] = (syl >> 5) & 0x1F;
    codes[2] = syl & 0x1F;
    return 1;
}

int KssmcJamCode2KssmcJamInx(unsigned short cho, unsigned short jung, unsigned short jong, int inx[3])
{
    if (!inx)
        return 0;
    // All three start at their miss values, so after an early return the fields not yet searched
    // read as none, while those already found keep their index.
    inx[0] = KSSMC_CHO_NUM;
    inx[1] = KSSMC_JUNG_NUM;
    inx[2] = KSSMC_JONG_NUM;
    if ((inx[0] = GetKssmcChoBinInx(cho)) >= KSSMC_CHO_NUM)
        return 0;
    if ((inx[1] = GetKssmcJungBinInx(jung)) >= KSSMC_JUNG_NUM)
        return 0;
    if ((inx[2] = GetKssmcJongBinInx(jong)) >= KSSMC_JONG_NUM)
        return 0;
    return 1;
}

int KssmcJamInx2KssmcJamCode(int i, int j, int k, unsigned short codes[3])
{
    if (!codes)
        return 0;
    codes[0] = codes[1] = codes[2] = 0;
    if (i < 0 || i >= KSSMC_CHO_NUM || j < 0 || j >= KSSMC_JUNG_NUM || k < 0 || k >= KSSMC_JONG_NUM)
        return 0;
    codes[0] = kChoCodes[i];
    codes[1] = kJungCodes[j];
    codes[2] = kJongCodes[k];
    return 1;
}

unsigned short KssmcJamInx2KssmcSyl(int i, int j, int k)
{
    unsigned short codes[3];
    if (!KssmcJamInx2KssmcJamCode(i, j, k, codes))
        return 0;
    // Indexes 0, 0, 0 become codes 2, 3, 1 and so 0x8861.
    return KssmcJamCode2KssmcSyl(codes[0], codes[1], codes[2]);
}

int KssmcSyl2KssmcJamInx(unsigned short syl, int inx[3])
{
    if (!inx)
        return 0;
    inx[0] = KSSMC_CHO_NUM;
    inx[1] = KSSMC_JUNG_NUM;
    inx[2] = KSSMC_JONG_NUM;
    unsigned short codes[3];
    if (!KssmcSyl2KssmcJamCode(syl, codes))
        return 0;
    // The split accepts bit patterns that are no jamo, so these searches make the final decision.
    return KssmcJamCode2KssmcJamInx(codes[0], codes[1], codes[2], inx);
}
