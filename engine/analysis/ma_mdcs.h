// The analyser's dictionary set: free, bound, user and three refined-term
// dictionaries, loaded from section "DICMAN" of a profile, and the
// registration of single user words.
#ifndef KSP_ANALYSIS_MA_MDCS_H
#define KSP_ANALYSIS_MA_MDCS_H

struct MdicH;

// The set owns its dictionaries.
struct MdcsH {
    MdicH *Free; // free morphemes, on disk; mandatory
    MdicH *Bnd;  // bound morphemes, on disk; mandatory
    MdicH *User; // in memory, all user lists merged; NULL when none
    MdicH *Adsf; // refined-term dictionaries, on disk; optional
    MdicH *Klsf;
    MdicH *Jlsf;
    unsigned char Reserved[256];
};

MdcsH *CreateMdcsH();
int InitMdcsH(MdcsH *set);
// Frees the dictionaries (Free, Bnd, User, Adsf, Klsf, Jlsf) and the set.
int FreeMdcsH(MdcsH **pset);
int ResetMdcsH(MdcsH *set);

MdicH *DragMdcsH_Free(const MdcsH *set);
MdicH *DragMdcsH_Bnd(const MdcsH *set);
MdicH *DragMdcsH_User(const MdcsH *set);
MdicH *DragMdcsH_Adsf(const MdcsH *set);
MdicH *DragMdcsH_Klsf(const MdcsH *set);
MdicH *DragMdcsH_Jlsf(const MdcsH *set);

// A set built from the profile's section "DICMAN"; file names are dir (or
// "PATH" when dir is NULL or empty) followed directly by the key's value.
// Mode 2 also opens the refined-term dictionaries and the user lists.
// Names of section "DICMAN", shared by its loaders. Values are read whole
// (the profile reader's largest buffer), so that a long value fails instead
// of being cut into another file's name; a file name fits 256 bytes with its
// terminator.
constexpr int DICMAN_VALUE_SIZE = 1024;
constexpr int DICMAN_NAME_SIZE = 256;
// The key's value into buf (DICMAN_VALUE_SIZE bytes), "" when absent.
void ReadDicman_Value(const char *profile, const char *key, char *buf);
// The directory names are taken in: dir, or "PATH" when dir is NULL or
// empty; 0 for a dir of 254 bytes or more.
int ReadDicman_Base(const char *profile, const char *dir, char *base);
// base followed directly by value into name (DICMAN_NAME_SIZE bytes); 0
// when base is 254 bytes or more or the name does not fit.
int JoinDicman_Name(const char *base, const char *value, char *name);

MdcsH *LoadMdcsH_Ext(const char *profile, const char *dir, int mode);
MdcsH *LoadMdcsH(const char *profile, int mode);
int UnLoadMdcsH(MdcsH *set);
// 1 when Free and Bnd hold records and every refined-term dictionary
// present does too.
int IsActiveMdcsH(const MdcsH *set);

// Registers a word as a noun of the user dictionary. Result codes: 1 added,
// 2 bad argument, 3 60 bytes or more, 4 already a user word, 5 a standard
// noun of Free, 6 conversion or record failed, 7 an isolated jamo, 8 a
// non-standard noun of Free, 9 a refined-term noun (8 and 9 only without
// force), 100 refused by (or no) user dictionary.
int InsMdcsH_KscUserDictWord(MdcsH *set, const char *ksc, int force);
int InsMdcsH_JscUserDictWord(MdcsH *set, const char *jsc, int force);
// KS C 5601 text of a result code (read-only).
const char *DragMdcsH_IsgUserDictWordMsg(int code);

#endif
