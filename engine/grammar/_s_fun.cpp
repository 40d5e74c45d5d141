// The helpers the grammar passes share.
#include "grammar/_s_fun.h"

#include "analysis/ma_toc.h"
#include "spell/sp_spch.h"
#include "text/_toc_dwd.h"

namespace spcsyn {

Held held(HGTocAtom *atom, Mrsln **list)
{
    // Cleared before anything else, so a caller may walk the list without looking at the answer
    // first.
    if (list)
        *list = nullptr;
    const HGTocSig *sig = GetHGTocAtomSig(atom);
    if (!sig || !sig->Void)
        return Held::None;
    if (sig->Style == MA_SIG_MRCLN)
        return Held::Sequence;
    if (sig->Style != MA_SIG_MRSLN)
        return Held::None;
    // The cast relies on the style test above; data of another style must not be read as readings.
    if (list)
        *list = static_cast<Mrsln *>(sig->Void);
    return Held::Readings;
}

bool pending(const SpcH *h) { return h->Result.LinkNum > 0 || h->Result.ErrorSt == 1; }

void setSpan(SpcH *h, HGTocAtom *first, HGTocAtom *last)
{
    h->Result.SPos = GetHGTocAtomAbsPos(first);
    h->Result.SLen = GetHGTocDocAtomStringLen(first, last, 1);
}

int record(SpcH *h, AdoptItem adopt, const char *text, int cmtId, int ruleType, int code,
           HGTocAtom *first, HGTocAtom *last)
{
    // The error flag and the span are set only once the suggestion is in, so a failed adoption
    // leaves both as they were.
    if (!adopt(&h->Result, text, cmtId, ruleType, code))
        return 0;
    h->Result.ErrorSt = 1;
    setSpan(h, first, last);
    return 1;
}

// The byte is taken as signed: 0xff becomes -1, not 255.
int atomClass(HGTocAtom *atom) { return static_cast<signed char>(GetHGTocAtomStyle(atom) & 0xff); }

bool isBlank(HGTocAtom *atom)
{
    const char *text = DragHGTocAtomData(atom);
    return text && text[0] == ' ';
}

// The length test tells one blank from an atom that merely starts with one, so a run of blanks
// held in one atom separates words as far as prevWord and nextWord are concerned.
bool isSingleBlank(HGTocAtom *atom) { return isBlank(atom) && GetHGTocAtomLen(atom) == 1; }

HGTocAtom *prevWord(HGTocAtom *atom)
{
    HGTocAtom *blank = GetHGTocDocPrevAtom(atom);
    return isSingleBlank(blank) ? GetHGTocDocPrevAtom(blank) : nullptr;
}

HGTocAtom *nextWord(HGTocAtom *atom)
{
    HGTocAtom *blank = GetHGTocDocNextAtom(atom);
    return isSingleBlank(blank) ? GetHGTocDocNextAtom(blank) : nullptr;
}

int synId(const Mrec *rec) { return GetSynif_SynID(DragMrec_Synif(rec)); }

const Mrec *firstRec(const Mrcln &part) { return part.Head ? part.Head->Mrec : nullptr; }

const Mrec *lastRec(const Mrcln &part) { return part.Tail ? part.Tail->Mrec : nullptr; }

} // namespace spcsyn
