// File names, extensions and the backup chain, as tables of cases over a temporary directory.
#include <climits>
#include <cstring>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/hgk_fnfl.h"
#include "kit/hgk_mem.h"
#include "support/taken.h"
#include "support/tempdir.h"

using ksptest::taken;
using ksptest::TempDir;

namespace {

} // namespace

TEST(HGMakeFileNameExt, ReplacesShortExtensionsOrAppends)
{
    // An extension of one to three characters is replaced, as is a bare "." at the end. The five
    // letters of "index" count as part of the name, so "bak" is added after them. The length of
    // the new extension does not matter: "longer" replaces "txt".
    struct Case {
        const char *name, *ext, *expected;
    } cases[] = {
        {"dict.txt", "bak", "dict.bak"},
        {"dict.index", "bak", "dict.index.bak"},
        {"dict", "bak", "dict.bak"},
        {"dict.c", "bak", "dict.bak"},
        {"dict.", "bak", "dict.bak"},
        {"a.b.c", "bak", "a.b.bak"},     // the last "." wins
        {"a.b/c", "bak", "a.b/c.bak"},   // a "." of a directory is no extension
        {"d/x.ab", "bak", "d/x.bak"},
        {"d.x/ab", "bak", "d.x/ab.bak"},
        {"f.txt", "longer", "f.longer"},
        {"", "bak", "(null)"},
        {nullptr, "bak", "(null)"},
        {"dict", "", "(null)"},
        {"dict", nullptr, "(null)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(taken(HGMakeFileNameExt(c.name, c.ext)), c.expected)
            << (c.name ? c.name : "NULL") << " + " << (c.ext ? c.ext : "NULL");
}

TEST(HGPushFileNameExt, ReplacesTheCallersString)
{
    // Must start as null or as a string the function may free, since each accepted call frees the
    // old value before it stores the new one.
    char *out = nullptr;
    EXPECT_EQ(HGPushFileNameExt("a.txt", "bak", &out), 1);
    EXPECT_STREQ(out, "a.bak");
    EXPECT_EQ(HGPushFileNameExt("b", "idx", &out), 1); // the old one is freed
    EXPECT_STREQ(out, "b.idx");
    // The answer 1 means that the arguments were accepted, not that a name was made: the empty
    // name frees the old string and leaves null.
    EXPECT_EQ(HGPushFileNameExt("", "idx", &out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(HGPushFileNameExt(nullptr, "idx", &out), 0);
    EXPECT_EQ(HGPushFileNameExt("b", nullptr, &out), 0);
    EXPECT_EQ(HGPushFileNameExt("b", "idx", nullptr), 0);
}

TEST(HGPushNonPathFileName, TakesThePartAfterTheLastSeparator)
{
    // If there is a backslash, a "/" is not looked for, so "a\\b/c" gives "b/c" and not "c". A
    // separator at the very end leaves nothing, and the result is null rather than an empty
    // string.
    struct Case {
        const char *path, *expected;
    } cases[] = {
        {"a\\b/c", "b/c"}, // the backslash is looked for first
        {"dir/sub/file", "file"},
        {"c:\\dic\\free.dic", "free.dic"},
        {"file", "file"},
        {"dir/", "(null)"},
        {"dir\\", "(null)"},
        {"", "(null)"},
        {nullptr, "(null)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(taken(HGPushNonPathFileName(c.path)), c.expected) << (c.path ? c.path : "NULL");
}

TEST(HGCatchFileNameExt, TakesTheExtensionOfTheLastComponent)
{
    // Unlike HGMakeFileNameExt, this sets no three-character limit: "dict.index" gives "index". A
    // "." in a directory name does not count, and nothing after the "." gives null.
    struct Case {
        const char *path, *expected;
    } cases[] = {
        {"dir/dict.txt", "txt"},
        {"x.tar.gz", "gz"},
        {"dict.index", "index"},
        {"a.b/c", "(null)"},
        {"dict.", "(null)"},
        {"dict", "(null)"},
        {"", "(null)"},
        {nullptr, "(null)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(taken(HGCatchFileNameExt(c.path)), c.expected) << (c.path ? c.path : "NULL");
}

TEST(HGControlBakFileChain, RejectsBadArguments)
{
    TempDir dir;
    std::string name = dir.file("dict.txt");
    EXPECT_EQ(HGControlBakFileChain(nullptr, 3), 0);
    EXPECT_EQ(HGControlBakFileChain("", 3), 0);
    EXPECT_EQ(HGControlBakFileChain(name.c_str(), 0), 0);
    EXPECT_EQ(HGControlBakFileChain(name.c_str(), 21), 0);
    // The accepted range is 1 to 20 generations. The directory is empty, so no file of the chain
    // exists and the answer is 1.
    EXPECT_EQ(HGControlBakFileChain(name.c_str(), 1), 1);
    EXPECT_EQ(HGControlBakFileChain(name.c_str(), 20), 1);
}

// Renaming is not available, so the chain answers 0 as soon as one of its
// names exists, and leaves every file as it was.
TEST(HGControlBakFileChain, FailsWhenAFileOfTheChainExists)
{
    // With 3 generations the names looked at are the file itself and the numbers 000 to 002, so
    // dict.002 gives 0 and dict.003 goes unnoticed. With 20 the last number is 019.
    struct Case {
        const char *name;
        const char *existing; // one file made beside it
        int generations;
        int result;
    } cases[] = {
        {"dict.txt", "dict.txt", 3, 0},
        {"dict.txt", "dict.000", 3, 0},  // numbers replace the extension
        {"dict.txt", "dict.002", 3, 0},  // g - 1 is the oldest name looked at
        {"dict.txt", "dict.003", 3, 1},
        {"dict.txt", "dict.txt.000", 3, 1},
        {"dict", "dict.000", 1, 0},      // numbers after a new "."
        {"dict", "dict.0", 1, 1},        // three digits
        {"dict", "dict.019", 20, 0},
        {"dict", "other", 20, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " beside " << c.existing);
        // A new directory for each row, so that the one file written there decides the answer.
        TempDir dir;
        dir.write(c.existing, "x");
        std::set<std::string> before = dir.names();
        EXPECT_EQ(HGControlBakFileChain(dir.file(c.name).c_str(), c.generations), c.result);
        EXPECT_EQ(dir.names(), before);
    }
}

TEST(HGFileStubs, DoNothingAndAnswerZero)
{
    // b is never created, so the listing at the end shows both that a was not deleted or moved and
    // that no copy was made.
    TempDir dir;
    std::string a = dir.write("a", "x"), b = dir.file("b");
    EXPECT_EQ(HGFileDelete(a.c_str()), 0);
    EXPECT_EQ(HGFileMove(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(HGFileCopyEx(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(HGFileRename(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(HGGetCurrentDriveWorkDir(0, nullptr, 0), 0);
    EXPECT_EQ(dir.names(), std::set<std::string>{"a"});
}

TEST(HGGetModulePathName, GivesTheWorkingDirectory)
{
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    char buf[PATH_MAX];
    EXPECT_EQ(HGGetModulePathName(nullptr, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, cwd);
    // One byte holds just the terminating zero, and even the root directory needs two.
    EXPECT_EQ(HGGetModulePathName(nullptr, buf, 1), 0) << "too small";
    EXPECT_EQ(HGGetModulePathName(nullptr, nullptr, 10), 0);

    char other[PATH_MAX];
    // The return value is the caller's own buffer, or null on failure.
    EXPECT_EQ(HGGetCurrentWorkDir(other, sizeof other), other);
    EXPECT_STREQ(other, cwd);
    EXPECT_EQ(HGGetCurrentWorkDir(nullptr, 10), nullptr);
}

TEST(HGFileNames, AllocationFailuresGiveNullOrZero)
{
    TempDir dir;
    std::string name = dir.file("dict.txt");
    testing::internal::CaptureStdout();
    int n = 0;
    // Allows n allocations before one fails and raises n until the call succeeds, so the final n
    // is the number of allocations the call makes: it fails with 0 and 1 and succeeds with 2.
    for (;; ++n) {
        HGMemFailAfter(n);
        int r = HGControlBakFileChain(name.c_str(), 3);
        // Switches the failure off, since on the successful pass it has not been used up and would
        // strike a later allocation.
        HGMemFailAfter(-1);
        if (r == 1)
            break;
        // Ends the loop if the call never succeeds.
        ASSERT_LT(n, 10);
    }
    EXPECT_EQ(n, 2) << "two name buffers";

    for (char *(*make)(const char *) : {HGPushNonPathFileName, HGCatchFileNameExt}) {
        HGMemFailAfter(0);
        EXPECT_EQ(make("dir/a.txt"), nullptr);
    }
    HGMemFailAfter(0);
    EXPECT_EQ(HGMakeFileNameExt("a.txt", "bak"), nullptr);
    // The failure set above is spent after one allocation, so the same call succeeds now and gives
    // the next step an old name to free.
    char *out = HGMakeFileNameExt("a.txt", "bak");
    HGMemFailAfter(0);
    EXPECT_EQ(HGPushFileNameExt("b", "idx", &out), 1);
    EXPECT_EQ(out, nullptr) << "the old name is freed, the new one could not be made";
    testing::internal::GetCapturedStdout();
}

TEST(HGFileReplace, ReplacesTheTargetOnlyWhenTheWriteIsWhole)
{
    struct Case {
        const char *what;
        bool exists; // the target holds "old" with mode 0600
        int ok;      // what the writer reports to HGFileReplaceClose
        int result;
        const char *after; // the target's text; NULL: no target
        unsigned mode;
    };
    const Case cases[] = {
        {"an existing target replaced, its mode kept", true, 1, 1, "new", 0600},
        {"an existing target kept on a failed write", true, 0, 0, "old", 0600},
        {"a new target made 0644", false, 1, 1, "new", 0644},
        {"a new target removed on a failed write", false, 0, 0, nullptr, 0},
    };
    // With no mask the mode of a new file is what the code asks for; a usual mask could hide a
    // wrong value or change the expected 0644. It is put back after the loop because it belongs to
    // the whole process.
    mode_t mask = umask(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string target = dir.file("t.txt");
        if (c.exists) {
            dir.write("t.txt", "old");
            ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        }
        HGFileReplace r;
        // The new text goes to a separate file through r.FD, so the target can still be read as
        // "old" until the close.
        ASSERT_EQ(HGFileReplaceOpen(&r, target.c_str()), 1);
        EXPECT_EQ(HGFileWrite(r.FD, "new", 3), 3);
        if (c.exists) {
            EXPECT_EQ(TempDir::read(target), "old") << "untouched while the new text is written";
        }
        // The writer's verdict decides here whether the new text takes the target's place or is
        // thrown away. Either way r ends with FD -1 and no Temp, so it cannot be closed twice by
        // mistake.
        EXPECT_EQ(HGFileReplaceClose(&r, c.ok), c.result);
        EXPECT_EQ(r.FD, -1);
        EXPECT_EQ(r.Temp, nullptr);
        // Without an earlier target a failed write must leave the directory empty, which also
        // proves that the temporary file is gone.
        if (!c.after) {
            EXPECT_TRUE(dir.names().empty());
            continue;
        }
        EXPECT_EQ(dir.names(), std::set<std::string>{"t.txt"}) << "no new file left beside it";
        EXPECT_EQ(TempDir::read(target), c.after);
        struct stat st;
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        // Masks off the file type, which st_mode holds along with the permissions.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    umask(mask);
}

TEST(HGFileReplace, RefusesWhatItCannotMake)
{
    TempDir dir;
    HGFileReplace r;
    // The directory "none" does not exist, so the new file cannot be created there. The -1 left in
    // FD is how a later close knows that nothing is open.
    EXPECT_EQ(HGFileReplaceOpen(&r, dir.file("none/t.txt").c_str()), 0);
    EXPECT_EQ(r.FD, -1);
    EXPECT_EQ(HGFileReplaceOpen(&r, ""), 0);
    EXPECT_EQ(HGFileReplaceOpen(&r, nullptr), 0);
    EXPECT_EQ(HGFileReplaceOpen(nullptr, "t.txt"), 0);
    EXPECT_EQ(HGFileReplaceClose(&r, 1), 0) << "nothing open";
    EXPECT_EQ(HGFileReplaceClose(nullptr, 1), 0);

    std::string target = dir.write("t.txt", "old");
    testing::internal::CaptureStdout(); // the out-of-memory box
    HGMemFailAfter(0);
    EXPECT_EQ(HGFileReplaceOpen(&r, target.c_str()), 0) << "no name for the new file";
    // Failures are switched off before the checks on the directory, which must show the old target
    // and no half-made file.
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(dir.names(), std::set<std::string>{"t.txt"});
    EXPECT_EQ(TempDir::read(target), "old");
}
