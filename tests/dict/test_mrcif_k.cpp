// Code-name tables of the attribute block.
#include <string>

#include <gtest/gtest.h>

#include "dict/_mrcif_k.h"
#include "support/ksc.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// One row bundles the four lookups of a name table, so both tests can run the same checks over all
// of them. The size counts real entries only, which makes size - 1 the last position that answers.
struct Table {
    const char *name;
    int (*posId)(int);
    const char *(*idName)(int);
    const char *(*posName)(int);
    int (*nameId)(const char *);
    int size;
};

const Table kTables[] = {
    {"parts of speech", GetStrnInfo_PosPumID, GetStrnInfo_PumIDPumStrn, GetStrnInfo_PosPumStrn,
     GetStrnInfo_StrnPumID, 23},
    {"irregular classes", GetStrnInfo_PosIrvID, GetStrnInfo_IrvIDIrvStrn, GetStrnInfo_PosIrvIDStrn,
     GetStrnInfo_StrnIrvID, 14},
    {"verb-forming suffixes", GetStrnInfo_PosVsfID, GetStrnInfo_VsfIDVsfStrn, GetStrnInfo_PosVsfStrn,
     GetStrnInfo_StrnVsfID, 13},
    {"expansions", GetStrnInfo_PosPmexpID, GetStrnInfo_PmexpIDPmexpStrn, GetStrnInfo_PosPmexpStrn,
     GetStrnInfo_StrnPmexpID, 6},
};

// Constructing a std::string from a null pointer is undefined, so a missed lookup becomes visible
// text that simply fails the comparison.
std::string str(const char *s)
{
    return s ? s : "<null>";
}

TEST(CodeNames, EntriesInTableOrderWithKsNames)
{
    // An id is not its position. Parts of speech mostly run one ahead but swap 30 and 29 at
    // positions 20 and 21. The listed irregular classes and suffixes step by 16, so position 6
    // gives (6 + 1) * 16 = 112, and the listed expansions step by 2.
    struct Entry {
        int table, pos, id;
        const char *utf8;
    } entries[] = {
        {0, 0, 1, "명사"},       {0, 9, 10, "보조용언"},   {0, 14, 15, "명사형어미"},
        {0, 19, 20, "접두사"},   {0, 20, 30, "단어"},      {0, 21, 29, "품사확장"},
        {0, 22, 31, "특수어"},   {1, 0, 16, "ㄷ변격"},     {1, 6, 112, "르변격"},
        {1, 13, 224, "기타변격"}, {2, 0, 16, "하다"},       {2, 8, 144, "있다"},
        {2, 12, 208, "받다"},    {3, 0, 2, "연어"},        {3, 4, 10, "명사->용언망"},
        {3, 5, 12, "용언->명사망"},
    };
    for (const Entry &e : entries) {
        const Table &t = kTables[e.table];
        SCOPED_TRACE(std::string(t.name) + " " + e.utf8);
        std::string name = ksc(e.utf8);
        EXPECT_EQ(t.posId(e.pos), e.id);
        EXPECT_EQ(hex(str(t.idName(e.id))), hex(name));
        EXPECT_EQ(hex(str(t.posName(e.pos))), hex(name));
        EXPECT_EQ(t.nameId(name.c_str()), e.id);
    }
    // Compared with literal bytes, so this check does not depend on the ksc conversion.
    EXPECT_EQ(hex(str(GetStrnInfo_IrvIDIrvStrn(112))), "b8 a3 ba af b0 dd") << "KS C 5601 bytes";
}

TEST(CodeNames, MissesGiveZeroAndNull)
{
    for (const Table &t : kTables) {
        SCOPED_TRACE(t.name);
        // A nonzero id here and zero at the next position together pin the exact table length.
        EXPECT_NE(t.posId(t.size - 1), 0);
        EXPECT_EQ(t.posId(t.size), 0);
        EXPECT_EQ(t.posId(-1), 0);
        EXPECT_EQ(t.posName(t.size), nullptr);
        EXPECT_EQ(t.posName(-1), nullptr);
        EXPECT_EQ(t.idName(0), nullptr) << "the end entry is no entry";
        EXPECT_EQ(t.idName(255), nullptr);
        EXPECT_EQ(t.nameId(ksc("없는이름").c_str()), 0);
        EXPECT_EQ(t.nameId(""), 0);
        EXPECT_EQ(t.nameId(nullptr), 0);
    }
    EXPECT_EQ(GetStrnInfo_StrnPumID(ksc("비품사").c_str()), 0);
    // These bytes spell the same name that is found as id 1 in its KS form.
    EXPECT_EQ(GetStrnInfo_StrnPumID("\xeb\xaa\x85\xec\x82\xac"), 0) << "a UTF-8 name is not found";
}

} // namespace
