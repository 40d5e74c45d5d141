// The honorific pass: an honorific particle after an honorific noun, and a
// subject-honorific predicate (or 진지 for 밥) after a subject marked with
// 께서, the form proposed made by the honorific generator. Findings have the
// form as their suggestion, comment 502, rule type 4 and code 520001, over
// the atom that wants it; the checks answer 1 when they ran, with or
// without a finding, and 0 for NULL arguments, for an atom that holds a
// single morpheme sequence and when the finding cannot be recorded.
#ifndef KSP_GRAMMAR__S_HONOR_H
#define KSP_GRAMMAR__S_HONOR_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// The pass, while Honor_Do is on, over the atoms holding readings by their
// function id: 41 (께서) checks the predicate after it, 42 is passed over, and
// any other id checks the particle when a reading ends its content part in
// an honorific noun (honorific type 16). An atom holding a single morpheme
// sequence fails it.
int LookupSpcSyn_Honor(SpcH *h, HGTocDoc *doc);
// The first reading that is one honorific noun and one particle with a
// synonym block decides: its particle's id chooses 께서 (31, 32), 께서는 (33,
// 34), 께서도 (35), 께서만 (36), or 께 in place of the first four bytes of
// the particle (120-159: 에게 and its kin) or of the first five (220-259: 한테
// and its kin), a particle shorter than that not qualifying. When the bound
// dictionary holds that particle the noun with it is the suggestion.
int CheckSpcSyn_HonorLxm(SpcH *h, Mrsln *list, HGTocAtom *atom);
// The atoms after the subject up to the sentence's end mark (!, ? or .),
// none when there is no such mark or a complete quotation lies before it:
// the first reading that gives a form, in order, is the finding. A reading
// ending in a particle after 밥 (id 10210) alone gives 진지 with the
// particle; one ending in an object or subject particle after anything else
// ends the check; the others give the honorific form of their predicate.
int CheckSpcSyn_Honor_KKESYE(SpcH *h, Mrsln *list, HGTocAtom *atom);

#endif
