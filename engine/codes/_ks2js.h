// KS C 5601 text into the jamo code.
#ifndef KSP_CODES__KS2JS_H
#define KSP_CODES__KS2JS_H

#include "codes/_jscstru.h"
#include "kit/hgk_mem.h"

// out holds 5 x strlen(ksc) + 1 bytes.
char *MakeKsc2Jsc(const char *ksc);
int HGKSC2JSC(const char *ksc, char *out);
// A text beginning with "@" is read as explicit jamo ("@" C/J/G + jamo ...).
char *MakeKsc2Jsc_EX(const char *ksc);
int HGKSC2JSC_EX(const char *ksc, char *out);
// Lone compatibility jamo at the beginning and the end become jamo bytes.
char *MakeKsc2Jsc_AlloEX(const char *ksc);
int HGKSC2JSC_ALLOEX(const char *ksc, char *out);
int CCV_KS2JS(unsigned short code, JsStru *s);
int GetKscStrn_JscStrnLen(const char *ksc);

// The KS C 5601 form of a jamo-code function: converts ksc with make, calls use
// with the jamo-code copy, frees the copy and answers use's answer. When the
// conversion gives NULL (MakeKsc2Jsc does for NULL or empty ksc) use is not
// called and the answer is fail. An empty conversion still goes to use.
template <typename Fail, typename Use>
auto WithKsc2Jsc(const char *ksc, Fail fail, Use use,
                 char *(*make)(const char *) = MakeKsc2Jsc) -> decltype(use(ksc))
{
    char *jsc = make(ksc);
    if (!jsc)
        return fail;
    auto answer = use(static_cast<const char *>(jsc));
    HGMemFree(jsc);
    return answer;
}

#endif
