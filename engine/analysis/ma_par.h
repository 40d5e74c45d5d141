// Particle allomorphs and harmony look-ups: re-analysis of a content word
// with the particle form its final sound needs, and the counterparts of
// particles and endings in the bound dictionary.
#ifndef KSP_ANALYSIS_MA_PAR_H
#define KSP_ANALYSIS_MA_PAR_H

struct MrpH;
struct Mrec;
struct Mrcln;
struct Mrsln;

// The word (noun, compound noun, else a made-up noun with ThinkMode 1)
// followed by the particle (part of speech 12) or its counterpart for the
// word's final sound; *changed 1 when the counterpart was used. The list
// is handed over only when it holds readings.
int AnalMrp_KscParRepCheck(MrpH *h, const char *ksc, Mrec *particle, Mrsln **out, int *changed);
// The same for a jamo-code word; the list is handed over even when empty
// once a particle was chosen.
int AnalMrp_JscParRepCheck(MrpH *h, const char *jsc, Mrec *particle, Mrsln **out, int *changed);
// The same after a copy of content; the final sound is that of its last
// record.
int AnalMrp_Cen_Par(MrpH *h, const Mrcln *content, Mrec *particle, Mrsln **out, int *changed);

// The particle's counterpart after a word of final-sound class sound (32,
// 64, 96), from the bound dictionary, or NULL.
Mrec *GetOppMrec_PAR(MrpH *h, int sound, const Mrec *particle);
// Writes into out (size bytes) the part of the ending that does not change
// with vowel harmony; 0 (out empty) when there is none or it does not fit.
int GetVWHarmonyFixedMorp(MrpH *h, const Mrec *ending, char *out, int size);
// The ending itself unless its Y harmony is 32; then its form without the
// inserted syllable, from the bound dictionary, or NULL.
Mrec *GetYHarmonyFixedMorp(MrpH *h, Mrec *ending);
// The terminal ending's counterpart for the other kind of predicate.
Mrec *GetOppMrec_TRE(MrpH *h, const Mrec *stem, const Mrec *ending);
// The ending's form after an existential stem.
Mrec *GetOppMrec_EXT(MrpH *h, const Mrec *stem, const Mrec *ending);

#endif
