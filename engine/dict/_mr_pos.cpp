// Index blocks: their offsets set and read, and a block read from or written to a file.
#include "dict/_mr_pos.h"

#include "dict/_dic_tpl.h"

// Makes, fills and frees index blocks, and carries them between memory, as native ints, and a
// file, as big-endian bytes. A block is two allocations, the struct and its PosData, made and
// freed together. Reading starts from a fresh block and decodes in it; writing encodes into a
// separate buffer, so the block itself stays native.
MrecPos *CreateMrecPos()
{
    MrecPos *p = static_cast<MrecPos *>(HGMemAlloc(sizeof(MrecPos)));
    if (!p)
        return nullptr;
    p->PosData = static_cast<int *>(HGMemAlloc(MRECPOS_BYTES));
    if (!p->PosData) {
        HGMemFree(p);
        return nullptr;
    }
    InitMrecPos(p);
    return p;
}

// The answer is the link step's alone: a block without PosData still gives 1.
int InitMrecPos(MrecPos *p)
{
    if (!p)
        return 0;
    InitMrecPos_Data(p);
    return InitMrecPos_Link(p);
}

int InitMrecPos_Data(MrecPos *p)
{
    if (!p || !p->PosData)
        return 0;
    for (int i = 0; i < MRECPOS_SLOTS; ++i)
        p->PosData[i] = -1;
    return 1;
}

// Clears this block's own links only; neighbours keep pointing at it, so take it out of its list
// first.
int InitMrecPos_Link(MrecPos *p)
{
    if (!p)
        return 0;
    p->Prev = nullptr;
    p->Next = nullptr;
    return 1;
}

int FreeMrecPos(MrecPos **p)
{
    if (!p)
        return 0;
    if (*p) {
        HGMemFree((*p)->PosData);
        HGMemFree(*p);
        *p = nullptr;
    }
    return 1;
}

int ResetMrecPos(MrecPos *p)
{
    return InitMrecPos(p);
}

int SetMrecPos_Data(MrecPos *p, int offset, int slot)
{
    if (!p || !p->PosData || slot < 0 || slot >= MRECPOS_SLOTS)
        return 0;
    p->PosData[slot] = offset;
    return 1;
}

int GetMrecPos_Data(const MrecPos *p, int slot)
{
    if (!p || !p->PosData || slot < 0 || slot >= MRECPOS_SLOTS)
        return 0;
    return p->PosData[slot];
}

MrecPos *ReadMrecPos(int fd)
{
    if (fd == -1)
        return nullptr;
    MrecPos *p = CreateMrecPos();
    if (!p)
        return nullptr;
    // The file's bytes land in PosData itself. Entry i is decoded from the same four bytes it is
    // then stored in, so entries not yet decoded stay intact.
    unsigned char *raw = reinterpret_cast<unsigned char *>(p->PosData);
    if (DicReadFull(fd, raw, MRECPOS_BYTES) != MRECPOS_BYTES) {
        HGMsgConBox(MDIC_MSG_DATA_READ, HGMSG_TITLE_WARNING, 0);
        FreeMrecPos(&p);
        return nullptr;
    }
    // Big-endian entries, decoded in place.
    for (int i = 0; i < MRECPOS_SLOTS; ++i)
        p->PosData[i] = DicBe32(raw + 4 * i);
    return p;
}

int WriteMrecPos(int fd, const MrecPos *p)
{
    if (fd == -1 || !p)
        return -1;
    if (!p->PosData)
        return 0;
    unsigned char *raw = static_cast<unsigned char *>(HGMemAlloc(MRECPOS_BYTES));
    if (!raw)
        return -1;
    for (int i = 0; i < MRECPOS_SLOTS; ++i) {
        // Unsigned, so that the shifts just move bits: 258 becomes 00 00 01 02, and -1 becomes
        // four FF bytes.
        unsigned int v = static_cast<unsigned int>(p->PosData[i]);
        raw[4 * i] = static_cast<unsigned char>(v >> 24);
        raw[4 * i + 1] = static_cast<unsigned char>(v >> 16);
        raw[4 * i + 2] = static_cast<unsigned char>(v >> 8);
        raw[4 * i + 3] = static_cast<unsigned char>(v);
    }
    int done = 0;
    // A write may take fewer bytes than asked, so the next one resumes at raw + done; 0 or less
    // ends the loop.
    while (done < MRECPOS_BYTES) {
        int w = HGFileWrite(fd, raw + done, MRECPOS_BYTES - done);
        if (w <= 0)
            break;
        done += w;
    }
    HGMemFree(raw);
    if (done != MRECPOS_BYTES) {
        HGMsgConBox(MDIC_MSG_DATA_WRITE, HGMSG_TITLE_WARNING, 0);
        return -1;
    }
    return MRECPOS_BYTES;
}
