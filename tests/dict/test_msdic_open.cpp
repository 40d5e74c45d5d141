// Substitution dictionary files from the writer: opened, looked up by word and category, refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dic_fixture.h"
#include "dict/_dic_rd.h"
#include "dict/_mrrd_h.h"
#include "dict/rd_file.h"
#include "dict/rd_fkey.h"
#include "dict/rd_mem.h"
#include "kit/hgk_mem.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"

using dictest::loaded;
using dictest::patched;
using dictest::sub;
using dictest::wordOf;
using ksptest::box;
using ksptest::hex;
using ksptest::jsc;
using ksptest::ksc;
using ksptest::writeDic;

namespace {

// The message boxes these tests expect, compared byte for byte with captured stdout. kRead is
// expected where a read fails or a count or record is unusable, kData where the index runs past
// the end of the file.
const std::string kRead = dictest::readBox();
const std::string kData = dictest::dataBox();

// The first record names each field under test and the second leaves most of them out, so both
// read values and defaults are checked. The words are not in sorted order here: 삭월세 is written
// first but comes back as record 1, after 가.
const char kSource[] = "!dicname 치환사전\n"
                       "!opened 0x105\n"
                       "삭월세 사글세 pm_o=noun pm_s=noun pme_s=48 sbst=1 stst=-1 "
                       "ruleid=0x01020304 intruleid=250 recst=x\n"
                       "가 갸 pm_o=particle pm_s=particle\n";

// Three records: the root is record 1, record 2 its right child.
const char kThree[] = "가 갸\n나 냐\n다 댜\n";

// Opens the file with stdout captured into out, so a test can check both the handle and what was
// printed. The caller owns the handle.
MsdicH *openQuiet(const std::string &path, std::string *out)
{
    return dictest::quiet(out, [&] { return OpenMsdicH(path.c_str()); });
}

// Gives -100 for a null record, a value no slot number can equal, so a failed look-up shows up as
// a plain mismatch and does not crash the test.
int locPosOf(const Msrec *r)
{
    return r ? r->Msrif.LocPos : -100;
}

} // namespace

// The file is written with byte order mark 'H' while the handle must go on saying 'S': the mark in
// the file is checked for compatibility but not taken over.
TEST(OpenMsdicH, ReadsTheHeaderAndRecordsBigEndian)
{
    ksptest::TempDir dir;
    dicwriter::Options opt = sub();
    opt.mast = 'H';
    // Bytes from 996 on are never read: a morpheme dictionary would refuse
    // this record mode.
    opt = patched("996=ffffffff", patched("1008=00000005", opt));
    MsdicH *h = OpenMsdicH(writeDic(dir.file("s.dic"), kSource, opt).c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMsdicH_MaSt(h), 'S') << "the handle keeps its own byte order";
    EXPECT_EQ(GetMsdicH_RecNum(h), 2);
    EXPECT_EQ(GetMsdicH_RecDataPos(h), 1252);
    EXPECT_EQ(std::string(DragMsdicH_DicName(h)), ksc("치환사전"));
    // The source says 0x105, and opening adds one to the count in the handle.
    EXPECT_EQ(DragMsdicH_DocStat(h)->Stat[4], 0x106) << "one more opening";
    EXPECT_EQ(DragMsdicH_DocStat(h)->MakeTime.Century, 19);
    EXPECT_NE(GetMsdicH_hDicFile(h), -1);
    EXPECT_EQ(IsMsdicFkeyLoaded(h), 1);
    EXPECT_EQ(DragMsdicH_HeadMsrec(h), nullptr) << "opening reads no record";

    // This look-up is what first brings a record into memory, since the head was still null after
    // opening.
    Msrec *r = FindMsdicH_FkeyWord(h, jsc("삭월세").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), hex(jsc("사글세")));
    const Msrif &m = r->Msrif;
    EXPECT_EQ(GetMsrif_RecSt(&m), 'x');
    EXPECT_EQ(GetMsrif_LocPos(&m), 1);
    EXPECT_EQ(GetMsrif_Pm_o(&m), PUMSA_NOUN);
    EXPECT_EQ(GetMsrif_Pme_o(&m), 0);
    EXPECT_EQ(GetMsrif_Pm_s(&m), PUMSA_NOUN);
    EXPECT_EQ(GetMsrif_Pme_s(&m), 48);
    // The spare fields have different resting values: -1 in Msrif, but 0 in the Sbrule inside it.
    EXPECT_EQ(std::vector<int>(m.Res, m.Res + 4), std::vector<int>(4, -1));
    EXPECT_EQ(m.Sbrule.Sbst, SBST_SPELLING);
    EXPECT_EQ(m.Sbrule.Stst, -1);
    // Four different bytes make a wrong byte order visible: read the other way round, the value
    // would be 0x04030201.
    EXPECT_EQ(m.Sbrule.RuleID, 0x01020304);
    EXPECT_EQ(m.Sbrule.IntRuleID, 250);
    EXPECT_EQ(m.Sbrule.Res[0], 0);
    EXPECT_EQ(DragMsrec_MsdicH(r), nullptr) << "records on disk have no owner";

    r = FindMsdicH_FkeyWord(h, jsc("가").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMsrif_Pm_s(&r->Msrif), PUMSA_PARTICLE);
    // The source line for 가 gives no sbst, so the category falls back to SBST_NONE.
    EXPECT_EQ(GetSbrule_Sbst(&r->Msrif.Sbrule), SBST_NONE);
    EXPECT_EQ(FindMsdicH_FkeyWord(h, jsc("나").c_str()), nullptr);
    EXPECT_EQ(FreeMsdicH(&h), 1);
    EXPECT_EQ(h, nullptr);
}

// The same writer makes both kinds, and the options from sub() choose the substitution kind. The
// two open functions must refuse silently, while the load and file name functions print boxes of
// their own.
TEST(OpenMsdicH, EachKindRefusesTheOthersFile)
{
    ksptest::TempDir dir;
    std::string subFile = writeDic(dir.file("s.dic"), kThree, sub());
    std::string morphFile = writeDic(dir.file("m.dic"), "가 noun\n");
    std::string out;
    EXPECT_EQ(openQuiet(morphFile, &out), nullptr);
    EXPECT_EQ(out, "") << "the caller reports";
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenMdicH(subFile.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(IsMsbDic_FileName(subFile.c_str()), 1);
    EXPECT_EQ(IsMsbDic_FileName(morphFile.c_str()), 0);
    EXPECT_EQ(IsMrpDic_FileName(subFile.c_str()), 0);

    // Loading, unlike opening, reports the refusal itself: one box with the reason, then one with
    // the path.
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadMsdicH(morphFile.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("이 파일은 형태소 사전이 아닙니다.", "경고") + box(morphFile, "경고"));
    // A missing file also answers 0, but with an error box and the path, so 0 alone does not tell
    // a caller that the file is of another kind.
    std::string missing = dir.file("none");
    testing::internal::CaptureStdout();
    EXPECT_EQ(IsMsbDic_FileName(missing.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("파일을 열 수 없습니다", "오류") + box(missing, "확인"));
    testing::internal::CaptureStdout();
    // Three bytes are too few for the header, which counts as a failed read and gives the read box
    // without a path.
    EXPECT_EQ(IsMsbDic_FileName(dir.write("short", "abc").c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kRead);
}

// Each case starts from a good three-record file and damages one thing. The message tells which
// check refused it, and an empty message means that the opening must fail without printing.
TEST(OpenMsdicH, RefusesCorruptFilesWithTheirMessages)
{
    // The file still has its three records but no index block for them. That is refused, whereas
    // no blocks with no records is accepted at the end of this test.
    dicwriter::Options noBlocks = sub();
    noBlocks.blocks = 0;
    dicwriter::Options cut = sub();
    cut.cut = 100;
    // 1000 bytes end inside the header, because the record data starts at 1252.
    dicwriter::Options at1000 = sub();
    at1000.truncate = 1000;
    // The patches are big-endian hex: 000004e2 is 1250, two less than the 1252 where the record
    // data starts, and 00003f01 is 16129 records, more than the file's single index block can
    // serve.
    struct Case {
        const char *what;
        dicwriter::Options opt;
        std::string message;
    } cases[] = {
        {"machine state L", patched("4=4c", sub()),
         box("기계 상태와 자료의 기계상태가 일치하지 않습니다.", "경고")},
        {"header size 1250", patched("0=000004e2", sub()),
         box("형태소 사전의 포맷 크기가 일치하지 않습니다.", "경고")},
        {"header cut at 1000 bytes", at1000, ""},
        {"negative record count", patched("700=ffffffff", sub()), kRead},
        {"index of no block", noBlocks, kRead},
        {"16129 records over one block", patched("700=00003f01", sub()), kRead},
        {"index cut short", cut, kData},
        {"block count beyond the file", patched("idx=7fffffff", sub()), kData},
        {"negative block count", patched("idx=ffffffff", sub()), ""},
        {"negative RecInfoPos", patched("692=ffffffff", sub()), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        std::string out, path = writeDic(dir.file("s.dic"), kThree, c.opt);
        // Taken after the file is written, so the difference below counts just the allocations of
        // this opening.
        unsigned long before = HGMemAllocCount();
        MsdicH *h = openQuiet(path, &out);
        EXPECT_EQ(h, nullptr);
        // Compared as hex because the messages are not UTF-8; the readable text is added for a
        // failing case.
        EXPECT_EQ(hex(out), hex(c.message)) << ksptest::utf8(out);
        EXPECT_LT(HGMemAllocCount() - before, 10u) << "nothing sized by a corrupt count";
        // h is null when the case passes. If a corrupt file does open, the expectation above lets
        // the test go on, and this call releases the handle.
        FreeMsdicH(&h);
    }

    ksptest::TempDir dir;
    std::string out;
    // An empty file can be opened but not read, so it gives the read box. A missing file gives no
    // handle and no message, which leaves the report to the caller.
    EXPECT_EQ(openQuiet(dir.write("empty.dic", ""), &out), nullptr);
    EXPECT_EQ(out, kRead) << "nothing read at all";
    EXPECT_EQ(openQuiet(dir.file("missing.dic"), &out), nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(OpenMsdicH(nullptr), nullptr);

    // No records and no index block: it opens and answers nothing.
    MsdicH *h = openQuiet(writeDic(dir.file("0.dic"), "", sub()), &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(h->MdicFkey->PosNum, 0);
    EXPECT_EQ(FindMsdicH_FkeyWordAndSbst(h, jsc("가").c_str(), 1), nullptr);
    FreeMsdicH(&h);
}

// Opening reads no record, so damage inside one stays unnoticed until a look-up loads it. The
// damage is in record 2, which can be reached only through the root, record 1.
TEST(OpenMsdicH, CorruptRecordsFailTheLookUpsThatNeedThem)
{
    // The source is part of the case because the last one spoils the text and not the bytes. In a
    // record the word length is at offset 0 and the substitute length at 4; byte 9 falls in the
    // word and byte 11 in the substitute.
    struct Case {
        const char *what;
        dicwriter::Options opt;
        std::string src;
    } cases[] = {
        {"word length 0", patched("rec:2=00000000", sub()), kThree},
        {"substitute length 0", patched("rec:2+4=00000000", sub()), kThree},
        {"word length past the end", patched("rec:2=00010000", sub()), kThree},
        {"substitute length 0x7FFFFFFF", patched("rec:2+4=7fffffff", sub()), kThree},
        {"a NUL byte inside the word", patched("rec:2+9=00", sub()), kThree},
        {"a NUL byte inside the substitute", patched("rec:2+11=00", sub()), kThree},
        {"LocPos not its slot", sub(), "가 갸\n나 냐\n다 댜 locpos=7\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        std::string out;
        MsdicH *h = openQuiet(writeDic(dir.file("s.dic"), c.src, c.opt), &out);
        ASSERT_NE(h, nullptr) << ksptest::utf8(out);
        std::string da = jsc("다");
        // Repeated because a failed load must leave no trace: the second and third look-ups have
        // to try the record again and print the same box, not find a half-read record.
        for (int round = 0; round < 3; ++round) {
            Msrec *r = dictest::quiet(
                &out, [&] { return FindMsdicH_FkeyWordAndSbst(h, da.c_str(), SBST_SPELLING); });
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(hex(out), hex(kRead)) << ksptest::utf8(out);
        }
        // The one record allowed is the root, which the search passes on its way to record 2.
        EXPECT_LE(loaded(h).size(), 1u) << "a refused record is never linked";
        std::string ga = jsc("가");
        // 가 is record 0, the left child of the root, so its path does not touch the damaged
        // record.
        Msrec *r = dictest::quiet(&out, [&] { return FindMsdicH_FkeyWord(h, ga.c_str()); });
        ASSERT_NE(r, nullptr) << "records the look-up does not need still load";
        EXPECT_EQ(locPosOf(r), 0);
        FreeMsdicH(&h);
    }
}

// No result is expected of the damaged files, since many flips give a different but readable file.
// The test asks that nothing crashes and that a handle which does open still has a valid index.
TEST(OpenMsdicH, SurvivesEveryByteFlipped)
{
    dicwriter::Layout lay;
    std::string good, err;
    ASSERT_TRUE(dicwriter::build(kSource, sub(), &good, &err, &lay)) << err;
    ksptest::TempDir dir;
    std::string path = dir.file("s.dic");
    // Covers the header and the records and goes on 20 bytes past recInfoPos; bytes beyond that
    // are not flipped.
    size_t end = static_cast<size_t>(lay.recInfoPos) + 20;
    for (size_t i = 0; i < end; ++i) {
        // What stays between the two skipped ranges is 680 to 719, which includes RecInfoPos at
        // 692 and the record count at 700.
        if ((i >= 8 && i < 680) || (i >= 720 && i < 912))
            continue; // texts and carried blocks
        // A fresh copy each time keeps the damage to one byte. The XOR turns over all eight bits,
        // so 'S', 0x53, becomes 0xac.
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0xff);
        dir.write("s.dic", bad);
        testing::internal::CaptureStdout();
        MsdicH *h = OpenMsdicH(path.c_str());
        // h may be null here, and the look-ups have to accept that.
        FindMsdicH_FkeyWordAndSbst(h, jsc("삭월세").c_str(), 1);
        FindMsdicH_FkeyWord(h, jsc("가").c_str());
        testing::internal::GetCapturedStdout();
        if (h) {
            EXPECT_EQ(CheckMsdicH_FkeyValid(h), 1) << i;
        }
        FreeMsdicH(&h);
    }
}

TEST(FindMsdicH_FkeyWordAndSbst, AnswersTheFirstRecordOfTheCategoryInTheRun)
{
    // w in categories 1 and 5, then w2 in 3; and a run of four records
    // around the root of a dictionary of 15.
    std::string small = "<82a3> <82a5> sbst=1\n<82a3> <82a7> sbst=5\n<84a3> <84a5> sbst=3\n";
    std::string large;
    // The categories of records 6 to 9. Category 1 appears twice to show that the first one wins,
    // and category 2 belongs to record 8, so that case expects 8.
    const int sbsts[] = {1, 1, 2, 5};
    for (int k = 0; k < 15; ++k) {
        // Records 6 to 9 share the word of record 6. The root is record 7, so the run has members
        // on both sides of it and a search that stopped at the root would miss record 6.
        bool run = k >= 6 && k <= 9;
        large += dictest::line(wordOf(run ? 6 : k, 15),
                               "<82a3> sbst=" + std::to_string(run ? sbsts[k - 6] : 1));
    }
    const std::string w = "\x82\xa3", w2 = "\x84\xa3";
    // The case for w in category 3 matters most: that category exists only under the next word,
    // w2, so a search that ran on past the run would wrongly answer record 2.
    struct Case {
        const char *what;
        const std::string *src;
        std::string word;
        int sbst, locPos; // -100: NULL
    } cases[] = {
        {"the second record of w", &small, w, 5, 1},
        {"the first record of w", &small, w, 1, 0},
        {"not past the end of the run", &small, w, 3, -100},
        {"the next word", &small, w2, 3, 2},
        {"category 0", &small, w, 0, -100},
        {"category 6", &small, w, 6, -100},
        {"category -1", &small, w, -1, -100},
        {"no such word", &small, "\x86\xa3", 1, -100},
        {"the first of two", &large, wordOf(6, 15), 1, 6},
        {"the third of the run", &large, wordOf(6, 15), 2, 8},
        {"the last of the run", &large, wordOf(6, 15), 5, 9},
        {"not in the run", &large, wordOf(6, 15), 3, -100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        // Opened anew for each case, so no look-up profits from records that an earlier one
        // loaded.
        MsdicH *h = OpenMsdicH(writeDic(dir.file("s.dic"), *c.src, sub()).c_str());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(locPosOf(FindMsdicH_FkeyWordAndSbst(h, c.word.c_str(), c.sbst)), c.locPos);
        FreeMsdicH(&h);
    }
    EXPECT_EQ(FindMsdicH_FkeyWordAndSbst(nullptr, w.c_str(), 1), nullptr);
}

TEST(FindMsdicH_FkeyWordAndSbst, WorksOnTheFixtureBuiltByCMake)
{
    MsdicH *h = OpenMsdicH(KSP_DIC_sub);
    ASSERT_NE(h, nullptr);
    Msrec *r = FindMsdicH_FkeyWordAndSbst(h, jsc("삭월세").c_str(), SBST_REFINED);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(locPosOf(r), 2);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), hex(jsc("월세")));
    // 삭월세 has no record of this category although the word after it, 삭월셋방, has one at 3, so the
    // search must stop where the word changes.
    EXPECT_EQ(FindMsdicH_FkeyWordAndSbst(h, jsc("삭월세").c_str(), SBST_VOWEL), nullptr);
    EXPECT_EQ(locPosOf(FindMsdicH_FkeyWordAndSbst(h, jsc("삭월셋방").c_str(), SBST_VOWEL)), 3);
    r = FindMsdicH_FkeyWord(h, jsc("내역").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetSbrule_IntRuleID(&r->Msrif.Sbrule), 312);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), hex(jsc("명세")));
    FreeMsdicH(&h);
}

TEST(FindMsdicH_FkeyWord, LoadsOnlyTheRecordsOnItsPaths)
{
    // Fifteen records whose words ascend, but for records 9 to 12 which
    // share one word.
    std::string src;
    for (int k = 0; k < 15; ++k)
        src += dictest::line(wordOf(k >= 9 && k <= 12 ? 9 : k, 15), "<82a3>");
    ksptest::TempDir dir;
    MsdicH *h = OpenMsdicH(writeDic(dir.file("s.dic"), src, sub()).c_str());
    ASSERT_NE(h, nullptr);
    Msrec *r = FindMsdicH_FkeyWord(h, wordOf(9, 15).c_str());
    EXPECT_EQ(locPosOf(r), 9) << "the first of the run";
    // Each root is the middle of its range: 7 for 0 to 14, 11 for 8 to 14, 9 for 8 to 10, 13 for
    // 12 to 14. The run is loaded together with its neighbours 8 and 13, which show where it
    // begins and ends; 0 to 6 and 14 stay on disk.
    EXPECT_EQ(loaded(h), (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(locPosOf(DragMsdicH_TopRec(h)), 7);
    EXPECT_EQ(locPosOf(FindMsdicH_FkeyWord(h, wordOf(3, 15).c_str())), 3);
    // Word 3 adds records 1 to 5. Going left from 3 leads to 1 and then 2, going right to 5 and
    // then 4, so 0 and 6 are not needed.
    EXPECT_EQ(loaded(h), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
    // The extra byte makes the word sort after record 14. The path is 7, 11, 13, 14, and of these
    // just 14 is new, which takes the twelve loaded records to thirteen.
    EXPECT_EQ(FindMsdicH_FkeyWord(h, (wordOf(14, 15) + "\x82").c_str()), nullptr);
    EXPECT_EQ(loaded(h).size(), 13u) << "record 14 only";
    EXPECT_EQ(CheckMsdicH_FkeyValid(h), 1);
    // The in-memory search sees the loaded records, and answers the record
    // of the run it meets first: 11, the root's right child, not 9.
    EXPECT_EQ(locPosOf(FindMsdicH_Word(h, wordOf(9, 15).c_str())), 11);

    // Record numbers run from 0 to 14, so 15 is the first one out of range.
    EXPECT_EQ(locPosOf(LoadMdicFkey_Msrec(h, 0)), 0);
    EXPECT_EQ(LoadMdicFkey_Msrec(h, 15), nullptr);
    // Starting from record 9, the answer is the last record of the run, 12.
    EXPECT_EQ(locPosOf(PreloadMsdicH_Fkey(h, wordOf(9, 15).c_str(), r, 9, 1)), 12);
    // One record by number, with or without the index in memory.
    r = CatchMdicFkey_Msrec(h, 5);
    EXPECT_EQ(locPosOf(r), 5);
    FreeMsrec(&r);
    FreeMdicFkey(&h->MdicFkey);
    EXPECT_EQ(IsMsdicFkeyLoaded(h), 0);
    r = GotoMdicFkey_Msrec(h, 14);
    EXPECT_EQ(locPosOf(r), 14);
    // r goes in holding record 14 and comes out holding 6, so one FreeMsrec is enough afterwards.
    EXPECT_EQ(PushMdicFkey_Msrec(h, 6, &r), 1) << "replaces the caller's record";
    EXPECT_EQ(locPosOf(r), 6);
    FreeMsrec(&r);
    EXPECT_EQ(CatchMdicFkey_Msrec(h, 15), nullptr);
    // Record 5 is already in memory, but the on-disk search goes by the index and gives up without
    // it.
    EXPECT_EQ(FindMsdicH_FkeyWord(h, wordOf(5, 15).c_str()), nullptr) << "needs the index";
    EXPECT_EQ(FindMsdicH_FkeyWordAndSbst(h, wordOf(5, 15).c_str(), 0), nullptr);
    FreeMsdicH(&h);
}

TEST(LoadMsdicH, ReadsEveryRecordAndClosesTheFile)
{
    ksptest::TempDir dir;
    std::string path = writeDic(dir.file("s.dic"), kThree, sub());
    MsdicH *h = LoadMsdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    // Everything is in memory by now, so the file is closed and the handle shows -1.
    EXPECT_EQ(GetMsdicH_hDicFile(h), -1);
    EXPECT_EQ(loaded(h), (std::vector<int>{0, 1, 2}));
    dictest::expectConsistent(h);
    Msrec *r = FindMsdicH_Word(h, jsc("다").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), hex(jsc("댜")));
    // Records of a loaded dictionary point back to their handle, unlike those fetched one by one
    // from an open file.
    EXPECT_EQ(DragMsrec_MsdicH(r), h);
    EXPECT_EQ(FindMsdicH_FkeyWord(h, jsc("다").c_str()), nullptr) << "no file behind it";
    FreeMsdicH(&h);

    // Progress lines go to the handle's output context.
    h = OpenMsdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    SetHGUicEnv(&h->Uic, 2);
    SetHGUicDisplay(&h->Uic, 1);
    testing::internal::CaptureStdout();
    // Display is switched on for this handle, and three records give just the first and the last
    // progress line.
    EXPECT_EQ(ReadMsdicH(h), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0 / 3\n3 / 3\n");
    FreeMsdicH(&h);

    // A record that cannot be read fails the whole load.
    path = writeDic(dir.file("t.dic"), kThree, patched("rec:1+4=00000000", sub()));
    testing::internal::CaptureStdout();
    // The records that were read before the bad one are given up too: the caller gets no partly
    // filled handle, and just the read box is printed.
    EXPECT_EQ(LoadMsdicH(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kRead);
}

// Lets n allocations succeed and fails the next, with n growing until the whole sequence gets
// through. That puts the failure at each allocation in turn, and every attempt must end in
// something FreeMsdicH can take.
TEST(OpenMsdicH, AllocationFailuresLeaveNothingBehind)
{
    ksptest::TempDir dir;
    std::string path = writeDic(dir.file("s.dic"), kSource, sub());
    for (int n = 0; n < 100; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        MsdicH *h = OpenMsdicH(path.c_str());
        Msrec *r = FindMsdicH_FkeyWordAndSbst(h, jsc("삭월세").c_str(), 1);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        // Both are needed, because the look-up allocates as well: the opening can succeed and the
        // loading of the record still fail.
        bool done = h && r;
        FreeMsdicH(&h);
        if (done)
            break;
        // Reached only when this round failed. At n = 99 it fails the test, so the loop cannot run
        // out without one complete success.
        ASSERT_LT(n, 99);
    }
    for (int n = 0; n < 100; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        MsdicH *h = LoadMsdicH(path.c_str());
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        // No look-up is needed here, as loading already reads every record.
        bool done = h != nullptr;
        FreeMsdicH(&h);
        if (done)
            break;
        ASSERT_LT(n, 99);
    }
}

TEST(MsdicH, FreshHandleAndAccessors)
{
    MsdicH *h = CreateMsdicH();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMsdicH_MaSt(h), 'S');
    EXPECT_EQ(GetMsdicH_DicType(h), 'n');
    EXPECT_EQ(GetMsdicH_Major(h), 2);
    EXPECT_EQ(GetMsdicH_Minor(h), 1);
    // -1 stands for no file and for positions not yet known, since 0 would be a real file offset.
    EXPECT_EQ(GetMsdicH_hDicFile(h), -1);
    EXPECT_EQ(GetMsdicH_RecDataPos(h), -1);
    EXPECT_EQ(GetMsdicH_RecInfoPos(h), -1);
    EXPECT_EQ(GetMsdicH_RecNum(h), 0);
    EXPECT_EQ(DragMsdicH_MdicFkey(h), nullptr);
    EXPECT_EQ(DragMsdicH_DocStat(h)->EditTime.Century, 19);
    EXPECT_EQ(hex(h->DicCheck),
              "c0 cc b0 cd c0 ba 20 c7 fc c5 c2 bc d2 20 c4 a1 c8 af 20 bb e7 c0 fc c0 bb 20 bd c4 "
              "ba b0 c7 cf b1 e2 20 c0 a7 c7 d1 20 b0 aa c0 d4 b4 cf b4 d9 2e 0a");
    EXPECT_EQ(std::string(MSDIC_CHECK_STRING),
              ksc("이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n"));
    // Built with an explicit length, so the comparison covers the whole field and does not stop at
    // its first zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(h->Reserved), sizeof h->Reserved),
              std::string(MSDIC_RESERVED_SIZE, '\0'));

    // Longer than both fields: the user name keeps 80 characters and the file name 256.
    std::string longText(300, 'a');
    EXPECT_EQ(SetMsdicH_UserName(h, longText.c_str()), 1);
    EXPECT_EQ(std::string(DragMsdicH_UserName(h)), std::string(80, 'a')) << "cut and terminated";
    EXPECT_EQ(SetMsdicH_DicFileName(h, longText.c_str()), 1);
    EXPECT_EQ(std::string(DragMsdicH_DicFileName(h)), std::string(256, 'a'));
    SetMsdicH_Discription(h, "/dic/sub.dic");
    // Source and target overlap here: skipping the five characters of "/dic/" leaves "sub.dic",
    // which must move to the front of the same field undamaged.
    EXPECT_EQ(SetMsdicH_Discription(h, DragMsdicH_Discription(h) + 5), 1);
    EXPECT_STREQ(DragMsdicH_Discription(h), "sub.dic") << "a source inside the field is kept";
    EXPECT_EQ(SetMsdicH_DicName(h, nullptr), 1);
    EXPECT_STREQ(DragMsdicH_DicName(h), "");
    EXPECT_EQ(SetMsdicH_DicType(h, 'u'), 1);
    EXPECT_EQ(GetMsdicH_DicType(h), 'u');
    EXPECT_EQ(SetMsdicH_DicID(h, 9), 1);
    EXPECT_EQ(GetMsdicH_DicID(h), 9);
    // 'H' and 'S' go together, which is why the first test can read an 'H' file through an 'S'
    // handle.
    EXPECT_EQ(IsCoupleMsdicH_MaSt('H', 'S'), 1);
    EXPECT_EQ(IsCoupleMsdicH_MaSt('H', 'L'), 0);
    SetMsdicH_MaSt(h, 'L');
    EXPECT_EQ(IsValidMsdicH_MaSt(h), 0);
    MsdicH *other = CreateMsdicH();
    EXPECT_EQ(IsComportableMsdicH_MaSt(h, other), 0);
    // Replaces the unusable 'L' with the machine's own mark, after which the two handles agree
    // again.
    EXPECT_EQ(AutoMsdicH_MaSt(h), 'S');
    EXPECT_EQ(IsComportableMsdicH_MaSt(h, other), 1);
    FreeMsdicH(&other);
    // Takes back the 'u' and the 9 set above, leaving the values of a fresh handle.
    EXPECT_EQ(ResetMsdicH(h), 1);
    EXPECT_EQ(GetMsdicH_DicType(h), 'n');
    EXPECT_EQ(GetMsdicH_DicID(h), 0);
    FreeMsdicH(&h);

    // Most getters answer a null handle with the value of a fresh one, but the byte order mark
    // comes back as 0 and not 'S'.
    EXPECT_EQ(GetMsdicH_DicType(nullptr), 'n');
    EXPECT_EQ(GetMsdicH_hDicFile(nullptr), -1);
    EXPECT_EQ(GetMsdicH_RecInfoPos(nullptr), -1);
    EXPECT_EQ(GetMsdicH_DynamicLoadFlag(nullptr), -1);
    EXPECT_EQ(GetMsdicH_MaSt(nullptr), 0);
    EXPECT_EQ(DragMsdicH_Opt(nullptr), nullptr);
    // h is already null here. Freeing a null handle succeeds, while a null address for the handle
    // is refused with 0.
    EXPECT_EQ(FreeMsdicH(&h), 1);
    EXPECT_EQ(FreeMsdicH(nullptr), 0);
}
