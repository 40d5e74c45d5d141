// Text into the jamo code and the jamo code out to text: the input read as
// KS C 5601 (and its conversion written back), and read as jamo code, each
// output buffer of exactly the size the conversion's contract asks for.
#include <cstring>
#include <memory>
#include <string>

#include "codes/_js2ks.h"
#include "codes/_ks2js.h"
#include "fuzz_support.h"
#include "kit/hgk_mem.h"

namespace {

using Buffer = std::unique_ptr<char[]>;

// A converted text made by the engine: no longer than factor times the source.
void checkMade(char *made, const std::string &from, size_t factor)
{
    kspfuzz::check(!made || std::strlen(made) <= factor * from.size(), "a conversion too long");
    HGMemFree(made);
}

void fromKsc(const std::string &ksc)
{
    checkMade(MakeKsc2Jsc_EX(ksc.c_str()), ksc, 5);
    checkMade(MakeKsc2Jsc_AlloEX(ksc.c_str()), ksc, 5);
    Buffer out(new char[5 * ksc.size() + 1]);
    HGKSC2JSC(ksc.c_str(), out.get());
    char *jsc = MakeKsc2Jsc(ksc.c_str());
    if (!jsc)
        return;
    const std::string j = jsc;
    checkMade(jsc, ksc, 5);
    Buffer back(new char[2 * j.size() + 1]);
    HGJSC2KSC(j.c_str(), back.get());
}

// The bounded forms into buffers of their size, from one byte to what the
// unbounded forms need.
void fromJsc(const std::string &jsc)
{
    const size_t full = 2 * jsc.size() + 1;
    Buffer out(new char[full]);
    HGJSC2KSC(jsc.c_str(), out.get());
    checkMade(MakeJsc2Ksc(jsc.c_str()), jsc, 2);
    checkMade(MakeJsc2Ksc_EX(jsc.c_str()), jsc, 2);
    for (size_t size : {size_t{1}, jsc.size(), full}) {
        if (size < 1)
            continue;
        const int n = static_cast<int>(size);
        Buffer b(new char[size]);
        HGJSC2KSC_N(jsc.c_str(), b.get(), n);
        HGJSC2KSC_EX_N(jsc.c_str(), b.get(), n);
        HGJSC2KSC_EACH_N(jsc.c_str(), b.get(), n);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string s = kspfuzz::text(data, size);
    fromKsc(s);
    fromJsc(s);
    return 0;
}
