// Attribute families of byte 13 (bRes), every record: refined-term types.
#ifndef KSP_DICT___BRES__H
#define KSP_DICT___BRES__H

#include "dict/_mrcif.h"

// Administrative (0x03: 1..3), Korean-language (0x0c: 4, 8, 12) and
// Japanese-style (0x30: 16, 32, 48) refined-term types.
inline int GetMrcifSoftAdminType(const Mrcif *m) { return m ? (m->bRes & 0x03) : 0; }
// A type with bits outside 0x03 or a null record is refused with 0; type 0 passes the check.
int SetMrcifSoftAdminType(Mrcif *m, int type);
inline int IsMrcifSoftAdminType(const Mrcif *m) { return m && (m->bRes & 0x03) != 0; }
inline int GetMrcifSoftKoLangType(const Mrcif *m) { return m ? (m->bRes & 0x0c) : 0; }
// Types are the bits in place, not shifted down: 4, 8 and 12 pass, 1 is refused.
int SetMrcifSoftKoLangType(Mrcif *m, int type);
inline int IsMrcifSoftKoLangType(const Mrcif *m) { return m && (m->bRes & 0x0c) != 0; }
inline int GetMrcifSoftJpLangType(const Mrcif *m) { return m ? (m->bRes & 0x30) : 0; }
int SetMrcifSoftJpLangType(Mrcif *m, int type);
inline int IsMrcifSoftJpLangType(const Mrcif *m) { return m && (m->bRes & 0x30) != 0; }
// 0x3f joins the three masks, so bits 0x40 and 0x80 do not count.
inline int IsMrcifSoftType(const Mrcif *m) { return m && (m->bRes & 0x3f) != 0; }

#endif
