// Records made from KS C 5601 text.
#ifndef KSP_DICT__MREC_K_H
#define KSP_DICT__MREC_K_H

#include "dict/_mrec.h"

// form 1 also reads the explicit-jamo "@" form.
Mrec *MakeMrec_KscString(const char *ksc, int form);

#endif
