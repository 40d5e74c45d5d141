// Single-word look-ups over the analyser's dictionary set. Records are
// borrowed from the dictionaries; each is the first of its homograph run or
// the first of the run with the part of speech asked for.
#ifndef KSP_ANALYSIS_MA_FIND_H
#define KSP_ANALYSIS_MA_FIND_H

#include "dict/_dic_mem.h"
#include "dict/_mr_fkey.h"

struct MrpH;

// User (User_Use 1), Adsf, Klsf, Jlsf (each with its _Use 1), then Free:
// the first dictionary holding the word wins.
Mrec *FindFreeWord_JscSingle(MrpH *h, const char *jsc);
Mrec *FindFreeWord_KscSingle(MrpH *h, const char *ksc);
// FindFreeWord_JscSingle that says whether a dictionary could not be read
// (its answer is then no answer to keep) and, false only for an absent word
// that no word of those dictionaries begins with, whether a longer word may.
// len: the word's length when the caller knows it, else -1.
Mrec *LookFreeWord_Jsc(MrpH *h, const char *jsc, bool *failed, bool *longer, int len = -1);
// The dictionaries those look-ups ask as h's options set them, for callers
// that make many while the options stay: the user list, when asked and not
// empty, then the others asked in order, the free dictionary last.
struct FreeDics {
    const MdicH *User;
    MdicH *Dic[4];
    int Num;
    const MdicH *Free;
};
void GetFreeDics(const MrpH *h, FreeDics *d);
// LookFreeWord_Jsc over d, for a key's word.
inline Mrec *LookFreeDics_Key(const FreeDics *d, const MdicLookKey *k, bool *failed, bool *longer)
{
    *failed = false;
    *longer = false;
    Mrec *r = nullptr;
    if (d->User) {
        *longer = true; // the user list is not asked for longer words
        if ((r = FindMdicH_Word(d->User, k->Str)))
            return r;
    }
    // A dictionary that failed to read may hold the word: an absence
    // after it is no answer to keep.
    for (int i = 0; i < d->Num; ++i) {
        bool f = false, l = false;
        r = LookMdicH_FkeyKey(d->Dic[i], k, &f, &l);
        *failed |= f;
        // The dictionaries after one holding the word are not asked.
        *longer |= l || (r && d->Dic[i] != d->Free);
        if (r)
            return r;
    }
    return nullptr;
}

// Parts of speech 1-9, 11, 31 through FindFreeWord_JscSingle (a user word
// without that part of speech goes on to the free dictionary's homographs),
// 10 and 12-20 in the bound dictionary, others NULL.
Mrec *FindMrpDic_JscPumsa(MrpH *h, const char *jsc, int pumsa);
Mrec *FindMrpDic_KscPumsa(MrpH *h, const char *ksc, int pumsa);
// Only parts of speech 10 and 12-20, in the given bound dictionary.
Mrec *FindBndMrpDic_JscPumsa(MdicH *bnd, const char *jsc, int pumsa);
Mrec *FindBndMrpDic_KscPumsa(MdicH *bnd, const char *ksc, int pumsa);
// The first noun among rec and the following records of its word.
Mrec *ControlIDNoun(Mrec *rec);
// The same for any part of speech: FindBndMrpDic_JscPumsa given the word's
// first record.
Mrec *FirstMrec_Pumsa(Mrec *rec, int pumsa);

#endif
