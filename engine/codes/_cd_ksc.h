// KS C 5601 index arithmetic: hangul and hanja areas, sort key, jamo tests.
#ifndef KSP_CODES__CD_KSC_H
#define KSP_CODES__CD_KSC_H

// Sizes of the KS C 5601 areas; each index look-up gives its size for none.
enum { KSC_HNG_NUM = 2350, KSC_HNJ_NUM = 4888 };

int GetKscHngInx(unsigned short code);      // 0..2349, 2350 for none
unsigned short GetKscHngCode(int index);    // 0 outside 0..2349
int GetKscHnjInx(unsigned short code);      // 0..4887, 4888 for none
unsigned short GetKscHnjCode(int index);    // 0 outside 0..4887

int GetKscHngRawInx(unsigned short code);
unsigned short GetKscHngRawCode(int index);
int GetKscHnjRawInx(unsigned short code);
unsigned short GetKscHnjRawCode(int index);

// Sort key 0..2388: hangul index, 2350 jamo, 2351.. digits, 2361.. letters
// (either case), 2387 hanja, 2388 anything else.
int GetKscKeyValue15(unsigned short code);

// The two-byte character at p (p[0] >= 0x80): its code; 0 for a lone last
// lead byte (or NULL), -1 for an ASCII trail byte that makes no extension
// syllable.
int GetKscPairCode(const unsigned char *p);

// 1 when the KS C 5601 text holds a compatibility jamo (class 15), else 0.
int IsIncKscHngEach(const char *ksc);
// 1 when it holds none (and at a bad trail byte); 0 at a jamo, a lone last
// lead byte or NULL.
int IsNonIncKscHngEach(const char *ksc);

#endif
