// Attribute family of byte 16 (Attav), every record: the attach value; above
// 0 the morpheme is an attach form.
#ifndef KSP_DICT___ATTA__H
#define KSP_DICT___ATTA__H

#include "dict/_mrcif.h"

inline int GetMrcifAttav(const Mrcif *m) { return m ? m->Attav : 0; }
int SetMrcifAttav(Mrcif *m, int value);
inline int IsMrcifAttav(const Mrcif *m, int value) { return m && m->Attav == (value & 0xff); }

#endif
