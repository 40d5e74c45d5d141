// Attribute families of the morpheme block: every accessor is gated by part
// of speech (or another field) and must touch only its own bits.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dict/__atta_.h"
#include "dict/__bres_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "dict/__usrh_.h"
#include "dict/__usrl_.h"
#include "dict/_mrcif.h"

namespace {

using Build = void (*)(Mrcif *);
using Get = int (*)(const Mrcif *);
using Set = int (*)(Mrcif *, int);
using Reset = int (*)(Mrcif *);
using IsVal = int (*)(const Mrcif *, int);
using IsFlag = int (*)(const Mrcif *);
using SetBits = int (*)(Mrcif *, int, int);

// Record builders: a fresh block with the part of speech (and gate) given.
template <int P>
void pum(Mrcif *m)
{
    // The block arrives uninitialised, so InitMrcif has to run before the part of speech goes in.
    // P then overwrites the whole of Minf, which leaves the sound bits 0x60 and the flag 0x80
    // clear.
    InitMrcif(m);
    m->Minf = P;
}
// Puts the irregular class in the high four bits of Conn. 80 is 0x50, so the low bits, among them
// the compound flag 0x08, stay clear.
template <int P, int Class>
void verbClass(Mrcif *m)
{
    pum<P>(m);
    m->Conn = Class;
}
// Differs from verbClass<7, 80> by the flag 0x80 of Minf alone. The IRVHALLOState row uses the two
// as its inside and outside records, so it proves that the flag is needed and the class is not
// enough.
void allo80(Mrcif *m)
{
    verbClass<7, 80>(m);
    m->Minf |= 0x80;
}
// BoundType is the number held in bits 0x06 of Expn, so its values are 0, 2, 4 and 6. The
// assignment replaces the whole byte, and other Expn bits have to be set after the call.
template <int P, int BoundType>
void bound(Mrcif *m)
{
    pum<P>(m);
    m->Expn = BoundType;
}
void espPronoun(Mrcif *m)
{
    pum<3>(m);
    m->Expn = 0x08;
}
void compoundAdjective(Mrcif *m)
{
    pum<8>(m);
    m->Conn = 0x08;
}
// For an ending, bit 0x08 of Expn opens bits 0x60 of Furt to the IRVHState accessors, where an
// adjective needs class 80 in Conn. bound<13, 0> lacks the bit and is refused.
void hVaryEnding(Mrcif *m)
{
    pum<13>(m);
    m->Expn = 0x08;
}
// Type 6 with 0x40 in Furt opens the TRESameUse flag; the next builder, with 0x20, does not. The
// pair checks a gate made of two fields.
void yHarmony64Particle(Mrcif *m)
{
    bound<12, 6>(m);
    m->Furt = 0x40;
}
void yHarmony32Particle(Mrcif *m)
{
    bound<12, 6>(m);
    m->Furt = 0x20;
}

// Reaches a field by its offset so that the tables can name it as a number. Reading and writing an
// object through unsigned char is allowed by the aliasing rules; off must be below sizeof(Mrcif).
unsigned char &byteAt(Mrcif &m, size_t off)
{
    return reinterpret_cast<unsigned char *>(&m)[off];
}
int byteAt(const Mrcif &m, size_t off)
{
    return reinterpret_cast<const unsigned char *>(&m)[off];
}

// The block with its field byte's free bits set to `pattern`.
Mrcif make(Build b, size_t off, int keep, int pattern)
{
    // The builder runs first, then the tested byte is overwritten except for its keep bits. A gate
    // that lies in that byte and is missing from keep would be lost.
    Mrcif m;
    b(&m);
    unsigned char &x = byteAt(m, off);
    // For the Sound row keep is 0x1f: Minf 0x01 with pattern 0xff becomes 0x01 | 0xe0 = 0xe1,
    // still part of speech 1. With pattern 0 it stays 0x01.
    x = static_cast<unsigned char>((x & keep) | (pattern & ~keep));
    return m;
}

// Lists the offsets where two blocks differ and gives "" when they agree, so a failed comparison
// names the bytes. No index reaches the default skip of sizeof(Mrcif), so by default the whole
// block is compared.
std::string diff(const Mrcif &a, const Mrcif &b, size_t skip = sizeof(Mrcif))
{
    std::string out;
    const unsigned char *pa = reinterpret_cast<const unsigned char *>(&a);
    const unsigned char *pb = reinterpret_cast<const unsigned char *>(&b);
    for (size_t i = 0; i < sizeof(Mrcif); ++i)
        if (i != skip && pa[i] != pb[i])
            out += " byte " + std::to_string(i);
    return out;
}

struct ValueRow {
    const char *name;
    Build in, out; // a record the field belongs to; one it does not (or null)
    size_t off;
    int mask, keep; // keep: gate bits of the same byte, left as built
    // The setter takes the good values and returns 0 for the bad ones without a change. good must
    // not be empty, since good[0] is used for the null checks.
    std::vector<int> good, bad;
    Get get;
    Set set;
    Reset reset;
    IsVal is;
    // The getter's answer for null and for an outside record. Where it is not 0 it is the
    // complement of mask, a number the field cannot hold: 249 is 0xf9 for mask 0x06, and -97 is
    // ~0x60 as an int.
    int sentinel;
    // A getter may return a number its setter refuses: CompUintType reads 3 here although 3 is
    // among its bad values. PropNounState is the exception in the table, as it reads a stored 6 as
    // 0.
    int readFF;           // getter on a field of all ones
    // On an outside record such a tester says 1 for the sentinel. ParType of a noun reads 0, so
    // the question for 0 gets 1 and the one for 16 gets 0.
    bool isMatchesGetter; // the tester compares with the getter's answer
};

// Fits the three-argument setter to the Set type. The fixed 1 makes it store v, while another last
// argument would clear the field.
int setTRE(Mrcif *m, int v) { return SetMrcifTREState(m, v, 1); }

const size_t kExpn = offsetof(Mrcif, Expn), kConn = offsetof(Mrcif, Conn),
             kFurt = offsetof(Mrcif, Furt), kInxI = offsetof(Mrcif, InxI),
             kbRes = offsetof(Mrcif, bRes), kusRH = offsetof(Mrcif, usRH),
             kusRL = offsetof(Mrcif, usRL), kAttav = offsetof(Mrcif, Attav),
             kMinf = offsetof(Mrcif, Minf), kCpn = offsetof(Mrcif, CpnounInfo);

// Some bad values catch a setter that masks instead of checking. -2 & 0x06 is 6 and would pass as
// a bound type, and 256 cut to a byte is 0, which IrrVerbState accepts. Others fit the mask but
// are no value of the field, such as 48 for NMEState.
const std::vector<ValueRow> &valueRows()
{
    static const std::vector<ValueRow> rows = {
        {"Pmexp", pum<1>, nullptr, kExpn, 0xfe, 0, {2, 4, 12, 254}, {0, 1, 3, 255, 256},
         GetMrcifPmexp, SetMrcifPmexp, nullptr, nullptr, 0, 0xfe, false},
        {"BoundMorpType", pum<12>, pum<1>, kExpn, 0x06, 0, {0, 2, 4, 6}, {1, 8, -2},
         GetMrcifBoundMorpType, SetMrcifBoundMorpType, nullptr, nullptr, 0, 6, false},
        {"NMEState", pum<15>, pum<14>, kExpn, 0x70, 0, {16, 32, 64}, {0, 48, 128, 8},
         GetMrcifNMEState, SetMrcifNMEState, ReSetMrcifNMEState, IsMrcifNMEType, 0, 0x70, false},
        {"VSFIXState", pum<17>, pum<16>, kExpn, 0xf0, 0, {16, 112, 208}, {0, 8, 224, 240},
         GetMrcifVSFIXState, SetMrcifVSFIXState, ReSetMrcifVSFIXState, IsMrcifVSFIXType, 0, 0xf0, false},
        {"AUXState", pum<10>, pum<12>, kExpn, 0xf0, 0, {0, 16, 160}, {176, 8},
         GetMrcifAUXState, SetMrcifAUXState, ReSetMrcifAUXState, IsMrcifAUXType, 0, 0xf0, false},
        {"BSFIXState", pum<16>, pum<17>, kExpn, 0xf0, 0, {16, 176}, {0, 192, 4},
         GetMrcifBSFIXState, SetMrcifBSFIXState, ReSetMrcifBSFIXState, IsMrcifBSFIXType, 0, 0xf0, false},
        {"ASFIXState", pum<18>, pum<16>, kExpn, 0x30, 0, {16, 32}, {0, 48, 64},
         GetMrcifASFIXState, SetMrcifASFIXState, ReSetMrcifASFIXState, IsMrcifASFIXType, 0, 0x30, false},
        {"IRVHALLOState", allo80, verbClass<7, 80>, kExpn, 0x06, 0, {2, 4}, {0, 6},
         GetMrcifIRVHALLOState, SetMrcifIRVHALLOState, ReSetMrcifIRVHALLOState, IsMrcifIRVHALLOType, 249, 6, false},
        {"IRVETCState", verbClass<8, 224>, verbClass<8, 16>, kExpn, 0x0e, 0, {0, 2, 14}, {1, 16, -2},
         GetMrcifIRVETCState, SetMrcifIRVETCState, nullptr, nullptr, -15, 14, false},
        {"PropNounState", pum<1>, pum<3>, kExpn, 0x06, 0, {0, 2, 4}, {6, 1},
         GetMrcifPropNounState, SetMrcifPropNounState, nullptr, IsMrcifPropNounType, 0, 0, true},
        {"EspProNounState", espPronoun, pum<1>, kExpn, 0x06, 0x08, {0, 2, 4, 6}, {1, 8},
         GetMrcifEspProNounState, SetMrcifEspProNounState, nullptr, nullptr, 0, 6, false},
        {"ParType", pum<12>, pum<1>, kExpn, 0x10, 0, {0, 16}, {32, 1},
         GetMrcifParType, SetMrcifParType, nullptr, IsMrcifParType, 0, 16, true},
        {"TREType", pum<13>, pum<14>, kExpn, 0x70, 0, {0, 16, 112}, {128, 8, 0x8f},
         GetMrcifTREType, setTRE, ReSetMrcifTREType, IsMrcifTREType, 0, 0x70, false},

        {"IrrVerbState", pum<7>, pum<1>, kConn, 0xf0, 0, {0, 16, 80, 224}, {8, 256},
         GetMrcifIrrVerbState, SetMrcifIrrVerbState, nullptr, IsMrcifIrrVerbType, 0, 0xf0, false},
        {"IrrVerbType", pum<11>, pum<10>, kConn, 0xf0, 0, {0, 48, 224}, {1},
         GetMrcifIrrVerbState, SetMrcifIrrVerbType, nullptr, IsMrcifIrrVerbType, 0, 0xf0, false},
        {"CompoundVerbType", compoundAdjective, pum<1>, kConn, 0x07, 0x08, {0, 4}, {2, 1, 8},
         GetMrcifCompoundVerbType, SetMrcifCompoundVerbType, nullptr, nullptr, 0, 7, false},
        {"WrdIdnInxLen", pum<30>, pum<1>, kConn, 0x3f, 0, {0, 1, 63}, {64, -1},
         GetMrcifWrdIdnInxLen, SetMrcifWrdIdnInxLen, nullptr, nullptr, 0, 0x3f, false},
        {"BsfIdnInxLen", pum<16>, pum<30>, kConn, 0x3f, 0, {0, 63}, {},
         GetMrcifBsfIdnInxLen, SetMrcifBsfIdnInxLen, nullptr, nullptr, 0, 0x3f, false},

        {"VWHarmony verb", pum<7>, pum<12>, kFurt, 0x60, 0, {0, 32, 64, 96}, {16, 128},
         GetMrcifVWHarmony, SetMrcifVWHarmony, nullptr, nullptr, 0, 0x60, false},
        {"VWHarmony ending of bound type 2", bound<13, 2>, pum<1>, kFurt, 0x60, 0, {0, 32, 96}, {16},
         GetMrcifVWHarmony, SetMrcifVWHarmony, nullptr, nullptr, 0, 0x60, false},
        {"YHarmony", bound<12, 6>, pum<1>, kFurt, 0x60, 0, {0, 32, 64}, {96, 16},
         GetMrcifYHarmony, SetMrcifYHarmony, nullptr, nullptr, 0, 0x60, false},
        {"ExistState", pum<11>, pum<7>, kFurt, 0x60, 0, {0, 32, 64, 96}, {16},
         GetMrcifExistState, SetMrcifExistState, nullptr, nullptr, -97, 0x60, false},
        {"IRVHState class 80", verbClass<8, 80>, pum<1>, kFurt, 0x60, 0, {0, 32, 64, 96}, {16, 128},
         GetMrcifIRVHState, SetMrcifIRVHState, ReSetMrcifIRVHState, IsMrcifIRVHType, 159, 0x60, false},
        {"IRVHState H-varying ending", hVaryEnding, bound<13, 0>, kFurt, 0x60, 0, {0, 64}, {8},
         GetMrcifIRVHState, SetMrcifIRVHState, ReSetMrcifIRVHState, IsMrcifIRVHType, 159, 0x60, false},
        {"VWNEEDHarmony", pum<17>, pum<13>, kFurt, 0x06, 0, {0, 2, 4}, {6},
         GetMrcifVWNEEDHarmony, SetMrcifVWNEEDHarmony, nullptr, nullptr, 0, 6, false},
        {"DHDISPSound", pum<15>, pum<13>, kFurt, 0x18, 0, {0, 8, 16, 24}, {4, 32},
         GetMrcifDHDISPSound, SetMrcifDHDISPSound, nullptr, nullptr, 0, 0x18, false},
        {"SPCHK40TEREnd", pum<13>, pum<14>, kFurt, 0x06, 0, {0, 4, 6}, {2},
         GetMrcifSPCHK40TEREnd, SetMrcifSPCHK40TEREnd, nullptr, nullptr, 0, 6, false},

        {"PARINXType", pum<12>, pum<13>, kInxI, 0xf0, 0, {0, 16, 144}, {160, 8},
         GetMrcifPARINXType, SetMrcifPARINXType, ReSetMrcifPARINXType, IsMrcifPARINXType, 0, 0xf0, false},
        {"TREINXType", pum<13>, pum<12>, kInxI, 0xf0, 0, {0, 64, 144}, {16, 48, 160},
         GetMrcifTREINXType, SetMrcifTREINXType, ReSetMrcifTREINXType, IsMrcifTREINXType, 0, 0xf0, false},
        {"CompUintType", pum<12>, pum<1>, kInxI, 0x03, 0, {0, 1}, {2, 3},
         GetMrcifCompUintType, SetMrcifCompUintType, ReSetMrcifCompUintType, IsMrcifCompUintType, 0, 3, false},
        {"SpacePriority", pum<13>, pum<12>, kInxI, 0x0c, 0, {0, 4, 8}, {12, 2},
         GetMrcifSpacePriority, SetMrcifSpacePriority, ReSetMrcifSpacePriority, IsMrcifSpacePriority, 0, 0x0c, false},

        {"SoftAdminType", pum<1>, nullptr, kbRes, 0x03, 0, {0, 1, 3}, {4},
         GetMrcifSoftAdminType, SetMrcifSoftAdminType, nullptr, nullptr, 0, 3, false},
        {"SoftKoLangType", pum<13>, nullptr, kbRes, 0x0c, 0, {0, 4, 12}, {2, 16},
         GetMrcifSoftKoLangType, SetMrcifSoftKoLangType, nullptr, nullptr, 0, 0x0c, false},
        {"SoftJpLangType", pum<0>, nullptr, kbRes, 0x30, 0, {0, 16, 48}, {8, 64},
         GetMrcifSoftJpLangType, SetMrcifSoftJpLangType, nullptr, nullptr, 0, 0x30, false},

        {"GrmFuncType_Honor", pum<14>, pum<12>, kusRH, 0x0f, 0, {0, 1, 2}, {3},
         GetMrcifGrmFuncType_Honor, SetMrcifGrmFuncType_Honor, nullptr, nullptr, 0, 0x0f, false},
        {"GrmFuncType_Tense", pum<13>, pum<7>, kusRH, 0xf0, 0, {0, 16, 32, 64, 80, 96, 128, 144, 160},
         {48, 112, 176}, GetMrcifGrmFuncType_Tense, SetMrcifGrmFuncType_Tense, nullptr, nullptr, 0, 0xf0, false},
        {"VerbType", pum<7>, pum<1>, kusRH, 0xc0, 0, {0, 64, 128, 192}, {32},
         GetMrcifVerbType, SetMrcifVerbType, nullptr, IsMrcifVerbType, 0, 0xc0, false},
        {"VerbStyle", pum<11>, pum<1>, kusRH, 0x3f, 0, {0, 63}, {64, -1},
         GetMrcifVerbStyle, SetMrcifVerbStyle, nullptr, IsMrcifVerbStyle, 0, 0x3f, false},

        {"GrmFuncType_Ending", pum<13>, pum<14>, kusRL, 0x0f, 0, {0, 4}, {5},
         GetMrcifGrmFuncType_Ending, SetMrcifGrmFuncType_Ending, nullptr, nullptr, 0, 0x0f, false},
        {"HonorType", pum<6>, nullptr, kusRL, 0xf0, 0, {0, 16}, {32},
         GetMrcifHonorType, SetMrcifHonorType, nullptr, nullptr, 0, 0xf0, false},
        {"Attav", pum<12>, nullptr, kAttav, 0xff, 0, {0, 1, 255}, {},
         GetMrcifAttav, SetMrcifAttav, nullptr, IsMrcifAttav, 0, 0xff, false},

        {"Sound", pum<1>, pum<25>, kMinf, 0x60, 0x1f, {0, 32, 64, 96}, {16, 128},
         GetMrcifSound, SetMrcifSound, nullptr, nullptr, 0, 0x60, false},
        {"CpnounNum", pum<30>, pum<13>, kCpn, 0x0f, 0, {0, 6}, {7},
         GetMrcifCpnounNum, SetMrcifCpnounNum, nullptr, CheckMrcifCpnounNum, 0, 0x0f, false},
    };
    return rows;
}

TEST(MrcifValueFamilies, ChangeOnlyTheirBitsOnRecordsTheyBelongTo)
{
    for (const ValueRow &r : valueRows()) {
        SCOPED_TRACE(r.name);
        Mrcif ff = make(r.in, r.off, r.keep, 0xff);
        EXPECT_EQ(r.get(&ff), r.readFF) << "field of all ones";
        // Zeros show a setter that sets too much; ones show a setter that ORs its value in or
        // clears its neighbours. Storing 16 over a field of 0x70 must read 16, not 112.
        for (int pattern : {0x00, 0xff}) {
            for (int v : r.good) {
                SCOPED_TRACE("value " + std::to_string(v) + " pattern " + std::to_string(pattern));
                Mrcif before = make(r.in, r.off, r.keep, pattern);
                Mrcif m = before;
                ASSERT_EQ(r.set(&m, v), 1);
                EXPECT_EQ(r.get(&m), v);
                EXPECT_EQ(byteAt(m, r.off) & ~r.mask, byteAt(before, r.off) & ~r.mask);
                // The tested byte is skipped, all others must be equal. So a row's inside builder
                // has to open the gate beforehand: SetMrcifVWHarmony on a plain ending would also
                // write the bound type into Expn and fail here.
                EXPECT_EQ(diff(m, before, r.off), "");
                if (r.is) {
                    EXPECT_EQ(r.is(&m, v), 1);
                    // The tester must compare the whole field and not test a bit. With 192 stored
                    // in VerbType, a question for 64 gets 0 though bit 64 is set.
                    for (int w : r.good) {
                        if (w != v) {
                            EXPECT_EQ(r.is(&m, w), 0) << w;
                        }
                    }
                }
                if (r.reset) {
                    ASSERT_EQ(r.reset(&m), 1);
                    EXPECT_EQ(byteAt(m, r.off) & r.mask, 0);
                    EXPECT_EQ(byteAt(m, r.off) & ~r.mask, byteAt(before, r.off) & ~r.mask);
                }
            }
            for (int v : r.bad) {
                SCOPED_TRACE("refused " + std::to_string(v));
                Mrcif before = make(r.in, r.off, r.keep, pattern);
                Mrcif m = before;
                EXPECT_EQ(r.set(&m, v), 0);
                // No byte is skipped here: a refused value must leave the tested byte as it was
                // too.
                EXPECT_EQ(diff(m, before), "");
            }
        }
    }
}

TEST(MrcifValueFamilies, RefuseRecordsOutsideTheirSet)
{
    for (const ValueRow &r : valueRows()) {
        SCOPED_TRACE(r.name);
        // Null is treated much like a record outside the set: the getter gives the sentinel and
        // the other accessors return 0. Even a tester that follows its getter answers 0 for null.
        EXPECT_EQ(r.get(nullptr), r.sentinel);
        EXPECT_EQ(r.set(nullptr, r.good[0]), 0);
        if (r.is) {
            EXPECT_EQ(r.is(nullptr, r.good[0]), 0);
        }
        if (r.reset) {
            EXPECT_EQ(r.reset(nullptr), 0);
        }
        if (!r.out)
            continue;
        // The field is full of ones so that a missing gate shows. For the Sound row, part of
        // speech 25 would then read 96 and not the sentinel 0.
        const Mrcif before = make(r.out, r.off, r.keep, 0xff);
        Mrcif m = before;
        EXPECT_EQ(r.get(&m), r.sentinel);
        for (int v : r.good) {
            EXPECT_EQ(r.set(&m, v), 0) << v;
            if (r.is) {
                EXPECT_EQ(r.is(&m, v), r.isMatchesGetter && v == r.sentinel ? 1 : 0) << v;
            }
        }
        if (r.reset) {
            EXPECT_EQ(r.reset(&m), 0);
        }
        EXPECT_EQ(diff(m, before), "");
    }
}

struct FlagRow {
    const char *name;
    Build in, out;
    size_t off;
    int bit, keep;
    IsFlag is;
    Set set;
    bool exact; // only on == 1 sets
};

// TRESameUse has two rows because two gates open it: bound type 4, or type 6 with Y harmony 64.
// The second gate lies in Furt beside the flag, so keep is 0x60; without it the pattern would turn
// the 0x20 of the outside record into 0x60.
const std::vector<FlagRow> &flagRows()
{
    static const std::vector<FlagRow> rows = {
        {"NonStandard", pum<12>, nullptr, kExpn, 0x01, 0, IsMrcifNonStandard, SetMrcifNonStandard, false},
        {"EspProNoun", pum<3>, pum<1>, kExpn, 0x08, 0, IsMrcifEspProNoun, SetMrcifEspProNoun, true},
        {"BNM_HVary", pum<14>, pum<12>, kExpn, 0x08, 0, IsMrcifBNM_HVary, SetMrcifBNM_HVary, false},
        {"ParSpaceType", pum<12>, pum<13>, kExpn, 0x40, 0, IsMrcifParSpaceType, SetMrcifParSpaceType, false},
        {"ParAttachNot", pum<12>, pum<13>, kExpn, 0x80, 0, IsMrcifParAttachNot, SetMrcifParAttachNot, false},
        {"AdnSpaceType", pum<5>, pum<6>, kExpn, 0x08, 0, IsMrcifAdnSpaceType, SetMrcifAdnSpaceType, false},
        {"AdnAttachType", pum<5>, pum<6>, kExpn, 0x04, 0, IsMrcifAdnAttachType, SetMrcifAdnAttachType, false},
        {"AdverbSpaceType", pum<6>, pum<5>, kExpn, 0x08, 0, IsMrcifAdverbSpaceType, SetMrcifAdverbSpaceType, false},
        {"SfxNounSpaceType", pum<19>, pum<1>, kExpn, 0x04, 0, IsMrcifSfxNounSpaceType, SetMrcifSfxNounSpaceType, false},
        {"TRESiBodyType", pum<13>, pum<14>, kExpn, 0x80, 0, IsMrcifTRESiBodyType, SetMrcifTRESiBodyType, true},
        {"CompoundVerb", pum<7>, pum<1>, kConn, 0x08, 0, IsMrcifCompoundVerb, SetMrcifCompoundVerb, false},
        {"IDNFamilyName", pum<1>, pum<30>, kConn, 0x80, 0, IsMrcifIDNFamilyName, SetMrcifIDNFamilyName, false},
        {"IDNVerbDeriv", pum<1>, pum<30>, kConn, 0x40, 0, IsMrcifIDNVerbDeriv, SetMrcifIDNVerbDeriv, false},
        {"WrdIdnInxStop", pum<30>, pum<1>, kConn, 0x80, 0, GetMrcifWrdIdnInxStop, SetMrcifWrdIdnInxStop, false},
        {"WrdIdnInxInteg", pum<30>, pum<1>, kConn, 0x40, 0, GetMrcifWrdIdnInxInteg, SetMrcifWrdIdnInxInteg, false},
        {"TRESameUse bound type 4", bound<12, 4>, bound<12, 2>, kFurt, 0x08, 0, IsMrcifTRESameUse, SetMrcifTRESameUse, true},
        {"TRESameUse Y harmony 64", yHarmony64Particle, yHarmony32Particle, kFurt, 0x08, 0x60, IsMrcifTRESameUse,
         SetMrcifTRESameUse, true},
        {"TRERASameUse", bound<13, 4>, pum<1>, kFurt, 0x10, 0, IsMrcifTRERASameUse, SetMrcifTRERASameUse, true},
        {"AdnominalTreType", pum<13>, pum<14>, kFurt, 0x01, 0, IsMrcifAdnominalTreType, SetMrcifAdnominalTreType, false},
        {"BodyConnectType", pum<14>, pum<15>, kFurt, 0x80, 0, IsMrcifBodyConnectType, SetMrcifBodyConnectType, false},
        {"Body_NoTreState", pum<4>, pum<5>, kInxI, 0x10, 0, IsMrcifBody_NoTreState, SetMrcifBody_NoTreState, false},
        {"IdnAdnType", pum<1>, pum<2>, kusRH, 0x01, 0, IsMrcifIdnAdnType, SetMrcifIdnAdnType, false},
        {"IdnPrnType", pum<1>, pum<2>, kusRH, 0x02, 0, IsMrcifIdnPrnType, SetMrcifIdnPrnType, false},
        {"IdnNumType", pum<1>, pum<2>, kusRH, 0x04, 0, IsMrcifIdnNumType, SetMrcifIdnNumType, false},
        {"IdnDpnType", pum<1>, pum<2>, kusRH, 0x08, 0, IsMrcifIdnDpnType, SetMrcifIdnDpnType, false},
        {"Tre_SubHonorAble", pum<15>, pum<1>, kCpn, 0x01, 0, IsMrcifTre_SubHonorAble, SetMrcifTre_SubHonorAble, false},
        {"AlloState", pum<7>, nullptr, kMinf, 0x80, 0x1f, IsMrcifAlloState, SetMrcifAlloState, false},
    };
    return rows;
}

TEST(MrcifFlagFamilies, SetAndClearOneBitOnRecordsTheyBelongTo)
{
    for (const FlagRow &r : flagRows()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.is(nullptr), 0);
        EXPECT_EQ(r.set(nullptr, 1), 0);
        for (int pattern : {0x00, 0xff}) {
            const Mrcif before = make(r.in, r.off, r.keep, pattern);
            // 2 and -1 show what a setter makes of an on that is neither 0 nor 1: an exact one
            // clears the flag, the others set it. The answer is 1 either way, so the return value
            // does not tell which happened.
            struct Step {
                int on;
                bool sets;
            } steps[] = {{1, true}, {0, false}, {2, !r.exact}, {-1, !r.exact}};
            for (const Step &s : steps) {
                SCOPED_TRACE("on " + std::to_string(s.on) + " pattern " + std::to_string(pattern));
                // Every step starts from a fresh copy, so under pattern 0xff a clear has a set bit
                // to work on, and under 0 a set has a clear one.
                Mrcif m = before;
                ASSERT_EQ(r.set(&m, s.on), 1);
                EXPECT_EQ(r.is(&m), s.sets ? 1 : 0);
                EXPECT_EQ(byteAt(m, r.off) & ~r.bit, byteAt(before, r.off) & ~r.bit);
                EXPECT_EQ(diff(m, before, r.off), "");
            }
        }
        if (!r.out)
            continue;
        const Mrcif before = make(r.out, r.off, r.keep, 0xff);
        Mrcif m = before;
        EXPECT_EQ(r.is(&m), 0) << "bit set, wrong record";
        // Clearing is refused like setting. A silent clear would show in the diff, since the bit
        // is on.
        EXPECT_EQ(r.set(&m, 0), 0);
        EXPECT_EQ(r.set(&m, 1), 0);
        EXPECT_EQ(diff(m, before), "");
    }
}

// For fields whose bits are switched one by one: the setter takes the bits to change and an on
// argument, and leaves the field's other bits as they are.
struct BitSetRow {
    const char *name;
    Build in, out;
    size_t off;
    int bits;                 // the field's independent bits
    // There are two masks because setter and tester can differ: the setter of CpNounLimit drops
    // bits outside its field, while its tester answers 0 if asked about any of 0xf0.
    int setRefuse, isRefuse;  // arguments with any of these are refused
    Get get;
    SetBits set;
    Reset reset;
    IsVal is;
    int sentinel;
};

const std::vector<BitSetRow> &bitSetRows()
{
    static const std::vector<BitSetRow> rows = {
        {"VSFState", pum<1>, pum<12>, kExpn, 0xf0, 0x0f, 0x0f, GetMrcifVSFState, SetMrcifVSFState,
         ReSetMrcifVSFState, IsMrcifVSFType, 15},
        {"ENDPRELIMITState", pum<13>, pum<12>, kConn, 0xff, 0, 0, GetMrcifENDPRELIMITState,
         SetMrcifENDPRELIMITState, ReSetMrcifENDPRELIMITState, IsMrcifENDPRELIMITType, 0},
        {"AUXPUMSAState", pum<10>, pum<1>, kConn, 0x0c, 0xf3, 0xf3, GetMrcifAUXPUMSAState,
         SetMrcifAUXPUMSAState, ReSetMrcifAUXPUMSAState, IsMrcifAUXPUMSAType, 243},
        {"CpNounLimit", pum<1>, pum<30>, kInxI, 0x0f, 0, 0xf0, GetMrcifCpNounLimit, SetMrcifCpNounLimit,
         ReSetMrcifCpNounLimit, IsMrcifCpNounLimit, 0},
    };
    return rows;
}

TEST(MrcifBitSetFamilies, SwitchEachGivenBitAlone)
{
    for (const BitSetRow &r : bitSetRows()) {
        SCOPED_TRACE(r.name);
        for (int pattern : {0x00, 0xff}) {
            const Mrcif before = make(r.in, r.off, 0, pattern & ~r.bits);
            Mrcif m = before;
            ASSERT_EQ(r.set(&m, r.bits, 1), 1);
            EXPECT_EQ(r.get(&m), r.bits);
            EXPECT_EQ(byteAt(m, r.off) & ~r.bits, pattern & ~r.bits);
            int low = r.bits & -r.bits; // lowest bit of the field
            ASSERT_EQ(r.set(&m, low, 0), 1);
            EXPECT_EQ(r.get(&m), r.bits & ~low);
            EXPECT_EQ(r.is(&m, low), 0);
            // The tester answers 1 if any of the given bits is on: with 0x10 cleared from 0xf0,
            // the question for 0xf0 still matches.
            EXPECT_EQ(r.is(&m, r.bits), 1);
            ASSERT_EQ(r.set(&m, low, 2), 1) << "on other than 1 clears";
            EXPECT_EQ(r.get(&m), r.bits & ~low);
            ASSERT_EQ(r.set(&m, low, 1), 1);
            EXPECT_EQ(r.is(&m, low), 1);
            EXPECT_EQ(diff(m, before, r.off), "");
            ASSERT_EQ(r.reset(&m), 1);
            EXPECT_EQ(r.get(&m), 0);
            EXPECT_EQ(byteAt(m, r.off), byteAt(before, r.off) & ~r.bits);
        }
        Mrcif m = make(r.in, r.off, 0, r.bits);
        if (r.setRefuse) {
            Mrcif before = m;
            // Adds the lowest refused bit to the valid ones, for VSFState 0xf0 | 0x01. The whole
            // call is refused, and none of the valid bits is cleared.
            EXPECT_EQ(r.set(&m, r.bits | (r.setRefuse & -r.setRefuse), 0), 0);
            EXPECT_EQ(diff(m, before), "");
        }
        if (r.isRefuse) {
            EXPECT_EQ(r.is(&m, r.bits | r.isRefuse), 0);
        }

        EXPECT_EQ(r.get(nullptr), r.sentinel);
        EXPECT_EQ(r.set(nullptr, r.bits, 1), 0);
        const Mrcif before = make(r.out, r.off, 0, 0xff);
        m = before;
        EXPECT_EQ(r.get(&m), r.sentinel);
        EXPECT_EQ(r.set(&m, r.bits, 1), 0);
        EXPECT_EQ(r.set(&m, r.bits, 0), 0);
        EXPECT_EQ(r.is(&m, r.bits), 0);
        EXPECT_EQ(r.reset(&m), 0);
        EXPECT_EQ(diff(m, before), "");
    }
}

TEST(MrcifBitSetFamilies, CpNounLimitSetterIgnoresForeignBits)
{
    Mrcif m;
    pum<1>(&m);
    m.InxI = 0xa0;
    // Only 0x03 of 0x33 lies in the field. Were 0x30 let through, 0xa0 would become 0xb3 and not
    // 0xa3.
    EXPECT_EQ(SetMrcifCpNounLimit(&m, 0x33, 1), 1);
    EXPECT_EQ(m.InxI, 0xa3);
}

TEST(MrcifStateFields, PreFinalStateHoldsOneBitAndAuxLimitOnlyAdds)
{
    Mrcif m;
    pum<14>(&m);
    m.Expn = 0x07;
    // Of 16 and 64 only 64 is kept, unlike SetMrcifVSFState below, which keeps both and reads 80.
    EXPECT_EQ(SetMrcifPREState(&m, 16 + 64, 1), 1);
    EXPECT_EQ(GetMrcifPREState(&m), 64);
    EXPECT_EQ(IsMrcifPREType(&m, 16 | 64), 1);
    EXPECT_EQ(IsMrcifPREType(&m, 16), 0);
    // 128 is not the stored bit, yet 64 goes: with on at 0 the bits given do not select what is
    // cleared.
    EXPECT_EQ(SetMrcifPREState(&m, 128, 0), 1) << "any other on clears the nibble";
    EXPECT_EQ(GetMrcifPREState(&m), 0);
    EXPECT_EQ(SetMrcifPREState(&m, 16 | 1, 1), 0);
    EXPECT_EQ(m.Expn, 0x07);
    EXPECT_EQ(ReSetMrcifPREState(&m), 1);
    Mrcif verb;
    pum<7>(&verb);
    EXPECT_EQ(SetMrcifPREState(&verb, 16, 1), 0);
    EXPECT_EQ(GetMrcifPREState(&verb), 0);

    Mrcif noun;
    pum<1>(&noun);
    EXPECT_EQ(SetMrcifVSFState(&noun, 16 + 64, 1), 1);
    EXPECT_EQ(GetMrcifVSFState(&noun), 16 + 64);

    Mrcif aux;
    pum<10>(&aux);
    // 0x0c is the neighbouring AUXPUMSAState field in the same byte; it must survive the sets and
    // the reset.
    aux.Conn = 0x0c;
    EXPECT_EQ(SetMrcifAUXPRELIMITState(&aux, 32), 1);
    EXPECT_EQ(SetMrcifAUXPRELIMITState(&aux, 128), 1);
    EXPECT_EQ(GetMrcifAUXPRELIMITState(&aux), 32 + 128) << "ORs in, clears none";
    EXPECT_EQ(IsMrcifAUXPRELIMITType(&aux, 64 | 128), 1);
    EXPECT_EQ(IsMrcifAUXPRELIMITType(&aux, 64), 0);
    EXPECT_EQ(IsMrcifAUXPRELIMITType(&aux, 128 | 1), 0);
    EXPECT_EQ(SetMrcifAUXPRELIMITState(&aux, 64 | 16), 0);
    EXPECT_EQ(ReSetMrcifAUXPRELIMITState(&aux), 1);
    EXPECT_EQ(aux.Conn, 0x0c);
    EXPECT_EQ(GetMrcifAUXPRELIMITState(&noun), 31);
    EXPECT_EQ(SetMrcifAUXPRELIMITState(&noun, 32), 0);
    EXPECT_EQ(GetMrcifAUXPRELIMITState(nullptr), 31);

    Mrcif ending;
    pum<13>(&ending);
    EXPECT_EQ(SetMrcifENDPRELIMITState(&ending, 8 | 16, 1), 1);
    // 8 | 16 is 0x18; taking 8 out leaves 0x10, so here the argument does select the bits.
    EXPECT_EQ(SetMrcifENDPRELIMITState(&ending, 8, 0), 1);
    EXPECT_EQ(ending.Conn, 0x10);

    pum<13>(&ending);
    // 0x8f is every bit outside the field 0x70. Storing 48, that is 0x30, gives 0xbf, and the
    // clear brings 0x8f back.
    ending.Expn = 0x8f;
    EXPECT_EQ(SetMrcifTREState(&ending, 48, 1), 1);
    EXPECT_EQ(ending.Expn, 0xbf);
    EXPECT_EQ(SetMrcifTREState(&ending, 48, 0), 1) << "on other than 1 only clears";
    EXPECT_EQ(ending.Expn, 0x8f);
}

// Setters that first set the field their gate needs.
TEST(MrcifStateFields, DependentSettersSetTheirGateFirst)
{
    Mrcif par;
    pum<12>(&par);
    // One call changes two bytes: the bare particle gets bound type 6 in Expn and 64 in Furt. A
    // caller who compares blocks has to expect both.
    EXPECT_EQ(SetMrcifYHarmony(&par, 64), 1);
    EXPECT_EQ(par.Expn & 0x06, 6);
    EXPECT_EQ(par.Furt, 0x40);
    EXPECT_EQ(GetMrcifYHarmony(&par), 64);
    EXPECT_EQ(IsMrcifBNMorpY(&par), 1);

    Mrcif ending;
    pum<13>(&ending);
    EXPECT_EQ(SetMrcifVWHarmony(&ending, 32), 1);
    EXPECT_EQ(GetMrcifBoundMorpType(&ending), 2);
    EXPECT_EQ(GetMrcifVWHarmony(&ending), 32);

    Mrcif adj;
    pum<8>(&adj);
    EXPECT_EQ(SetMrcifCompoundVerbType(&adj, 4), 1);
    EXPECT_EQ(IsMrcifCompoundVerb(&adj), 1);
    EXPECT_EQ(GetMrcifCompoundVerbType(&adj), 4);

    Mrcif pron;
    pum<3>(&pron);
    EXPECT_EQ(SetMrcifEspProNounState(&pron, 4), 1);
    EXPECT_EQ(IsMrcifEspProNoun(&pron), 1);
    EXPECT_EQ(GetMrcifEspProNounState(&pron), 4);

    Mrcif noun;
    pum<1>(&noun);
    // A part of speech that cannot hold the field is refused before its gate is written; otherwise
    // the diff would show a changed Expn or Conn.
    Mrcif before = noun;
    EXPECT_EQ(SetMrcifYHarmony(&noun, 64), 0);
    EXPECT_EQ(SetMrcifVWHarmony(&noun, 32), 0);
    EXPECT_EQ(SetMrcifCompoundVerbType(&noun, 4), 0);
    EXPECT_EQ(SetMrcifEspProNounState(&noun, 2), 0);
    EXPECT_EQ(diff(noun, before), "");
    EXPECT_EQ(GetMrcifYHarmony(&noun), 0);
}

// Bits 0x60 of Furt are one field under several gates.
TEST(MrcifStateFields, SharedFurtBitsReadThroughEachGate)
{
    Mrcif adj;
    pum<8>(&adj);
    adj.Conn = 80;
    // Class 80 lets the IRVHState setter write 32 into Furt, and the VWHarmony getter reads the
    // same bits, so a change through one is a change for the other.
    EXPECT_EQ(SetMrcifIRVHState(&adj, 32), 1);
    EXPECT_EQ(GetMrcifVWHarmony(&adj), 32);

    Mrcif noun;
    pum<1>(&noun);
    noun.Expn = 0x80;
    // 0x60 is no code of this field and reads 0. Parts of speech are stored as codes, not as their
    // numbers: 7 becomes 0x20 and 11 becomes 0x00.
    noun.Furt = 0x60;
    EXPECT_EQ(GetMrcifVSFHaPumsa(&noun), 0);
    EXPECT_EQ(SetMrcifVSFHaPumsa(&noun, 7), 1);
    EXPECT_EQ(noun.Furt, 0x20);
    EXPECT_EQ(GetMrcifVSFHaPumsa(&noun), 7);
    EXPECT_EQ(SetMrcifVSFHaPumsa(&noun, 8), 1);
    EXPECT_EQ(GetMrcifVSFHaPumsa(&noun), 8);
    EXPECT_EQ(SetMrcifVSFHaPumsa(&noun, 11), 1);
    EXPECT_EQ(noun.Furt, 0x00);
    // The code for 7 is put back in Furt, but Expn now holds another suffix flag than 0x80, so the
    // getter answers 0 and the setter refuses.
    noun.Expn = 0x40;
    noun.Furt = 0x20;
    EXPECT_EQ(GetMrcifVSFHaPumsa(&noun), 0) << "needs suffix flag 128";
    EXPECT_EQ(SetMrcifVSFHaPumsa(&noun, 8), 0);
    EXPECT_EQ(noun.Furt, 0x20);
}

TEST(MrcifStateFields, SentinelsOfRecordsOutsideTheSet)
{
    Mrcif noun, regular, bound;
    pum<1>(&noun);
    pum<7>(&regular);
    pum<12>(&bound);
    EXPECT_EQ(GetMrcifAUXPRELIMITState(&noun), 31);
    EXPECT_EQ(GetMrcifAUXPUMSAState(&noun), 243);
    EXPECT_EQ(GetMrcifVSFState(&bound), 15);
    // The part of speech alone is not enough here: this is a verb, but its class is 0 and not 80.
    EXPECT_EQ(GetMrcifIRVHALLOState(&regular), 249);
    EXPECT_EQ(GetMrcifExistState(&regular), -97);
    EXPECT_EQ(GetMrcifIRVHState(&noun), 159);
    regular.Conn = 16;
    EXPECT_EQ(GetMrcifIRVETCState(&regular), -15);
    EXPECT_EQ(SetMrcifIRVETCState(&regular, 10), 0) << "a refusal never reads as success";
    EXPECT_EQ(regular.Expn, 0);
}

TEST(MrcifStateFields, VerbTypeOfAdjectivesAndExistentialsIs64)
{
    // set is the value passed, result the setter's answer, read what the getter says afterwards.
    // An adjective reads 64 whatever is stored: 128 is accepted and reads 64, 32 is refused and
    // still reads 64.
    struct Case {
        int pumsa, stored, set, result, read;
    } cases[] = {
        {7, 0x00, 128, 1, 128},
        {8, 0x00, 128, 1, 64},
        {8, 0xc0, 0, 1, 64},
        {11, 0x80, 192, 1, 64},
        {8, 0x00, 32, 0, 64},
        {1, 0xc0, 64, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pumsa);
        Mrcif m;
        InitMrcif(&m);
        m.Minf = static_cast<unsigned char>(c.pumsa);
        // 0x15 fills bits of the low field 0x3f, the VerbStyle; the last check of the loop proves
        // that a change of the top two bits leaves it alone.
        m.usRH = static_cast<unsigned char>(c.stored | 0x15);
        EXPECT_EQ(SetMrcifVerbType(&m, c.set), c.result);
        EXPECT_EQ(GetMrcifVerbType(&m), c.read);
        // The noun row asks about 0, the very value its getter returned, and still gets 0: this
        // tester checks the part of speech itself.
        EXPECT_EQ(IsMrcifVerbType(&m, c.read), c.pumsa == 1 ? 0 : 1);
        EXPECT_EQ(m.usRH & 0x3f, 0x15);
    }
    Mrcif ex;
    pum<11>(&ex);
    EXPECT_EQ(SetMrcifVerbType(&ex, 128), 1);
    EXPECT_EQ(ex.usRH & 0xc0, 64) << "stores 64 for an existential";
}

TEST(MrcifStateFields, LengthSettersOrTheirValueIn)
{
    Mrcif aux;
    pum<10>(&aux);
    aux.InxI = 0xa7;
    // The old length is replaced: ORing 5 into 0xa7 would leave 0xa7. The high four bits stay at
    // 0xa.
    EXPECT_EQ(SetMrcifAuxTreLen(&aux, 5), 1);
    EXPECT_EQ(aux.InxI, 0xa5);
    EXPECT_EQ(GetMrcifAuxTreLen(&aux), 5);
    EXPECT_EQ(SetMrcifAuxTreLen(&aux, -1), 0);
    Mrcif noun;
    pum<1>(&noun);
    EXPECT_EQ(SetMrcifAuxTreLen(&noun, 5), 0);
    EXPECT_EQ(GetMrcifAuxTreLen(&noun), 0);

    noun.Conn = 0xf0;
    // The setter stores a yes or no: 7 goes in as 1, not as 7, and 0 takes it out again. The bits
    // 0xf0 stay.
    EXPECT_EQ(SetMrcifIntegNounState(&noun, 7), 1);
    EXPECT_EQ(noun.Conn, 0xf1);
    EXPECT_EQ(IsMrcifIntegNounState(&noun), 1);
    EXPECT_EQ(SetMrcifIntegNounState(&noun, 0), 1);
    EXPECT_EQ(noun.Conn, 0xf0);
    EXPECT_EQ(IsMrcifIntegNounState(&noun), 0);
    noun.Conn = 0x08;
    EXPECT_EQ(IsMrcifIntegNounState(&noun), 1) << "any bit of the field";
    Mrcif word;
    pum<30>(&word);
    // For part of speech 30 the low bits of Conn belong to WrdIdnInxLen, so a full nibble must not
    // be read as this state.
    word.Conn = 0x0f;
    EXPECT_EQ(IsMrcifIntegNounState(&word), 0);
    EXPECT_EQ(SetMrcifIntegNounState(&word, 1), 0);
}

// Testers without a value argument, over stored fields.
TEST(MrcifTesters, AnswerFromTheStoredField)
{
    // stored may carry bits of other fields, to show that the tester masks them: 0xf9 & 0x06 is 0,
    // which is what BNMorpGen looks for. The tense testers overlap, as 128 counts both as past and
    // as future.
    struct Case {
        const char *name;
        int pumsa;
        size_t off;
        int stored;
        IsFlag is;
        int expected;
    } cases[] = {
        {"BNMorpGen", 12, kExpn, 0xf9, IsMrcifBNMorpGen, 1},
        {"BNMorpGen of a noun", 1, kExpn, 0x00, IsMrcifBNMorpGen, 0},
        {"BNMorpVowel", 13, kExpn, 0x02, IsMrcifBNMorpVowel, 1},
        {"BNMorpVowelAvoid", 14, kExpn, 0x04, IsMrcifBNMorpVowelAvoid, 1},
        {"BNMorpVowelAvoid of type 6", 14, kExpn, 0x06, IsMrcifBNMorpVowelAvoid, 0},
        {"BNMorpY", 10, kExpn, 0x06, IsMrcifBNMorpY, 1},
        {"PropNoun 2", 1, kExpn, 0x02, IsMrcifPropNoun, 1},
        {"PropNoun 6 reads 0", 1, kExpn, 0x06, IsMrcifPropNoun, 0},
        {"ParTypeAdvConnect", 12, kExpn, 0x10, IsMrcifParTypeAdvConnect, 1},
        {"ParTypeAdvConnect of a noun", 1, kExpn, 0x10, IsMrcifParTypeAdvConnect, 0},
        {"IrrVerb 224", 8, kConn, 0xe0, IsMrcifIrrVerb, 1},
        {"IrrVerb regular", 8, kConn, 0x0f, IsMrcifIrrVerb, 0},
        {"IrrVerb 240", 7, kConn, 0xf0, IsMrcifIrrVerb, 0},
        {"IrrVerb of a noun", 1, kConn, 0x10, IsMrcifIrrVerb, 0},
        {"SoftAdminType", 1, kbRes, 0x02, IsMrcifSoftAdminType, 1},
        {"SoftKoLangType", 1, kbRes, 0x33, IsMrcifSoftKoLangType, 0},
        {"SoftJpLangType", 1, kbRes, 0x20, IsMrcifSoftJpLangType, 1},
        {"SoftType", 1, kbRes, 0x04, IsMrcifSoftType, 1},
        {"SoftType outside", 1, kbRes, 0xc0, IsMrcifSoftType, 0},
        {"Honor 2", 13, kusRH, 0x02, IsMrcifGrmFuncType_Honor, 1},
        {"Honor 3", 13, kusRH, 0x03, IsMrcifGrmFuncType_Honor, 0},
        {"Tense 80", 14, kusRH, 0x50, IsMrcifGrmFuncType_Tense, 1},
        {"Tense 112", 14, kusRH, 0x70, IsMrcifGrmFuncType_Tense, 0},
        {"Tense 0", 14, kusRH, 0x0f, IsMrcifGrmFuncType_Tense, 0},
        {"Present 32", 13, kusRH, 0x20, IsMrcifGrmFuncType_TensePresent, 1},
        {"Present 64", 13, kusRH, 0x40, IsMrcifGrmFuncType_TensePresent, 0},
        {"Past 128", 13, kusRH, 0x80, IsMrcifGrmFuncType_TensePast, 1},
        {"Future 128", 13, kusRH, 0x80, IsMrcifGrmFuncType_TenseFuture, 1},
        {"Past 160", 13, kusRH, 0xa0, IsMrcifGrmFuncType_TensePast, 0},
        {"Future of a verb", 7, kusRH, 0xa0, IsMrcifGrmFuncType_TenseFuture, 0},
        {"Ending 4", 13, kusRL, 0x04, IsMrcifGrmFuncType_Ending, 1},
        {"Ending 5", 13, kusRL, 0x05, IsMrcifGrmFuncType_Ending, 0},
        {"Ending of a pre-final", 14, kusRL, 0x01, IsMrcifGrmFuncType_Ending, 0},
        {"HonorType none", 1, kusRL, 0x0f, IsMrcifHonorType, 1},
        {"HonorType 16", 1, kusRL, 0x10, IsMrcifHonorType, 1},
        {"HonorType 32", 1, kusRL, 0x20, IsMrcifHonorType, 0},
        {"VerbVSFType", 7, kExpn, 0x10, IsMrcifVerbVSFType, 1},
        {"VerbVSFType of a noun", 1, kExpn, 0x10, IsMrcifVerbVSFType, 0},
        {"VerbVSFType no flag", 11, kExpn, 0x0f, IsMrcifVerbVSFType, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mrcif m;
        InitMrcif(&m);
        m.Minf = static_cast<unsigned char>(c.pumsa);
        byteAt(m, c.off) = static_cast<unsigned char>(c.stored);
        EXPECT_EQ(c.is(&m), c.expected);
        EXPECT_EQ(c.is(nullptr), 0);
    }
    Mrcif noun;
    pum<1>(&noun);
    EXPECT_EQ(IsMrcifParType(&noun, 0), 1) << "0 matches any non-particle";
    EXPECT_EQ(IsMrcifParType(&noun, 16), 0);
}

TEST(MrcifStateFields, PredicativeSuffixPartOfSpeech)
{
    // Maps the suffix state to part of speech 7, 8 or 11. 0 is the answer for a state without one,
    // even for 16, which the VSFIXState setter accepts.
    struct Case {
        int state, pumsa;
    } cases[] = {{32, 7}, {96, 7}, {112, 7}, {128, 7}, {176, 7}, {208, 7}, {48, 8}, {80, 8},
                 {192, 8}, {144, 11}, {160, 11}, {16, 0}, {64, 0}, {0, 0}, {224, 0}};
    for (const Case &c : cases) {
        Mrcif m;
        pum<17>(&m);
        // The extra 0x01 lies outside the state's bits 0xf0; 32 | 1 is 0x21 and must still give 7.
        m.Expn = static_cast<unsigned char>(c.state | 0x01);
        EXPECT_EQ(GetMrcifVSFIXPumsa(&m), c.pumsa) << c.state;
    }
    Mrcif verb;
    pum<7>(&verb);
    // 32 gives 7 for a suffix, but here Expn belongs to a verb, so the gate on part of speech 17
    // answers 0.
    verb.Expn = 32;
    EXPECT_EQ(GetMrcifVSFIXPumsa(&verb), 0);
    EXPECT_EQ(GetMrcifVSFIXPumsa(nullptr), 0);
}

} // namespace
