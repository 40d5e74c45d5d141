// Synonym block of a morpheme: a synonym id and 124 bytes carried whole.
#ifndef KSP_DICT__SYNIF_H
#define KSP_DICT__SYNIF_H

struct Synif {
    int SynID;
    unsigned char SynRes[124];
};

static_assert(sizeof(Synif) == 128, "Synif is a 128-byte file block");

Synif *CreateSynif();
int InitSynif(Synif *s);
int FreeSynif(Synif **ps);
int ResetSynif(Synif *s);
Synif *DupSynif(const Synif *s);
// The id; 0 when it is below 1.
inline int GetSynif_SynID(const Synif *s) { return s && s->SynID >= 1 ? s->SynID : 0; }
int SetSynif_SynID(Synif *s, int id);

#endif
