// The checker handle: made empty, opened from a profile, emptied again and
// freed.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/rd_fkey.h"
#include "dict/rd_mem.h"
#include "kit/hgk_mem.h"
#include "spell/sp_spch.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"

using ksptest::box;
using ksptest::jsc;
using ksptest::ksc;
using ksptest::writeDic;

namespace {

// Four records; the loading test counts them in the opened dictionary.
const char kFree[] = "사과 noun sound=v\n사글세 noun\n삭월세 noun expn=1\n학교 noun\n";
const char kBnd[] = "를 particle sound=v\n을 particle sound=c\n";
// A single record that gives 사글세 for 삭월세. The tests check both the record count of 1 and this
// pair.
const char kSub[] = "삭월세 사글세 pm_o=noun pm_s=noun sbst=1\n";
// Leaves SUB out, so that each test adds the substitution line it wants to try.
const std::string kDics = "FREE=free.dic\nBND=bnd.dic\n";

const std::string kNoSub =
    box("맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다.", "오류");
const std::string kUnreadable =
    box("맞춤법 검사에서 사용하는 형태소 치환 사전을 읽을 수 없습니다.", "오류");

// A directory holding free.dic, bnd.dic, sub.dic and sub0.dic (a
// substitution dictionary without records); writeAll writes them again
// under names that begin with a prefix.
struct DicDir {
    // Must be declared before base, whose initialiser calls dir.path(); members are initialised in
    // the order of their declaration.
    ksptest::TempDir dir;
    // Ends in a separator because the loader joins directory and file name as they stand.
    std::string base = dir.path() + "/";

    DicDir() { writeAll(base, ""); }
    static void writeAll(const std::string &at, const std::string &prefix)
    {
        writeDic(at + prefix + "free.dic", kFree);
        writeDic(at + prefix + "bnd.dic", kBnd);
        writeDic(at + prefix + "sub.dic", kSub, ksptest::subDic());
        writeDic(at + prefix + "sub0.dic", "", ksptest::subDic());
    }
    // Writes the given lines as the profile in this directory and returns its path for the loader.
    std::string profile(const std::string &lines) const { return ksptest::writeProfile(dir, lines); }
};

// LoadSpcH_Ext with its console output.
SpcH *load(const std::string &profile, const char *dir, std::string *out)
{
    // Capturing keeps the messages of a refused load out of the test log and lets the caller
    // compare them exactly.
    testing::internal::CaptureStdout();
    SpcH *h = LoadSpcH_Ext(profile.c_str(), dir);
    *out = testing::internal::GetCapturedStdout();
    return h;
}

// An in-memory list of the handle holding one word.
void addWord(MdicH *list, const char *utf8)
{
    Mrec *rec = MakeMrec_JscString(jsc(utf8).c_str());
    // A failed ASSERT returns from this helper alone, not from the test that called it, so the
    // test goes on with a shorter list.
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(AddMdicH_Mrec(list, rec), 1);
}

// No dictionaries, empty lists, default options.
void expectEmpty(SpcH *h)
{
    const MdcsH *set = DragMrpH_MdcsH(DragSpcH_MrpH(h));
    EXPECT_EQ(set->Free, nullptr);
    EXPECT_EQ(set->Bnd, nullptr);
    EXPECT_EQ(set->User, nullptr);
    EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH(h)), 0);
    // -1 means that no dictionary file is open.
    EXPECT_EQ(GetMsdicH_hDicFile(DragSpcH_MsdicH(h)), -1);
    EXPECT_EQ(IsActiveSpcH(h), 0);
    EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH_Replace(h)), 0);
    for (MdicH *list : {DragSpcH_MdicH_Attach(h), DragSpcH_MdicH_Space(h),
                        DragSpcH_MdicH_Ignore(h)}) {
        EXPECT_EQ(GetMdicH_RecNum(list), 0);
        EXPECT_EQ(DragMdicH_HeadMrec(list), nullptr);
    }
    const Srcln *result = DragSpcH_Srcln(h);
    EXPECT_EQ(GetSrcln_LinkNum(result), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(result), 0);
    EXPECT_EQ(GetSrcln_SPos(result), -1);
    EXPECT_EQ(GetIgrln_LinkNum(DragSpcH_Igrln(h)), 0);
    EXPECT_EQ(DragIgrln_Head(DragSpcH_Igrln(h)), nullptr);
    // 1 is the forced default. A test that stored 0 beforehand therefore sees whether the options
    // were really put back.
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(h), 1);
    EXPECT_EQ(GetScopt_CpNounDiv(h), 0);
    EXPECT_EQ(GetMaopt_Guess_Inc(DragMrpH_Maopt(h)), 0);
}

TEST(SpcH, CreatedEmptyAndFreed)
{
    SpcH *h = CreateSpcH();
    ASSERT_NE(h, nullptr);
    expectEmpty(h);
    // This shared address is what lets the tests pass an SpcH where the analyser's handle is
    // expected, as in DragMrpH_Maopt(t.h).
    EXPECT_EQ(static_cast<void *>(DragSpcH_MrpH(h)), static_cast<void *>(h))
        << "the handle begins with its analyser";
    EXPECT_EQ(DragSpcH_Scopt(h), &h->Options);

    EXPECT_EQ(FreeSpcH(&h), 1);
    EXPECT_EQ(h, nullptr);
    // Freeing through a pointer that is already null answers 1, while a null address answers 0.
    // Tests can therefore call FreeSpcH after a refused load without checking the handle first.
    EXPECT_EQ(FreeSpcH(&h), 1) << "already free";
    EXPECT_EQ(FreeSpcH(nullptr), 0);
    EXPECT_EQ(InitSpcH(nullptr), 0);
    EXPECT_EQ(ResetSpcH(nullptr), 0);
    EXPECT_EQ(UnLoadSpcH(nullptr), 0);
    EXPECT_EQ(IsActiveSpcH(nullptr), 0);
    EXPECT_EQ(DragSpcH_MrpH(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MsdicH(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MsdicH_Replace(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Attach(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Space(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Ignore(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Scopt(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Srcln(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Igrln(nullptr), nullptr);
}

TEST(SpcH, ResetEmptiesTheListsAndRestoresTheDefaults)
{
    SpcH *h = CreateSpcH();
    ASSERT_NE(h, nullptr);
    addWord(DragSpcH_MdicH_Attach(h), "학교생활");
    addWord(DragSpcH_MdicH_Space(h), "학교 생활");
    addWord(DragSpcH_MdicH_Ignore(h), "사과");
    ASSERT_EQ(AddSrcln_Word(DragSpcH_Srcln(h), jsc("사과").c_str(), 0), 1);
    ASSERT_EQ(AddIgrln_PosLen(DragSpcH_Igrln(h), 4, 2), 1);
    // NonReplaceDo has to be 1 before the next line. Otherwise LowLevelRep_Exc would keep its
    // default 1 and the reset would have nothing to restore there.
    SetScopt_NonReplaceDo(h, 1);
    SetScopt_LowLevelRep_Exc(h, 0);
    SetScopt_CpNounDiv(h, 1);
    SetMaopt_Guess_Inc(DragMrpH_Maopt(h), 1);

    EXPECT_EQ(ResetSpcH(h), 1);
    expectEmpty(h);
    FreeSpcH(&h);
}

TEST(SpcH, CreateFailsCleanlyWithoutMemory)
{
    // Fails the allocation one step later in each round until creation succeeds, so each
    // allocation inside CreateSpcH gets its turn to fail.
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        SpcH *h = CreateSpcH();
        // Switched off before anything else runs, so that the checks themselves can allocate.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            expectEmpty(h);
            FreeSpcH(&h);
            break;
        }
        // Ends the test if creation never succeeds, which would otherwise loop forever.
        ASSERT_LT(n, 1000);
    }
}

TEST(LoadSpcH, OpensTheAnalyserAndTheSubstitutionDictionary)
{
    DicDir d;
    std::string out;
    SpcH *h = load(d.profile(kDics + "SUB=sub.dic\n"), d.base.c_str(), &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(IsActiveSpcH(h), 1);
    EXPECT_EQ(GetMdicH_RecNum(DragMrpH_MdcsH(DragSpcH_MrpH(h))->Free), 4);
    EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH(h)), 1);
    EXPECT_EQ(DragMsdicH_HeadMsrec(DragSpcH_MsdicH(h)), nullptr) << "no record read yet";

    // A record read now is held by the handle's member and names no other
    // block (a record read from disk has no owner).
    MsdicH *sub = DragSpcH_MsdicH(h);
    // The search reads the record from the file into the handle's list, so head and top, with
    // nothing loaded a moment ago, now both point to it.
    const Msrec *rec = FindMsdicH_FkeyWord(sub, jsc("삭월세").c_str());
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(DragMsdicH_HeadMsrec(sub), rec);
    EXPECT_EQ(DragMsdicH_TopRec(sub), rec);
    EXPECT_EQ(DragMsrec_MsdicH(rec), nullptr);
    EXPECT_EQ(std::string(DragMsrec_SubWord(rec)), jsc("사글세"));

    // The analyser's own options came along: guessing is on again.
    const Maopt *m = DragMrpH_Maopt(DragSpcH_MrpH(h));
    // Loading brings in the analyser's options over the ones creation had pushed. A fresh handle
    // has 0 here, a loaded one 1, while the checker's own options below still read their defaults.
    EXPECT_EQ(GetMaopt_Guess_Inc(m), 1);
    EXPECT_EQ(GetMaopt_BodyAndTre_Exc(m), 0);
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(m), 1);
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(h), 1);
    EXPECT_EQ(GetScopt_Hcdm(h), 1);

    // The handle serves as the analyser's.
    Mrsln *readings = nullptr;
    // The SpcH is passed directly as the analyser's handle, which works because it begins with
    // one.
    EXPECT_GT(AnalMrp_KscHng(h, ksc("사과를").c_str(), &readings), 0);
    FreeMrsln(&readings);

    // Emptied, the handle holds nothing and reads the defaults.
    ASSERT_EQ(AddMsdicH_Msrec(DragSpcH_MsdicH_Replace(h), MakeMsrec_JscString(jsc("사과").c_str())),
              1);
    ASSERT_EQ(AddSrcln_Word(DragSpcH_Srcln(h), jsc("사과").c_str(), 0), 1);
    ASSERT_EQ(AddIgrln_PosLen(DragSpcH_Igrln(h), 0, 2), 1);
    addWord(DragSpcH_MdicH_Ignore(h), "학교");
    SetScopt_CpNounDiv(h, 1);
    // Unloading empties the handle but keeps it alive, so it still has to be freed afterwards.
    EXPECT_EQ(UnLoadSpcH(h), 1);
    expectEmpty(h);
    EXPECT_EQ(FreeSpcH(&h), 1);

    EXPECT_EQ(LoadSpcH_Ext(nullptr, d.base.c_str()), nullptr);
    EXPECT_EQ(LoadSpcH(nullptr), nullptr);
    // The returned path is not needed: LoadSpcH is given the profile by name below, and without a
    // directory argument it has to take the directory from PATH.
    d.profile("PATH=" + d.base + "\n" + kDics + "SUB=sub.dic\n");
    h = LoadSpcH((d.base + "kspprof.ini").c_str());
    EXPECT_EQ(IsActiveSpcH(h), 1) << "PATH names the directory";
    FreeSpcH(&h);
}

TEST(LoadSpcH, ProfileCases)
{
    DicDir d;
    DicDir::writeAll(d.base, "d"); // dfree.dic ... for a directory without its separator
    // Used as a directory argument this ends in "d", and joining it with "free.dic" gives the path
    // of dfree.dic. No separator is put in between.
    std::string baseD = d.base + "d";
    std::string path = "PATH=" + d.base + "\n";
    struct Case {
        const char *name;
        std::string lines;
        const char *dir;
        std::string out;
        // 0 is a successful load too: sub0.dic opens but has no records, so the handle exists and
        // is not active.
        int active; // -1: no handle
    } cases[] = {
        {"directory argument", kDics + "SUB=sub.dic\n", d.base.c_str(), "", 1},
        {"PATH for an empty directory", path + kDics + "SUB=sub.dic\n", "", "", 1},
        {"PATH for no directory", path + kDics + "SUB=sub.dic\n", nullptr, "", 1},
        {"directory over PATH", "PATH=/nowhere/\n" + kDics + "SUB=sub.dic\n", d.base.c_str(), "",
         1},
        {"directory without separator", kDics + "SUB=sub.dic\n", baseD.c_str(), "", 1},
        {"no records", kDics + "SUB=sub0.dic\n", d.base.c_str(), "", 0},
        {"no SUB", kDics, d.base.c_str(), kNoSub, -1},
        {"empty SUB", kDics + "SUB=\n", d.base.c_str(), kNoSub, -1},
        {"missing SUB", kDics + "SUB=nothing.dic\n", d.base.c_str(), kUnreadable, -1},
        {"SUB a morpheme dictionary", kDics + "SUB=free.dic\n", d.base.c_str(), kUnreadable, -1},
        {"no analyser, and no SUB read", "BND=bnd.dic\n", d.base.c_str(), "", -1},
        {"no profile", "", "/nowhere/", "", -1},
    };
    // The analyser is opened before SUB is looked at. The row without FREE therefore prints
    // nothing, although its SUB line is missing as well.
    for (const Case &c : cases) {
        std::string out;
        SpcH *h = load(d.profile(c.lines), c.dir, &out);
        EXPECT_EQ(h ? IsActiveSpcH(h) : -1, c.active) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
        FreeSpcH(&h);
    }
}

TEST(LoadSpcH, LongDirectoriesAndNamesAreRefused)
{
    DicDir d;
    // Directories of 253 and 254 bytes with their separator, each holding
    // one-letter names.
    auto dirOf = [&](int length) {
        // The separator counts towards the length. With a base of 20 bytes and a length of 253,
        // 232 letters are added: 20 + 232 + 1 = 253.
        std::string dir = d.base + std::string(length - 1 - d.base.size(), 'x') + "/";
        mkdir(dir.c_str(), 0755);
        writeDic(dir + "f", kFree);
        writeDic(dir + "b", kBnd);
        writeDic(dir + "s", kSub, ksptest::subDic());
        return dir;
    };
    std::string dir253 = dirOf(253), dir254 = dirOf(254);
    ASSERT_EQ(dir253.size(), 253u);
    std::string profile = d.profile("FREE=f\nBND=b\nSUB=s\n");
    std::string out;
    SpcH *h = load(profile, dir253.c_str(), &out);
    EXPECT_EQ(IsActiveSpcH(h), 1);
    FreeSpcH(&h);
    // The joined names here are 254 + 1 = 255 bytes long, a length that is accepted for SUB below.
    // It is the directory's own length that is refused.
    EXPECT_EQ(load(profile, dir254.c_str(), &out), nullptr);
    EXPECT_EQ(out, "") << "refused with the analyser";

    // Joined names of 255 and 256 bytes, both files present.
    std::string name255(255 - d.base.size(), 's'), name256(256 - d.base.size(), 's');
    // Both files exist and are valid dictionaries, so the different outcomes can come from the
    // length of the joined name alone: 255 loads, 256 is reported as unreadable.
    writeDic(d.base + name255, kSub, ksptest::subDic());
    writeDic(d.base + name256, kSub, ksptest::subDic());
    h = load(d.profile(kDics + "SUB=" + name255 + "\n"), d.base.c_str(), &out);
    EXPECT_EQ(IsActiveSpcH(h), 1);
    FreeSpcH(&h);
    EXPECT_EQ(load(d.profile(kDics + "SUB=" + name256 + "\n"), d.base.c_str(), &out), nullptr);
    EXPECT_EQ(out, kUnreadable);
}

TEST(LoadSpcH, FailsCleanlyWithoutMemory)
{
    DicDir d;
    std::string profile = d.profile(kDics + "SUB=sub.dic\n");
    int failures = 0;
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        SpcH *h = LoadSpcH_Ext(profile.c_str(), d.base.c_str());
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            EXPECT_EQ(IsActiveSpcH(h), 1);
            FreeSpcH(&h);
            break;
        }
        ++failures;
        ASSERT_LT(n, 100000);
    }
    // Makes sure the loop went through several failing allocations and did not succeed almost at
    // once.
    EXPECT_GT(failures, 5);
}

} // namespace
