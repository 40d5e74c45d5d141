// Terms as UTF-8 text: one term, and every term of a text in document order.
#include "term_text.h"

#include "reading_text.h"
#include "terms/_ptrec.h"
#include "terms/pt_run.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "textconv.h"

namespace ksphost {

// Runs the extractor over a text, turns the terms attached to the resulting document into strings,
// and frees the document. The strings are copies, so they outlive it.
std::string termText(const Prec *p)
{
    if (!p)
        return "?";
    char style[PTT_STYLE_MSG_SIZE];
    std::string name;
    // A missing style name costs just this field; the word and number still appear.
    if (!GetPtt_KscStyleMsg(p, style) || !kscToUtf8(style, &name))
        name = "?";
    return wordText(p->Word) + "\t" + std::to_string(GetPrcif_Pm(p)) + "\t" + name;
}

std::vector<std::string> textTerms(PttH *h, const std::string &ksc, const Pgmopt *opt)
{
    std::vector<std::string> terms;
    HGTocDoc *doc = RunPtt_KscString(h, ksc.c_str(), opt, 0);
    if (!doc)
        return terms;
    auto add = [&](const Prcln *l) {
        for (const Prec *p = DragPrcln_Head(l); p; p = p->Next)
            terms.push_back(termText(p));
    };
    // Two full passes: the terms of all atoms come before those of the first word.
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a))
        add(DragHtcAtomSig_Prcln(a));
    for (HGTocWord *w = GetHGTocDocHeadWord(doc); w; w = GetHGTocDocNextWord(w))
        add(DragHtcWordSig_Prcln(w));
    // The term lists are reached through the document, so they go first.
    FreePtt_TocPrcln(doc);
    FreeHGTocDoc(&doc);
    return terms;
}

} // namespace ksphost
