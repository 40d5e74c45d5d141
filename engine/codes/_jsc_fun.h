// Jamo bytes and the KS C 5601 compatibility jamo.
#ifndef KSP_CODES__JSC_FUN_H
#define KSP_CODES__JSC_FUN_H

// base: JSC_CHO_BASE, JSC_JUNG_BASE or JSC_JONG_BASE (128, 160, 192).
int TransKscHngEach2Jaso(unsigned short code, int base);
unsigned short TransJaso2KscHngEach(unsigned char b);
int IsIncJscHngEach(const char *jsc);

#endif
