// The confusable-word pass: words spelled correctly but easily taken for a
// near neighbour of another meaning (거름 and 걸음, 가르치다 and 가리키다,
// (으)로서 and (으)로써). A confusable morpheme carries a small synonym id
// that chooses its check (the chaos id); the words that go with each meaning
// carry five-digit ids that the check looks for in a neighbouring word.
//
// The word before an atom is the atom two places before it when the atom
// between is a single blank, the word after it likewise; without that blank
// there is no neighbour. A neighbour matches a set of ids when one of its
// readings ends its content part in a morpheme whose id lies in the set; for
// a check marked "with an object", that reading's function part must begin
// with the object particle (id 5). Where a check has two sets, the first
// reading that matches either decides. A finding has the message as its
// suggestion, comment 501 and rule type 4 unless said otherwise.
//
// Every check answers 1 when it ran, with or without a finding, and 0 for
// NULL arguments, for a neighbour that holds a single morpheme sequence and
// when the finding cannot be recorded.
#ifndef KSP_GRAMMAR__S_CHAOS_H
#define KSP_GRAMMAR__S_CHAOS_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// The pass, while Choas_Do is on: for each atom holding readings, the check
// of its content id (2-4, 10-14, 16-21, 10031), then the one of its
// function id (1, 101-104). An atom holding a single morpheme sequence
// fails it.
int LookupSpcSyn_Chaos(SpcH *h, HGTocDoc *doc);
// The check of the chaos id: 0 for an id of 0 or less, 1 for one without a
// check.
int AnalSpcSyn_KscHtca(SpcH *h, Mrsln *list, HGTocAtom *atom, int id);

// 1, 던지 (510001): a later atom of the document with a reading whose
// function part ends in 던지 (id 1), over the atom through it.
int CheckSpcSyn_TYEnJI(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 2, 가르치다 (510002): the word before in 10001-10008; two suggestions.
int CheckSpcSyn_KARYCHITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 3, 거름 (510002): the word after in 10031-10033.
int CheckSpcSyn_KYERYm(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 4, 걸음 (510002): the atom with 걸음 and the object particle, and the word
// after in 10051-10052.
int CheckSpcSyn_KYErNGYm(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 10, 거치다 (510002): the word before in {10061}, or else the word after.
int CheckSpcSyn_KYECHITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 11, 걷히다 (510002): the word before in {10003} or 10062-10076, with an
// object.
int CheckSpcSyn_KYEtHITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 12, 겨누다 (510002): the word before in 10080-10082, with an object.
int CheckSpcSyn_KIYENUTA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 13, 겨루다 (510002): the word before in 10083-10086, with an object.
int CheckSpcSyn_KIYERUTA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 14, 너비 (510003): the word before in 10091-10094.
int CheckSpcSyn_NYEPI(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 16, 늘리다 (510003): the word before in {4} or 10101-10104 (느리다), or in
// 10110-10111 (늘이다).
int CheckSpcSyn_NYlRITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 17, 늘이다 (510003): the word before in {4} or 10101-10104 (느리다), or in
// 10105-10109 (늘리다).
int CheckSpcSyn_NYlNGITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 18, 다리다 (510004): the word before in 10120-10122.
int CheckSpcSyn_TARITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 19, 달이다 (510004): the word before in 10115-10119.
int CheckSpcSyn_TAlNGITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 20, 다치다 (510004): the word before in 10141-10144 or 10146-10149.
int CheckSpcSyn_TACHITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 21, 닫히다 (510004): the word before in 10125-10131.
int CheckSpcSyn_TAtHITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 10031, 느리다 (510003): the word before in 10105-10109 (늘리다), or in
// 10110-10111 (늘이다).
int CheckSpcSyn_NYRITA(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 101 and 102, (으)로서 (100057, rule type 1): the atom has a reading whose
// function part ends in (으)로서 and whose content id lies in 10151-10155.
int CheckSpcSyn_ROSYE(SpcH *h, Mrsln *list, HGTocAtom *atom);
// 103 and 104, (으)로써 (100057, rule type 1): the same with (으)로써 and
// 10161-10173.
int CheckSpcSyn_ROSSYE(SpcH *h, Mrsln *list, HGTocAtom *atom);

#endif
