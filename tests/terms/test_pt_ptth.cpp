// The term extractor's handle: made empty, opened from a profile with its
// stop-word lists, emptied again and freed.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "dict/_dic_h.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "support/dicfile.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"
#include "terms/pt_ptth.h"

using ksptest::box;
using ksptest::ksc;
using ksptest::writeDic;

namespace {

// The names are relative and are joined to the PATH line that DicDir::profile puts before them.
const std::string kDics = "FREE=free.dic\nBND=bnd.dic\n";
// A refused list prints two boxes: first the cause, one of these three texts, then the joined
// path. The cases below therefore append a box with the path.
const std::string kNoPre = box("처리 전 불용어 사전으로 지정한 파일이 없습니다.", "경고");
const std::string kNoPost = box("처리 후 불용어 사전으로 지정한 파일이 없습니다.", "경고");
const std::string kUnreadable = box("파일을 여는데 이상이 있습니다.", "오류");

// A directory holding free.dic, bnd.dic and two stop lists, pre.txt (것, 수)
// and post.txt (등, 및, 것); the profile names the directory as its PATH.
struct DicDir {
    // dir must stay declared before base: members are initialised in declaration order, and base
    // is built from dir.path(). The slash at its end lets file names be appended directly.
    ksptest::TempDir dir;
    std::string base = dir.path() + "/";

    DicDir()
    {
        writeDic(base + "free.dic", "사과 noun sound=v\n학교 noun\n");
        writeDic(base + "bnd.dic", "를 particle sound=v\n을 particle sound=c\n");
        // One word a line: the two lines here and the three of post.txt are the record counts 2
        // and 3 that the tests expect.
        dir.write("pre.txt", ksc("것\n수\n"));
        dir.write("post.txt", ksc("등\n및\n것\n"));
    }
    std::string profile(const std::string &lines) const
    {
        return ksptest::writeProfile(dir, "PATH=" + base + "\n" + lines);
    }
};

// LoadPttH with its console output.
PttH *load(const std::string &profile, std::string *out)
{
    // The boxes go to standard output, so they are caught and handed back for an exact comparison.
    // The handle may be null, and the caller has to free it.
    testing::internal::CaptureStdout();
    PttH *h = LoadPttH(profile.c_str());
    *out = testing::internal::GetCapturedStdout();
    return h;
}

// No dictionaries, no stop lists, the default options.
void expectEmpty(PttH *h)
{
    // Creation and unloading must both end in this state, so their tests share the check.
    const MdcsH *set = DragMrpH_MdcsH(DragPttH_MrpH(h));
    EXPECT_EQ(set->Free, nullptr);
    EXPECT_EQ(set->Bnd, nullptr);
    EXPECT_EQ(IsActivePttH(h), 0);
    EXPECT_EQ(DragPttH_PrePttStop(h), nullptr);
    EXPECT_EQ(DragPttH_PostPttStop(h), nullptr);
    EXPECT_EQ(IsActivePttH_PttStop(h), 0);
    EXPECT_EQ(GetPtopt_Hcdm(h), 1);
    // This option reads 0 while CpNoun_Div is 0 or OnlyVerb is 1, so a 1 here vouches for those
    // two as well.
    EXPECT_EQ(GetPtopt_CpNoun_FirstUnit(h), 1);
    EXPECT_EQ(GetPtopt_OnlyVerb(h), 0);
}

TEST(PttH, CreatedEmptyAndFreed)
{
    PttH *h = CreatePttH();
    ASSERT_NE(h, nullptr);
    expectEmpty(h);
    // The two addresses must be equal because a term handle is passed straight to the analyser's
    // functions, which take it for their own.
    EXPECT_EQ(static_cast<void *>(DragPttH_MrpH(h)), static_cast<void *>(h))
        << "the handle begins with its analyser";
    EXPECT_EQ(FreePttH(&h), 1);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(FreePttH(&h), 1) << "already free";
    EXPECT_EQ(FreePttH(nullptr), 0);
    // From here on a null handle gets 0 or a null pointer from each call and is never a crash.
    EXPECT_EQ(InitPttH(nullptr), 0);
    EXPECT_EQ(ResetPttH(nullptr), 0);
    EXPECT_EQ(UnLoadPttH(nullptr), 0);
    EXPECT_EQ(IsActivePttH(nullptr), 0);
    EXPECT_EQ(DragPttH_MrpH(nullptr), nullptr);
    EXPECT_EQ(DragPttH_PrePttStop(nullptr), nullptr);
    EXPECT_EQ(DragPttH_PostPttStop(nullptr), nullptr);
    EXPECT_EQ(DragPttH_Ptopt(nullptr), nullptr);
    EXPECT_EQ(IsActivePttH_PrePttStop(nullptr), 0);
    EXPECT_EQ(IsActivePttH_PostPttStop(nullptr), 0);
    EXPECT_EQ(IsActivePttH_PttStop(nullptr), 0);
}

TEST(PttH, CreateFailsCleanlyWithoutMemory)
{
    // Each round lets n allocations through before one fails, so every allocation of the creation
    // fails in some round. The loop ends at the first n that is enough for a whole handle.
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        PttH *h = CreatePttH();
        // Failing is switched off before anything else runs, so that the checks and FreePttH work
        // with normal memory.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            expectEmpty(h);
            FreePttH(&h);
            break;
        }
        // A bound, so that a creation that fails for some other reason stops the test instead of
        // looping forever.
        ASSERT_LT(n, 1000);
    }
}

TEST(LoadPttH, OpensTheAnalyserAndTheStopLists)
{
    DicDir d;
    std::string out;
    PttH *h = load(d.profile(kDics + "PRESTOP=pre.txt\nPOSTSTOP=post.txt\n"), &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(IsActivePttH(h), 1);
    ASSERT_EQ(IsActivePttH_PrePttStop(h), 1);
    ASSERT_EQ(IsActivePttH_PostPttStop(h), 1);
    EXPECT_EQ(IsActivePttH_PttStop(h), 1);
    EXPECT_EQ(GetMdicH_RecNum(DragPttH_PrePttStop(h)), 2);
    EXPECT_EQ(GetMdicH_RecNum(DragPttH_PostPttStop(h)), 3);
    // Entries are taken as written, as whole words.
    const Mrec *first = DragMdicH_HeadMrec(DragPttH_PrePttStop(h));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetMrcifPumsa(first), PUMSA_WORD);
    // Either word may come first: the list need not keep the order of the file.
    EXPECT_TRUE(DragMrec_Word(first) == ksc("것") || DragMrec_Word(first) == ksc("수"));

    // Mode 3: the user and refined-term look-ups off; the analyser's options
    // are its own, the term options the defaults.
    const Maopt *m = DragMrpH_Maopt(h);
    EXPECT_EQ(GetMaopt_User_Use(m), 0);
    EXPECT_EQ(GetMaopt_Adsf_Use(m), 0);
    EXPECT_EQ(GetMaopt_Klsf_Use(m), 0);
    EXPECT_EQ(GetMaopt_Jlsf_Use(m), 0);
    // After loading, the analyser's option and the term option of the same name disagree, 1
    // against 0. In a handle fresh from CreatePttH both are 0.
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(m), 1);
    EXPECT_EQ(GetPtopt_BodyTre_JongInc(h), 0);

    // The handle serves as the analyser's.
    Mrsln *readings = nullptr;
    // 사과를 is the noun 사과 with the particle 를, one word from each dictionary, so a reading needs
    // both to be open. The readings belong to the caller.
    EXPECT_GT(AnalMrp_KscHng(h, ksc("사과를").c_str(), &readings), 0);
    FreeMrsln(&readings);

    // The option is moved off its default so that expectEmpty can show that unloading resets the
    // options too. Unloading keeps the handle itself, which still has to be freed.
    SetPtopt_OnlyVerb(h, 1);
    EXPECT_EQ(UnLoadPttH(h), 1);
    expectEmpty(h);
    EXPECT_EQ(FreePttH(&h), 1);
    EXPECT_EQ(LoadPttH(nullptr), nullptr);
}

TEST(LoadPttH, ProfileCases)
{
    DicDir d;
    mkdir((d.base + "dir.txt").c_str(), 0755); // opens, but does not read as a list
    std::string pre = d.base + "pre.txt", none = d.base + "none.txt", dir = d.base + "dir.txt";
    // The output must match exactly. In the row where both lists are missing just one pair of
    // boxes is expected, which shows that loading stopped at PRESTOP.
    struct Case {
        const char *name;
        std::string lines;
        std::string out;
        int pre, post; // record counts; -1 no list; both -1 and no handle when out says why
        bool loads;
    } cases[] = {
        {"no stop lists", kDics, "", -1, -1, true},
        {"PRESTOP alone", kDics + "PRESTOP=pre.txt\n", "", 2, -1, true},
        {"POSTSTOP alone", kDics + "POSTSTOP=post.txt\n", "", -1, 3, true},
        {"one-byte values name no list", kDics + "PRESTOP=x\nPOSTSTOP=y\n", "", -1, -1, true},
        {"missing PRESTOP, POSTSTOP not read", kDics + "PRESTOP=none.txt\nPOSTSTOP=none.txt\n",
         kNoPre + box(none, "경고"), -1, -1, false},
        {"missing POSTSTOP", kDics + "PRESTOP=pre.txt\nPOSTSTOP=none.txt\n",
         kNoPost + box(none, "경고"), -1, -1, false},
        {"unreadable PRESTOP", kDics + "PRESTOP=dir.txt\n", kUnreadable + box(dir, "경고"), -1,
         -1, false},
        {"unreadable POSTSTOP", kDics + "PRESTOP=pre.txt\nPOSTSTOP=dir.txt\n",
         kUnreadable + box(dir, "경고"), -1, -1, false},
        {"no analyser, and no list read", "BND=bnd.dic\nPRESTOP=none.txt\n", "", -1, -1, false},
    };
    for (const Case &c : cases) {
        std::string out;
        PttH *h = load(d.profile(c.lines), &out);
        EXPECT_EQ(h != nullptr, c.loads) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
        if (h) {
            const MdicH *p = DragPttH_PrePttStop(h), *q = DragPttH_PostPttStop(h);
            // A missing list counts as -1, which keeps it apart from a list with 0 records.
            EXPECT_EQ(p ? GetMdicH_RecNum(p) : -1, c.pre) << c.name;
            EXPECT_EQ(q ? GetMdicH_RecNum(q) : -1, c.post) << c.name;
        }
        // Rows that fail to load come here with a null handle, which FreePttH accepts.
        FreePttH(&h);
    }
}

// A stop list's name joined to PATH must fit 256 bytes with its
// terminator; a longer one is refused as a missing list, shown whole.
TEST(LoadPttH, LongJoinedNamesAreRefused)
{
    DicDir d;
    // Both names are sized so that the joined path is 255 or 256 characters: with a base of 20
    // that is 235 or 236 letters. 255 and the terminator just fill the 256 bytes. The base must be
    // shorter than 255, or the unsigned subtraction wraps round.
    std::string name255(255 - d.base.size(), 'p'), name256(256 - d.base.size(), 'p');
    std::string list = ksc("것\n");
    d.dir.write(name255, list);
    for (const char *key : {"PRESTOP", "POSTSTOP"}) {
        std::string out;
        PttH *h = load(d.profile(kDics + key + "=" + name255 + "\n"), &out);
        ASSERT_NE(h, nullptr) << key;
        EXPECT_EQ(out, "");
        // The profile names a single list, so this also shows that either one is enough for the
        // handle to count as having stop lists.
        EXPECT_EQ(IsActivePttH_PttStop(h), 1) << key;
        FreePttH(&h);
        h = load(d.profile(kDics + key + "=" + name256 + "\n"), &out);
        EXPECT_EQ(h, nullptr) << key;
        EXPECT_EQ(out, (std::string(key) == "PRESTOP" ? kNoPre : kNoPost) +
                           box(d.base + name256, "경고"))
            << key;
    }
    // Far past the buffer: PATH and value both long.
    std::string path(600, 'q'), value(600, 'r'), out;
    std::string profile = ksptest::writeProfile(
        d.dir, "PATH=/" + path + "/\nFREE=" + d.base + "free.dic\nBND=" + d.base + "bnd.dic\n");
    EXPECT_EQ(load(profile, &out), nullptr) << "the analyser's own names are refused first";
    // The short PATH is back, so the analyser opens and the long value gets as far as the
    // stop-list check.
    profile = ksptest::writeProfile(d.dir, "PATH=" + d.base + "\n" + kDics + "PRESTOP=" + value +
                                               "\n");
    EXPECT_EQ(load(profile, &out), nullptr);
    EXPECT_EQ(out, kNoPre + box(d.base + value, "경고"));
}

TEST(LoadPttH, FailsCleanlyWithoutMemory)
{
    DicDir d;
    std::string profile = d.profile(kDics + "PRESTOP=pre.txt\nPOSTSTOP=post.txt\n");
    int failures = 0;
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        PttH *h = LoadPttH(profile.c_str());
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            EXPECT_EQ(IsActivePttH(h), 1);
            // The post list is read last, so its full count shows that a load that succeeds is
            // complete and not cut short by a failed allocation.
            EXPECT_EQ(GetMdicH_RecNum(DragPttH_PostPttStop(h)), 3);
            FreePttH(&h);
            break;
        }
        ++failures;
        ASSERT_LT(n, 100000);
    }
    // Guards the test itself: with failures at 0 the loop would have passed without one allocation
    // being refused.
    EXPECT_GT(failures, 5);
}

} // namespace
