#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "dicwriter.h"
#include "support/ksc.h"
#include "support/tempdir.h"

using ksptest::hex;

namespace {

std::string build(const std::string &src, const dicwriter::Options &opt = {},
                  dicwriter::Layout *lay = nullptr)
{
    std::string file, err;
    EXPECT_TRUE(dicwriter::build(src, opt, &file, &err, lay)) << err;
    return file;
}

std::string refusal(const std::string &src, int mode)
{
    dicwriter::Options opt;
    opt.mode = mode;
    std::string file, err;
    EXPECT_FALSE(dicwriter::build(src, opt, &file, &err));
    return err;
}

std::string bytesAt(const std::string &f, size_t off, size_t n)
{
    return off + n <= f.size() ? f.substr(off, n) : std::string();
}

std::string unhex(const std::string &h)
{
    std::string out;
    for (size_t i = 0; i + 1 < h.size();) {
        if (h[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// Big-endian 32-bit field.
std::string be(unsigned v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
}

const char kCheck[] = "c0 cc b0 cd c0 ba 20 c7 fc c5 c2 bb e7 c0 fc c0 bb 20 bd c4 ba b0 c7 cf b1 e2 "
                      "20 c0 a7 c7 d1 20 b0 aa c0 d4 b4 cf b4 d9 2e 0a";

struct Field {
    size_t off;
    std::string bytes;
};

void expectFields(const std::string &f, const std::vector<Field> &fields)
{
    for (const Field &x : fields)
        EXPECT_EQ(hex(bytesAt(f, x.off, x.bytes.size())), hex(x.bytes)) << "at " << x.off;
}

} // namespace

TEST(DicWriter, EditModeGolden)
{
    std::string f = build("# one particle\n!dicname abc\n!opened 0x105\n가 particle minf=0x4c\n");
    ASSERT_EQ(f.size(), 1252u + 50 + 4 + 64512);
    expectFields(f, {
        {0, be(1252)}, {4, "Sn\x02\x01"}, {264, "abc"}, {267, std::string(1, '\0')},
        {684, be(0xFFFFFFFF)}, {688, be(1252)}, {692, be(1302)}, {696, be(0)}, {700, be(1)},
        {816, be(0x105)}, {824, "\x13"}, {835, "\x13"}, {912, unhex(kCheck)},
        {954, std::string(18, '\0')}, {1008, be(0)}, {1012, be(0xFFFFFFFF)}, {1016, be(0)},
        {1020, be(0)},
        // the record: n, Synif and Semif flags, word, Mrcif
        {1252, unhex("00000002 00000000 00000000 82a3 69000000 00000000 4c") +
                   std::string(27, '\0')},
        // the index: one block, slot 0 at the record, the rest -1
        {1302, be(1) + be(1252) + be(0xFFFFFFFF)},
        {f.size() - 4, be(0xFFFFFFFF)},
    });
}

TEST(DicWriter, PackedModeGolden)
{
    std::string f = build("!mode packed\n"
                          "학교식당 noun minf=0x21 cpnoun=5,6\n"
                          "로 particle minf=0x4c expn=0x06 furt=0x40\n"
                          "다 ending minf=0x6d conn=0x18\n"
                          "가 particle minf=0x4c syn=263\n");
    expectFields(f, {
        {688, be(1358)}, {692, be(1388)}, {700, be(4)},
        {1008, be(2)}, {1012, be(1252)}, {1016, be(6)}, {1020, be(4)},
        // word pieces, 5 bytes each, numbered in order of first use
        {1252, unhex("82a3000000 85a3000000 87ad000000 94a3c282b3 8bbdc20000 85a3d70000")},
        // attribute entries, 19 bytes each
        {1282, unhex("4c00") + std::string(17, '\0')},
        {1301, unhex("6d 01 18 02 00")},
        {1320, unhex("4c 01 06 40 05 00")},
        {1339, unhex("21 02 02 05 06 07 00")},
        // records: flag, [SynID], index, entry number, piece numbers
        {1358, unhex("c9 00000107 0000 0001 81")},
        {1368, unhex("45 0001 0002 82")},
        {1374, unhex("45 0002 0003 83")},
        {1380, unhex("47 0003 0004 84 85 86")},
        {1388, be(1) + be(1358) + be(1368) + be(1374) + be(1380) + be(0xFFFFFFFF)},
    });
}

TEST(DicWriter, SortsByJamoBytesKeepingHomographOrder)
{
    // 과 (82 ad a3) sorts before 곡 (82 ad c2), although KS C 5601 orders them the
    // other way; ASCII before hangul; a prefix before its extensions.
    dicwriter::Layout lay;
    std::string f = build("곡 noun\n과 noun\n고 noun expn=1\n고 noun expn=2\nTV noun\n", {}, &lay);
    ASSERT_EQ(lay.recPos.size(), 5u);
    const char *words[] = {"5456", "82ad", "82ad", "82ada3", "82adc2"};
    for (size_t i = 0; i < 5; ++i) {
        size_t at = static_cast<size_t>(lay.recPos[i]);
        size_t n = static_cast<unsigned char>(f[at + 3]);
        EXPECT_EQ(hex(f.substr(at + 12, n)), hex(unhex(words[i]))) << i;
        EXPECT_EQ(hex(f.substr(at + 12 + n + 4, 4)), hex(be(static_cast<unsigned>(i))))
            << "LocPos is the index";
    }
    EXPECT_EQ(f[static_cast<size_t>(lay.recPos[1]) + 12 + 2 + 9], 1) << "homographs keep order";
    EXPECT_EQ(f[static_cast<size_t>(lay.recPos[2]) + 12 + 2 + 9], 2);
}

TEST(DicWriter, RefusesWhatCannotBeWritten)
{
    struct Case {
        std::string src;
        int mode;
        const char *why;
    } cases[] = {
        {"가 none\n", 2, "Minf 0"},
        {"가 particle minf=0x4c editid=3\n", 2, "editid"},
        {"가 particle minf=0x4c sem=01\n", 2, "sem"},
        {"가 particle minf=0x4c tyear=9\n", 2, "date"},
        {"가 noun sound=c expn=1 conn=1 furt=1 inxi=1 bres=1 usrh=1 usrl=1 attav=1 "
         "b17=1 b18=1 b19=1 b20=1 b21=1 b22=1 b23=1\n",
         2, "attribute bytes"},
        {"가 nothing\n", 0, "part of speech"},
        {"가\n", 0, "part of speech missing"},
        {"가 noun color=3\n", 0, "unknown key"},
        {"<8g> noun\n", 0, "hex"},
        {"가 noun sound=33\n", 0, "sound"},
        {"!mode fast\n", 0, "mode"},
    };
    for (const Case &c : cases)
        EXPECT_NE(refusal(c.src, c.mode).find(c.why), std::string::npos) << c.src;
    EXPECT_NE(refusal("x noun\n가 noun\n<> noun\n", 0).find("line 3"), std::string::npos);
}

TEST(DicWriter, LinesOfBlanksAreBlank)
{
    std::string none = build(""), one = build("가 noun\n");
    for (const char *blank : {"", " ", "\t", "\v", "\f", "\r", "\r\r", " \t\v\f\r"}) {
        std::string b = blank;
        EXPECT_EQ(build(b + "\n"), none) << hex(b);
        EXPECT_EQ(build(b + "\n가 noun\n" + b), one) << hex(b);
    }
}

TEST(DicWriter, PackedTablesHaveTheirLimits)
{
    // Distinct one-piece words: initial and vowel pairs.
    const int inits[] = {0x82, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8b, 0x8d, 0x8e, 0x90,
                         0x91, 0x92, 0x93, 0x94, 0x83, 0x86, 0x8a, 0x8c, 0x8f};
    const int vowels[] = {0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xaa, 0xab, 0xac, 0xad,
                          0xb3, 0xb4, 0xba, 0xbb, 0xbd};
    std::string syl[19 * 14];
    for (int i = 0; i < 19; ++i)
        for (int v = 0; v < 14; ++v) {
            char b[8];
            std::snprintf(b, sizeof b, "%02x%02x", inits[i], vowels[v]);
            syl[i * 14 + v] = b;
        }
    std::string src;
    int n = 0;
    for (int a = 0; a < 266 && n <= 32767; ++a)
        for (int b = 0; b < 266 && n <= 32767; ++b, ++n)
            src += "<" + syl[a] + syl[b] + "> noun minf=1\n";
    EXPECT_NE(refusal(src, 2).find("32767 word pieces"), std::string::npos);

    src.clear();
    for (int e = 0; e < 65536; ++e)
        src += "가 noun minf=1 expn=" + std::to_string(e % 255 + 1) +
               " conn=" + std::to_string(e / 255 % 255 + 1) +
               " furt=" + std::to_string(e / (255 * 255) + 1) + "\n";
    EXPECT_NE(refusal(src, 2).find("65535 attribute entries"), std::string::npos);
}

TEST(DicWriter, CorruptVariants)
{
    dicwriter::Layout lay;
    std::string src = "가 noun minf=0x41\n나 noun minf=0x41\n";
    std::string good = build(src, {}, &lay);

    dicwriter::Options opt;
    dicwriter::Patch p;
    std::string err;
    ASSERT_TRUE(dicwriter::parsePatch("rec:1+4=deadbeef", &p, &err)) << err;
    opt.patches = {p};
    ASSERT_TRUE(dicwriter::parsePatch("4=4c", &p, &err)) << err;
    opt.patches.push_back(p);
    opt.blocks = 0;
    opt.mast = 'H';
    std::string bad = build(src, opt);
    EXPECT_EQ(bad[4], 'L') << "patches come after the layout";
    EXPECT_EQ(hex(bad.substr(static_cast<size_t>(lay.recPos[1]) + 4, 4)), "de ad be ef");
    EXPECT_EQ(bad.size(), good.size() - 64512) << "no index block";

    dicwriter::Options cut;
    cut.cut = 10;
    EXPECT_EQ(build(src, cut).size(), good.size() - 10);
    cut.cut = 0;
    cut.truncate = 1000;
    EXPECT_EQ(build(src, cut).size(), 1000u);

    EXPECT_FALSE(dicwriter::parsePatch("rec:1=zz", &p, &err));
    EXPECT_FALSE(dicwriter::parsePatch("4", &p, &err));
    ASSERT_TRUE(dicwriter::parsePatch("cpm:1=01", &p, &err));
    opt = {};
    opt.patches = {p};
    std::string file;
    EXPECT_FALSE(dicwriter::build(src, opt, &file, &err)) << "no attribute table in edit mode";

    std::string moved = build("가 noun minf=0x41 locpos=7\n");
    EXPECT_EQ(hex(moved.substr(1252 + 12 + 2 + 4, 4)), hex(be(7)));
}

TEST(DicWriter, CommandLineWritesTheSameBytes)
{
    ksptest::TempDir dir;
    std::string src = "!mode packed\n가 particle minf=0x4c\n";
    std::string in = dir.write("a.src", src);
    std::string out = dir.file("a.dic");
    std::string cmd = std::string(KSP_MKDIC) + " --mast H --patch 8=41 " + in + " " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    dicwriter::Options opt;
    opt.mast = 'H';
    dicwriter::Patch p;
    std::string err;
    ASSERT_TRUE(dicwriter::parsePatch("8=41", &p, &err));
    opt.patches = {p};
    EXPECT_EQ(ksptest::TempDir::read(out), build(src, opt));

    std::string bad = std::string(KSP_MKDIC) + " --packed " + dir.write("b.src", "x none\n") +
                      " " + dir.file("b.dic") + " 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0) << "Minf 0 refused in packed mode";
    EXPECT_EQ(ksptest::TempDir::read(dir.file("b.dic")), "") << "no file left";
}
