// Dictionary files made by the writer: both layouts opened and loaded, damaged files refused.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "dic_fixture.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/_mr_fkey.h"
#include "dict/_mr_pos.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"

using ksptest::box;
using ksptest::hex;
using ksptest::jsc;
using ksptest::ksc;
using ksptest::writeDic;

namespace {

// The whole printed box is compared, so its text and its title both count.
const std::string kRead = dictest::readBox();
const std::string kData = dictest::dataBox();

// Sorted by code bytes the three records become 가 at 0, 다 at 1 and 학교식당 at 2, which is not their
// order here. The tests below rely on these numbers.
const char kSource[] = "!dicname 기본사전\n"
                       "!opened 0x105\n"
                       "!codetype 1\n"
                       "!etyear 24\n"
                       "학교식당 noun minf=0x21 cpnoun=5,6 attav=7\n"
                       "가 particle minf=0x4c syn=263\n"
                       "다 ending minf=0x6d conn=0x18 expn=0x10\n";

// Takes what opening prints away from the test log and hands it back, replacing what *out held.
// The handle, null when the file is refused, is the caller's to free.
MdicH *openQuiet(const std::string &path, std::string *out)
{
    testing::internal::CaptureStdout();
    MdicH *h = OpenMdicH(path.c_str());
    *out = testing::internal::GetCapturedStdout();
    return h;
}

// As above for a look-up; the record found stays with the handle and must not be freed by the
// caller.
Mrec *findQuiet(MdicH *h, const std::string &word, std::string *out)
{
    testing::internal::CaptureStdout();
    Mrec *r = FindMdicH_FkeyWord(h, word.c_str());
    *out = testing::internal::GetCapturedStdout();
    return r;
}

} // namespace

TEST(OpenMdicH, ReadsHeaderAndRecordsOfBothLayouts)
{
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        ksptest::TempDir dir;
        dicwriter::Options opt;
        opt.mode = mode;
        // The file is marked H while the handle works with S. The two letters count as a couple,
        // so the file opens and the handle's own mark is not overwritten by the header's.
        opt.mast = 'H';
        MdicH *h = OpenMdicH(writeDic(dir.file("t.dic"), kSource, opt).c_str());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GetMdicH_MaSt(h), 'S') << "the handle keeps its own byte order";
        EXPECT_EQ(GetMdicH_RecNum(h), 3);
        EXPECT_EQ(GetMdicH_DicIOMode(h), mode);
        EXPECT_EQ(GetMdicH_CodeType(h), 1);
        EXPECT_EQ(GetMdicH_ETyear(h), 24);
        EXPECT_EQ(GetMdicH_DynamicLoadFlag(h), 0);
        EXPECT_NE(GetMdicH_hDicFile(h), -1);
        EXPECT_EQ(std::string(DragMdicH_DicName(h)), ksc("기본사전"));
        // The source sets the count to 0x105 and opening adds one in the handle.
        EXPECT_EQ(DragMdicH_DocStat(h)->Stat[4], 0x106) << "one more opening";
        EXPECT_EQ(DragMdicH_DocStat(h)->MakeTime.Century, 19);
        EXPECT_TRUE(IsMdicFkeyLoaded(h));
        EXPECT_EQ(DragMdicH_HeadMrec(h), nullptr) << "opening reads no record";

        Mrec *r = FindMdicH_FkeyWord(h, jsc("학교식당").c_str());
        ASSERT_NE(r, nullptr);
        // The bytes fall into syllables as 94 a3 c2, 82 b3, 8b bd c2 and 85 a3 d7: a final
        // consonant makes three bytes, none makes two.
        EXPECT_EQ(hex(r->Word), "94 a3 c2 82 b3 8b bd c2 85 a3 d7");
        EXPECT_EQ(r->LocPos, 2);
        EXPECT_EQ(r->RecSt, 'i');
        EXPECT_EQ(r->Minf, 0x21);
        EXPECT_EQ(r->Attav, 7);
        // The unit lengths count bytes of the word and are asked for from 1: 학교 takes 3 + 2 = 5
        // and 식당 3 + 3 = 6, together the 11 bytes of the word.
        EXPECT_EQ(GetMrcifCpnounNum(r), 2);
        EXPECT_EQ(GetMrcifCpnounUnitLen(r, 1), 5);
        EXPECT_EQ(GetMrcifCpnounUnitLen(r, 2), 6);
        EXPECT_EQ(r->MdicH, nullptr) << "records on disk have no owner";

        r = FindMdicH_FkeyWord(h, jsc("가").c_str());
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->Synif, nullptr);
        // 263 does not fit in one byte, so a number cut to its low byte would show as 7.
        EXPECT_EQ(GetSynif_SynID(r->Synif), 263);
        EXPECT_EQ(r->Semif, nullptr);

        r = FindMdicH_FkeyWord(h, jsc("다").c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LocPos, 1);
        EXPECT_EQ(r->Conn, 0x18);
        EXPECT_EQ(r->Expn, 0x10);
        EXPECT_EQ(r->Furt, 0);
        // 나 would stand between records 0 and 1, so this miss lies inside the dictionary and not
        // beyond an end.
        EXPECT_EQ(FindMdicH_FkeyWord(h, jsc("나").c_str()), nullptr);
        FreeMdicH(&h);
        EXPECT_EQ(h, nullptr);
    }
}

TEST(OpenMdicH, EditModeCarriesTheWholeBlockBigEndian)
{
    ksptest::TempDir dir;
    // The bytes within each multi-byte number differ, so one read in the wrong order gives another
    // value: 0x1234 would come back as 0x3412. The sem bytes are no number and must keep the order
    // written; fe also shows that they are read unsigned.
    std::string path = writeDic(dir.file("t.dic"),
                                "가 noun minf=0x41 recst=x tyear=9 tmonth=8 tdate=7 "
                                "postres1=0x1234 postres2=0x5678 postres3=0x9abcdef0 "
                                "editid=0x01020304 syn=0x0a0b0c0d sem=fe01\n");
    MdicH *h = OpenMdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    Mrec *r = FindMdicH_FkeyWord(h, jsc("가").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RecSt, 'x');
    EXPECT_EQ(r->Tyear, 9);
    EXPECT_EQ(r->Tmonth, 8);
    EXPECT_EQ(r->Tdate, 7);
    EXPECT_EQ(r->PostRes.Word1, 0x1234);
    EXPECT_EQ(r->PostRes.Word2, 0x5678);
    EXPECT_EQ(r->PostRes.Word3, 0x9abcdef0u);
    EXPECT_EQ(r->EditID, 0x01020304);
    ASSERT_NE(r->Synif, nullptr);
    EXPECT_EQ(r->Synif->SynID, 0x0a0b0c0d);
    ASSERT_NE(r->Semif, nullptr);
    EXPECT_EQ(r->Semif->SemRes[0], 0xfe);
    EXPECT_EQ(r->Semif->SemRes[1], 0x01);
    FreeMdicH(&h);
}

TEST(OpenMdicH, RefusesCorruptFilesWithTheirMessages)
{
    const std::string three = "가 noun minf=0x41\n나 noun minf=0x41\n다 noun minf=0x41\n";
    // The dictionary keeps its check string in the KS code, so the same sentence in UTF-8 has
    // other bytes and must not pass. The loop turns it into the hex digits that a patch takes.
    std::string utf8Check = "이것은 형태사전을 식별하기 위한 값입니다.\n";
    std::string checkHex;
    for (unsigned char c : utf8Check) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        checkHex += b;
    }
    dicwriter::Options noBlocks;
    noBlocks.blocks = 0;
    dicwriter::Options cut;
    cut.cut = 100;
    dicwriter::Options at1000;
    at1000.truncate = 1000;
    // A patch is an offset and the hex bytes that replace what stands there: 4=4c puts the letter
    // L at byte 4, and 0=000004e2 makes the header size 1250. An empty message means the file is
    // refused without a word, which is checked as strictly as a printed one.
    struct Case {
        const char *what;
        std::string src;
        dicwriter::Options opt;
        std::string message;
    } cases[] = {
        {"machine state L", three, dictest::patched("4=4c"),
         box("기계 상태와 자료의 기계상태가 일치하지 않습니다.", "경고")},
        {"header size 1250", three, dictest::patched("0=000004e2"),
         box("형태소 사전의 포맷 크기가 일치하지 않습니다.", "경고")},
        {"check string in UTF-8", three, dictest::patched("912=" + checkHex), ""},
        {"header cut at 1000 bytes", three, at1000, ""},
        {"index with too few blocks", three, noBlocks, kRead},
        {"negative record count", three, dictest::patched("700=ffffffff"), kRead},
        {"DicIOMode 5", three, dictest::patched("1008=00000005"), kRead},
        {"index cut short", three, cut, kData},
        {"block count beyond the file", three, dictest::patched("idx=7fffffff"), kData},
        {"negative block count", three, dictest::patched("idx=ffffffff"), ""},
        {"negative RecInfoPos", three, dictest::patched("692=ffffffff"), ""},
        {"packed without word pieces", three, dictest::patched("1016=00000000", dictest::packed()),
         ""},
        {"packed tables beyond the file", three,
         dictest::patched("1020=7fffffff", dictest::packed()), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        std::string out;
        // The count is taken before opening so that the difference covers this file alone. A
        // record or block count of 7fffffff must be refused before anything is allocated in
        // proportion to it.
        unsigned long before = HGMemAllocCount();
        MdicH *h = openQuiet(writeDic(dir.file("t.dic"), c.src, c.opt), &out);
        EXPECT_EQ(h, nullptr);
        EXPECT_EQ(hex(out), hex(c.message)) << ksptest::utf8(out);
        EXPECT_LT(HGMemAllocCount() - before, 10u) << "nothing sized by a corrupt count";
        // The handle is null if the case passed, and freeing it is then harmless; if a bad file
        // did open, this still releases it.
        FreeMdicH(&h);
    }

    ksptest::TempDir dir;
    std::string out;
    // An empty file can be opened but not read and gives the read message, while a missing one
    // gives null and prints nothing.
    EXPECT_EQ(openQuiet(dir.write("empty.dic", ""), &out), nullptr);
    EXPECT_EQ(out, kRead) << "nothing read at all";
    EXPECT_EQ(openQuiet(dir.file("missing.dic"), &out), nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(OpenMdicH(nullptr), nullptr);
}

TEST(OpenMdicH, EmptyDictionaryOpensWhateverItsMode)
{
    ksptest::TempDir dir;
    std::string out;
    // The same patch is refused above with three records. With none there is no record whose
    // layout matters, so the mode is let through.
    MdicH *h = openQuiet(writeDic(dir.file("t.dic"), "", dictest::patched("1008=00000005")), &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(GetMdicH_RecNum(h), 0);
    EXPECT_EQ(FindMdicH_FkeyWord(h, jsc("가").c_str()), nullptr);
    FreeMdicH(&h);
}

TEST(OpenMdicH, CorruptRecordsFailTheLookUpsThatNeedThem)
{
    // Three records: the root is record 1, record 2 its right child.
    const std::string three = "가 noun minf=0x41\n나 noun minf=0x41\n다 noun minf=0x41\n";
    // The 38 digits overwrite 19 bytes with non-zero values, so the search for the entry's end
    // finds no terminator among them.
    std::string attrNoNul = "cpm:1=" + std::string(38, '4');
    struct Case {
        const char *what;
        dicwriter::Options opt;
        std::string src;
        std::string message;
    } cases[] = {
        {"word length 0x7FFFFFFF", dictest::patched("rec:2=7fffffff"), three, kRead},
        {"word length 0", dictest::patched("rec:2=00000000"), three, kRead},
        {"word length past the end", dictest::patched("rec:2=00010000"), three, kRead},
        {"a NUL byte inside the word", dictest::patched("rec:2+13=00"), three, kRead},
        {"LocPos not its slot", {}, "가 noun\n나 noun\n다 noun locpos=7\n", kRead},
        {"flag byte 0xC7", dictest::patched("rec:2=c7", dictest::packed()), three, kRead},
        {"flag byte with L 0", dictest::patched("rec:2=40", dictest::packed()), three, kRead},
        {"entry number 0", dictest::patched("rec:2+3=0000", dictest::packed()), three, kRead},
        {"entry without its terminator", dictest::patched(attrNoNul, dictest::packed()),
         "가 noun minf=0x41\n", kRead},
        {"entry format 4", dictest::patched("cpm:1=410441010000", dictest::packed()),
         "가 noun minf=0x41\n", kRead},
        {"flag byte where the format is", dictest::patched("cpm:1=410100", dictest::packed()),
         "가 noun minf=0x41\n", kRead},
        {"piece number beyond the table", dictest::patched("rec:2+5=ff", dictest::packed()), three,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        std::string out;
        MdicH *h = openQuiet(writeDic(dir.file("t.dic"), c.src, c.opt), &out);
        ASSERT_NE(h, nullptr) << ksptest::utf8(out);
        int n = GetMdicH_RecNum(h);
        // The word asked for belongs to the damaged record: record 2 of three, or the single
        // record of the cases that patch its entry.
        std::string last = jsc(n == 1 ? "가" : "다");
        // Each round must fail with the same message. A refused record remembered as plain absent
        // would make the later rounds silent.
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(findQuiet(h, last, &out), nullptr);
            EXPECT_EQ(hex(out), hex(c.message)) << ksptest::utf8(out);
        }
        // On the way to record 2 only the root, record 1, can be loaded, so one is the most; with
        // a single record the list stays empty.
        EXPECT_LE(dictest::loaded(h).size(), 1u) << "a refused record is never linked";
        // The path to 가 goes from record 1 to record 0 and does not touch the damaged one, so
        // opening the file and finding the other records still work.
        if (n == 3) {
            Mrec *r = findQuiet(h, jsc("가"), &out);
            ASSERT_NE(r, nullptr) << "records the look-up does not need still load";
            EXPECT_EQ(r->LocPos, 0);
        }
        FreeMdicH(&h);
    }
}

TEST(OpenMdicH, SurvivesEveryByteFlipped)
{
    const std::string src = "가 particle minf=0x4c syn=3\n나 noun minf=0x41 cpnoun=2,2\n"
                            "다 ending minf=0x6d conn=0x18\n";
    for (int mode : {0, 2}) {
        ksptest::TempDir dir;
        dicwriter::Options opt;
        opt.mode = mode;
        dicwriter::Layout lay;
        std::string good, err;
        ASSERT_TRUE(dicwriter::build(src, opt, &good, &err, &lay)) << err;
        // The range covers the header and the index data up to 20 bytes past the start of the
        // record information, in both layouts.
        size_t end = static_cast<size_t>(lay.recInfoPos) + 20;
        std::string path = dir.file("m.dic");
        for (size_t i = 0; i < end; ++i) {
            if ((i >= 8 && i < 680) || (i >= 720 && i < 912))
                continue; // texts and carried blocks
            // Each round starts again from the good bytes, so exactly one byte is wrong at a time.
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ 0xff);
            dir.write("m.dic", bad);
            testing::internal::CaptureStdout();
            MdicH *h = OpenMdicH(path.c_str());
            // The result is left unchecked, because a flipped byte may change a word or its place
            // without making the file unreadable. The handle may be null here, and the look-ups
            // have to accept that.
            FindMdicH_FkeyWord(h, jsc("다").c_str());
            FindMdicH_FkeyWord(h, jsc("가").c_str());
            testing::internal::GetCapturedStdout();
            // What did open must still have a valid index after two look-ups, whether these found
            // their records or not.
            if (h) {
                EXPECT_EQ(CheckMdicH_FkeyValid(h), 1) << i;
            }
            FreeMdicH(&h);
        }
    }
}

TEST(OpenMdicH, AllocationFailuresLeaveNothingBehind)
{
    ksptest::TempDir dir;
    for (int mode : {0, 2}) {
        dicwriter::Options opt;
        opt.mode = mode;
        std::string path = writeDic(dir.file("t.dic"), kSource, opt);
        // n is the number of allocations that succeed before they fail, so each round stops
        // opening or looking up one step later. The loop ends with the first n at which both work.
        for (int n = 0; n < 100; ++n) {
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            MdicH *h = OpenMdicH(path.c_str());
            Mrec *r = FindMdicH_FkeyWord(h, jsc("가").c_str());
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            // This is decided before the handle is freed, since that clears h and takes the record
            // r points to with it.
            bool done = h && r;
            FreeMdicH(&h);
            if (done)
                break;
        }
    }
}

TEST(LoadMdicH, ReadsEveryRecordAndClosesTheFile)
{
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        ksptest::TempDir dir;
        dicwriter::Options opt;
        opt.mode = mode;
        std::string path = writeDic(dir.file("t.dic"), kSource, opt);
        MdicH *h = LoadMdicH(path.c_str());
        ASSERT_NE(h, nullptr);
        // With all records in memory the file is no longer needed and its descriptor is back at
        // -1. From here on only the in-memory search answers; the one through the index gives null
        // even for a word that is loaded.
        EXPECT_EQ(GetMdicH_hDicFile(h), -1);
        EXPECT_EQ(dictest::loaded(h), (std::vector<int>{0, 1, 2}));
        Mrec *r = FindMdicH_Word(h, jsc("다").c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LocPos, 1);
        // Unlike a record fetched by a look-up, one that was read with the whole dictionary names
        // the handle as its owner.
        EXPECT_EQ(r->MdicH, h);
        EXPECT_EQ(FindMdicH_FkeyWord(h, jsc("다").c_str()), nullptr) << "no file behind it";
        FreeMdicH(&h);

        // Progress lines go to the handle's output context.
        h = OpenMdicH(path.c_str());
        ASSERT_NE(h, nullptr);
        // The output context has to be set between opening and reading, so the two steps are taken
        // apart here instead of calling LoadMdicH. For three records the progress is one line at
        // the start and one at the end.
        SetHGUicEnv(&h->Uic, 2);
        SetHGUicDisplay(&h->Uic, 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(ReadMdicH(h), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "0 / 3\n3 / 3\n");
        FreeMdicH(&h);
    }
}

TEST(LoadMdicH, NamesAFileThatIsNoDictionary)
{
    ksptest::TempDir dir;
    // 2000 bytes are enough for a whole header, so the file fails on its check string and not on a
    // short read. Two boxes come out, first the reason and then the path.
    std::string path = dir.write("x.dic", std::string(2000, 'x'));
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadMdicH(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("이 파일은 형태소 사전이 아닙니다.", "경고") + box(path, "경고"));

    // A record that cannot be read fails the whole load.
    path = writeDic(dir.file("t.dic"), "가 noun\n나 noun\n", dictest::patched("rec:1=00000000"));
    testing::internal::CaptureStdout();
    // Record 0 is sound, but no partly filled dictionary is returned. A look-up after OpenMdicH is
    // more lenient and fails only where its path meets the bad record.
    EXPECT_EQ(LoadMdicH(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kRead);
}

TEST(IsMrpDic, TestsOnlyTheCheckString)
{
    ksptest::TempDir dir;
    // The patched machine state makes OpenMdicH refuse a file, yet this test accepts it, as only
    // the check string counts. That starts at byte 912, so the patch of 913 below changes its
    // second byte and is enough for a no.
    std::string good = writeDic(dir.file("t.dic"), "", dictest::patched("4=4c"));
    EXPECT_EQ(IsMrpDic_FileName(good.c_str()), 1);
    std::string other = writeDic(dir.file("o.dic"), "", dictest::patched("913=00"));
    EXPECT_EQ(IsMrpDic_FileName(other.c_str()), 0);

    testing::internal::CaptureStdout();
    // Three bytes end long before the check string. The answer is the same 0 as for a foreign
    // file, but with the read message.
    EXPECT_EQ(IsMrpDic_FileName(dir.write("short", "abc").c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kRead);
    std::string missing = dir.file("none");
    testing::internal::CaptureStdout();
    EXPECT_EQ(IsMrpDic_FileName(missing.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("파일을 열 수 없습니다", "오류") + box(missing, "확인"));
}

TEST(MrecPos, WritesAndReadsBigEndianBlocks)
{
    ksptest::TempDir dir;
    MrecPos *p = CreateMrecPos();
    ASSERT_NE(p, nullptr);
    // An unset slot holds -1. Outside the slots setting answers 0, and so does reading, which
    // therefore cannot be told from a stored 0.
    EXPECT_EQ(GetMrecPos_Data(p, 0), -1);
    EXPECT_EQ(SetMrecPos_Data(p, 0x01020304, 1), 1);
    EXPECT_EQ(SetMrecPos_Data(p, 5, MRECPOS_SLOTS), 0);
    EXPECT_EQ(GetMrecPos_Data(p, MRECPOS_SLOTS), 0);
    std::string path = dir.file("pos");
    int fd = HGFileCreate(path.c_str(), 0644);
    ASSERT_NE(fd, -1);
    EXPECT_EQ(WriteMrecPos(fd, p), MRECPOS_BYTES);
    HGFileClose(fd);
    std::string bytes = ksptest::TempDir::read(path);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(MRECPOS_BYTES));
    // Slot 0 was never set and is written as -1, four bytes ff; slot 1 follows with its highest
    // byte first, whatever the order of the machine.
    EXPECT_EQ(hex(bytes.substr(0, 8)), "ff ff ff ff 01 02 03 04");

    fd = HGFileOpen(path.c_str(), O_RDONLY);
    MrecPos *q = ReadMrecPos(fd);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(GetMrecPos_Data(q, 1), 0x01020304);
    EXPECT_EQ(GetMrecPos_Data(q, 2), -1);
    testing::internal::CaptureStdout();
    // The first read took the whole block and left the file at its end, so the second finds no
    // bytes and answers null with the data message.
    EXPECT_EQ(ReadMrecPos(fd), nullptr) << "nothing left to read";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kData);
    HGFileClose(fd);
    FreeMrecPos(&p);
    FreeMrecPos(&q);
    EXPECT_EQ(FreeMrecPos(&q), 1);
}

TEST(MdicH, FreshHandleAndAccessors)
{
    MdicH *h = CreateMdicH();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMdicH_MaSt(h), 'S');
    EXPECT_EQ(GetMdicH_DicType(h), 'n');
    EXPECT_EQ(GetMdicH_Major(h), 2);
    EXPECT_EQ(GetMdicH_Minor(h), 1);
    EXPECT_EQ(GetMdicH_hDicFile(h), -1);
    EXPECT_EQ(GetMdicH_RecDataPos(h), -1);
    // -2 stands for a mode not known yet and is also what an unsupported number is stored as
    // further down, while -1 is kept as given.
    EXPECT_EQ(GetMdicH_DicIOMode(h), -2);
    EXPECT_EQ(GetMdicH_CpArchivePos(h), -1);
    EXPECT_EQ(std::string(h->DicCheck), ksc("이것은 형태사전을 식별하기 위한 값입니다.\n"));
    EXPECT_EQ(hex(MDIC_MSG_READ_ERROR), hex(ksc("사전을 읽는데 오류가 발생하였습니다.")));
    EXPECT_EQ(hex(MDIC_MSG_DATA_WRITE), hex(ksc("데이터를 기록하는데 오류가 발생하였습니다.")));

    std::string longText(300, 'a');
    EXPECT_EQ(SetMdicH_DicName(h, longText.c_str()), 1);
    // The text is cut at 80 characters for the name and at 256 for the description, and the call
    // still answers 1, so a caller does not learn of the cut.
    EXPECT_EQ(std::string(DragMdicH_DicName(h)), std::string(80, 'a')) << "cut and terminated";
    EXPECT_EQ(SetMdicH_Discription(h, longText.c_str()), 1);
    EXPECT_EQ(std::string(DragMdicH_Discription(h)), std::string(256, 'a'));
    EXPECT_EQ(SetMdicH_DicName(h, nullptr), 1);
    EXPECT_STREQ(DragMdicH_DicName(h), "");
    // A field set from itself, or from its own tail, keeps the text.
    SetMdicH_DicFileName(h, "/dic/free.dic");
    EXPECT_EQ(SetMdicH_DicFileName(h, DragMdicH_DicFileName(h)), 1);
    EXPECT_STREQ(DragMdicH_DicFileName(h), "/dic/free.dic");
    // Source and target overlap here: the text moves five bytes to the front of its own buffer.
    // Clearing the field before copying would lose it.
    EXPECT_EQ(SetMdicH_DicFileName(h, DragMdicH_DicFileName(h) + 5), 1);
    EXPECT_STREQ(DragMdicH_DicFileName(h), "free.dic");

    struct {
        int in, stored;
    } codeTypes[] = {{1, 1}, {4, 4}, {0, 0}, {5, 0}, {-1, 0}}, ioModes[] = {
        {0, 0}, {2, 2}, {-1, -1}, {1, -2}, {5, -2}};
    // A code type out of range falls back to 0, a number that is valid itself, so the stored value
    // does not tell that 5 or -1 was asked for.
    for (auto c : codeTypes) {
        SetMdicH_CodeType(h, c.in);
        EXPECT_EQ(GetMdicH_CodeType(h), c.stored) << c.in;
    }
    for (auto c : ioModes) {
        SetMdicH_DicIOMode(h, c.in);
        EXPECT_EQ(GetMdicH_DicIOMode(h), c.stored) << c.in;
    }

    struct {
        int a, b, couple;
    } pairs[] = {{'H', 'S', 1}, {'S', 'S', 1}, {'D', 'X', 1}, {'L', 'I', 1}, {'6', '6', 1},
                 {'H', 'L', 0}, {'Q', 'Q', 0}, {0, 0, 0}};
    // Being equal is not enough: 6 pairs with 6, but Q and 0 are no known marks and do not pair
    // even with themselves.
    for (auto p : pairs)
        EXPECT_EQ(IsCoupleMdicH_MaSt(p.a, p.b), p.couple) << p.a << " " << p.b;
    // The setter takes a mark that does not suit this machine; only the validity check notices,
    // and AutoMdicH_MaSt puts S back.
    SetMdicH_MaSt(h, 'L');
    EXPECT_EQ(IsValidMdicH_MaSt(h), 0);
    EXPECT_EQ(AutoMdicH_MaSt(h), 'S');
    EXPECT_EQ(IsValidMdicH_MaSt(h), 1);
    EXPECT_EQ(ResetMdicH(h), 1);
    FreeMdicH(&h);

    // Without a handle most getters checked here answer as a fresh one does, -1 for the file and
    // -2 for the mode. The byte order is the exception, 0 instead of S.
    EXPECT_EQ(GetMdicH_DicType(nullptr), 'n');
    EXPECT_EQ(GetMdicH_hDicFile(nullptr), -1);
    EXPECT_EQ(GetMdicH_RecInfoPos(nullptr), -1);
    EXPECT_EQ(GetMdicH_DynamicLoadFlag(nullptr), -1);
    EXPECT_EQ(GetMdicH_DicIOMode(nullptr), -2);
    EXPECT_EQ(GetMdicH_MaSt(nullptr), 0);
    // A cleared handle may be freed again and answers 1; only a null address of the handle
    // variable gives 0.
    EXPECT_EQ(FreeMdicH(&h), 1);
    EXPECT_EQ(FreeMdicH(nullptr), 0);
}
