// The word check of a KS C 5601 text on the sample dictionaries, sentence
// unit by sentence unit and error by error, as the service walks a paragraph;
// inputs of odd length ask for alternatives as well.
#include <string>

#include "codes/_js2ks.h"
#include "fuzz_support.h"
#include "kit/hgk_mem.h"
#include "spell/_sprec.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "text/_toc_doc.h"

namespace {

SpcH *checker()
{
    static SpcH *h = [] {
        SpcH *s = LoadSpcH_Ext(KSP_SAMPLE_DIR "/kspprof.ini", KSP_SAMPLE_DIR "/");
        kspfuzz::check(s != nullptr, "the sample dictionaries do not load");
        return s;
    }();
    return h;
}

// Every suggestion of the error converts back to text.
void readSuggestions(const Srcln *l)
{
    for (const Sprec *s = DragSrcln_Head(l); s; s = DragSprec_Next(s)) {
        const char *w = DragSprec_Word(s);
        kspfuzz::check(w != nullptr, "a suggestion without a word");
        HGMemFree(MakeJsc2Ksc(w));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SpcH *h = checker();
    const int alternatives = size % 2;
    SetScopt_NonReplaceDo(h, alternatives);
    SetScopt_LowLevelRep_Exc(h, 0);
    SetScopt_CharRep_Exc(h, 0);

    const std::string text = kspfuzz::text(data, size);
    const int n = static_cast<int>(text.size());
    int errors = 0;
    for (int base = 0; base < n;) {
        HGTocDoc *doc = RunSpc_KscString(h, text.c_str() + base, base, base == 0);
        if (!doc)
            break;
        const Srcln *l = DragSpcH_Srcln(h);
        bool ok = true;
        while (ok && GetSrcln_ErrorSt(l) == 1) {
            const int pos = GetSrcln_SPos(l), len = GetSrcln_SLen(l);
            kspfuzz::check(pos >= base && len >= 1 && pos + len <= n, "an error outside the text");
            kspfuzz::check(++errors <= n, "more errors than bytes");
            readSuggestions(l);
            ok = RunSpc_KscHtcDoc(h, doc) == 1;
        }
        const int len = GetHGTocDocLen(doc);
        kspfuzz::check(FreeSpc_TocMrsln(doc) == 1, "the readings of the atoms are not freed");
        FreeHGTocDoc(&doc);
        kspfuzz::check(len >= 1 && len <= n - base, "a sentence unit outside the text");
        base += len;
    }
    return 0;
}
