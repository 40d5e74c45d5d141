// Dictionary writer: golden files of both layouts, named values against raw bytes, refusals, mkdic.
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

// Bytes 8..23 of the attribute block of the only record of an edit-mode source.
std::string attrBytes(const std::string &src)
{
    dicwriter::Layout lay;
    std::string f = build(src, {}, &lay);
    if (lay.recPos.size() != 1)
        return "no single record";
    size_t at = static_cast<size_t>(lay.recPos[0]);
    size_t n = at + 3 < f.size() ? static_cast<unsigned char>(f[at + 3]) : 0;
    return hex(bytesAt(f, at + 12 + n + 8, 16));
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

TEST(DicWriter, SubstitutionGolden)
{
    dicwriter::Options sub;
    sub.sub = true;
    std::string f = build("!dicname 치환\n!opened 7\n"
                          "나비 나방 pm_o=noun pm_s=1 pme_s=48 sbst=5 stst=-1 ruleid=9 "
                          "intruleid=250 recst=x\n"
                          "<82a3> <82a5> sbst=1 pm_o=particle pme_o=0x80\n",
                          sub);
    ASSERT_EQ(f.size(), 1385u + 4 + 64512);
    expectFields(f, {
        {0, be(1252)}, {4, "Sn\x02\x01"}, {264, ksptest::ksc("치환")}, {684, be(0xFFFFFFFF)},
        {688, be(1252)}, {692, be(1385)}, {696, be(0)}, {700, be(2)}, {816, be(7)},
        {824, "\x13"}, {835, "\x13"},
        {912, unhex("c0 cc b0 cd c0 ba 20 c7 fc c5 c2 bc d2 20 c4 a1 c8 af 20 bb e7 c0 fc c0 bb 20 "
                    "bd c4 ba b0 c7 cf b1 e2 20 c0 a7 c7 d1 20 b0 aa c0 d4 b4 cf b4 d9 2e 0a")},
        {962, std::string(1252 - 962, '\0')},
        // records: n, m, word, substitute, then the block: RecSt, date, LocPos, the parts
        // of speech, four reserved words, the rule
        {1252, unhex("00000002 00000002 82a3 82a5 69000000 00000000 0c800000") +
                   std::string(16, '\xff') + be(1) + std::string(20, '\0')},
        {1316, unhex("00000004 00000005 84a389bd 84a389a3d7 78000000 00000001 01000130") +
                   std::string(16, '\xff') + be(5) + be(0xFFFFFFFF) + be(9) + be(250) +
                   std::string(8, '\0')},
        {1385, be(1) + be(1252) + be(1316) + be(0xFFFFFFFF)},
        {f.size() - 4, be(0xFFFFFFFF)},
    });

    std::string err, file;
    for (const char *bad : {"!mode edit\n", "!etyear 3\n", "가\n", "가 나 minf=1\n",
                            "가 나 pm_o=nothing\n", "가 나 sbst=0x100000000\n", "가 <> \n"})
        EXPECT_FALSE(dicwriter::build(bad, sub, &file, &err)) << bad;
    sub.mode = 2;
    EXPECT_FALSE(dicwriter::build("가 나\n", sub, &file, &err)) << "one record layout";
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

// Every named value writes the bytes of its raw form.
TEST(DicWriter, NamedValuesWriteTheirRawBytes)
{
    struct Case {
        const char *record, *named, *raw;
    } cases[] = {
        {"가 ending", "sound=any", "sound=96"},
        {"가 noun", "nonstd=1", "expn=0x01"},
        {"가 ending", "nonstd=1 bound=y", "expn=0x07"},
        {"가 noun", "vsf=하다 nonstd=1", "expn=0x81"},
        {"가 ending", "bound=gen", "expn=0"},
        {"가 ending", "bound=vowel", "expn=0x02"},
        {"가 ending", "bound=avoid", "expn=0x04"},
        {"가 ending", "bound=y", "expn=0x06"},
        {"가 ending", "hvary=1", "expn=0x08"},
        {"가 noun", "vsf=하다", "expn=0x80"},
        {"가 noun", "vsf=되다", "expn=0x40"},
        {"가 noun", "vsf=스럽다", "expn=0x20"},
        {"가 noun", "vsf=대다", "expn=0x10"},
        {"가 noun", "vsf=거리다", "expn=0x10"},
        {"가 verb", "vsf=하다,되다,대다,거리다", "expn=0xd0"},
        {"가 pronoun", "esp=나", "expn=0x08"},
        {"가 pronoun", "esp=저", "expn=0x0a"},
        {"가 pronoun", "esp=누구", "expn=0x0c"},
        {"가 pronoun", "esp=너", "expn=0x0e"},
        {"가 suffixnoun", "space=1", "expn=0x04"},
        {"가 particle", "par=adv", "expn=0x10"},
        {"가 ending", "tre=16", "expn=0x10"},
        {"가 prefinal", "pre=시", "expn=0x10"},
        {"가 prefinal", "pre=셔", "expn=0x20"},
        {"가 prefinal", "pre=었", "expn=0x40"},
        {"가 prefinal", "pre=겠", "expn=0x80"},
        {"가 nomending", "nme=ㅁ", "expn=0x10"},
        {"가 nomending", "nme=음", "expn=0x20"},
        {"가 nomending", "nme=기", "expn=0x40"},
        {"가 nsuffix", "bsf=176", "expn=0xb0"},
        {"가 psuffix", "vsfix=하다", "expn=0x10"},
        {"가 psuffix", "vsfix=되다", "expn=0x20"},
        {"가 psuffix", "vsfix=스럽다", "expn=0x30"},
        {"가 psuffix", "vsfix=이다", "expn=0x40"},
        {"가 psuffix", "vsfix=답다", "expn=0x50"},
        {"가 psuffix", "vsfix=시키다", "expn=0x60"},
        {"가 psuffix", "vsfix=대다", "expn=0x70"},
        {"가 psuffix", "vsfix=거리다", "expn=0x80"},
        {"가 psuffix", "vsfix=있다", "expn=0x90"},
        {"가 psuffix", "vsfix=없다", "expn=0xa0"},
        {"가 psuffix", "vsfix=당하다", "expn=0xb0"},
        {"가 psuffix", "vsfix=만하다", "expn=0xc0"},
        {"가 psuffix", "vsfix=받다", "expn=0xd0"},
        {"가 asuffix", "asf=32", "expn=0x20"},
        {"가 aux", "aux=non", "expn=0"},
        {"가 aux", "aux=ha", "expn=0x10"},
        {"가 aux", "aux=hae", "expn=0x20"},
        {"가 aux", "aux=iavoid", "expn=0x30"},
        {"가 aux", "aux=ravoid", "expn=0x40"},
        {"가 aux", "aux=etc_a", "expn=0x50"},
        {"가 aux", "aux=etc_ae", "expn=0x60"},
        {"가 aux", "aux=etc_o", "expn=0x70"},
        {"가 aux", "aux=iss", "expn=0x80"},
        {"가 aux", "aux=r", "expn=0xa0"},
        {"가 verb", "irv=ㄷ변격", "conn=0x10"},
        {"가 verb", "irv=ㄹ변격", "conn=0x20"},
        {"가 verb", "irv=ㅂ변격", "conn=0x30"},
        {"가 verb", "irv=ㅅ변격", "conn=0x40"},
        {"가 verb", "irv=ㅎ변격 h=ㅐ", "conn=0x50"},
        {"가 verb", "irv=러변격", "conn=0x60"},
        {"가 verb", "irv=르변격", "conn=0x70"},
        {"가 verb", "irv=거라변격", "conn=0x80"},
        {"가 verb", "irv=너라변격", "conn=0x90"},
        {"가 verb", "irv=우변격", "conn=0xa0"},
        {"가 verb", "irv=여변격", "conn=0xb0"},
        {"가 verb", "irv=으변격", "conn=0xc0"},
        {"가 adj", "irv=이변격", "conn=0xd0"},
        {"가 exist", "irv=기타변격", "conn=0xe0"},
        {"가 verb", "irv=96", "conn=0x60"},
        {"가 ending", "after=시", "conn=0x01"},
        {"가 ending", "after=었", "conn=0x02"},
        {"가 ending", "after=겠", "conn=0x04"},
        {"가 ending", "after=verb", "conn=0x08"},
        {"가 ending", "after=adj", "conn=0x10"},
        {"가 ending", "after=이다", "conn=0x20"},
        {"가 ending", "after=있다", "conn=0x40"},
        {"가 ending", "after=없다", "conn=0x80"},
        {"가 prefinal", "after=시,었,겠,verb,adj,이다,있다,없다", "conn=0xff"},
        {"가 prefinal", "after=verb,0x10", "conn=0x18"},
        {"가 verb", "irv=기타변격 etc=아니", "conn=0xe0 expn=0x02"},
        {"가 verb", "irv=기타변격 etc=ㅏ", "conn=0xe0 expn=0x04"},
        {"가 verb", "irv=기타변격 etc=ㅐ", "conn=0xe0 expn=0x06"},
        {"가 verb", "irv=기타변격 etc=ㅗ", "conn=0xe0 expn=0x08"},
        {"가 verb", "irv=기타변격 etc=놓", "conn=0xe0 expn=0x0a"},
        {"가 verb", "irv=기타변격 etc=ㅚ", "conn=0xe0 expn=0x0c"},
        {"가 adj allo=1", "irv=ㅎ변격 hallo=2", "conn=0x50 expn=0x02"},
        {"가 adj allo=1", "irv=ㅎ변격 hallo=4 h=ㅒ", "conn=0x50 expn=0x04 furt=0x40"},
        {"가 verb", "vw=아", "furt=0x20"},
        {"가 adj", "vw=어", "furt=0x40"},
        {"가 verb", "vw=여", "furt=0x60"},
        {"가 ending", "vw=어", "expn=0x02 furt=0x40"},
        {"가 aux", "vw=아", "expn=0x02 furt=0x20"},
        {"가 particle", "y=c", "expn=0x06 furt=0x20"},
        {"가 prefinal", "y=v", "expn=0x06 furt=0x40"},
        {"가 ending", "hvary=1 h=ㅔ", "expn=0x08 furt=0x20"},
        {"가 ending", "hvary=1 h=ㅒ", "expn=0x08 furt=0x40"},
        {"가 ending", "hvary=1 h=ㅖ", "expn=0x08 furt=0x60"},
        {"가 noun", "vsf=하다 ha=verb", "expn=0x80 furt=0x20"},
        {"가 adverb", "vsf=하다 ha=adj", "expn=0x80 furt=0x40"},
        {"가 exist", "exist=있다", "furt=0x20"},
        {"가 exist", "exist=없다", "furt=0x40"},
        {"가 exist", "exist=계시다", "furt=0x60"},
        {"가 psuffix", "ends=c", "furt=0x08"},
        {"가 nomending", "ends=v", "furt=0x10"},
        {"가 nsuffix", "ends=l", "furt=0x18"},
        {"가 psuffix", "need=아", "furt=0x02"},
        {"가 aux", "need=어", "furt=0x04"},
        {"가 ending", "hadrop=voiceless", "furt=0x04"},
        {"가 ending", "hadrop=voiced", "furt=0x06"},
        {"가 ending", "bound=avoid rasame=1", "expn=0x04 furt=0x10"},
        {"가 ending", "adnominal=1", "furt=0x01"},
        {"가 prefinal", "body=1", "furt=0x80"},
        {"가 aux", "trelen=2", "inxi=0x02"},
        {"가 prefinal", "honor=1", "usrh=0x01"},
        {"가 ending", "tense=160", "usrh=0xa0"},
        {"가 nomending", "subhonor=1", "b17=0x01"},
        {"가 verb", "honorword=1", "usrl=0x10"},
        {"가 particle", "honorword=1 usrl=0x03", "usrl=0x13"},
        // the named fields go over the raw bytes, whatever their order on the line
        {"가 ending", "vw=어 furt=0x80", "expn=0x02 furt=0xc0"},
        {"가 verb", "etc=ㅗ irv=기타변격", "conn=0xe0 expn=0x08"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(attrBytes(std::string(c.record) + " " + c.named + "\n"),
                  attrBytes(std::string(c.record) + " " + c.raw + "\n"))
            << c.record << " " << c.named;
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
        // named fields: unknown names, and fields the engine does not read on the record
        {"가 verb irv=변격\n", 0, "bad value for irv"},
        {"가 verb vw=아,어\n", 0, "bad value for vw"},
        {"가 ending after=시,,verb\n", 0, "bad value for after"},
        {"가 ending after=verb,\n", 0, "bad value for after"},
        {"가 ending body=2\n", 0, "bad value for body"},
        {"가 noun vsf=하다 ha=noun\n", 0, "bad value for ha"},
        {"가 noun irv=ㄷ변격\n", 0, "irv=ㄷ변격 does not apply"},
        {"가 verb etc=ㅏ\n", 0, "etc=ㅏ does not apply"},
        {"가 particle vw=어\n", 0, "vw=어 does not apply"},
        {"가 noun ha=verb\n", 0, "ha=verb does not apply"},
        {"가 verb irv=ㅎ변격 hallo=2\n", 0, "hallo=2 does not apply"},
        {"가 ending bound=avoid vw=어\n", 0, "bound=avoid does not read back"},
        {"가 verb vw=아 vw=어\n", 0, "vw=아 does not read back"},
        {"가 noun vsf=하다 ha=1\n", 0, "ha=1 does not read back"},
        {"가 adj irv=ㅎ변격 h=ㅒ vw=아\n", 0, "vw=아 does not read back"},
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

    std::string badSrc = dir.write("b.src", "x none\n");
    std::string bad = std::string(KSP_MKDIC) + " --packed " + badSrc + " " + dir.file("b.dic") +
                      " 2>" + dir.file("b.err");
    EXPECT_NE(std::system(bad.c_str()), 0) << "Minf 0 refused in packed mode";
    EXPECT_EQ(ksptest::TempDir::read(dir.file("b.dic")), "") << "no file left";
    EXPECT_NE(ksptest::TempDir::read(dir.file("b.err")).find(badSrc + ": line 1: "),
              std::string::npos)
        << "the message says where";
}
