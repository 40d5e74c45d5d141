// The grammar check of a document the spelling check has analysed: five
// passes over the readings its atoms hold, reporting at most one finding
// through the checker's result, marked as a grammar result.
#ifndef KSP_GRAMMAR__S_RUN_H
#define KSP_GRAMMAR__S_RUN_H

struct SpcH;
struct HGTocAtom;
struct HGTocDoc;

// Grammar codes: the rule code of a finding.
enum {
    SPCSYN_TRANSITIVITY = 0,        // an object where the predicate takes none, or one too many
    SPCSYN_DEONJI = 510001,         // 던지 repeated where 든지 is meant
    SPCSYN_CONFUSED_GA = 510002,    // 가르치다, 거름, 걸음, 거치다, 걷히다, 겨누다, 겨루다
    SPCSYN_CONFUSED_NEO = 510003,   // 너비, 느리다, 늘리다, 늘이다
    SPCSYN_CONFUSED_DA = 510004,    // 다리다, 달이다, 다치다, 닫히다
    SPCSYN_ROSEO = 100057,          // (으)로서 and (으)로써
    SPCSYN_HONORIFIC = 520001,      // an honorific form wanted
    SPCSYN_PERIOD = 550001,
    SPCSYN_QUESTION = 550002,
    SPCSYN_EXCLAMATION = 550003,
    SPCSYN_KNF = 550004,            // 「 」 not paired
    SPCSYN_DKNF = 550005,           // 『 』 not paired
    SPCSYN_FBRK = 550006,           // 【 】 or 《 》 not paired
    SPCSYN_ELLIPSIS = 550007,       // … not doubled
};
// Rule types of the findings: every finding but those of (으)로서 and
// (으)로써, which are word replacements.
constexpr int SPCSYN_RULE_GRAMMAR = 4;
constexpr int SPCSYN_RULE_WORD = 1;

// Clears the result part of the handle's result (its atoms, the resume point
// of the spelling check, stay) and marks it a grammar result; then runs the
// passes in order: spacing consistency, confusable words, transitivity,
// sentence marks, honorifics. A finding that the user's lists let through
// ends the check; one they drop lets the next pass run. 1 with or without a
// finding, at once for a document IsEnableSpcSyn_Check refuses; 0 for NULL
// arguments or when a pass or the lists fail.
int RunSpcSyn_KscHtcDoc(SpcH *h, HGTocDoc *doc);
// 1 when some atom holds readings and none holds a single morpheme sequence.
int IsEnableSpcSyn_Check(HGTocDoc *doc);
// A finding of the grammar code with the message as its suggestion, comment
// 501 and rule type 4, over the atoms first through last: KS C 5601 or jamo
// code. 0 for NULL arguments or when the suggestion cannot be listed.
int AdoptSpcSyn_KscItem(SpcH *h, const char *ksc, int code, HGTocAtom *first, HGTocAtom *last);
int AdoptSpcSyn_JscItem(SpcH *h, const char *jsc, int code, HGTocAtom *first, HGTocAtom *last);

#endif
