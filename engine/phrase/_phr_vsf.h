// Subject-honorific forms of predicates made with a predicative suffix, and
// 진지 for 밥. The functions answer as those of phrase/_phr_sub.h: 1 for a
// form written into buf (size bytes), else 0 with buf empty.
#ifndef KSP_PHRASE__PHR_VSF_H
#define KSP_PHRASE__PHR_VSF_H

struct MrpH;
struct Mrec;
struct Mares;

// A reading whose function part begins with the predicative suffix: a copy of
// the suffix with the content word and its own as its word stands in for the
// stem (공부하였다 gives 공부하셨다), by the dispatcher of its state. No form
// for a content part of more than one morpheme, a merged word of 2 bytes or
// less, and the states 80 (답다) and those of no dispatcher.
int ReplacePhr__VSF(Mares *r, Mrec *suffix, MrpH *h, char *buf, int size);

// Dispatchers (stand: the suffix with the merged word), each for its states:
// 하다, 당하다 and 만하다 by the builders of 여변격; 되다 of 기타 ㅚ; 스럽다 and
// 답다 of ㅂ변격; 시키다 and 거리다 of 이변격; 대다 of 기타 ㅐ; 받다 of the
// regular class. The function part's first predicative suffix is passed
// over; then a pre-final ending or a nominal ending makes the form with the
// words after it, and a terminal ending makes the form alone, except under
// ReplacePhr__VSF_HA, where what follows it is visited in turn and each
// ending makes the form again. No form for a second predicative suffix, an
// auxiliary predicate, any other morpheme, or nothing after the suffix.
int ReplacePhr__VSF_HA(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);
int ReplacePhr__VSF_TOI(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);
int ReplacePhr__VSF_SYRYEP(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);
int ReplacePhr__VSF_SIKHI(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);
int ReplacePhr__VSF_DAE(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);
int ReplacePhr__VSF_PAT(Mares *r, Mrec *stand, MrpH *h, char *buf, int size);

// The merged word adjusted by the suffix's state, 시 (으시 after 받다) and the
// nominal ending: 공부하기 gives 공부하시기. No form for the states 64, 144
// and 160.
int ReplacePhr__VSF_NME(MrpH *h, Mrec *ending, Mrec *stand, char *buf, int size);

// 밥 (the reading's one content morpheme, noun) with its particle, or with a
// nominal suffix and the morpheme after it, as 진지: 밥을 gives 진지를. No
// form for a non-standard reading or one in attach form.
int ReplacePhr__Special_PAp(Mares *r, Mrec *noun, MrpH *h, char *buf, int size);
// 진지 and the particle's form after a vowel: a particle after a consonant
// (final-sound class 32) gives way to its counterpart, one after anything
// (96) stays; no form for the others.
int ReplacePhr__Special_PAp_Par(MrpH *h, Mrec *particle, Mrec *noun, char *buf, int size);

#endif
