// Debug lines of words, atoms and paragraphs of the tokenizer tree.
#include "text/_toc_inf.h"

#include <cstdarg>
#include <cstdio>

#include "kit/hgk_mem.h"
#include "text/_toc_lst.h"
#include "text/hcct_fn.h"

namespace {

// Writes trace lines for the nodes of the tokenizer tree into a buffer of the caller. The
// functions for words, atoms and paragraphs clear dst, gather ids and positions from the node and
// its parents, and leave the formatting to put, which yields a whole line or an empty one. The
// paragraph line builds on the word line: bareWord fetches the bare text of a word into a
// temporary buffer, which the paragraph function frees before it returns.
const char kBreak[] = "WBrk";
const char kNoName[] = "??";

// The line formatted into dst; 0, dst empty, when it does not fit.
__attribute__((format(printf, 3, 4))) int put(char *dst, int size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(dst, static_cast<size_t>(size), format, args);
    va_end(args);
    // vsnprintf returns the length the full line needs without its terminator, so n equal to size
    // is already too long: 8 characters do not fit in 8 bytes.
    if (n < 0 || n >= size) {
        dst[0] = 0;
        return 0;
    }
    return 1;
}

// The text of a node cut at its Len ("" for none).
int putText(char *dst, int size, const char *text, int len)
{
    // TocCount matters here because printf ignores a negative precision and would print the text
    // up to its terminator.
    return put(dst, size, "%.*s", TocCount(len), text ? text : "");
}

// The bare text of word in a new buffer of its Len + 257 bytes; NULL when
// it cannot be allocated. *shown tells whether there is a text.
char *bareWord(HGTocWord *word, bool *shown)
{
    // The room beyond Len holds the terminator and the fixed texts, such as the break mark, whose
    // length does not depend on Len.
    int size = TocCount(word->Len) + 257;
    char *buf = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(size)));
    *shown = buf && GetHGTocWordInfoString(word, buf, 1, size) && buf[0];
    return buf;
}

} // namespace

int GetHGTocWordInfoString(HGTocWord *word, char *dst, int mode, int size)
{
    if (!word || !dst || size < 1)
        return 0;
    dst[0] = 0;
    long id = word->ID;
    long paraID = word->Origin ? word->Origin->ID : 0;
    long pos = word->Pos;
    long absPos = GetHGTocWordAbsPos(word);
    // Tested before mode, so such a word gives the same marks even when the bare text is asked
    // for.
    if (word->Style == 1)
        return put(dst, size, "???");
    if (word->Style == 3) {
        if (mode == 1)
            return put(dst, size, "%s", kBreak);
        // A break word has no class of its own; its name comes from the class of its first atom.
        HGTocAtom *head = word->ChildHead;
        const char *name = head ? HG_CTDSTRING_String(TocAtomClass(head)) : nullptr;
        if (!name)
            return put(dst, size, "WBrk[??](%ld-%d)", pos, word->Len);
        return put(dst, size, "[%ld/%ld] WBrk[%s](%ld/%ld)<%d>", id, paraID, name, pos, absPos,
                   word->Len);
    }
    // An empty word counts as success with dst left empty, which is why bareWord also checks
    // buf[0].
    if (word->Len < 1)
        return 1;
    if (mode == 1)
        return putText(dst, size, word->Data, word->Len);
    // A word with ID 2 in paragraph 1, at Pos 3 of a paragraph starting at 10, with the text abc,
    // gives "[2/1] abc (3/13)<3>".
    return put(dst, size, "[%ld/%ld] %.*s (%ld/%ld)<%d>", id, paraID, TocCount(word->Len),
               word->Data ? word->Data : "", pos, absPos, word->Len);
}

int GetHGTocAtomInfoString(HGTocAtom *atom, char *dst, int mode, int size)
{
    if (!atom || !dst || size < 1)
        return 0;
    dst[0] = 0;
    long id = atom->ID;
    long wordID = GetHGTocAtomWordID(atom);
    long paraID = GetHGTocAtomParaID(atom);
    long pos = atom->Pos;
    long len = atom->Len;
    int absPos = GetHGTocAtomAbsPos(atom);
    const char *name = HG_CTDSTRING_String(TocAtomClass(atom));
    // For atoms the class alone decides what is a break, whereas words go by their Style.
    if (HGIsWordParaBreakTypeCharState(TocAtomClass(atom))) {
        if (mode == 1)
            return put(dst, size, "%s", kBreak);
        if (!name)
            return put(dst, size, "WBrk[??](%ld/%d)<%ld>", pos, absPos, len);
        return put(dst, size, "[%ld/%ld/%ld] WBrk[%s](%ld/%d)<%ld>", id, wordID, paraID, name, pos,
                   absPos, len);
    }
    if (atom->Len < 1)
        return 1;
    if (mode == 1)
        return putText(dst, size, atom->Data, atom->Len);
    return put(dst, size, "[%ld/%ld/%ld] %.*s (%ld/%ld)<%ld-%ld>[%s]", id, wordID, paraID,
               TocCount(atom->Len), atom->Data ? atom->Data : "", pos, static_cast<long>(absPos),
               len, static_cast<long>(atom->CharNum), name ? name : kNoName);
}

int GetHGTocParaInfoString(HGTocPara *para, char *dst, int mode, int size)
{
    if (!para || !dst || size < 1)
        return 0;
    dst[0] = 0;
    if (mode == 1)
        return putText(dst, size, para->Data, para->Len);
    bool hasFirst = false, hasLast = false;
    char *first = nullptr, *last = nullptr;
    bool ok = true;
    if (para->ChildHead) {
        first = bareWord(para->ChildHead, &hasFirst);
        ok = first != nullptr;
    }
    // the last word ends the line: the one before it is the last text word
    if (ok && para->ChildNum >= 3 && para->ChildTail && para->ChildTail->Prev) {
        // At least three words are required because with two the word before the last is the first
        // one, which would be printed twice.
        last = bareWord(para->ChildTail->Prev, &hasLast);
        ok = last != nullptr;
    }
    long id = para->ID;
    long pos = para->Pos;
    int r = 0;
    if (ok && hasFirst && hasLast)
        r = put(dst, size, "[%ld] %s ~ %s (%ld-%d)", id, first, last, pos, para->Len);
    else if (ok && (hasFirst || hasLast))
        r = put(dst, size, "[%ld] %s (%ld-%d)", id, hasFirst ? first : last, pos, para->Len);
    else if (ok)
        r = put(dst, size, "[%ld] (%ld-%d)", id, pos, para->Len);
    // Both buffers are released on every path, also when the second allocation failed; r is then
    // still 0 and dst empty.
    HGMemFree(first);
    HGMemFree(last);
    return r;
}
