// Morpheme dictionary files, opened and looked up.
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/_mr_fkey.h"
#include "fuzz_dic.h"

namespace {
// Gives the shared template fuzzDictionary one set of names over the MdicH handle and its Mrec
// records. The entry passes this type as the template argument together with the raw input, and
// returns the template's result as its own.
struct Mdic {
    using Dic = MdicH;
    using Rec = Mrec;
    static MdicH *open(const char *p) { return OpenMdicH(p); }
    static MdicH *load(const char *p) { return LoadMdicH(p); }
    static int freeDic(MdicH **h) { return FreeMdicH(h); }
    static Mrec *catchRec(MdicH *h, int i) { return CatchMdicFkey_Mrec(h, i); }
    static int freeRec(Mrec **r) { return FreeMrec(r); }
    static Mrec *findOnDisk(MdicH *h, const char *w) { return FindMdicH_FkeyWord(h, w); }
    // Does nothing here; the substitution dictionary's target fills the same hook with look-ups by
    // category.
    static void moreOnDisk(MdicH *, const char *) {}
    static int checkValid(MdicH *h) { return CheckMdicH_FkeyValid(h); }
    static char *locWord(MdicH *h, int i) { return DragMdicH_LocWord(h, i); }
    static Mrec *findInMemory(MdicH *h, const char *w) { return FindMdicH_Word(h, w); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return kspfuzz::fuzzDictionary<Mdic>("fuzz.dic", data, size);
}
