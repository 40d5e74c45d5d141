// Substitution dictionary files, opened and looked up, also by rule category.
#include "dict/_sbrule.h"
#include "dict/rd_file.h"
#include "dict/rd_fkey.h"
#include "dict/rd_mem.h"
#include "fuzz_dic.h"

namespace {
// Adapts MsdicH handles and Msrec records to the names that fuzzDictionary is instantiated with,
// so the entry just hands over the input. Apart from moreOnDisk, which repeats a word's look-up
// for each category and checks the result, the functions forward to a single call.
struct Msdic {
    using Dic = MsdicH;
    using Rec = Msrec;
    static MsdicH *open(const char *p) { return OpenMsdicH(p); }
    static MsdicH *load(const char *p) { return LoadMsdicH(p); }
    static int freeDic(MsdicH **h) { return FreeMsdicH(h); }
    static Msrec *catchRec(MsdicH *h, int i) { return CatchMdicFkey_Msrec(h, i); }
    static int freeRec(Msrec **r) { return FreeMsrec(r); }
    static Msrec *findOnDisk(MsdicH *h, const char *w) { return FindMsdicH_FkeyWord(h, w); }
    static void moreOnDisk(MsdicH *h, const char *w)
    {
        // Both end categories are included; stepping by one relies on the values between them
        // being consecutive.
        for (int sbst = SBST_SPELLING; sbst <= SBST_REFINED; ++sbst) {
            const Msrec *r = FindMsdicH_FkeyWordAndSbst(h, w, sbst);
            // Finding nothing passes. The null test comes first, and a record that is found must
            // carry exactly w.
            kspfuzz::check(!r || (r->Word && std::string(w) == r->Word),
                           "a look-up by category gives another word");
        }
    }
    static int checkValid(MsdicH *h) { return CheckMsdicH_FkeyValid(h); }
    static char *locWord(MsdicH *h, int i) { return DragMsdicH_LocWord(h, i); }
    static Msrec *findInMemory(MsdicH *h, const char *w) { return FindMsdicH_Word(h, w); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return kspfuzz::fuzzDictionary<Msdic>("fuzz.dic", data, size);
}
