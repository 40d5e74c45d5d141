// The honorific form of a word: analysed, then each reading given to the generator; and the outcome of a find and
// replace.
#include "honorific_text.h"

#include <vector>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "codes/_js2ks.h"
#include "kit/hgk_str.h"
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
    const char *message = DragStrnInfo_PhrIDPhrStrn(GetPhrH_Prfrid(h));
    std::string status;
    if (!message || !kscToUtf8(message, &status))
        status = "-";
    for (size_t at = 0; (at = status.find('\n', at)) != std::string::npos; at += 2)
        status.replace(at, 1, "\\n");
    // The caller's conversion: at most two bytes of text for each byte of the form.
    std::string form = "-";
    const char *jsc = DragPhrH_CorrectString(h);
    std::vector<char> out(2 * static_cast<size_t>(HGStrLen(jsc)) + 1);
    if (jsc && (HGJSC2KSC_N(jsc, out.data(), static_cast<int>(out.size())) < 1 ||
                !kscToUtf8(out.data(), &form)))
        form = "?";
    return std::to_string(GetPhrH_Fpos(h)) + "\t" + std::to_string(GetPhrH_Flen(h)) + "\t" +
           form + "\t" + status;
}

} // namespace ksphost
