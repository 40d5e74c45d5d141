// Candidates for a word the analyser cannot read: every split into two
// readable words, and single-jamo corrections from a fixed set of rules. A
// candidate is listed in the handle's result only when the analyser reads it.
#ifndef KSP_SPELL_SP_MAKE_H
#define KSP_SPELL_SP_MAKE_H

struct SpcH;

// Longest words that get spacing and character candidates; a character
// candidate is at most SPC_CHAR_GROWTH bytes longer than its word.
constexpr int SPC_SPACE_WORD_MAX = 29;
constexpr int SPC_CHAR_WORD_MAX = 30;
constexpr int SPC_CHAR_GROWTH = 2;

// Nothing while LowLevelRep_Exc reads 1; otherwise the spacing candidates
// and then the character candidates, each under analysis options made from
// the checker's options. The handle's Maopt is as it was on every return. 0
// for NULL arguments and when a candidate cannot be listed; finding nothing
// is success.
int MakeSpc_JscHng(SpcH *h, const char *jsc);
// Words of 4 to 29 bytes without a lone jamo: the word cut before each
// initial from its third byte to its last but one, left part shortest first;
// a cut whose parts both have readings that CheckSpc_SpaceConnectBothLimit
// accepts is listed as "left right" with SPCUIM_SPACE.
int MakeSpc_JscSpace(SpcH *h, const char *jsc);
// Nothing while CharRep_Exc reads 1 and for a word with a lone jamo or of
// more than SPC_CHAR_WORD_MAX bytes; otherwise every candidate of
// EnumSpc_JscCharCand that has a reading, with the refined-term dictionaries
// switched off; a candidate listed already is not analysed again.
int MakeSpc_JscChar(SpcH *h, const char *jsc);

// Receives one candidate and its comment id; answers 0 to stop.
typedef int (*SpcCandFn)(void *ctx, const char *cand, int cmtId);
// Answers 1 when stem is a free word or compound whose first morpheme is a
// noun, dependent noun, pronoun or numeral (the particle rules ask it).
typedef int (*SpcNominalFn)(void *ctx, const char *stem);

// The character rules alone: every candidate of a word of 1 to
// SPC_CHAR_WORD_MAX bytes, in rule order at each byte, duplicates included,
// to fn. A condition on a byte before the word or from its terminator on is
// false. A NULL nominal answers 0 for every stem. 0 when fn stopped it or
// for a NULL word or fn; a word outside the lengths gives nothing and 1.
int EnumSpc_JscCharCand(const char *jsc, SpcNominalFn nominal, SpcCandFn fn, void *ctx);

#endif
