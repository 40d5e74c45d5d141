// The grammar findings of a text: each sentence unit checked for spelling, then for grammar.
#include "grammar_text.h"

#include "grammar/_s_run.h"
#include "reading_text.h"
#include "spell/sp_run.h"
#include "spell/sp_spch.h"
#include "text/_toc_doc.h"
#include "textconv.h"

namespace ksphost {

namespace {

bool pending(const Srcln *l) { return l->LinkNum > 0 || l->ErrorSt == 1; }

// The finding in the result, over the KS C 5601 text.
std::string findingText(const Srcln *l, const std::string &ksc)
{
    const Sprec *first = DragSrcln_Head(l);
    const Sbrln *rule = DragSprec_Head(first);
    std::string s = std::to_string(rule ? rule->Rule.RuleID : GetSprec_CmtID(first)) + "\t";
    std::string span;
    if (l->SPos >= 0 && l->SLen > 0 && static_cast<size_t>(l->SPos) + l->SLen <= ksc.size())
        kscToUtf8(ksc.substr(static_cast<size_t>(l->SPos), static_cast<size_t>(l->SLen)), &span);
    s += span + "\t";
    for (const Sprec *p = first; p; p = DragSprec_Next(p))
        s += (p == first ? "" : " | ") + wordText(DragSprec_Word(p));
    return s;
}

} // namespace

std::string grammarText(SpcH *h, const std::string &utf8)
{
    std::string ksc;
    if (!h || !utf8ToKsc(utf8, &ksc) || ksc.empty())
        return "-";
    const Srcln *l = DragSpcH_Srcln(h);
    std::string found;
    for (int base = 0; base < static_cast<int>(ksc.size());) {
        HGTocDoc *doc = RunSpc_KscString(h, ksc.c_str() + base, base, base == 0 ? 1 : 0);
        if (!doc)
            break;
        // Each resumed check ends after an error or at the unit's end.
        bool ran = true;
        for (int left = GetHGTocDocAtomNum(doc); ran && pending(l) && left > 0; --left)
            ran = RunSpc_KscHtcDoc(h, doc) == 1;
        if (ran && RunSpcSyn_KscHtcDoc(h, doc) == 1 && pending(l))
            found += (found.empty() ? "" : "\t") + findingText(l, ksc);
        const int len = GetHGTocDocLen(doc);
        FreeSpc_TocMrsln(doc);
        FreeHGTocDoc(&doc);
        if (len < 1)
            break;
        base += len;
    }
    return found.empty() ? "-" : found;
}

} // namespace ksphost
