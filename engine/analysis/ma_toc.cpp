// The text driver: each atom of a document analysed, its readings hung on its annotation record.
#include "analysis/ma_toc.h"

#include "analysis/ma_anal.h"
#include "analysis/ma_think.h"
#include "analysis/mr_mrsln.h"
#include "text/_toc_atm.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

namespace {

// The marker style counts as owned though it holds no data, so a later analysis may replace the
// marker.
inline bool ownedStyle(int style)
{
    return style == MA_SIG_MRCLN || style == MA_SIG_MRSLN || style == MA_SIG_SEEN;
}

// Data that the analyser may not free or drop.
inline bool holdsForeign(const HGTocSig *sig)
{
    // Only a record with data blocks: one of another style with Void NULL may be replaced.
    return sig && sig->Void && !ownedStyle(sig->Style);
}

inline int atomClass(HGTocAtom *atom)
{
    return GetHGTocAtomStyle(atom) & 0xff;
}

} // namespace

int FreeMrp_AtomSig(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    HGTocSig *sig = GetHGTocAtomSig(atom);
    if (!sig || !ownedStyle(sig->Style))
        return 1;
    if (sig->Style == MA_SIG_MRSLN) {
        Mrsln *l = static_cast<Mrsln *>(sig->Void);
        FreeMrsln(&l);
    } else if (sig->Style == MA_SIG_MRCLN) {
        Mrcln *l = static_cast<Mrcln *>(sig->Void);
        FreeMrcln(&l);
    }
    // The record outlives its data; cleared so that a second call does not free the data again.
    sig->Void = nullptr;
    return 1;
}

int ControlMrsln2AtomSig(HGTocAtom *atom, void *data, int kind)
{
    if (!atom || kind < -1 || kind > 2 || (kind == MA_SIG_MRCLN && !data))
        return 0;
    HGTocSig *old = GetHGTocAtomSig(atom);
    // Already held as data: only the data kind changes; a marker or a
    // removal frees it below.
    if (data && old && old->Void == data && (kind == MA_SIG_MRCLN || kind == MA_SIG_MRSLN)) {
        old->Style = kind;
        return 1;
    }
    // Returns before the foreign test below, so another owner's data stays in place and the answer
    // is still 1.
    if (kind == MA_SIG_MRSLN && !data) // drops an analysis held, keeps the record
        return FreeMrp_AtomSig(atom);
    // The old analysis is gone from here on, even when making or attaching the new record fails.
    if (holdsForeign(old) || !FreeMrp_AtomSig(atom))
        return 0;
    if (kind == -1)
        return FreeHGTocAtomSig(atom);
    HGTocSig *sig = NewHGTocSig();
    if (!sig)
        return 0;
    sig->Style = kind;
    sig->Void = kind == MA_SIG_SEEN ? nullptr : data;
    if (!SetHGTocAtomSig(atom, &sig)) {
        FreeHGTocSig(&sig);
        return 0;
    }
    return 1;
}

int RunMrp_KscAtom(MrpH *h, HGTocAtom *atom)
{
    if (!h || !atom)
        return 0;
    char *text = DragHGTocAtomData(atom);
    if (!text || GetHGTocAtomLen(atom) < 1)
        return 0;
    switch (atomClass(atom)) {
    case 11: {
        Mrsln *list = nullptr;
        if (AnalMrp_KscHng(h, text, &list) == 0)
            ThinkMrp_KscHng(h, text, &list);
        // The list still belongs to this function when the attachment fails, hence the free. A
        // NULL list only drops an old analysis and counts as success.
        if (!ControlMrsln2AtomSig(atom, list, MA_SIG_MRSLN)) {
            FreeMrsln(&list);
            return 0;
        }
        return 1;
    }
    case 12: case 13: case 14: case 23: case 24:
        return ControlMrsln2AtomSig(atom, nullptr, MA_SIG_MRSLN);
    // Other classes count as done and keep whatever record they have.
    default:
        return 1;
    }
}

HGTocDoc *RunMrp_KscString(MrpH *h, const char *ksc, int basePos)
{
    if (!h)
        return nullptr;
    return PassHGTocDocBf_Atoms(ksc, basePos, [h](HGTocAtom *a) { return RunMrp_KscAtom(h, a); });
}

int FreeMrp_TocMrsln(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        HGTocSig *sig = GetHGTocAtomSig(a);
        // Records without data are passed over; data of another style is left alone by
        // FreeMrp_AtomSig, which still answers 1, so the walk goes on.
        if (sig && sig->Void && !FreeMrp_AtomSig(a))
            return 0;
    }
    return 1;
}
