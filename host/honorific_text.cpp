// The honorific form of a word: analysed, then each reading given to the generator.
#include "honorific_text.h"

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "phrase/_phr_sub.h"
#include "phrase/_phr_vsf.h"
#include "reading_text.h"
#include "textconv.h"

namespace ksphost {

namespace {

// What the find-and-replace passes the generator.
constexpr int kFormSize = 1024;

} // namespace

std::string honorificText(MrpH *h, const std::string &utf8Word)
{
    std::string ksc;
    Mrsln *readings = nullptr;
    if (!h || !utf8ToKsc(utf8Word, &ksc) || !AnalMrp_KscHng(h, ksc.c_str(), &readings))
        return "-";
    std::string form = "-";
    char buf[kFormSize];
    for (Mares *r = readings ? readings->Head : nullptr; r; r = r->Next) {
        Mrec *content = r->ci.Head ? r->ci.Head->Mrec : nullptr;
        if ((content && ReplacePhr__Special_PAp(r, content, h, buf, sizeof buf)) ||
            ReplacePhr_Mares_Sub(r, h, buf, sizeof buf)) {
            form = wordText(buf);
            break;
        }
    }
    FreeMrsln(&readings);
    return form;
}

} // namespace ksphost
