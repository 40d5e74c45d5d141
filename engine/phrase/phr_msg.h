// The honorific rewriter's status ids and their KS C 5601 messages.
#ifndef KSP_PHRASE_PHR_MSG_H
#define KSP_PHRASE_PHR_MSG_H

// Status ids, the keys of the message table, in its order.
enum {
    PHRID_RESET = 1,                // after a reset: no message
    PHRID_PARAM = 0x101,            // no prepared find word; nothing after a particle split
    PHRID_STATE = 0x102,            // a document, copy, atom or replacement that failed
    PHRID_NO_PREDICATE = 0x103,     // set by no operation
    PHRID_FIND_INEXACT = 0x104,     // the find word gives no atom
    PHRID_FIND_MANY = 0x106,        // the find word gives more than one atom
    PHRID_REPLACE_MANY = 0x107,     // set by no operation
    PHRID_FIND_NO_BASE = 0x108,     // the find word gives no term
    PHRID_REPLACE_NO_BASE = 0x109,  // set by no operation
    PHRID_FIND_EMPTY = 0x10b,       // a particle re-attached on an empty text
    PHRID_FIND_LONG = 0x10c,        // set by no operation
    PHRID_NOT_FOUND = 0x10,         // nothing found; a particle that fits as it is
    PHRID_FOUND = 0x20,             // found, replaced, particle re-attached
    PHRID_STOPPED = 0x30,           // set by no operation
    PHRID_NO_FORM = 0x40,           // a replace-all in stop mode met a form it cannot make
    PHRID_UNDEFINED = 0x50,         // set by no operation
    PHRID_ASK_BASE = 0x60,          // set by no operation
    PHRID_MANY_BASES = 0x80,        // set by no operation
    PHRID_CHOOSE_BASE = 0x90,       // equal dictionary forms and no valid choice
    PHRID_NO_BASE_CHOSEN = 0xb0,    // set by no operation
};

// The id at position n (0..18) of the table, 0 outside.
int GetStrnInfo_PosPhrID(int n);
// The text at position n (borrowed); NULL outside 0..18.
const char *DragStrnInfo_PosPhrStrn(int n);
// The text of the first entry with the id (borrowed); NULL for an id not in
// the table, PHRID_RESET and 0 included.
const char *DragStrnInfo_PhrIDPhrStrn(int id);
// The id of the first entry whose text is byte-equal, 0 when none.
int GetStrnInfo_StrnPhrID(const char *text);

#endif
