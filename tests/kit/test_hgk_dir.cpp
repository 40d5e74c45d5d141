// Directory-entry trees built by hand: records, sorted insertion, depth-first search, full paths.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_dir.h"
#include "kit/hgk_mem.h"
#include "support/taken.h"

using ksptest::taken;

namespace {

// The caller owns the entry until it is added to a parent; from then on closing the root disposes
// of it.
HGFindData *entry(const char *name, int dirFlag = 0, int id = 0)
{
    HGFindData *e = CreateHGFindData();
    SetHGFindData_FileName(e, name);
    SetHGFindData_DirFlag(e, dirFlag);
    // The setter refuses 0, and a new entry already has that id, so 0 here means "leave it unset".
    if (id)
        SetHGFindData_HgFndtID(e, id);
    return e;
}

// Child names in list order; also checks the back links and the count.
std::string children(const HGFindData *dir)
{
    std::string out;
    // Trails one step behind c, so it is what each Prev must equal. After the loop it is the last
    // child, or null for an empty list, which is what Last must hold.
    const HGFindData *prev = nullptr;
    int n = 0;
    for (const HGFindData *c = dir->First; c; c = c->Next, ++n) {
        EXPECT_EQ(c->Prev, prev) << c->FileName;
        EXPECT_EQ(c->Parent, dir) << c->FileName;
        if (!out.empty())
            out += ",";
        out += c->FileName;
        prev = c;
    }
    EXPECT_EQ(dir->Last, prev);
    EXPECT_EQ(dir->ChildNum, n);
    return out;
}
} // namespace

TEST(HGFindData, CreateClearsEveryFieldAndInitialisesTheTimes)
{
    HGFindData *e = CreateHGFindData();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DirFlag, 0);
    EXPECT_EQ(e->HgFndtID, 0);
    EXPECT_EQ(e->FileName[0], 0);
    EXPECT_EQ(e->First, nullptr);
    EXPECT_EQ(e->Parent, nullptr);
    // The initial time is Century 19 and Year 0, not all zeros, so clearing the memory alone would
    // not be enough.
    for (HGTime *t : {DragHGFindData_CTime(e), DragHGFindData_ATime(e), DragHGFindData_WTime(e)}) {
        EXPECT_EQ(t->Century, 19);
        EXPECT_EQ(t->Year, 0);
    }
    // Freeing takes the address of the pointer and sets it to null, so a repeated call finds null
    // and still answers 1. A null address is refused with 0.
    EXPECT_EQ(FreeHGFindData(&e), 1);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(FreeHGFindData(&e), 1);
    EXPECT_EQ(FreeHGFindData(nullptr), 0);

    testing::internal::CaptureStdout();
    // Makes the very next allocation fail. Standard output is captured around it because the
    // failure prints a message.
    HGMemFailAfter(0);
    EXPECT_EQ(CreateHGFindData(), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST(HGFindData, AccessorsBoundNamesAndRefuseBadIds)
{
    HGFindData *e = CreateHGFindData();
    // Names that are too long are cut, not refused: 300 letters become 255, and the 20 letters of
    // the DOS name below become 15, A to O. The setter answers 1 all the same.
    EXPECT_EQ(SetHGFindData_FileName(e, std::string(300, 'a').c_str()), 1);
    EXPECT_EQ(std::string(DragHGFindData_FileName(e)), std::string(255, 'a'));
    EXPECT_EQ(SetHGFindData_DOS83Name(e, "ABCDEFGHIJKLMNOPQRST"), 1);
    EXPECT_STREQ(DragHGFindData_DOS83Name(e), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(SetHGFindData_FileName(e, nullptr), 0);

    EXPECT_EQ(SetHGFindData_HgFndtID(e, 7), 1);
    // Ids must be above 0. A refused one leaves the old id in place, so 7 is still there at the
    // end.
    EXPECT_EQ(SetHGFindData_HgFndtID(e, 0), 0);
    EXPECT_EQ(SetHGFindData_HgFndtID(e, -2), 0);
    EXPECT_EQ(GetHGFindData_HgFndtID(e), 7);

    SetHGFindData_HFileSize(e, 1u);
    // The largest 32-bit value shows that the size is kept unsigned and that one setter does not
    // disturb the other's field.
    SetHGFindData_LFileSize(e, 0xFFFFFFFFu);
    EXPECT_EQ(GetHGFindData_HFileSize(e), 1u);
    EXPECT_EQ(GetHGFindData_LFileSize(e), 0xFFFFFFFFu);

    HGTime t;
    HGInitTime(&t);
    t.Century = 20;
    t.Minute = 42;
    // Setting one time must leave the others alone: the minute is 42 in WTime and still 0 in
    // CTime.
    EXPECT_EQ(SetHGFindData_WTime(e, &t), 1);
    EXPECT_EQ(DragHGFindData_WTime(e)->Minute, 42);
    EXPECT_EQ(DragHGFindData_CTime(e)->Minute, 0);
    EXPECT_EQ(SetHGFindData_CTime(e, nullptr), 0);

    EXPECT_EQ(GetHGFindData_DirFlag(nullptr), 0);
    EXPECT_EQ(DragHGFindData_FileName(nullptr), nullptr);
    FreeHGFindData(&e);
}

TEST(AddHGFindData, SortedAndUnsortedInsertion)
{
    // The entries arrive as b, z, a, m, b, where z and m are directories. With sorted 1 and order
    // 0 the list grows as b; z,b; z,a,b; m,z,a,b; m,z,a,b,b. Without sorting each goes to the end.
    struct Case {
        int sorted, order;
        const char *expected;
    } cases[] = {
        {0, 0, "b,z,a,m,b"},
        {1, 0, "m,z,a,b,b"}, // directories first
        {1, 1, "a,b,b,m,z"}, // directories last
        {2, 0, "b,z,a,m,b"}, // only 1 sorts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "sorted " << c.sorted << " order " << c.order);
        HGFindData *root = entry("root", 1);
        HGFindData *first_b = entry("b");
        ASSERT_EQ(AddHGFindData(root, first_b, c.sorted, c.order), 1);
        ASSERT_EQ(AddHGFindData(root, entry("z", 1), c.sorted, c.order), 1);
        ASSERT_EQ(AddHGFindData(root, entry("a"), c.sorted, c.order), 1);
        ASSERT_EQ(AddHGFindData(root, entry("m", 1), c.sorted, c.order), 1);
        // Kept in a variable because the two entries named b look alike in the list and only their
        // addresses tell which one is in front.
        HGFindData *second_b = entry("b");
        ASSERT_EQ(AddHGFindData(root, second_b, c.sorted, c.order), 1);
        EXPECT_EQ(children(root), c.expected);
        if (c.sorted == 1) {
            EXPECT_EQ(second_b->Next, first_b) << "an equal name goes in front";
        }
        // Closing the root is enough here: the entries were handed to the tree and are not freed
        // one by one.
        HGFindClose(&root);
        EXPECT_EQ(root, nullptr);
    }
}

TEST(AddHGFindData, RefusesNullsAndInconsistentLists)
{
    HGFindData *root = entry("root", 1);
    HGFindData *e = entry("e");
    EXPECT_EQ(AddHGFindData(nullptr, e, 0, 0), 0);
    EXPECT_EQ(AddHGFindData(root, nullptr, 0, 0), 0);
    root->Last = e; // a last child without a first
    EXPECT_EQ(AddHGFindData(root, e, 0, 0), 0);
    EXPECT_EQ(root->ChildNum, 0);
    // Undone before e is freed, so that root no longer points at it when root is freed in turn.
    root->Last = nullptr;
    FreeHGFindData(&e);
    FreeHGFindData(&root);
}

TEST(CompHGFindData, KindThenName)
{
    // The order flag moves directories behind files but does not reverse the names: with order 1,
    // b still comes before c. Only the sign of the result matters.
    HGFindData *dir = entry("a", 1), *file = entry("b"), *file2 = entry("c");
    EXPECT_LT(CompHGFindData(dir, file, 0), 0);
    EXPECT_GT(CompHGFindData(dir, file, 1), 0);
    EXPECT_LT(CompHGFindData(file, file2, 1), 0);
    EXPECT_EQ(CompHGFindData(file, file, 0), 0);
    FreeHGFindData(&dir);
    FreeHGFindData(&file);
    FreeHGFindData(&file2);
}

// root
// +-- d (dir, 1)
// |   +-- x (3)
// |   +-- e (dir, 4)
// |       +-- y (5)
// +-- x (2)
TEST(FindHGFindData, SearchesChildrenDepthFirst)
{
    HGFindData *root = entry("root", 1);
    // Two entries share the name x. The one below d is found first, because the search finishes
    // d's whole subtree before it goes on to d's sibling x2.
    HGFindData *d = entry("d", 1, 1), *x2 = entry("x", 0, 2), *x3 = entry("x", 0, 3);
    HGFindData *e = entry("e", 1, 4), *y = entry("y", 0, 5);
    AddHGFindData(root, d, 0, 0);
    AddHGFindData(root, x2, 0, 0);
    AddHGFindData(d, x3, 0, 0);
    AddHGFindData(d, e, 0, 0);
    AddHGFindData(e, y, 0, 0);

    EXPECT_EQ(FindHGFindData_FileName(root, "x"), x3) << "d's children come first";
    EXPECT_EQ(FindHGFindData_FileName(root, "y"), y);
    EXPECT_EQ(FindHGFindData_FileName(root, "d"), d);
    EXPECT_EQ(FindHGFindData_FileName(root, "root"), nullptr) << "only the children";
    EXPECT_EQ(FindHGFindData_FileName(root, "none"), nullptr);
    EXPECT_EQ(FindHGFindData_FileName(root, nullptr), nullptr);
    EXPECT_EQ(FindHGFindData_FileName(x2, "x"), nullptr);
    // The ids 0 and -1 find nothing, in keeping with the setter that refuses them, although root
    // itself still has id 0.
    struct {
        int id;
        HGFindData *found;
    } ids[] = {{1, d}, {2, x2}, {3, x3}, {4, e}, {5, y}, {6, nullptr}, {0, nullptr}, {-1, nullptr}};
    for (const auto &c : ids)
        EXPECT_EQ(FindHGFindData_HgFndtID(root, c.id), c.found) << c.id;
    EXPECT_EQ(FindHGFindData_HgFndtID(nullptr, 1), nullptr);

    // Freeing a child takes it out of its parent's list.
    FreeHGFindData(&x3);
    EXPECT_EQ(children(d), "e");
    // e still has y below it when it is freed; d must end with no First, no Last and a count of 0.
    FreeHGFindData(&e);
    EXPECT_EQ(children(d), "");
    HGFindClose(&root);
}

TEST(CatchHGFindData_FullPathFileName, WalksUpToTheRoot)
{
    struct Case {
        const char *root;
        int rootIsDir;
        const char *expected;
    } cases[] = {
        {"/tmp/base/*.*", 0, "/tmp/base/sub/f.txt"},
        {"/*", 0, "/sub/f.txt"},
        {"top", 1, "top/sub/f.txt"},
        {"noslash", 0, "(null)"},
    };
    for (const Case &c : cases) {
        HGFindData *root = entry(c.root, c.rootIsDir);
        HGFindData *sub = entry("sub", 1), *f = entry("f.txt");
        AddHGFindData(root, sub, 0, 0);
        AddHGFindData(sub, f, 0, 0);
        EXPECT_EQ(taken(CatchHGFindData_FullPathFileName(f)), c.expected) << c.root;
        HGFindClose(&root);
    }

    // A parent that is not a directory is accepted at the top alone. Here file stands between
    // below and the root, so the path of below cannot be built.
    HGFindData *root = entry("/r/*", 0);
    HGFindData *file = entry("file"), *below = entry("below");
    AddHGFindData(root, file, 0, 0);
    AddHGFindData(file, below, 0, 0);
    EXPECT_EQ(taken(CatchHGFindData_FullPathFileName(below)), "(null)")
        << "a parent that is a file and not the root";
    // Asked for itself, the root gives its name unchanged, pattern included.
    EXPECT_EQ(taken(CatchHGFindData_FullPathFileName(root)), "/r/*");
    EXPECT_EQ(CatchHGFindData_FullPathFileName(nullptr), nullptr);
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(CatchHGFindData_FullPathFileName(file), nullptr);
    testing::internal::GetCapturedStdout();
    HGFindClose(&root);
}

TEST(HGFindNextFile, EnumeratesTheChildren)
{
    HGFindData *root = entry("root", 1);
    AddHGFindData(root, entry("a"), 0, 0);
    AddHGFindData(root, entry("b"), 0, 0);
    // There is no current entry before the first HGFindNextFile and none after the last one. In
    // between it is the entry just returned.
    EXPECT_EQ(HGFindCurFile(root), nullptr);
    std::vector<std::string> seen;
    while (HGFindData *e = HGFindNextFile(root)) {
        seen.push_back(e->FileName);
        EXPECT_EQ(HGFindCurFile(root), e);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(HGFindCurFile(root), nullptr);
    EXPECT_EQ(HGFindNextFile(nullptr), nullptr);
    HGFindClose(&root);
}

TEST(HGFindFile, IsNotAvailable)
{
    int err = 0;
    EXPECT_EQ(HGFindFile("/tmp/*", 0, &err), nullptr);
    EXPECT_EQ(err, 4);
    // Reset so that the 4 checked below comes from the second call and not from the first.
    err = 0;
    HGFindData *root = CreateHGFindData();
    EXPECT_EQ(HGFindFile_FindData(root, "/tmp/*", 0, &err), 0);
    EXPECT_EQ(err, 4);
    // The error pointer may be null.
    EXPECT_EQ(HGFindFile(nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(TransFindDateToHGFindData(nullptr, root), 0);
    FreeHGFindData(&root);
}
