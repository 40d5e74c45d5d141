// The 52-byte block of a substitution record: its state, its number in the
// dictionary, the parts of speech of the word and of its substitute, and the
// substitution rule.
#ifndef KSP_DICT__MSRIF_H
#define KSP_DICT__MSRIF_H

#include <cstddef>
#include <cstdint>

#include "dict/_sbrule.h"

// Also the file layout (big-endian there, native here).
struct Msrif {
    unsigned char RecSt; // 'i' in a fresh block
    unsigned char Tyear; // date bytes, carried
    unsigned char Tmonth;
    unsigned char Tdate;
    int32_t LocPos;      // record index in its dictionary, -1 for none
    unsigned char Pm_o;  // part of speech of the word
    unsigned char Pme_o; // its expansion byte
    unsigned char Pm_s;  // part of speech of the substitute
    unsigned char Pme_s; // its expansion byte
    int32_t Res[4];      // reserved, -1 each in a fresh block
    struct Sbrule Sbrule;
};

static_assert(sizeof(Msrif) == 52, "Msrif is a 52-byte file block");
static_assert(offsetof(Msrif, LocPos) == 4 && offsetof(Msrif, Pm_o) == 8 &&
                  offsetof(Msrif, Res) == 12 && offsetof(Msrif, Sbrule) == 28,
              "Msrif field offsets");

Msrif *CreateMsrif();
int InitMsrif(Msrif *m);
int FreeMsrif(Msrif **pm); // 1 also when *pm is already NULL
int ResetMsrif(Msrif *m);

int SetMsrif_RecSt(Msrif *m, int v);
int GetMsrif_RecSt(const Msrif *m); // 'i' for NULL
int SetMsrif_LocPos(Msrif *m, int v);
int GetMsrif_LocPos(const Msrif *m); // -1 for NULL
int SetMsrif_Pm_o(Msrif *m, int v);
int GetMsrif_Pm_o(const Msrif *m);
int SetMsrif_Pme_o(Msrif *m, int v);
int GetMsrif_Pme_o(const Msrif *m);
int SetMsrif_Pm_s(Msrif *m, int v);
int GetMsrif_Pm_s(const Msrif *m);
int SetMsrif_Pme_s(Msrif *m, int v);
int GetMsrif_Pme_s(const Msrif *m);
Sbrule *DragMsrif_Sbrule(Msrif *m);

#endif
