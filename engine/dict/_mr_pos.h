// One block of the record-position index: the file offsets of 16,128
// records, -1 where there is none. The blocks of an index form a list.
#ifndef KSP_DICT__MR_POS_H
#define KSP_DICT__MR_POS_H

constexpr int MRECPOS_SLOTS = 16128;
constexpr int MRECPOS_BYTES = MRECPOS_SLOTS * 4; // in a file: big-endian entries

struct MrecPos {
    int *PosData; // MRECPOS_SLOTS entries, owned
    MrecPos *Prev;
    MrecPos *Next;
};

MrecPos *CreateMrecPos();
int InitMrecPos(MrecPos *p);
int InitMrecPos_Data(MrecPos *p);
int InitMrecPos_Link(MrecPos *p);
int FreeMrecPos(MrecPos **p);
int ResetMrecPos(MrecPos *p);
// Slots 0..MRECPOS_SLOTS - 1; the getter answers 0 outside.
int SetMrecPos_Data(MrecPos *p, int offset, int slot);
int GetMrecPos_Data(const MrecPos *p, int slot);
// A block filled from the next MRECPOS_BYTES bytes of the file; NULL (with
// the message) on a short read.
MrecPos *ReadMrecPos(int fd);
// MRECPOS_BYTES on success, -1 on a failed write, 0 for a block without data.
int WriteMrecPos(int fd, const MrecPos *p);

#endif
