// KS C 5601 (with the extension syllables) to Johab.
#ifndef KSP_CODES__KS2KSSM_H
#define KSP_CODES__KS2KSSM_H

// Johab code of a KS C 5601 or extension code; 0 when it has none.
unsigned short CCV_KS2KSSM(unsigned short code);
// Fill-based Johab code of a compatibility jamo 0xA4A1-0xA4D3; 0 otherwise.
unsigned short CCV_KSHNGEACH2KSSMHNGEACH(unsigned short code);

// Two-byte text code by code: ASCII bytes are copied, each two-byte
// character (lead byte 0x80 or more) becomes the code conv gives for its two
// bytes. Ends early, with 1, at a lone last lead byte or where conv answers
// 0; 0 for a NULL argument.
int RecodeHGTwoByteText(const char *in, char *out,
                        unsigned short (*conv)(const unsigned char *pair));

// KS C 5601 text to Johab text. out needs strlen(ksc) + 1 bytes (the output
// is never longer than the input). Ends early, with 1, at a lone last lead
// byte, a bad trail byte or a character without a code.
int HGKSC2KSSMC(const char *ksc, char *out);

#endif
