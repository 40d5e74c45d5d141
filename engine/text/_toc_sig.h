// Annotation record: lets an analysis hang its result on a node of the
// tokenizer tree (document, paragraph, word or atom).
#ifndef KSP_TEXT__TOC_SIG_H
#define KSP_TEXT__TOC_SIG_H

struct HGTocSig {
    int Style;    // kind of annotation; 1 after initialisation
    char *String; // owned text, NULL when none
    int Num;      // a number for the user
    void *Void;   // the user's data; never freed here
    void *Origin; // the node that owns this record
};

HGTocSig *NewHGTocSig();
int InitHGTocSig(HGTocSig *sig);
int ResetHGTocSig(HGTocSig *sig);
// Frees String and the record (not Void); *sig becomes NULL.
int FreeHGTocSig(HGTocSig **sig);
// A new record whose Origin is *owner.
HGTocSig *MakeHGTocSig(void **owner);

int SetHGTocSigStyle(HGTocSig *sig, int style);
int GetHGTocSigStyle(const HGTocSig *sig); // 1 for NULL
int SetHGTocSigNum(HGTocSig *sig, int num);
int GetHGTocSigNum(const HGTocSig *sig);
int SetHGTocSigVoid(HGTocSig *sig, void **p);
void *GetHGTocSigVoid(const HGTocSig *sig);
int SetHGTocSigOrigin(HGTocSig *sig, void **node);
void *GetHGTocSigOrigin(const HGTocSig *sig);
// Replaces String by a copy of text (NULL text: none).
int SetHGTocSigString(HGTocSig *sig, const char *text);
// Copies String into buf (empty when none); buf must hold it.
int GetHGTocSigString(const HGTocSig *sig, char *buf);

#endif
