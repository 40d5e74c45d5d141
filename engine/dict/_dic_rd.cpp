// Dictionary files read: the header, the packed tables, the index and records in either layout.
#include "dict/_dic_rd.h"

#include "dict/_dic_tpl.h"

namespace {
// Three big-endian integers open a record in edit mode: the word's length, then one mark each for
// a Synif and a Semif block.
const int kEditPrefix = 12;
const int kMrcifSize = 36;
const int kBlockSize = 128;
const int kMaxPackedWord = 1023;

// Bytes 8..23 of the block: Minf, the eight attribute bytes, CpnounInfo.
void setAttrBytes(Mrcif *m, const unsigned char *a)
{
    m->Minf = a[0];
    m->Expn = a[1];
    m->Conn = a[2];
    m->Furt = a[3];
    m->InxI = a[4];
    m->bRes = a[5];
    m->usRH = a[6];
    m->usRL = a[7];
    m->Attav = a[8];
    for (int i = 0; i < 7; ++i)
        m->CpnounInfo[i] = a[9 + i];
}

// The 36-byte block as stored: integers big-endian.
void decodeMrcif(const unsigned char *b, Mrcif *m)
{
    m->RecSt = b[0];
    m->Tyear = b[1];
    m->Tmonth = b[2];
    m->Tdate = b[3];
    m->LocPos = DicBe32(b + 4);
    setAttrBytes(m, b + 8);
    m->PostRes.Word1 = static_cast<unsigned short>(DicBe16(b + 24));
    m->PostRes.Word2 = static_cast<unsigned short>(DicBe16(b + 26));
    m->PostRes.Word3 = static_cast<unsigned int>(DicBe32(b + 28));
    m->EditID = DicBe32(b + 32);
}

int popCount(unsigned int v)
{
    int n = 0;
    // Each pass clears the lowest set bit: 0x05 becomes 0x04, then 0, which gives 2.
    for (; v; v &= v - 1)
        ++n;
    return n;
}
} // namespace

MdicH *OpenMdicH(const char *path) { return DicOpen<MdicH>(path); }
MdicH *LoadMdicH(const char *path) { return DicLoad<MdicH>(path); }
int IsMrpDic_FileName(const char *path) { return DicIsFileName(path, MDIC_CHECK_STRING); }
int IsMrpDic_hFile(int fd) { return DicIsFile(fd, MDIC_CHECK_STRING); }

int ReadMdicH_DicCpInfo(MdicH *h)
{
    if (!h || h->hDicFile == -1)
        return 0;
    // No records, or records in another mode, means no tables to read. That counts as success, so
    // the opening can go on to the index.
    if (h->RecNum <= 0 || h->DicIOMode != MDIC_IOMODE_PACKED)
        return 1;
    if (h->CpArchivePos < 0 || h->CpWordNum < 1 || h->CpMrcifNum < 1)
        return 0;
    if (HGLSeek(h->hDicFile, h->CpArchivePos, SEEK_SET) != h->CpArchivePos)
        return 0;
    // DicLoad comes through here twice, once on opening and again from DicSeekRecords, so tables
    // from the first pass are released before new ones are read.
    HGMemFree(h->CpWordData);
    HGMemFree(h->CpMrcifData);
    h->CpWordData = nullptr;
    h->CpMrcifData = nullptr;
    // The products are formed in 64 bits because a count from the header times 5 or 19 can exceed
    // an int. Checking them against the bytes left in the file then bounds both allocations and
    // makes the narrowing casts below lossless.
    long long words = static_cast<long long>(h->CpWordNum) * MDIC_CPWORD_SIZE;
    long long attrs = static_cast<long long>(h->CpMrcifNum) * MDIC_CPMRCIF_SIZE;
    long long left = DicBytesLeft(h->hDicFile);
    if (left < 0 || words > left || attrs > left - words)
        return 0;
    h->CpWordData = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(words)));
    h->CpMrcifData = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(attrs)));
    // Word pieces come first and attribute entries directly after them. The file is left just
    // behind both, where DicReadAll expects the first packed record. On failure neither table is
    // kept, so a later look-up cannot find one without the other.
    if (!h->CpWordData || !h->CpMrcifData ||
        DicReadFull(h->hDicFile, h->CpWordData, static_cast<int>(words)) != words ||
        DicReadFull(h->hDicFile, h->CpMrcifData, static_cast<int>(attrs)) != attrs) {
        HGMemFree(h->CpWordData);
        HGMemFree(h->CpMrcifData);
        h->CpWordData = nullptr;
        h->CpMrcifData = nullptr;
        return 0;
    }
    return 1;
}

int ReadMdicH_MrecInfo(MdicH *h) { return DicReadIndex(h); }
int ReadMdicH(MdicH *h) { return DicReadAll(h); }

int ReadMdicH_FastKeyMode(MdicH *h)
{
    if (!h || h->hDicFile == -1 || !IsMdicFkeyLoaded(h))
        return 0;
    // Records are fetched by number through the index, not in file order as ReadMdicH does, and
    // the file stays open. The first failure ends the loop.
    for (int i = 0; i < h->RecNum; ++i)
        if (!LoadMdicFkey_Mrec(h, i))
            return 0;
    return 1;
}

Mrec *ReadMrec(MdicH *h, int mode)
{
    if (!h || h->hDicFile == -1)
        return nullptr;
    if (mode == MDIC_IOMODE_EDIT)
        return ReadMrec_EditMode(h->hDicFile);
    if (mode == MDIC_IOMODE_PACKED)
        return ReadMrec_DicCpMode(h);
    return nullptr;
}

Mrec *ReadMrec_EditMode(int fd)
{
    if (fd == -1)
        return nullptr;
    Mrec *rec = CreateMrec();
    if (!rec)
        return nullptr;
    unsigned char prefix[kEditPrefix];
    if (DicReadFull(fd, prefix, kEditPrefix) != kEditPrefix)
        return DicFailRecord(&rec);
    // A length below 1 is refused, and a long word must leave room in the file for the 36-byte
    // block behind it.
    rec->Word = DicReadText(fd, DicBe32(prefix), kMrcifSize);
    unsigned char mrcif[kMrcifSize];
    if (!rec->Word || DicReadFull(fd, mrcif, kMrcifSize) != kMrcifSize)
        return DicFailRecord(&rec);
    decodeMrcif(mrcif, rec);
    // Only the value 1 announces a block. The Synif block precedes the Semif block, so these two
    // steps cannot be swapped.
    if (DicBe32(prefix + 4) == 1) {
        unsigned char b[kBlockSize];
        rec->Synif = CreateSynif();
        if (!rec->Synif || DicReadFull(fd, b, kBlockSize) != kBlockSize)
            return DicFailRecord(&rec);
        rec->Synif->SynID = DicBe32(b);
        HGMemCpy(rec->Synif->SynRes, b + 4, sizeof rec->Synif->SynRes);
    }
    if (DicBe32(prefix + 8) == 1) {
        rec->Semif = CreateSemif();
        if (!rec->Semif || DicReadFull(fd, rec->Semif->SemRes, kBlockSize) != kBlockSize)
            return DicFailRecord(&rec);
    }
    return rec;
}

Mrec *ReadMrec_DicCpMode(MdicH *h)
{
    if (!h || h->hDicFile == -1)
        return nullptr;
    Mrec *rec = CreateMrec();
    if (!rec)
        return nullptr;
    unsigned char flag = 0;
    if (DicReadFull(h->hDicFile, &flag, 1) != 1)
        return DicFailRecord(&rec);
    // The low six bits count the bytes after the flag, at most 63, so b[64] holds them. Bit 7
    // announces a four-byte SynID, and bit 6 a two-byte LocPos in place of four bytes.
    int len = flag & 0x3f;
    bool syn = (flag & 0x80) != 0, shortIdx = (flag & 0x40) != 0;
    // What remains after the fixed fields and the two-byte entry number is the word. Flag 0x4A
    // gives len 10 and w = 10 - 0 - 2 - 2 = 6; flag 0xCA also has a SynID, leaving w = 2.
    int w = len - (syn ? 4 : 0) - (shortIdx ? 2 : 4) - 2;
    if (len == 0 || w <= 0)
        return DicFailRecord(&rec);
    unsigned char b[64];
    if (DicReadFull(h->hDicFile, b, len) != len)
        return DicFailRecord(&rec);
    int at = 0;
    if (syn) {
        rec->Synif = CreateSynif();
        if (!rec->Synif)
            return DicFailRecord(&rec);
        rec->Synif->SynID = DicBe32(b);
        at += 4;
    }
    if (shortIdx) {
        rec->LocPos = DicBe16(b + at);
        at += 2;
    } else {
        rec->LocPos = DicBe32(b + at);
        at += 4;
    }
    int entry = DicBe16(b + at);
    at += 2;
    if (!TransCpMrcifData2MrecMrcif(h, rec, entry))
        return DicFailRecord(&rec);
    char *word = TransCpWordData2MrecWord(h, b + at, w);
    if (!word) {
        FreeMrec(&rec);
        return nullptr;
    }
    rec->Word = word;
    if (at + w != len)
        return DicFailRecord(&rec);
    return rec;
}

int TransCpMrcifData2MrecMrcif(MdicH *h, Mrcif *m, int entry)
{
    if (!h || !m || !h->CpMrcifData || entry < 1 || entry > h->CpMrcifNum)
        return 0;
    const unsigned char *e = reinterpret_cast<const unsigned char *>(h->CpMrcifData) +
                             static_cast<long long>(entry - 1) * MDIC_CPMRCIF_SIZE;
    int len = 0;
    // An entry ends at its first zero byte and must contain one, so it uses 1 to 18 of its 19
    // bytes.
    while (len < MDIC_CPMRCIF_SIZE && e[len])
        ++len;
    if (len == 0 || len == MDIC_CPMRCIF_SIZE)
        return 0;
    // The other fifteen bytes start at zero, so a one-byte entry sets Minf and clears the rest.
    unsigned char attr[16] = {e[0]};
    if (len > 1) {
        int format = e[1];
        unsigned int a = 0, bflags = 0;
        int flags = 0;
        // The flag bytes stand at the end of the entry: format 1 has one for the eight attribute
        // bytes, format 2 one for CpnounInfo, format 3 both in that order. CpnounInfo has seven
        // bytes, hence the 0x7f mask.
        if (format == 1) {
            a = e[len - 1];
            flags = 1;
        } else if (format == 2) {
            bflags = e[len - 1] & 0x7f;
            flags = 1;
        } else if (format == 3) {
            a = e[len - 2];
            bflags = e[len - 1] & 0x7f;
            flags = 2;
        } else {
            return 0;
        }
        int flagAt = len - flags;
        // There must be exactly one value per set flag bit between the format byte and the flags,
        // or the loops below would take flag bytes as values or run past the entry.
        if (flagAt < 2 || 2 + popCount(a) + popCount(bflags) != flagAt)
            return 0;
        int at = 2;
        // Values are stored in ascending bit order, and `at` carries on into the second loop.
        // Entry 07 03 11 22 33 05 02 (hex) puts 11 in Expn, 22 in Furt and 33 in CpnounInfo[1].
        for (int i = 0; i < 8; ++i)
            if (a & (1u << i))
                attr[1 + i] = e[at++];
        for (int i = 0; i < 7; ++i)
            if (bflags & (1u << i))
                attr[9 + i] = e[at++];
    }
    setAttrBytes(m, attr);
    return 1;
}

char *TransCpWordData2MrecWord(MdicH *h, const unsigned char *data, int w)
{
    // A piece number takes at least one byte, so 62 bytes name at most 62 pieces of 5 bytes, which
    // the buffer below holds with its terminator.
    if (!h || !data || w < 1 || w > 62 || !h->CpWordData || h->CpWordNum < 1)
        return nullptr;
    char word[62 * MDIC_CPWORD_SIZE + 1];
    int len = 0;
    for (int i = 0; i < w;) {
        int num;
        // A set top bit marks a one-byte number, otherwise two big-endian bytes form it: 0x85 is
        // piece 5, while 01 2C (hex) is piece 300. Numbers are 1-based, so 0 is refused.
        if (data[i] & 0x80) {
            num = data[i] & 0x7f;
            i += 1;
        } else {
            if (i + 1 >= w)
                return nullptr;
            num = DicBe16(data + i);
            i += 2;
        }
        if (num < 1 || num > h->CpWordNum)
            return nullptr;
        const char *piece = h->CpWordData + static_cast<long long>(num - 1) * MDIC_CPWORD_SIZE;
        int plen = 0;
        // Short pieces end at a zero byte, but a full five-byte piece has no terminator, so the
        // size has to stop the scan too.
        while (plen < MDIC_CPWORD_SIZE && piece[plen])
            ++plen;
        if (plen == 0)
            return nullptr;
        HGMemCpy(word + len, piece, static_cast<size_t>(plen));
        len += plen;
    }
    if (len < 1 || len > kMaxPackedWord)
        return nullptr;
    word[len] = 0;
    return HGStrDup(word);
}
