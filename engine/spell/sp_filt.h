// The user's lists over a pending error: the ignore-once list, the Ignore
// list and the Replace list of the handle, and the answers that fill them.
// The span is the result's SPos and SLen, which must lie inside the
// document's text (from its position on, for its length).
#ifndef KSP_SPELL_SP_FILT_H
#define KSP_SPELL_SP_FILT_H

struct SpcH;
struct HGTocDoc;

// A span on the ignore-once list or a span text on the Ignore list drops the
// error (the result part cleared but SyntaxType; the atoms stay); a span text
// on the Replace list makes the stored replacement the only suggestion, with
// ErrType 2. 0 without a pending error inside the document, or without
// memory.
int FilterSpc_KscHtcDoc_Srcln(SpcH *h, HGTocDoc *doc);

// The answers to the pending error: pass this span over until the
// ignore-once list is reset; never report the span text; always offer the
// KS C 5601 replacement for it. The first two need a pending error inside
// the document, the third only its span inside the document and a
// replacement that is not empty in the jamo code (otherwise 0 and the list
// unchanged). A span text on the Ignore list already is not added again; on
// the Replace list, its replacement becomes the new one.
int AddSpc_IgnoreState(SpcH *h, HGTocDoc *doc);
int AddSpc_KscIgnoreDic(SpcH *h, HGTocDoc *doc);
int AddSpc_KscReplaceDic(SpcH *h, HGTocDoc *doc, const char *ksc);

#endif
