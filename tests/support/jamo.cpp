// Jamo-code words from UTF-8 literals, through KS C 5601.
#include "support/jamo.h"

#include "codes/_js2ks.h"
#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

namespace ksptest {

std::string jsc(const std::string &utf8)
{
    char *j = MakeKsc2Jsc(ksc(utf8).c_str());
    std::string s = j ? j : "";
    // s holds its own copy by now, so the converter's buffer can be released; a failed conversion
    // leaves s empty.
    HGMemFree(j);
    return s;
}

std::string jscText(const char *jscWord)
{
    if (!jscWord)
        return "<none>";
    char *k = MakeJsc2Ksc(jscWord);
    // k is still KS C 5601, hence the second step.
    std::string s = k ? utf8(k) : "<bad>";
    HGMemFree(k);
    return s;
}

} // namespace ksptest
