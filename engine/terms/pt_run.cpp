// The text driver: terms of each atom and of each hangul-and-hanja run of a document, hung on their annotation records.
#include "terms/pt_run.h"

#include "analysis/ma_toc.h"
#include "kit/hgk_mem.h"
#include "terms/_ptrec.h"
#include "terms/pt_catch.h"
#include "text/_toc_atm.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_wrd.h"
#include "text/hcct_fn.h"

namespace {

// Void carries no type of its own, so Style decides whether it may be read as a term list; an
// atom's record can hold the analyser's readings instead.
Prcln *heldList(const HGTocSig *sig)
{
    return sig && sig->Style == MA_SIG_TERMS ? static_cast<Prcln *>(sig->Void) : nullptr;
}

// Frees a term list the record holds; false for other data.
bool releaseTerms(HGTocSig *sig)
{
    if (!sig || !sig->Void)
        return true;
    // Refusing data of another kind makes controlSig give up before it replaces a record whose
    // content it cannot release.
    if (sig->Style != MA_SIG_TERMS)
        return false;
    Prcln *l = static_cast<Prcln *>(sig->Void);
    FreePrcln(&l);
    // Cleared so that a second release finds nothing to free and heldList answers NULL.
    sig->Void = nullptr;
    return true;
}

// An atom's record may hold readings, which the analyser's own function has to free; a word's
// record is only ever released as terms.
bool releaseAtom(HGTocAtom *atom)
{
    HGTocSig *sig = GetHGTocAtomSig(atom);
    if (sig && sig->Void && (sig->Style == MA_SIG_MRCLN || sig->Style == MA_SIG_MRSLN))
        return FreeMrp_AtomSig(atom);
    return releaseTerms(sig);
}

bool releaseWord(HGTocWord *word)
{
    return releaseTerms(GetHGTocWordSig(word));
}

// The node's record replaced by one holding list, or dropped for NULL.
template <typename Node>
int controlSig(Node *node, Prcln *list, HGTocSig *(*get)(Node *), bool (*release)(Node *),
               int (*set)(Node *, HGTocSig **), int (*drop)(Node *))
{
    if (!node)
        return 0;
    // Handing over the list the node already holds must change nothing: going on would free that
    // list in release and then attach it again.
    if (list && heldList(get(node)) == list)
        return 1;
    // The new record is made before the old content is released, so when none can be made the node
    // keeps what it had.
    HGTocSig *sig = list ? NewHGTocSig() : nullptr;
    if ((list && !sig) || !release(node)) {
        FreeHGTocSig(&sig);
        return 0;
    }
    // For a NULL list no record was made; the old content is already released and only the node's
    // record is left to drop.
    if (!list)
        return drop(node);
    sig->Style = MA_SIG_TERMS;
    sig->Void = list;
    if (!set(node, &sig)) {
        FreeHGTocSig(&sig);
        return 0;
    }
    return 1;
}

bool isRunStyle(int style)
{
    return style == HCCT_HNG || style == HCCT_HNJ;
}

// The terms of the atoms from first through last, joined, on the word.
int runTerms(PttH *h, HGTocWord *word, HGTocAtom *first, HGTocAtom *last, const Pgmopt *opt)
{
    // The joined text belongs to this function and is freed on both ways out.
    char *text = nullptr;
    if (!PushHGTocDocAtomString(first, last, &text, 1) || !text || !*text) {
        HGMemFree(text);
        return 0;
    }
    Prcln *list = nullptr;
    int ok = 1;
    // A run that gives no terms is no failure: the word's record is left alone and the answer is
    // 1. When the word does not take the list, it is still this function's to free.
    if (MakePtt_KscHngHnjWord(h, text, opt, &list) > 0 && !ControlPrcln2WordSig(word, list)) {
        FreePrcln(&list);
        ok = 0;
    }
    HGMemFree(text);
    return ok;
}

} // namespace

// On 1 the atom's record holds the list, to be freed through it; on 0 the callers here free the
// list themselves.
int ControlPrcln2AtomSig(HGTocAtom *atom, Prcln *list)
{
    return controlSig(atom, list, GetHGTocAtomSig, releaseAtom, SetHGTocAtomSig,
                      FreeHGTocAtomSig);
}

int ControlPrcln2WordSig(HGTocWord *word, Prcln *list)
{
    return controlSig(word, list, GetHGTocWordSig, releaseWord, SetHGTocWordSig,
                      FreeHGTocWordSig);
}

Prcln *DragHtcAtomSig_Prcln(HGTocAtom *atom)
{
    return atom ? heldList(GetHGTocAtomSig(atom)) : nullptr;
}

Prcln *DragHtcWordSig_Prcln(HGTocWord *word)
{
    return word ? heldList(GetHGTocWordSig(word)) : nullptr;
}

int RunPtt_KscAtom(PttH *h, HGTocAtom *atom, const Pgmopt *opt)
{
    if (!h || !atom || !opt)
        return 0;
    char *text = DragHGTocAtomData(atom);
    if (!text || GetHGTocAtomLen(atom) < 1)
        return 0;
    // The catchers' counts can be ignored, because they hand over a list only when it holds terms;
    // a list still NULL after the switch means there is nothing to attach.
    Prcln *list = nullptr;
    int style = GetHGTocAtomStyle(atom);
    switch (style) {
    case HCCT_HNG:
        AnalPtt_KscHng(h, text, opt, &list);
        break;
    case HCCT_ENG: case HCCT_HNJ: case HCCT_NUM: case HCCT_JPN: case HCCT_RSA:
        MakePtt_KscWord(h, text, style, &list);
        break;
    // Atoms of other styles give no terms, which counts as success, and their records are not
    // touched.
    default:
        return 1;
    }
    if (!list)
        return 1;
    if (!ControlPrcln2AtomSig(atom, list)) {
        FreePrcln(&list);
        return 0;
    }
    return 1;
}

int RunPtt_KscWord(PttH *h, HGTocWord *word, const Pgmopt *opt)
{
    if (!h || !word || !opt || !DragHGTocWordData(word) || GetHGTocWordLen(word) < 1)
        return 0;
    HGTocAtom *first = nullptr, *last = nullptr;
    int n = 0;
    // The loop goes round once more with a NULL atom, so that a run reaching the end of the word
    // is closed by the same code as one cut off by another style.
    for (HGTocAtom *a = GetHGTocWordChildHead(word);; a = GetHGTocAtomNext(a)) {
        if (a && isRunStyle(GetHGTocAtomStyle(a))) {
            if (!first)
                first = a;
            last = a;
            ++n;
            continue;
        }
        // A run needs two atoms, as RunPtt_KscAtom handles single ones. With atoms hangul, hanja,
        // English, hangul, the English atom closes a run of n 2, which is extracted; the last
        // hangul atom leaves n at 1 and is skipped.
        if (n > 1 && !runTerms(h, word, first, last, opt))
            return 0;
        if (!a)
            return 1;
        first = last = nullptr;
        n = 0;
    }
}

HGTocDoc *RunPtt_KscString(PttH *h, const char *ksc, const Pgmopt *opt, int basePos)
{
    if (!h || !opt)
        return nullptr;
    // Each atom gets its terms through the callback while the document is built; the runs need the
    // finished words and so follow in a second pass.
    HGTocDoc *doc = PassHGTocDocBf_Atoms(
        ksc, basePos, [h, opt](HGTocAtom *a) { return RunPtt_KscAtom(h, a, opt); });
    // A word that fails ends this pass, but the document is still returned with the terms attached
    // so far.
    for (HGTocWord *w = GetHGTocDocHeadWord(doc); w; w = GetHGTocDocNextWord(w))
        if (!RunPtt_KscWord(h, w, opt))
            break;
    return doc;
}

int FreePtt_TocPrcln(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    // Asking for a term list first passes over records that hold readings; releaseTerms would
    // answer false for those and end the walk. The records themselves stay on their nodes,
    // emptied.
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a))
        if (DragHtcAtomSig_Prcln(a) && !releaseTerms(GetHGTocAtomSig(a)))
            return 0;
    for (HGTocWord *w = GetHGTocDocHeadWord(doc); w; w = GetHGTocDocNextWord(w))
        if (DragHtcWordSig_Prcln(w) && !releaseTerms(GetHGTocWordSig(w)))
            return 0;
    return 1;
}
