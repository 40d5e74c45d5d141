// The user's lists over a pending error, and the answers that fill them.
#include "spell/sp_filt.h"

#include "codes/_ks2js.h"
#include "dict/_dic_mem.h"
#include "dict/_mrec_k.h"
#include "dict/_msrec.h"
#include "dict/rd_mem.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_spch.h"
#include "text/_toc_doc.h"

namespace {

bool isPending(const Srcln *l) { return l->LinkNum > 0 || l->ErrorSt == 1; }

// A copy of the result's span of the document's text (KS C 5601), or NULL
// when the span does not lie inside it or without memory.
char *spanText(const Srcln *l, HGTocDoc *doc)
{
    const char *text = DragHGTocDocData(doc);
    const long long pos = GetHGTocDocPos(doc);
    const long long end = pos + GetHGTocDocLen(doc);
    if (!text || l->SPos < 0 || l->SLen < 1 || l->SPos < pos || l->SPos + 0LL + l->SLen > end)
        return nullptr;
    const int off = static_cast<int>(l->SPos - pos);
    if (off + l->SLen > HGStrLen(text))
        return nullptr;
    return HGStrNDup(text + off, l->SLen);
}

// The span text of a pending error, handed to use; 0 without one.
template <typename Use>
int withPendingSpan(SpcH *h, HGTocDoc *doc, Use use)
{
    if (!h || !doc || !isPending(&h->Result))
        return 0;
    char *ksc = spanText(&h->Result, doc);
    if (!ksc)
        return 0;
    const int ok = use(ksc);
    HGMemFree(ksc);
    return ok;
}

// Drops the error but its kind.
void dropError(Srcln *l)
{
    const int syntax = l->SyntaxType;
    ResetSrcln_ResInfo(l);
    l->SyntaxType = syntax;
}

// The lists over the span text in the jamo code.
int filterSpan(SpcH *h, const char *jsc)
{
    Srcln *l = &h->Result;
    if (FindMdicH_Word(&h->Ignore, jsc)) {
        dropError(l);
        return 1;
    }
    const Msrec *rep = FindMsdicH_Word(&h->Replace, jsc);
    if (!rep)
        return 1;
    Sprec *s = MakeSprec_Word(DragMsrec_SubWord(rep));
    if (!s)
        return 0;
    FreeSrcln_Sprec(l);
    int duplicate = 0;
    const int ok = AddSrcln_Sprec(l, &s, &duplicate);
    FreeSprec(&s); // NULL once the list took it
    if (ok)
        l->ErrType = SRCLN_ERR_REPLACED;
    return ok;
}

} // namespace

int FilterSpc_KscHtcDoc_Srcln(SpcH *h, HGTocDoc *doc)
{
    return withPendingSpan(h, doc, [&](const char *ksc) {
        Srcln *l = &h->Result;
        if (FindIgrln_Ignrc(&h->IgnoreOnce, l->SPos, l->SLen)) {
            dropError(l);
            return 1;
        }
        return WithKsc2Jsc(ksc, 0, [&](const char *jsc) { return filterSpan(h, jsc); });
    });
}

int AddSpc_IgnoreState(SpcH *h, HGTocDoc *doc)
{
    return withPendingSpan(h, doc, [&](const char *) {
        return AddIgrln_PosLen(&h->IgnoreOnce, h->Result.SPos, h->Result.SLen);
    });
}

int AddSpc_KscIgnoreDic(SpcH *h, HGTocDoc *doc)
{
    return withPendingSpan(h, doc, [&](const char *ksc) {
        Mrec *rec = MakeMrec_KscString(ksc, 0);
        if (rec && FindMdicH_Word(&h->Ignore, DragMrec_Word(rec))) {
            FreeMrec(&rec); // listed already
            return 1;
        }
        if (rec && AddMdicH_Mrec(&h->Ignore, rec))
            return 1;
        FreeMrec(&rec);
        return 0;
    });
}

int AddSpc_KscReplaceDic(SpcH *h, HGTocDoc *doc, const char *ksc)
{
    if (!h || !doc || !ksc)
        return 0;
    char *span = spanText(&h->Result, doc);
    char *sub = span ? MakeKsc2Jsc(ksc) : nullptr;
    Msrec *rec = sub && *sub ? MakeMsrec_KscString(span, 1) : nullptr;
    Msrec *listed = rec ? FindMsdicH_Word(&h->Replace, DragMsrec_Word(rec)) : nullptr;
    int ok;
    if (listed) { // the latest answer holds
        ok = SetMsrec_SubWord(listed, sub);
        FreeMsrec(&rec);
    } else {
        ok = rec && SetMsrec_SubWord(rec, sub) && AddMsdicH_Msrec(&h->Replace, rec);
        if (!ok)
            FreeMsrec(&rec);
    }
    HGMemFree(sub);
    HGMemFree(span);
    return ok;
}
