// Dictionary files read: the header, the packed tables, the index and records in either layout.
#include "dict/_dic_rd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "dict/_dic_mem.h"
#include "dict/_mr_fkey.h"
#include "dict/_mr_pos.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"

namespace {
// 기계 상태와 자료의 기계상태가 일치하지 않습니다.
const char kMsgMaSt[] = "\xb1\xe2\xb0\xe8 \xbb\xf3\xc5\xc2\xbf\xcd \xc0\xda\xb7\xe1\xc0\xc7 \xb1\xe2"
                        "\xb0\xe8\xbb\xf3\xc5\xc2\xb0\xa1 \xc0\xcf\xc4\xa1\xc7\xcf\xc1\xf6 \xbe\xca"
                        "\xbd\xc0\xb4\xcf\xb4\xd9.";
// 형태소 사전의 포맷 크기가 일치하지 않습니다.
const char kMsgHeadSize[] = "\xc7\xfc\xc5\xc2\xbc\xd2 \xbb\xe7\xc0\xfc\xc0\xc7 \xc6\xf7\xb8\xcb \xc5\xa9"
                            "\xb1\xe2\xb0\xa1 \xc0\xcf\xc4\xa1\xc7\xcf\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf"
                            "\xb4\xd9.";
// 이 파일은 형태소 사전이 아닙니다.
const char kMsgNotDic[] = "\xc0\xcc \xc6\xc4\xc0\xcf\xc0\xba \xc7\xfc\xc5\xc2\xbc\xd2 \xbb\xe7\xc0\xfc"
                          "\xc0\xcc \xbe\xc6\xb4\xd5\xb4\xcf\xb4\xd9.";
// 파일을 열 수 없습니다
const char kMsgCannotOpen[] = "\xc6\xc4\xc0\xcf\xc0\xbb \xbf\xad \xbc\xf6 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";

const int kEditPrefix = 12;
const int kMrcifSize = 36;
const int kBlockSize = 128;
// Longer words are first checked against the bytes the file still holds.
const int kSmallWord = 1024;
const int kMaxPackedWord = 1023;

int be16(const unsigned char *b)
{
    return b[0] << 8 | b[1];
}

int be32(const unsigned char *b)
{
    return static_cast<int>(static_cast<unsigned int>(b[0]) << 24 |
                            static_cast<unsigned int>(b[1]) << 16 |
                            static_cast<unsigned int>(b[2]) << 8 | b[3]);
}

// Reads n bytes, going on after short reads; the bytes read.
int readFull(int fd, void *buf, int n)
{
    unsigned char *p = static_cast<unsigned char *>(buf);
    int got = 0;
    while (got < n) {
        int r = HGFileRead(fd, p + got, n - got);
        if (r <= 0)
            break;
        got += r;
    }
    return got;
}

// Bytes the file holds from its current position on; -1 when unknown.
long long bytesLeft(int fd)
{
    int cur = HGLSeek(fd, 0, SEEK_CUR);
    int len = HGFileLength(fd);
    if (cur < 0 || len < 0)
        return -1;
    return static_cast<long long>(len) - cur;
}

int readError()
{
    HGMsgConBox(MDIC_MSG_READ_ERROR, HGMSG_TITLE_ERROR, 0);
    return 0;
}

Mrec *failRecord(Mrec **rec)
{
    readError();
    FreeMrec(rec);
    return nullptr;
}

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
    m->LocPos = be32(b + 4);
    setAttrBytes(m, b + 8);
    m->PostRes.Word1 = static_cast<unsigned short>(be16(b + 24));
    m->PostRes.Word2 = static_cast<unsigned short>(be16(b + 26));
    m->PostRes.Word3 = static_cast<unsigned int>(be32(b + 28));
    m->EditID = be32(b + 32);
}

bool isCheckString(const unsigned char *field)
{
    int n = HGStrLen(MDIC_CHECK_STRING);
    for (int i = 0; i < n; ++i)
        if (field[i] != static_cast<unsigned char>(MDIC_CHECK_STRING[i]))
            return false;
    return field[n] == 0;
}

void copyText(char *field, const unsigned char *src, int size)
{
    for (int i = 0; i < size; ++i)
        field[i] = static_cast<char>(src[i]);
    field[size] = 0;
}

void copyHeader(MdicH *h, const unsigned char *b)
{
    h->MaSt = 'S';
    h->DicType = b[5];
    h->Major = b[6];
    h->Minor = b[7];
    copyText(h->Discription, b + 8, MDIC_DISCRIPTION_SIZE);
    copyText(h->DicName, b + 264, MDIC_NAME_SIZE);
    copyText(h->UserName, b + 344, MDIC_NAME_SIZE);
    copyText(h->DicFileName, b + 424, MDIC_DISCRIPTION_SIZE);
    h->DicID = be32(b + 680);
    h->RecDataPos = be32(b + 688);
    h->RecInfoPos = be32(b + 692);
    h->RecNum = be32(b + 700);
    HGMemCpy(h->MdicOpt.OptRes, b + 720, sizeof h->MdicOpt.OptRes);
    for (int i = 0; i < 6; ++i)
        h->MdicStt.Stat[i] = be32(b + 800 + 4 * i);
    HGMemCpy(&h->MdicStt.MakeTime, b + 824, sizeof(HGTime));
    HGMemCpy(&h->MdicStt.EditTime, b + 835, sizeof(HGTime));
    HGMemCpy(h->MdicStt.SttRes1, b + 846, sizeof h->MdicStt.SttRes1);
    HGMemCpy(h->MdicStt.SttRes2, b + 848, sizeof h->MdicStt.SttRes2);
    h->MdicStt.Stat[4] = static_cast<int>(static_cast<unsigned int>(h->MdicStt.Stat[4]) + 1u);
    h->ETyear = b[996];
    h->ETmonth = b[997];
    h->ETdate = b[998];
    h->EditFreq = be32(b + 1000);
    h->CodeType = be32(b + 1004);
    h->DicIOMode = be32(b + 1008);
    h->CpArchivePos = be32(b + 1012);
    h->CpWordNum = be32(b + 1016);
    h->CpMrcifNum = be32(b + 1020);
}

int popCount(unsigned int v)
{
    int n = 0;
    for (; v; v &= v - 1)
        ++n;
    return n;
}
} // namespace

MdicH *OpenMdicH(const char *path)
{
    if (!path)
        return nullptr;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1)
        return nullptr;
    unsigned char *head = static_cast<unsigned char *>(HGMemAlloc(MDIC_HEAD_SIZE));
    MdicH *h = nullptr;
    int got = head && HGLSeek(fd, 0, SEEK_SET) == 0 ? readFull(fd, head, MDIC_HEAD_SIZE) : 0;
    if (!head) {
        // nothing to report beyond the memory message
    } else if (got <= 0) {
        readError();
    } else if (got < MDIC_HEAD_SIZE || !isCheckString(head + 912)) {
        // a short header or another kind of file: the caller reports
    } else if (head[4] != 'H' && head[4] != 'S') {
        HGMsgConBox(kMsgMaSt, HGMSG_TITLE_WARNING, 0);
    } else if (be32(head) != MDIC_HEAD_SIZE) {
        HGMsgConBox(kMsgHeadSize, HGMSG_TITLE_WARNING, 0);
    } else if ((h = CreateMdicH()) != nullptr) {
        copyHeader(h, head);
        h->hDicFile = fd;
        bool ok = true;
        // A negative record count would open a dictionary that answers
        // nothing.
        if (h->RecNum < 0 || (h->RecNum > 0 && h->DicIOMode != MDIC_IOMODE_EDIT &&
                              h->DicIOMode != MDIC_IOMODE_PACKED))
            ok = readError();
        ok = ok && ReadMdicH_DicCpInfo(h) && ReadMdicH_MrecInfo(h);
        if (ok && h->RecNum > 0 &&
            h->MdicFkey->PosNum < (h->RecNum - 1) / MRECPOS_SLOTS + 1)
            ok = readError();
        if (!ok)
            FreeMdicH(&h); // closes the file
        HGMemFree(head);
        return h;
    }
    HGMemFree(head);
    HGFileClose(fd);
    return nullptr;
}

MdicH *LoadMdicH(const char *path)
{
    if (!path)
        return nullptr;
    MdicH *h = OpenMdicH(path);
    if (!h) {
        HGMsgConBox(kMsgNotDic, HGMSG_TITLE_WARNING, 0);
        HGMsgConBox(path, HGMSG_TITLE_WARNING, 0);
        return nullptr;
    }
    if (!ReadMdicH(h)) {
        FreeMdicH(&h);
        return nullptr;
    }
    HGFileClose(h->hDicFile);
    h->hDicFile = -1;
    // Without its file the index serves no look-up.
    FreeMdicFkey(&h->MdicFkey);
    return h;
}

int IsMrpDic_FileName(const char *path)
{
    if (!path)
        return 0;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1) {
        HGMsgConBox(kMsgCannotOpen, HGMSG_TITLE_ERROR, 0);
        HGMsgConBox(path, HGMSG_TITLE_CONFIRM, 0);
        return 0;
    }
    int r = IsMrpDic_hFile(fd);
    HGFileClose(fd);
    return r;
}

int IsMrpDic_hFile(int fd)
{
    if (fd == -1)
        return 0;
    unsigned char *head = static_cast<unsigned char *>(HGMemAlloc(MDIC_HEAD_SIZE));
    if (!head)
        return 0;
    int r = 0;
    if (HGLSeek(fd, 0, SEEK_SET) != 0 || readFull(fd, head, MDIC_HEAD_SIZE) != MDIC_HEAD_SIZE)
        readError();
    else
        r = isCheckString(head + 912) ? 1 : 0;
    HGMemFree(head);
    return r;
}

int ReadMdicH_DicCpInfo(MdicH *h)
{
    if (!h || h->hDicFile == -1)
        return 0;
    if (h->RecNum <= 0 || h->DicIOMode != MDIC_IOMODE_PACKED)
        return 1;
    if (h->CpArchivePos < 0 || h->CpWordNum < 1 || h->CpMrcifNum < 1)
        return 0;
    if (HGLSeek(h->hDicFile, h->CpArchivePos, SEEK_SET) != h->CpArchivePos)
        return 0;
    HGMemFree(h->CpWordData);
    HGMemFree(h->CpMrcifData);
    h->CpWordData = nullptr;
    h->CpMrcifData = nullptr;
    long long words = static_cast<long long>(h->CpWordNum) * MDIC_CPWORD_SIZE;
    long long attrs = static_cast<long long>(h->CpMrcifNum) * MDIC_CPMRCIF_SIZE;
    long long left = bytesLeft(h->hDicFile);
    if (left < 0 || words > left || attrs > left - words)
        return 0;
    h->CpWordData = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(words)));
    h->CpMrcifData = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(attrs)));
    if (!h->CpWordData || !h->CpMrcifData ||
        readFull(h->hDicFile, h->CpWordData, static_cast<int>(words)) != words ||
        readFull(h->hDicFile, h->CpMrcifData, static_cast<int>(attrs)) != attrs) {
        HGMemFree(h->CpWordData);
        HGMemFree(h->CpMrcifData);
        h->CpWordData = nullptr;
        h->CpMrcifData = nullptr;
        return 0;
    }
    return 1;
}

int ReadMdicH_MrecInfo(MdicH *h)
{
    if (!h || h->hDicFile == -1 || h->RecDataPos < 0 || h->RecInfoPos < 0)
        return 0;
    if (HGLSeek(h->hDicFile, h->RecInfoPos, SEEK_SET) != h->RecInfoPos)
        return 0;
    if (!RemakeMdicFkey(&h->MdicFkey, 0))
        return 0;
    unsigned char b[4];
    if (readFull(h->hDicFile, b, 4) != 4)
        return readError();
    int count = be32(b);
    if (count < 0)
        return 0;
    long long left = bytesLeft(h->hDicFile);
    if (left < 0 || static_cast<long long>(count) * MRECPOS_BYTES > left) {
        HGMsgConBox(MDIC_MSG_DATA_READ, HGMSG_TITLE_WARNING, 0);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        MrecPos *p = ReadMrecPos(h->hDicFile);
        if (!p)
            return 0;
        AddMdicFkey_Pos(h->MdicFkey, p);
    }
    return h->MdicFkey->PosNum == count ? 1 : 0;
}

int ReadMdicH(MdicH *h)
{
    if (!h || h->hDicFile == -1)
        return 0;
    if (h->DicIOMode == MDIC_IOMODE_PACKED) {
        if (!ReadMdicH_DicCpInfo(h))
            return 0;
    } else if (HGLSeek(h->hDicFile, MDIC_HEAD_SIZE, SEEK_SET) != MDIC_HEAD_SIZE) {
        return 0;
    }
    int n = h->RecNum;
    FreeMdicH_Mrec(h);
    char text[48];
    int read = 0;
    for (; read < n; ++read) {
        Mrec *rec = ReadMrec(h, h->DicIOMode);
        if (!rec)
            return 0;
        if (!AddMdicH_Mrec(h, rec)) {
            FreeMrec(&rec);
            return 0;
        }
        if (read % 50 == 0) {
            std::snprintf(text, sizeof text, "%ld / %ld", static_cast<long>(read),
                          static_cast<long>(n));
            PrintHGUicDisplay(&h->Uic, text);
        }
    }
    std::snprintf(text, sizeof text, "%ld / %ld", static_cast<long>(read), static_cast<long>(n));
    PrintHGUicDisplay(&h->Uic, text);
    if (read != n || h->RecNum != n)
        return 0;
    return CenteringMdicH_TopMrec(h);
}

int ReadMdicH_FastKeyMode(MdicH *h)
{
    if (!h || h->hDicFile == -1 || !IsMdicFkeyLoaded(h))
        return 0;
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
    if (readFull(fd, prefix, kEditPrefix) != kEditPrefix)
        return failRecord(&rec);
    int n = be32(prefix);
    if (n < 1)
        return failRecord(&rec);
    if (n > kSmallWord) {
        long long left = bytesLeft(fd);
        if (left < 0 || static_cast<long long>(n) + kMrcifSize > left)
            return failRecord(&rec);
    }
    unsigned char small[kSmallWord + kMrcifSize + 1];
    unsigned char *buf = small;
    if (n > kSmallWord) {
        buf = static_cast<unsigned char *>(HGMemAlloc(static_cast<unsigned int>(n) + kMrcifSize + 1));
        if (!buf)
            return failRecord(&rec);
    }
    bool ok = readFull(fd, buf, n + kMrcifSize) == n + kMrcifSize;
    if (ok) {
        unsigned char mrcif[kMrcifSize];
        HGMemCpy(mrcif, buf + n, kMrcifSize);
        buf[n] = 0;
        // A NUL inside the word would cut it short.
        const char *word = reinterpret_cast<char *>(buf);
        ok = HGStrLen(word) == n && SetMrec_Word(rec, word) == 1;
        decodeMrcif(mrcif, rec);
    }
    if (buf != small)
        HGMemFree(buf);
    if (!ok)
        return failRecord(&rec);
    if (be32(prefix + 4) == 1) {
        unsigned char b[kBlockSize];
        rec->Synif = CreateSynif();
        if (!rec->Synif || readFull(fd, b, kBlockSize) != kBlockSize)
            return failRecord(&rec);
        rec->Synif->SynID = be32(b);
        HGMemCpy(rec->Synif->SynRes, b + 4, sizeof rec->Synif->SynRes);
    }
    if (be32(prefix + 8) == 1) {
        rec->Semif = CreateSemif();
        if (!rec->Semif || readFull(fd, rec->Semif->SemRes, kBlockSize) != kBlockSize)
            return failRecord(&rec);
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
    if (readFull(h->hDicFile, &flag, 1) != 1)
        return failRecord(&rec);
    int len = flag & 0x3f;
    bool syn = (flag & 0x80) != 0, shortIdx = (flag & 0x40) != 0;
    int w = len - (syn ? 4 : 0) - (shortIdx ? 2 : 4) - 2;
    if (len == 0 || w <= 0)
        return failRecord(&rec);
    unsigned char b[64];
    if (readFull(h->hDicFile, b, len) != len)
        return failRecord(&rec);
    int at = 0;
    if (syn) {
        rec->Synif = CreateSynif();
        if (!rec->Synif)
            return failRecord(&rec);
        rec->Synif->SynID = be32(b);
        at += 4;
    }
    if (shortIdx) {
        rec->LocPos = be16(b + at);
        at += 2;
    } else {
        rec->LocPos = be32(b + at);
        at += 4;
    }
    int entry = be16(b + at);
    at += 2;
    if (!TransCpMrcifData2MrecMrcif(h, rec, entry))
        return failRecord(&rec);
    char *word = TransCpWordData2MrecWord(h, b + at, w);
    if (!word) {
        FreeMrec(&rec);
        return nullptr;
    }
    rec->Word = word;
    if (at + w != len)
        return failRecord(&rec);
    return rec;
}

int TransCpMrcifData2MrecMrcif(MdicH *h, Mrcif *m, int entry)
{
    if (!h || !m || !h->CpMrcifData || entry < 1 || entry > h->CpMrcifNum)
        return 0;
    const unsigned char *e = reinterpret_cast<const unsigned char *>(h->CpMrcifData) +
                             static_cast<long long>(entry - 1) * MDIC_CPMRCIF_SIZE;
    int len = 0;
    while (len < MDIC_CPMRCIF_SIZE && e[len])
        ++len;
    if (len == 0 || len == MDIC_CPMRCIF_SIZE)
        return 0;
    unsigned char attr[16] = {e[0]};
    if (len > 1) {
        int format = e[1];
        unsigned int a = 0, bflags = 0;
        int flags = 0;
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
        if (flagAt < 2 || 2 + popCount(a) + popCount(bflags) != flagAt)
            return 0;
        int at = 2;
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
    if (!h || !data || w < 1 || w > 62 || !h->CpWordData || h->CpWordNum < 1)
        return nullptr;
    char word[62 * MDIC_CPWORD_SIZE + 1];
    int len = 0;
    for (int i = 0; i < w;) {
        int num;
        if (data[i] & 0x80) {
            num = data[i] & 0x7f;
            i += 1;
        } else {
            if (i + 1 >= w)
                return nullptr;
            num = be16(data + i);
            i += 2;
        }
        if (num < 1 || num > h->CpWordNum)
            return nullptr;
        const char *piece = h->CpWordData + static_cast<long long>(num - 1) * MDIC_CPWORD_SIZE;
        int plen = 0;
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
