// The comment table: the KS C 5601 explanation a suggestion shows, by the
// comment id the check gave it.
#ifndef KSP_SPELL_SP_UIM_H
#define KSP_SPELL_SP_UIM_H

// Comment ids, the keys of the table, in its order.
enum {
    SPCUIM_SPACE = 1,                 // joined and divided words, spacing candidates
    SPCUIM_NONSTD_WORD = 2,           // non-standard words and function words
    SPCUIM_NONSTD_ENDING = 3,         // given by no check
    SPCUIM_NONSTD_PARTICLE = 4,       // non-standard particle after a non-Hangul atom
    SPCUIM_MARK_SPACE = 5,            // given by no check
    SPCUIM_SAI_SIOT = 6,              // character candidates
    SPCUIM_I_HI = 7,                  // character candidates
    SPCUIM_HANJA = 8,                 // given by no check
    SPCUIM_PARTICLE_SOUND = 9,        // particle after a non-Hangul atom
    SPCUIM_UNKNOWN = 99,              // character candidates
    SPCUIM_NONSTD_WORD_PARTICLE = 10, // non-standard word with particle
    SPCUIM_NONSTD_WORD_ENDING = 11,   // given by no check
    SPCUIM_KEYBOARD = 12,             // character candidates
    SPCUIM_REPEAT = 13,               // repeated word
    SPCUIM_CPNOUN_DIVIDED = 14,       // given by no check
    SPCUIM_AUX_DIVIDED = 15,          // auxiliary predicate divided
    SPCUIM_ARCHAIC = 51,              // rules with internal ids 201..300
    SPCUIM_ADMIN_ONLY = 55,           // refined terms, administrative: only the refined term
    SPCUIM_ADMIN_EITHER = 56,         // either term
    SPCUIM_ADMIN_PREFER = 57,         // the refined term if possible
    SPCUIM_LIFE_ONLY = 58,            // refined terms, everyday language
    SPCUIM_LIFE_EITHER = 59,
    SPCUIM_LIFE_PREFER = 60,
    SPCUIM_JAPAN_ONLY = 61,           // refined terms, Japanese-style
    SPCUIM_JAPAN_EITHER = 62,
    SPCUIM_JAPAN_PREFER = 63,
    SPCUIM_GRAMMAR = 501,             // grammar passes
    SPCUIM_HONORIFIC = 502,           // honorific pass
    SPCUIM_SPACE_CONSISTENCY = 601,   // given by no check
    SPCUIM_CPNOUN_CONSISTENCY = 602,  // compound-noun spacing consistency
    SPCUIM_AUX_CONSISTENCY = 603,     // auxiliary-predicate spacing consistency
    SPCUIM_CONFUSABLE = 201,          // confusable links
    SPCUIM_RATE_SUFFIX = 202,         // confusable links of -율 and -률
    SPCUIM_NO_CORRECTION = 1001,      // the word of a grammar suggestion, not a comment
};

// The id at position n (0..33) of the table, 0 outside.
int GetSpcUim_PosSpcuid(int n);
// The text of the first entry with the id (borrowed); NULL for an id not in
// the table, 0 included.
const char *DragSpcUim_SpcuidSpcStrn(int id);
// The text at position n (borrowed); NULL outside 0..33.
const char *DragSpcUim_PosSpcStrn(int n);
// The id of the first entry whose text is byte-equal, 0 when none.
int GetSpcUim_StrnSpcuid(const char *text);

#endif
