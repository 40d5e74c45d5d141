// Substitution records: copies with or without links, the two texts, the links and comparison.
#include "dict/_msrec.h"

#include "codes/_ks2js.h"
#include "dict/_dic_tpl.h"

namespace {
// Creates, copies, orders and releases substitution records, each owning two texts. CreateMsrec
// starts from null pointers, so dupMsrec can free a copy that failed halfway. The Make functions
// turn their input into a heap string and pass it to adoptWord, which either puts it into a new
// record or frees it. ResetMsrec frees both texts and returns the record to its initial state.
Msrec *dupMsrec(const Msrec *rec, DicDupLinks links)
{
    if (!rec)
        return nullptr;
    Msrec *d = CreateMsrec();
    if (!d)
        return nullptr;
    if (SetMsrec_Word(d, rec->Word) != 1 || SetMsrec_SubWord(d, rec->SubWord) != 1) {
        FreeMsrec(&d);
        return nullptr;
    }
    d->Msrif = rec->Msrif;
    DicCopyLinks(d, rec, links);
    return d;
}

// A new record whose word is jsc, which it takes over; NULL (jsc freed) on
// failure.
Msrec *adoptWord(char *jsc)
{
    // jsc must be a heap string that HGMemFree can release, and the caller must not use it after a
    // NULL result. An empty string makes no record and is freed as well.
    Msrec *rec = jsc && *jsc ? CreateMsrec() : nullptr;
    if (rec)
        rec->Word = jsc;
    else
        HGMemFree(jsc);
    return rec;
}
} // namespace

Msrec *CreateMsrec() { return DicCreate(InitMsrec); }

// Drops the old pointers without freeing them; a record that holds texts goes through ResetMsrec.
int InitMsrec(Msrec *rec)
{
    if (!rec)
        return 0;
    rec->Word = nullptr;
    rec->SubWord = nullptr;
    InitMsrif(&rec->Msrif);
    InitMsrec_LinkInfo(rec);
    return 1;
}

int FreeMsrec(Msrec **prec)
{
    return DicFreeBlock<Msrec>(prec, [](Msrec *r) { ResetMsrec(r); });
}

int ResetMsrec(Msrec *rec)
{
    if (!rec)
        return 0;
    HGMemFree(rec->Word);
    HGMemFree(rec->SubWord);
    return InitMsrec(rec);
}

Msrec *DupMsrec(const Msrec *rec) { return dupMsrec(rec, DIC_DUP_NO_LINKS); }
Msrec *DupMsrec_LinInfo(const Msrec *rec) { return dupMsrec(rec, DIC_DUP_LIST); }
Msrec *DupMsrec_Full(const Msrec *rec) { return dupMsrec(rec, DIC_DUP_ALL); }

Msrec *MakeMsrec_KscString(const char *ksc, int form)
{
    if (!ksc)
        return nullptr;
    // A conversion that yields NULL or an empty string needs no check here, as adoptWord turns
    // both into NULL.
    return adoptWord(form == 1 ? MakeKsc2Jsc_EX(ksc) : MakeKsc2Jsc(ksc));
}

Msrec *MakeMsrec_JscString(const char *jsc)
{
    // adoptWord takes over what it gets, so it is given a duplicate and the caller keeps jsc.
    return jsc && *jsc ? adoptWord(HGStrDup(jsc)) : nullptr;
}

int SetMsrec_Word(Msrec *rec, const char *jsc) { return rec ? DicStoreText(&rec->Word, jsc) : 0; }

int SetMsrec_SubWord(Msrec *rec, const char *jsc)
{
    return rec ? DicStoreText(&rec->SubWord, jsc) : 0;
}

int PushMsrec_Word(const Msrec *rec, char **out)
{
    return rec && out ? DicPushText(rec->Word, out) : 0;
}

int PushMsrec_SubWord(const Msrec *rec, char **out)
{
    return rec && out ? DicPushText(rec->SubWord, out) : 0;
}

int SetMsrec_Msrif(Msrec *rec, const Msrif *m)
{
    if (!rec || !m)
        return 0;
    // m may be the record's own block, as DragMsrec_Msrif hands it out; the copy is then skipped.
    if (m != &rec->Msrif)
        HGMemCpy(&rec->Msrif, m, sizeof(Msrif));
    return 1;
}

int SetMsrec_MsdicH(Msrec *rec, MsdicH *dic) { return DicSetOwner(rec, dic); }
int InitMsrec_LinLink(Msrec *rec) { return DicInitLinLink(rec); }
int InitMsrec_BinLink(Msrec *rec) { return DicInitBinLink(rec); }
int InitMsrec_LinkInfo(Msrec *rec) { return DicInitLinkInfo(rec); }

int CompMsrec_Word(const Msrec *a, const Msrec *b)
{
    // SubWord plays no part, so records with one word and different substitutes compare equal
    // here.
    return a && b ? DicCompText(a->Word, b->Word) : 0;
}

int CompMsrec(const Msrec *a, const Msrec *b)
{
    if (!a || !b)
        return 0;
    int d = CompMsrec_Word(a, b);
    if (d != 0)
        return d;
    // Compared, not subtracted: values from a file may be extreme.
    if (a->Msrif.LocPos != b->Msrif.LocPos)
        return a->Msrif.LocPos < b->Msrif.LocPos ? -1 : 1;
    // Reached only when word and LocPos tie. Pm_o 3 against 5 answers -2 whatever Pme_o holds;
    // with equal Pm_o, Pme_o decides.
    if (a->Msrif.Pm_o != b->Msrif.Pm_o)
        return a->Msrif.Pm_o - b->Msrif.Pm_o;
    return a->Msrif.Pme_o - b->Msrif.Pme_o;
}
