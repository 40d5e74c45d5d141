// Readings as UTF-8 text: words, morphemes with part-of-speech names, parts and whole readings.
#include "reading_text.h"

#include "codes/_js2ks.h"
#include "dict/_mrcif.h"
#include "dict/_mrcif_k.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "textconv.h"

namespace ksphost {

// Builds the text from the inside out: a reading joins its parts, a part walks its linked records,
// and a record joins its word to its part-of-speech name. Text that fails to convert is replaced,
// so one bad word does not lose the reading.
std::string wordText(const char *jscWord)
{
    char *ksc = jscWord ? MakeJsc2Ksc_EX(jscWord) : nullptr; // lone jamo as jamo
    std::string out;
    if (!ksc || !kscToUtf8(ksc, &out))
        out = "?";
    HGMemFree(ksc);
    return out;
}

std::string morphemeText(const Mrec *rec)
{
    if (!rec)
        return "?";
    int pos = GetMrcifPumsa(rec);
    const char *name = GetStrnInfo_PumIDPumStrn(pos);
    std::string shown;
    // A name that does not convert to UTF-8 also falls back to the number.
    if (!name || !kscToUtf8(name, &shown))
        shown = std::to_string(pos);
    return wordText(rec->Word) + "/" + shown;
}

std::string morphemesText(const Mrcln *part)
{
    std::string s;
    // A null part gives an empty string.
    for (const Marec *m = part ? part->Head : nullptr; m; m = m->Next) {
        if (!s.empty())
            s += " + ";
        s += morphemeText(m->Mrec);
    }
    return s;
}

std::string readingText(const Mares *r)
{
    std::string s = morphemesText(&r->ci);
    if (r->fi.Head)
        s += " | " + morphemesText(&r->fi);
    return r->ThinkMode == 1 ? s + " (guessed)" : s;
}

} // namespace ksphost
