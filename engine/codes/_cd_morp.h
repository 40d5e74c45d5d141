// Jamo-byte predicates of the morphology.
#ifndef KSP_CODES__CD_MORP_H
#define KSP_CODES__CD_MORP_H

// Tests and converts single jamo bytes, answering 0 for a byte or an ordered pair that the
// switches do not list.
int MakeJongJasoFromChoJaso(unsigned char b);
int MakeChoJasoFromJongJaso(unsigned char b);
int IsJsc_Voice(unsigned char b);
int IsJsc_DoubleJung(unsigned char m1, unsigned char m2);
int IsJsc_DoubleJong(unsigned char f1, unsigned char f2);
int IsJsc_DoubleOfJongAndCho(unsigned char f1, unsigned char f2);

#endif
