// Collation keys of KS C 5601 characters: hangul in dictionary order, then
// jamo, digits, Latin letters, hanja by reading, kana and Cyrillic.
#ifndef KSP_TEXT_FILT_KEY_H
#define KSP_TEXT_FILT_KEY_H

// Key ranges; a lower key sorts first.
constexpr unsigned int HGKEY_JAMO = 2350;       // every compatibility jamo
constexpr unsigned int HGKEY_DIGIT = 2351;      // + digit, ASCII or full-width
constexpr unsigned int HGKEY_LOWER = 2361;      // + letter - 'a'
constexpr unsigned int HGKEY_UPPER = 2391;      // + letter - 'A'
constexpr unsigned int HGKEY_HANJA = 2501;      // + reading index
constexpr unsigned int HGKEY_HIRAGANA = 3001;   // + code - 0xAAA1
constexpr unsigned int HGKEY_KATAKANA = 3101;   // + code - 0xABA1
constexpr unsigned int HGKEY_CYR_LOWER = 3191;  // + code - 0xACD1
constexpr unsigned int HGKEY_CYR_UPPER = 3231;  // + code - 0xACA1
constexpr unsigned int HGKEY_OTHER = 3271;      // any other character
constexpr unsigned int HGKEY_NUL = 3500;

// Key of a KS C 5601 code (a byte below 0x80 is its own code): a KS hangul
// syllable its index 0..2349, an extension syllable HGKEY_OTHER.
unsigned int GetHGKSCKeyValue(unsigned short code);
// Row of the hanja's reading in the reading table (0..KscHnjReadNum - 1);
// KscHnjReadNum for a code that is no hanja.
int GetHGKSC_HNGInxFromHNJCode(unsigned short code);

#endif
