// Substitution dictionary files read: the header, the index and the records.
#include "dict/rd_file.h"

#include "dict/_dic_tpl.h"

namespace {
const int kMsrifSize = 52;

// The 52-byte block as stored: integers big-endian.
void decodeMsrif(const unsigned char *b, Msrif *m)
{
    m->RecSt = b[0];
    m->Tyear = b[1];
    m->Tmonth = b[2];
    m->Tdate = b[3];
    m->LocPos = DicBe32(b + 4);
    m->Pm_o = b[8];
    m->Pme_o = b[9];
    m->Pm_s = b[10];
    m->Pme_s = b[11];
    // The four reserved integers start at 12, 16, 20 and 24, and end at 28, where the rule begins.
    for (int i = 0; i < 4; ++i)
        m->Res[i] = DicBe32(b + 12 + 4 * i);
    const unsigned char *r = b + 28;
    m->Sbrule.Sbst = DicBe32(r);
    m->Sbrule.Stst = DicBe32(r + 4);
    m->Sbrule.RuleID = DicBe32(r + 8);
    m->Sbrule.IntRuleID = DicBe32(r + 12);
    m->Sbrule.Res[0] = DicBe32(r + 16);
    m->Sbrule.Res[1] = DicBe32(r + 20);
}
} // namespace

MsdicH *OpenMsdicH(const char *path) { return DicOpen<MsdicH>(path); }
MsdicH *LoadMsdicH(const char *path) { return DicLoad<MsdicH>(path); }
int IsMsbDic_FileName(const char *path) { return DicIsFileName(path, MSDIC_CHECK_STRING); }
int IsMsbDic_hFile(int fd) { return DicIsFile(fd, MSDIC_CHECK_STRING); }
int ReadMsdicH_MsrecInfo(MsdicH *h) { return DicReadIndex(h); }
int ReadMsdicH(MsdicH *h) { return DicReadAll(h); }

// A record is two big-endian lengths, the word, the substitute and the fixed block: with n = 4 and
// m = 6 it takes 4 + 4 + 4 + 6 + 52 = 70 bytes. The read order must follow this layout.
Msrec *ReadMsrec(int fd)
{
    if (fd == -1)
        return nullptr;
    Msrec *rec = CreateMsrec();
    if (!rec)
        return nullptr;
    unsigned char b[kMsrifSize];
    if (DicReadFull(fd, b, 4) != 4)
        return DicFailRecord(&rec);
    int n = DicBe32(b);
    if (n < 1 || DicReadFull(fd, b, 4) != 4)
        return DicFailRecord(&rec);
    int m = DicBe32(b);
    if (m < 1)
        return DicFailRecord(&rec);
    // The last argument counts the record's bytes after this text. The sum is made in 64 bits
    // because m comes from the file and adding 52 to a large int could overflow.
    rec->Word = DicReadText(fd, n, static_cast<long long>(m) + kMsrifSize);
    rec->SubWord = rec->Word ? DicReadText(fd, m, kMsrifSize) : nullptr;
    // A word that could not be read leaves SubWord null as well, so one test covers both texts.
    if (!rec->SubWord || DicReadFull(fd, b, kMsrifSize) != kMsrifSize)
        return DicFailRecord(&rec);
    decodeMsrif(b, &rec->Msrif);
    return rec;
}
