// Johab (combination code) tables: look-ups, searches and jamo composition.
#ifndef KSP_CODES__CD_KSSM_H
#define KSP_CODES__CD_KSSM_H

enum { KSSMC_CHO_NUM = 19, KSSMC_JUNG_NUM = 21, KSSMC_JONG_NUM = 28, KSSMC_JAMO_NUM = 51 };

// Symbol rows: a KS code in [KscFirst, KscLast] maps to KssmcFirst + (code -
// KscFirst) and back; the table ends with an all-zero row.
struct KscKssmcRange {
    unsigned short KscFirst;
    unsigned short KscLast;
    unsigned short KssmcFirst;
    unsigned short KssmcLast;
};
extern const KscKssmcRange KscKssmcRangeTable[];

// Johab code of a KS hangul, KS hanja or KS hanja index; 0 outside the table.
unsigned short GetKssmcHngCode(int index);
unsigned short GetKssmcHnjCode(int index);
unsigned short GetKssmcHnjKssmciCode(int index);

// KS index of a Johab code: the searches give size + 1 for none, the
// *BinInx forms (through GetCodeBinInx) the size.
int GetKssmcHngInx(unsigned short code);            // 2351
int GetKssmcHnjInx(unsigned short code);            // 4889
int GetKssmcHngBinInx(unsigned short code);         // 2350
int GetKssmcHnjBinKssmciInx(unsigned short code);   // 4888

// Jamo index of a Johab initial, medial or final code (19, 21, 28 for none)
// and the code of an index (0 for none).
int GetKssmcChoBinInx(unsigned short code);
int GetKssmcJungBinInx(unsigned short code);
int GetKssmcJongBinInx(unsigned short code);
unsigned short GetKssmcChoCode(int index);
unsigned short GetKssmcJungCode(int index);
unsigned short GetKssmcJongCode(int index);

// Generic look-ups in a table of count 16-bit codes: index of code (count
// when absent, table NULL or count < 1) and table[index] (0 when out of range).
int GetCodeBinInx(const unsigned short *table, unsigned short code, int count);
int GetCodeLinInx(const unsigned short *table, unsigned short code, int count);
unsigned short GetInxCode(const unsigned short *table, int index, int count);

// Syllable from jamo codes (0 when out of range) and back.
unsigned short KssmcJamCode2KssmcSyl(unsigned short cho, unsigned short jung, unsigned short jong);
int KssmcSyl2KssmcJamCode(unsigned short syl, unsigned short codes[3]);
int KssmcJamCode2KssmcJamInx(unsigned short cho, unsigned short jung, unsigned short jong, int inx[3]);
int KssmcJamInx2KssmcJamCode(int i, int j, int k, unsigned short codes[3]);
unsigned short KssmcJamInx2KssmcSyl(int i, int j, int k);
int KssmcSyl2KssmcJamInx(unsigned short syl, int inx[3]);

#endif
