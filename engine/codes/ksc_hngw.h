// The 8,822 extension hangul syllables of code page 949 (lead 0x81-0xC6).
#ifndef KSP_CODES_KSC_HNGW_H
#define KSP_CODES_KSC_HNGW_H

enum { KSC_HNGW_NUM = 8822 };

int GetKscHngWideInx(unsigned short code);    // 0..8821, -1 for none
unsigned short GetKscHngWideCode(int index);  // 0 outside 0..8821
int GetKscHngwRawInx(unsigned short code);
unsigned short GetKscHngwRawCode(int index);

unsigned short GetKssmcHngwCode(int index);   // Johab code, 0 outside the table
int GetKssmcHngWideInx(unsigned short code);  // index of a Johab code, 8823 for none
int GetKssmcHngwBinInx(unsigned short code);  // the same through GetCodeBinInx, 8822 for none

#endif
