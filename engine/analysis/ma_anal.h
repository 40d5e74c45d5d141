// Word analysis: a word cut into a content part (stem, noun, compound noun)
// and up to six bound morphemes, every cut tested by the connection rules;
// the stem look-up and the compound-noun split it uses.
#ifndef KSP_ANALYSIS_MA_ANAL_H
#define KSP_ANALYSIS_MA_ANAL_H

struct MrpH;
struct MdicH;
struct Mrec;
struct Mrcln;
struct Mares;
struct Mrsln;

// The remainder after a stem and each piece of it must be shorter than this.
constexpr int MA_REMAIN_SIZE = 80;
// Longest tail of bound morphemes after a given content part.
constexpr int MA_BODY_TAIL_MAX = 60;
// Most bound morphemes in one function part.
constexpr int MA_BOUND_MAX = 6;

// All readings of the word. The list is handed over only when it holds
// readings; otherwise *out stays NULL. A list already in *out is freed.
int AnalMrp_KscHng(MrpH *h, const char *ksc, Mrsln **out);
// The same for a jamo-code word; the list (with the word) is handed over
// even when it holds no reading. 0 and no list for an empty word or one
// holding an isolated jamo.
int AnalMrp_JscHng(MrpH *h, const char *jsc, Mrsln **out);
// AnalMrp_JscHng of the jamo code of a KS C 5601 word that IsIncKscHngEach
// found free of isolated jamo: the jamo code holds none either, so the test
// is not made again.
int AnalMrp_JscHng_KscTested(MrpH *h, const char *jsc, Mrsln **out);

// The first n bytes as the content part (noun, compound noun, else a
// made-up noun with ThinkMode 1), the rest as bound morphemes.
int AnalMrp_JscWordConnect(MrpH *h, const char *jsc, int n, Mrsln **out);
int AnalMrp_KscWordConnect(MrpH *h, const char *ksc, int n, Mrsln **out);
// Bound morphemes after a copy of content (NULL: a made-up noun " " with
// ThinkMode 1), tested without content homographs. The list has no word and
// is handed over even when empty; 0 and no list for a bad tail.
int AnalMrp_JscBodyConnect(MrpH *h, const char *tail, Mrsln **out, const Mrcln *content);
int AnalMrp_KscBodyConnect(MrpH *h, const char *tail, Mrsln **out, const Mrcln *content);

// Stem look-up: appends the stem's record (or its first compound split) to
// primary and, when given, a further compound split to alternative. 1 when
// primary was filled.
int FindFreeJscWord(MrpH *h, const char *jsc, Mrcln *primary, Mrcln *alternative, int prefix);
int FindFreeKscWord(MrpH *h, const char *ksc, Mrcln *primary, Mrcln *alternative, int prefix);
// Compound-noun split: the first split to primary, the second (when
// alternative is given) to alternative. 1 when a split was found.
int FindFreeWord_JscCpNoun(MrpH *h, const char *jsc, Mrcln *primary, Mrcln *alternative,
                           int prefix);
int FindFreeWord_KscCpNoun(MrpH *h, const char *ksc, Mrcln *primary, Mrcln *alternative,
                           int prefix);

// A two-syllable word as [determiner, noun], copied without a rule test.
int AnalMrp_JscHng_OneAndOne(MrpH *h, Mrsln *out, Mares *cand, const char *jsc);
// A four-syllable word whose second half is an adverb as [adverb, adverb].
int AnalMrp_JscHng_MultiAdverb(MrpH *h, Mrsln *out, Mares *cand, const char *jsc);

// Receives one way of cutting a remainder: n (1..MA_BOUND_MAX) first
// homographs of the bound dictionary, in order. Answers 0 to stop.
typedef int (*MaBoundFn)(void *ctx, Mrec *const *pieces, int n);
// Every cut of rest into words of the bound dictionary: rest whole, then
// first pieces longest first, each cut reported as soon as it is found.
// 0 when fn stopped it or rest is empty or MA_REMAIN_SIZE bytes or longer.
int SplitMrp_JscBound(MdicH *bnd, const char *rest, MaBoundFn fn, void *ctx);

#endif
