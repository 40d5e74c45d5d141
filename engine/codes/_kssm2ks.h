// Johab to KS C 5601 (with the extension syllables).
#ifndef KSP_CODES__KSSM2KS_H
#define KSP_CODES__KSSM2KS_H

// KS C 5601 or extension code of a Johab code; 0 when it has none.
unsigned short CCV_KSSM2KS(unsigned short code);
// Compatibility jamo 0xA4A1 + p of a fill-based Johab jamo code; 0 otherwise.
unsigned short CCV_KSSMHNGEACH2KSHNGEACH(unsigned short code);

// Johab text to KS C 5601 text. out needs strlen(kssm) + 1 bytes. Ends
// early, with 1, at a lone last lead byte or a character without a code.
int HGKSSMC2KSC(const char *kssm, char *out);

#endif
