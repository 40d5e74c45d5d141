// Generated code tables (tools/gen_code_tables.py writes _cd_tables.cpp).
#ifndef KSP_CODES__CD_TABLES_H
#define KSP_CODES__CD_TABLES_H

// Johab codes in KS order: 2,350 hangul, 4,888 hanja, 8,822 extension
// syllables (the three rise strictly), 51 compatibility jamo 0xA4A1-0xA4D3.
extern const unsigned short KscHngKssmcTable[2350];
extern const unsigned short KscHnjKssmcTable[4888];
extern const unsigned short KscHngwKssmcTable[8822];
extern const unsigned short KscJamoKssmcTable[51];

// Unicode values, rising: the 2,350 KS hangul in KS order and the 8,822
// extension syllables in index order (together U+AC00-U+D7A3).
extern const unsigned short KscHngUnicodeTable[2350];
extern const unsigned short KscHngwUnicodeTable[8822];

// Hanja readings: the hanja from First up to the next row's First read Hng
// (both KS C 5601 codes); rows rise by First.
struct KscHnjReadRow {
    unsigned short First;
    unsigned short Hng;
};
extern const KscHnjReadRow KscHnjReadTable[];
extern const int KscHnjReadNum;

#endif
