// A word list imported from its file into an in-memory dictionary, read as
// KS C 5601 text and as jamo-code words: the records come sorted, as many as
// the dictionary counts, and each word is found at its first record.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "dict/_dic_mem.h"
#include "dict/_dic_txt.h"
#include "fuzz_support.h"

namespace {

void checkRecords(const MdicH *h)
{
    int n = 0;
    for (const Mrec *r = DragMdicH_HeadMrec(h); r; r = DragMrec_Next(r), ++n) {
        kspfuzz::check(r->Word && *r->Word, "a record without a word");
        kspfuzz::check(!r->Next || CompMrec(r, r->Next) <= 0, "records out of order");
        // The look-up gives the first of the word's records.
        if (!r->Prev || std::string(r->Prev->Word) != r->Word)
            kspfuzz::check(FindMdicH_Word(h, r->Word) == r, "a record not found");
    }
    kspfuzz::check(n == GetMdicH_RecNum(h), "another count of records than the list's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = kspfuzz::writeFile("words.txt", data, size);
    for (int codeMode : {0, 1}) {
        MdicH *h = CreateMdicH();
        const int fd = open(path.c_str(), O_RDONLY);
        kspfuzz::check(h && fd >= 0, "no dictionary or no list");
        ImportMdicH_hFile(h, fd, codeMode, codeMode);
        close(fd);
        checkRecords(h);
        kspfuzz::check(FreeMdicH(&h) == 1, "the dictionary is not freed");
    }
    return 0;
}
