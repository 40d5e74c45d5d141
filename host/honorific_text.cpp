// The honorific form of a word: analysed, then each reading given to the generator; and the outcome of a find and
// replace.
#include "honorific_text.h"

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "phrase/_phr_sub.h"
#include "phrase/_phr_vsf.h"
#include "phrase/phr_find.h"
#include "phrase/phr_msg.h"
#include "phrase/phr_phrh.h"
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

std::string replaceText(PhrH *h, const std::string &utf8Find, const std::string &utf8Text)
{
    std::string find, text;
    if (!h || !utf8ToKsc(utf8Find, &find) || !utf8ToKsc(utf8Text, &text))
        return "?";
    ReplacePhr_String(text.c_str(), find.c_str(), h);
    const char *ksc = DragStrnInfo_PhrIDPhrStrn(GetPhrH_Prfrid(h));
    std::string status;
    if (!ksc || !kscToUtf8(ksc, &status))
        status = "-";
    for (size_t at = 0; (at = status.find('\n', at)) != std::string::npos; at += 2)
        status.replace(at, 1, "\\n");
    const char *form = DragPhrH_CorrectString(h);
    return std::to_string(GetPhrH_Fpos(h)) + "\t" + std::to_string(GetPhrH_Flen(h)) + "\t" +
           (form ? wordText(form) : "-") + "\t" + status;
}

} // namespace ksphost
