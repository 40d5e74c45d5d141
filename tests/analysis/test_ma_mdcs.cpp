// The analyser handle and its dictionary set: loading from a profile in
// modes 2 and 3, failures on the way, and the registration of user words.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_find.h"
#include "analysis/ma_mrph.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "ma_fixture.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"

using ksptest::box;
using ksptest::jsc;
using ksptest::ksc;
using mafix::DicDir;

namespace {

// The two dictionaries a mode 2 load cannot do without. The names are relative, so they need a
// PATH in the profile or a directory from the caller.
const std::string kAll = "FREE=free.dic\nBND=bnd.dic\n";

// MakeMrpH_Ext with its console output.
MrpH *make(const std::string &profile, const char *dir, int mode, std::string *out)
{
    // Message boxes reach the tests as console text, so the capture encloses the call, and out is
    // filled even when the load fails. profile is the path of the file here, not its lines. The
    // caller frees the handle.
    testing::internal::CaptureStdout();
    MrpH *h = MakeMrpH_Ext(profile.c_str(), dir, mode);
    *out = testing::internal::GetCapturedStdout();
    return h;
}

// A missing list shows two boxes under the same title, first the fixed sentence and then the file
// name with its directory.
std::string missingUserFile(const std::string &name)
{
    return box("사용자 사전으로 지정한 파일이 없습니다.", "경고") + box(name, "경고");
}

std::string openError()
{
    return box(ksptest::utf8(HGMsgString(4)), "오류");
}

void writeFile(const std::string &path, const std::string &bytes)
{
    // Binary mode writes the coded bytes unchanged. ASSERT_NE returns from this helper alone, so
    // the calling test keeps running after a failed open.
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(MakeMrpH, ModeTwoOpensEveryDictionaryAndMergesTheUserLists)
{
    DicDir d;
    d.dir.write("more.txt", ksc("사과\n학교\n"));
    std::string profile = d.profile("PATH=" + d.base + "\n" + kAll +
                                    "ADSF=adsf.dic\nKLSF=klsf.dic\nJLSF=jlsf.dic\n"
                                    "USERNUM=3\nUSER1=missing.txt\nUSER2=user.txt\n"
                                    "USER3=more.txt\n");
    std::string out;
    MrpH *h = make(profile, nullptr, 2, &out);
    ASSERT_NE(h, nullptr);
    // A listed file that does not exist is reported and skipped. USER2 and USER3 are still read
    // and give 2 + 2 = 4 records.
    EXPECT_EQ(out, missingUserFile(d.base + "missing.txt"));
    MdcsH *set = DragMrpH_MdcsH(h);
    EXPECT_EQ(GetMdicH_RecNum(set->Free), 14);
    EXPECT_EQ(GetMdicH_RecNum(set->Bnd), 7);
    EXPECT_EQ(GetMdicH_RecNum(set->Adsf), 2);
    EXPECT_EQ(GetMdicH_RecNum(set->Klsf), 2);
    EXPECT_EQ(GetMdicH_RecNum(set->Jlsf), 2);
    ASSERT_NE(set->User, nullptr);
    EXPECT_EQ(GetMdicH_RecNum(set->User), 4) << "both lists in one dictionary";
    const Mrec *keyboard = FindMdicH_Word(set->User, jsc("키보드").c_str());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(GetMrcifPumsa(keyboard), 1);
    EXPECT_EQ(GetMrcifSound(keyboard), 32) << "the + mark";
    EXPECT_NE(FindMdicH_Word(set->User, jsc("학교").c_str()), nullptr);
    for (unsigned char b : set->Reserved)
        ASSERT_EQ(b, 0);

    const Maopt *opt = DragMrpH_Maopt(h);
    EXPECT_EQ(GetMaopt_User_Use(opt), 1);
    EXPECT_EQ(GetMaopt_Guess_Inc(opt), 1);
    EXPECT_EQ(FreeMrpH(&h), 1);
    EXPECT_EQ(h, nullptr);
    // The first call has set h to NULL, and freeing that again still returns 1; a NULL address
    // returns 0. Tests below rely on this when they pass on a handle whose load failed.
    EXPECT_EQ(FreeMrpH(&h), 1);
    EXPECT_EQ(FreeMrpH(nullptr), 0);
}

TEST(MakeMrpH, ModeThreeOpensFreeAndBoundOnly)
{
    DicDir d;
    // The refined-term dictionaries and the user list name files that do not exist. A handle and
    // no output therefore show that mode 3 does not try to open them.
    std::string profile = d.profile("PATH=" + d.base + "\n" + kAll +
                                    "ADSF=nothing.dic\nKLSF=nothing.dic\nJLSF=nothing.dic\n"
                                    "USERNUM=1\nUSER1=nothing.txt\n");
    std::string out;
    MrpH *h = make(profile, nullptr, 3, &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(out, "");
    const MdcsH *set = DragMrpH_MdcsH(h);
    EXPECT_NE(set->Free, nullptr);
    EXPECT_NE(set->Bnd, nullptr);
    EXPECT_EQ(set->User, nullptr);
    EXPECT_EQ(set->Adsf, nullptr);
    EXPECT_EQ(set->Klsf, nullptr);
    EXPECT_EQ(set->Jlsf, nullptr);
    const Maopt *opt = DragMrpH_Maopt(h);
    // Mode 3 turns off the switches of the dictionaries it leaves out, whereas Guess_Inc keeps the
    // 1 it also has in mode 2.
    EXPECT_EQ(GetMaopt_User_Use(opt), 0);
    EXPECT_EQ(GetMaopt_Adsf_Use(opt), 0);
    EXPECT_EQ(GetMaopt_Klsf_Use(opt), 0);
    EXPECT_EQ(GetMaopt_Jlsf_Use(opt), 0);
    EXPECT_EQ(GetMaopt_Guess_Inc(opt), 1);
    EXPECT_EQ(InsMdcsH_KscUserDictWord(DragMrpH_MdcsH(h), ksc("키보드").c_str(), 0), 100)
        << "no user dictionary to register in";
    FreeMrpH(&h);

    // The same profile fails in mode 2, where the missing ADSF counts.
    h = make(profile, nullptr, 2, &out);
    EXPECT_EQ(h, nullptr);
    // There is no box for nothing.txt either: the load gives up at ADSF before it reaches the user
    // list.
    EXPECT_EQ(out, "");
}

TEST(MakeMrpH, BaseDirectoryAndFileNamesJoinWithoutSeparator)
{
    DicDir d;
    // "PATH" without its trailing separator: <base>d + free.dic.
    ksptest::writeDic(d.base + "dfree.dic", mafix::kFreeSource);
    ksptest::writeDic(d.base + "dbnd.dic", mafix::kBndSource);
    std::string baseD = d.base + "d";
    struct Case {
        const char *name;
        std::string lines;
        const char *dir;
        bool ok;
    } cases[] = {
        {"PATH", "PATH=" + d.base + "\n" + kAll, nullptr, true},
        {"empty dir reads PATH", "PATH=" + d.base + "\n" + kAll, "", true},
        {"dir over PATH", "PATH=/nowhere/\n" + kAll, d.base.c_str(), true},
        {"PATH without separator", "PATH=" + d.base + "d\n" + kAll, nullptr, true},
        {"dir without separator", kAll, baseD.c_str(), true},
        {"no PATH, full names",
         "FREE=" + d.base + "free.dic\nBND=" + d.base + "bnd.dic\n", nullptr, true},
        {"no PATH, relative names", kAll, nullptr, false},
    };
    // A NULL or empty dir leaves the choice to PATH, and a non-empty one wins even over a PATH
    // that leads nowhere. A directory string ending in d plus bnd.dic opens dbnd.dic, because
    // nothing is put between the two. With neither dir nor PATH, the bare relative names do not
    // open.
    for (const Case &c : cases) {
        std::string out;
        MrpH *h = make(d.profile(c.lines), c.dir, 2, &out);
        EXPECT_EQ(h != nullptr, c.ok) << c.name;
        EXPECT_EQ(out, "") << c.name;
        FreeMrpH(&h);
    }
}

TEST(MakeMrpH, FailedLoadsFreeEverythingAndStaySilent)
{
    DicDir d;
    std::string path = "PATH=" + d.base + "\n";
    mkdir((d.base + "lists").c_str(), 0755);
    struct Case {
        const char *name;
        std::string lines;
        std::string out;
    } cases[] = {
        {"no FREE", path + "BND=bnd.dic\n", ""},
        {"empty FREE", path + "FREE=\nBND=bnd.dic\n", ""},
        {"missing FREE", path + "FREE=nothing.dic\nBND=bnd.dic\n", ""},
        {"no BND", path + "FREE=free.dic\n", ""},
        {"missing BND", path + "FREE=free.dic\nBND=nothing.dic\n", ""},
        {"FREE is no dictionary", path + "FREE=user.txt\nBND=bnd.dic\n", ""},
        {"FREE without records", path + "FREE=empty.dic\nBND=bnd.dic\n", ""},
        {"BND without records", path + "FREE=free.dic\nBND=empty.dic\n", ""},
        {"missing KLSF", path + kAll + "ADSF=adsf.dic\nKLSF=nothing.dic\n", ""},
        {"JLSF without records", path + kAll + "JLSF=empty.dic\n", ""},
        {"USERNUM 0", path + kAll + "USERNUM=0\nUSER1=user.txt\n", ""},
        {"USERNUM not a number", path + kAll + "USERNUM=two\nUSER1=user.txt\n", ""},
        {"USERNUM negative", path + kAll + "USERNUM=-1\n", ""},
        {"USER1 missing", path + kAll + "USERNUM=1\n", ""},
        {"USER1 of one character", path + kAll + "USERNUM=1\nUSER1=u\n", ""},
        {"USER1 a directory, which opens but cannot be read",
         path + kAll + "USERNUM=1\nUSER1=lists\n", ""},
        {"USER2 missing", path + kAll + "USERNUM=2\nUSER1=user.txt\n", ""},
        {"missing list before a failure", path + kAll + "USERNUM=2\nUSER1=gone.txt\nUSER2=x\n",
         missingUserFile(d.base + "gone.txt")},
    };
    // A fault anywhere in the profile gives NULL, not a half-loaded handle. In the last row
    // gone.txt is reported and skipped, then the one-character name x ends the load, so the box
    // has been shown although the result is NULL.
    for (const Case &c : cases) {
        std::string out;
        MrpH *h = make(d.profile(c.lines), nullptr, 2, &out);
        EXPECT_EQ(h, nullptr) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
        FreeMrpH(&h);
    }

    std::string out;
    EXPECT_EQ(make(d.base + "noprofile.ini", d.base.c_str(), 2, &out), nullptr);
    EXPECT_EQ(MakeMrpH_Ext(nullptr, d.base.c_str(), 2), nullptr);
    EXPECT_EQ(MakeMrpH(nullptr, 3), nullptr);
    EXPECT_EQ(LoadMdcsH_Ext(nullptr, nullptr, 2), nullptr);
}

TEST(MakeMrpH, EmptyUserNumLoadsWithoutUserDictionary)
{
    DicDir d;
    std::string out;
    // An empty USERNUM means no lists, unlike 0, which fails the load. A one-character USER1 would
    // be refused if it were read, so getting a handle shows that the entry is ignored.
    MrpH *h = make(d.profile("PATH=" + d.base + "\n" + kAll + "USERNUM=\nUSER1=x\n"), nullptr,
                   2, &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(DragMrpH_MdcsH(h)->User, nullptr);
    FreeMrpH(&h);

    // A user list that exists but holds nothing still makes the dictionary.
    d.dir.write("blank.txt", "");
    h = make(d.profile("PATH=" + d.base + "\n" + kAll + "USERNUM=1\nUSER1=blank.txt\n"), nullptr,
             2, &out);
    ASSERT_NE(h, nullptr);
    // An empty dictionary differs from none: words can still be registered in it, while a NULL
    // User makes registration answer 100.
    ASSERT_NE(DragMrpH_MdcsH(h)->User, nullptr);
    EXPECT_EQ(GetMdicH_RecNum(DragMrpH_MdcsH(h)->User), 0);
    EXPECT_EQ(out, "");
    FreeMrpH(&h);
}

// Names are never cut: a directory of 254 bytes or more, or a joined name
// of 256 bytes or more, fails as a file that does not open.
TEST(MakeMrpH, LongNamesFailInsteadOfBeingCut)
{
    DicDir d;
    struct Case {
        size_t dirLen;
        std::string free, user; // user: "" for no user list
        bool viaPath;
        bool ok;
        bool openError;
    } cases[] = {
        {253, "f", "", false, true, false},       // joined 254
        {250, "fffff", "", false, true, false},   // joined 255
        {250, "ffffff", "", false, false, false}, // joined 256
        {254, "f", "", false, false, false},      // directory too long
        {253, "f", "", true, true, false},
        {254, "f", "", true, false, false},
        {250, "ffffff", "", true, false, false},
        {250, "fffff", "uuuuu", true, true, false},
        {250, "fffff", "uuuuuu", true, false, true}, // the list's name is 256 bytes
    };
    // The limits are tested on both sides: 253 + 1 = 254 and 250 + 5 = 255 load, 250 + 6 = 256
    // does not. 254 + 1 = 255 would fit as a joined name, but there the directory alone is already
    // too long.
    for (const Case &c : cases) {
        // The length, the way the directory is passed and the file names all go into its name, so
        // that rows do not find each other's files.
        std::string dir = mafix::dirOfLength(d.dir.path() + "/" + std::to_string(c.dirLen) +
                                                 (c.viaPath ? "p" : "a") + c.free + c.user,
                                             c.dirLen);
        ASSERT_EQ(dir.size(), c.dirLen);
        // Every named file exists, whatever the length of its name.
        ksptest::writeDic(dir + c.free, mafix::kFreeSource);
        ksptest::writeDic(dir + "b", mafix::kBndSource);
        // The bound dictionary's one-letter name is no longer than any FREE name used here, so its
        // joined name cannot be the first to pass the limit.
        std::string lines = "FREE=" + c.free + "\nBND=b\n";
        if (!c.user.empty()) {
            writeFile(dir + c.user, ksc("키보드\n"));
            lines += "USERNUM=1\nUSER1=" + c.user + "\n";
        }
        if (c.viaPath)
            lines = "PATH=" + dir + "\n" + lines;
        std::string out;
        MrpH *h = make(d.profile(lines), c.viaPath ? nullptr : dir.c_str(), 2, &out);
        SCOPED_TRACE(std::to_string(c.dirLen) + " + " + c.free + " + " + c.user);
        EXPECT_EQ(h != nullptr, c.ok);
        // The row with uuuuuu is the one that expects output: 250 + 6 = 256 brings up the
        // open-error box, yet a handle is still returned. A FREE name of that length fails the
        // load silently.
        EXPECT_EQ(out, c.openError ? openError() : "");
        if (h && !c.user.empty()) {
            EXPECT_EQ(GetMdicH_RecNum(DragMrpH_MdcsH(h)->User), 1);
        }
        FreeMrpH(&h);
    }
}

TEST(MakeMrpH, AllocationFailuresFreeWhatWasBuilt)
{
    DicDir d;
    // The same list named twice gives 2 + 2 = 4 records, so loading does not merge repeated words.
    std::string profile = d.profile("PATH=" + d.base + "\n" + kAll +
                                    "ADSF=adsf.dic\nUSERNUM=2\nUSER1=user.txt\nUSER2=user.txt\n");
    int failures = 0;
    // Each pass lets the load get further before an allocation fails, until one pass succeeds. The
    // failure is switched off right after the call so that the checks and the clean-up are not hit
    // by it.
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        MrpH *h = MakeMrpH_Ext(profile.c_str(), nullptr, 2);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            EXPECT_EQ(GetMdicH_RecNum(DragMrpH_MdcsH(h)->User), 4);
            FreeMrpH(&h);
            break;
        }
        ++failures;
        ASSERT_LT(n, 100000);
    }
    // Guards against a failure hook that does nothing: the first pass would then succeed and leave
    // failures at 0.
    EXPECT_GT(failures, 5);
}

TEST(MrpH, CreateResetAndTheEmbeddedParts)
{
    MrpH *h = CreateMrpH();
    ASSERT_NE(h, nullptr);
    // Both parts live inside the handle, so these pointers last as long as it does and must not be
    // freed on their own.
    EXPECT_EQ(DragMrpH_MdcsH(h), &h->Mdcs);
    EXPECT_EQ(DragMrpH_Maopt(h), &h->Opt);
    EXPECT_EQ(GetMaopt_MaMissLinkInc(&h->Opt), 1);
    // The handle is moved away from its fresh state so that the checks after ResetMrpH mean
    // something: User must be gone, the reserved byte 0 and the option back at 1.
    h->Mdcs.User = CreateMdicH();
    SetMaopt_User_Use(&h->Opt, 0);
    h->Mdcs.Reserved[7] = 1;
    EXPECT_EQ(ResetMrpH(h), 1);
    EXPECT_EQ(h->Mdcs.User, nullptr);
    EXPECT_EQ(h->Mdcs.Reserved[7], 0);
    EXPECT_EQ(GetMaopt_User_Use(&h->Opt), 1);
    EXPECT_EQ(FreeMrpH(&h), 1);
    EXPECT_EQ(DragMrpH_MdcsH(nullptr), nullptr);
    EXPECT_EQ(DragMrpH_Maopt(nullptr), nullptr);
    EXPECT_EQ(ResetMrpH(nullptr), 0);
    EXPECT_EQ(InitMrpH(nullptr), 0);
}

TEST(MdcsH, ActiveNeedsRecordsInFreeBndAndEachRefinedDictionary)
{
    DicDir d;
    struct Case {
        const char *free, *bnd, *adsf;
        int active;
    } cases[] = {
        {"free.dic", "bnd.dic", nullptr, 1},   {"free.dic", "bnd.dic", "adsf.dic", 1},
        {nullptr, "bnd.dic", nullptr, 0},      {"free.dic", nullptr, nullptr, 0},
        {"empty.dic", "bnd.dic", nullptr, 0},  {"free.dic", "bnd.dic", "empty.dic", 0},
    };
    for (const Case &c : cases) {
        MdcsH *set = CreateMdcsH();
        ASSERT_NE(set, nullptr);
        if (c.free)
            set->Free = OpenMdicH((d.base + c.free).c_str());
        if (c.bnd)
            set->Bnd = OpenMdicH((d.base + c.bnd).c_str());
        // The third file goes into the Klsf slot; Adsf and Jlsf are not filled by this test.
        if (c.adsf)
            set->Klsf = OpenMdicH((d.base + c.adsf).c_str());
        set->User = CreateMdicH(); // never tested
        // A refined-term slot may stay empty, but a dictionary opened there must have records:
        // NULL in the third column gives 1, empty.dic gives 0. Free and Bnd must both be present
        // and filled.
        EXPECT_EQ(IsActiveMdcsH(set), c.active)
            << (c.free ? c.free : "-") << " " << (c.bnd ? c.bnd : "-") << " "
            << (c.adsf ? c.adsf : "-");
        EXPECT_EQ(DragMdcsH_Free(set), set->Free);
        EXPECT_EQ(DragMdcsH_User(set), set->User);
        EXPECT_EQ(FreeMdcsH(&set), 1);
        EXPECT_EQ(set, nullptr);
    }
    EXPECT_EQ(IsActiveMdcsH(nullptr), 0);
    EXPECT_EQ(FreeMdcsH(nullptr), 0);
}

TEST(InsMdcsH, RegistrationResultCodes)
{
    DicDir d;
    std::string out;
    MrpH *h = make(d.profile("PATH=" + d.base + "\n" + kAll + "ADSF=adsf.dic\nKLSF=klsf.dic\n"
                             "USERNUM=1\nUSER1=user.txt\n"),
                   nullptr, 2, &out);
    ASSERT_NE(h, nullptr);
    MdcsH *set = DragMrpH_MdcsH(h);
    struct Case {
        const char *word; // UTF-8
        // A force of 1 gets a word past codes 8 and 9, as with 짜장면 and 가두. It does not help
        // against 4, 5 or 7.
        int force, code;
    } cases[] = {
        {"", 0, 2},
        {"가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나", 0, 3}, // 60 bytes
        {"가나다라마바사아자차카타파하가나다라마바사아자차카타파하가", 0, 1},   // 58 bytes
        {"ㄱ가", 1, 7},
        {"키보드", 1, 4},   // from the user list
        {"책", 0, 5},       // a standard noun of Free
        {"책", 1, 5},       // even with force
        {"짜장면", 0, 8},   // non-standard
        {"짜장면", 1, 1},
        {"짜장면", 0, 4},   // now a user word
        {"가두", 0, 9},     // a refined-term noun
        {"택배", 0, 9},
        {"가두", 1, 1},
        {"가", 0, 4},       // from the user list
        {"신", 0, 5},       // a verb first, then a standard noun
        {"나", 0, 1},       // pronoun and verb only
        {"학교", 0, 1},
        {"학교", 0, 4},
    };
    // The rows share one set and depend on their order, since a result of 1 adds the word: 짜장면
    // answers 8, is forced in with 1, then answers 4. The length rows bracket the limit: 29
    // syllables x 2 = 58 bytes pass, 30 x 2 = 60 do not. 신 gives 5 although a verb heads its run,
    // while 나, which has no noun, can be registered.
    for (const Case &c : cases)
        EXPECT_EQ(InsMdcsH_KscUserDictWord(set, ksc(c.word).c_str(), c.force), c.code) << c.word;

    // The word was registered in one coding and is looked up in the other, so it must have been
    // converted before it was stored.
    const Mrec *added = FindMdicH_Word(set->User, jsc("학교").c_str());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(GetMrcifPumsa(added), 1);
    // Registered without a mark, the word gets 64, while +키보드 from the list has 32.
    EXPECT_EQ(GetMrcifSound(added), 64);

    // The jamo-code form.
    EXPECT_EQ(InsMdcsH_JscUserDictWord(set, jsc("사과").c_str(), 0), 5);
    EXPECT_EQ(InsMdcsH_JscUserDictWord(set, jsc("배").c_str(), 0), 1);
    EXPECT_EQ(InsMdcsH_JscUserDictWord(set, "\x82\xa3\xc5\x84", 0), 7) << "a lone initial";
    EXPECT_EQ(InsMdcsH_JscUserDictWord(set, std::string(60, 'a').c_str(), 0), 3);
    EXPECT_EQ(InsMdcsH_JscUserDictWord(set, nullptr, 0), 2);
    EXPECT_EQ(InsMdcsH_JscUserDictWord(nullptr, "a", 0), 2);
    EXPECT_EQ(InsMdcsH_KscUserDictWord(nullptr, "a", 0), 2);
    EXPECT_EQ(InsMdcsH_KscUserDictWord(set, nullptr, 0), 2);
    EXPECT_EQ(out, "");
    FreeMrpH(&h);
}

TEST(InsMdcsH, WithoutUserDictionaryOrMemory)
{
    DicDir d;
    std::string out;
    MrpH *h = make(d.profile("PATH=" + d.base + "\n" + kAll), nullptr, 2, &out);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(InsMdcsH_KscUserDictWord(DragMrpH_MdcsH(h), ksc("학교").c_str(), 0), 100);
    // 책 gives 5, not 100, with the same NULL User, so the check against the free dictionary comes
    // before the one for a user dictionary.
    EXPECT_EQ(InsMdcsH_KscUserDictWord(DragMrpH_MdcsH(h), ksc("책").c_str(), 0), 5);

    DragMrpH_MdcsH(h)->User = CreateMdicH();
    testing::internal::CaptureStdout();
    int code = 0;
    // The loop ends at the first pass that registers the word. A failed pass must answer 6 and
    // leave nothing behind: a word already entered would answer 4 on the next pass and fail the
    // check on code.
    for (int n = 0; code != 1; ++n) {
        HGMemFailAfter(n);
        code = InsMdcsH_KscUserDictWord(DragMrpH_MdcsH(h), ksc("학교").c_str(), 0);
        HGMemFailAfter(-1);
        EXPECT_TRUE(code == 6 || code == 1) << code;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(GetMdicH_RecNum(DragMrpH_MdcsH(h)->User), 1);
    FreeMrpH(&h);
}

TEST(InsMdcsH, TextOfEachCode)
{
    struct Case {
        int code;
        const char *text;
    } cases[] = {
        {1, "등록성공"},
        {2, "매개변수 오류"},
        {3, "단어길이가 너무 깁니다."},
        {4, "사용자 사전에 등록된 단어입니다."},
        {5, "기본 사전에 등록된 단어입니다."},
        {6, "시스템 불안정"},
        {7, "입력을 바르게 하십시오."},
        {8, "비표준어로 등록되어 있습니다."},
        {9, "순화용어 사전에 등록된 단어입니다."},
        {100, "등록실패"},
        {0, "정의되지 않은 메시지"},
        {10, "정의되지 않은 메시지"},
        {-1, "정의되지 않은 메시지"},
    };
    // The texts are compared as hex of their coded bytes, which keeps a mismatch readable. 0, 10
    // and -1 share one fallback text, so an unknown code still yields a string to show.
    for (const Case &c : cases)
        EXPECT_EQ(ksptest::hex(DragMdcsH_IsgUserDictWordMsg(c.code)), ksptest::hex(ksc(c.text)))
            << c.code;
}

} // namespace
