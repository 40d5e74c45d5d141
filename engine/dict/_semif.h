// Semantic block of a morpheme: 128 bytes stored, read and copied whole.
#ifndef KSP_DICT__SEMIF_H
#define KSP_DICT__SEMIF_H

struct Semif {
    unsigned char SemRes[128];
};

static_assert(sizeof(Semif) == 128, "Semif is a 128-byte file block");

Semif *CreateSemif();
int InitSemif(Semif *s);
int FreeSemif(Semif **ps);
int ResetSemif(Semif *s);
Semif *DupSemif(const Semif *s);

#endif
