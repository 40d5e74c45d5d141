// Jamo bytes and the KS C 5601 compatibility jamo.
#ifndef KSP_CODES__JSC_FUN_H
#define KSP_CODES__JSC_FUN_H

// base: 128 initial, 160 medial, 192 final.
int TransKscHngEach2Jaso(unsigned short code, int base);
unsigned short TransJaso2KscHngEach(unsigned char b);
int IsIncJscHngEach(const char *jsc);

#endif
