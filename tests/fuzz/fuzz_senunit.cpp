// A text cut into sentence units, KS C 5601 and Johab, with and without
// Ctrl-Z ending a unit; each unit also made into its document, whose atoms
// are the unit's text. Atoms are always cut as KS C 5601, so a unit measured
// as Johab may end beyond the first line end its paragraph stops at: there
// the atoms are only the unit's beginning.
#include <string>

#include "fuzz_support.h"
#include "text/_toc_dwd.h"
#include "text/_toc_sen.h"

namespace {

void checkDocument(HGTocDoc *doc, const std::string &unit, bool whole)
{
    std::string atoms;
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        kspfuzz::check(a->Len >= 0 && (a->Len == 0 || a->Data), "an atom without its text");
        if (a->Data)
            atoms.append(a->Data, static_cast<size_t>(a->Len));
        kspfuzz::check(atoms.size() <= unit.size(), "atoms beyond the unit");
    }
    kspfuzz::check(GetHGTocDocLen(doc) == static_cast<int>(atoms.size()),
                   "a document of another length than its atoms");
    kspfuzz::check(unit.compare(0, atoms.size(), atoms) == 0, "atoms that are not the unit");
    kspfuzz::check(!whole || atoms.size() == unit.size(), "atoms short of the unit");
}

void cut(const std::string &text, int codeType, int mode)
{
    const int n = static_cast<int>(text.size());
    for (int off = 0; off < n;) {
        int len = 0;
        if (!GetHGTocSenUnitInfo(text.c_str() + off, &len, codeType, mode))
            break;
        kspfuzz::check(len >= 1 && len <= n - off, "a unit outside the text");
        if (mode == 1) {
            HGTocDoc *doc = TransHGTocDocBf_SenUnit(text.c_str() + off, off, codeType);
            if (doc) {
                checkDocument(doc, text.substr(off, len), codeType == 1);
                FreeHGTocDoc(&doc);
            }
        }
        off += len;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text = kspfuzz::text(data, size);
    for (int codeType : {1, 2})
        for (int mode : {0, 1})
            cut(text, codeType, mode);
    return 0;
}
