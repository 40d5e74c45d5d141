// Tokenizer tree nodes: atoms of a word, field rules, ownership, and one test for every child list.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/_toc_cus.h"
#include "text/_toc_doc.h"
#include "text/_toc_dpr.h"
#include "text/_toc_dwd.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// Copies the values of an atom, so the rows stay usable after the word has been freed.
struct AtomRow {
    std::string text;
    int cls, pos;
};

std::vector<AtomRow> atomsOf(HGTocWord *word)
{
    std::vector<AtomRow> rows;
    // Follows the sibling chain from the head. A null Data is turned into an empty text, because a
    // std::string must not be built from a null pointer.
    for (HGTocAtom *a = word->ChildHead; a; a = a->Next)
        rows.push_back({a->Data ? a->Data : "", a->Style, a->Pos});
    return rows;
}

// The texts are printed as hex because they are not UTF-8 and may hold half a character.
std::string showAtoms(const std::vector<AtomRow> &rows)
{
    std::string s;
    for (const AtomRow &r : rows)
        s += "[" + hex(r.text) + " c" + std::to_string(r.cls) + " @" + std::to_string(r.pos) + "]";
    return s;
}

// Lets the vectors be compared as a whole, so number and order of the atoms count as well as their
// fields.
bool operator==(const AtomRow &a, const AtomRow &b)
{
    return a.text == b.text && a.cls == b.cls && a.pos == b.pos;
}

} // namespace

TEST(MakeHGTocWord, SplitsTextIntoAtoms)
{
    // Positions are byte offsets in the word: four Hangul characters take 8 bytes, so the ( stands
    // at 8. Runs of letters, digits, blanks or Hangul form one atom, while three periods give
    // three. A word that is a single break atom has style 3; two line ends give style 2. In the
    // last row a lead byte without a valid partner becomes an atom of class 4, and A follows at 3;
    // its literal is split so that A is not read as part of the hex escape.
    struct Case {
        std::string text;
        std::vector<AtomRow> atoms;
        int style;
    } cases[] = {
        {ksc("학교에서(1)"),
         {{ksc("학교에서"), 11, 0}, {"(", 34, 8}, {"1", 14, 9}, {")", 35, 10}},
         2},
        {"   ", {{"   ", 19, 0}}, 3},
        {"\t\t", {{"\t\t", 20, 0}}, 3},
        {"\r\n", {{"\r\n", 16, 0}}, 3},
        {"\n", {{"\n", 22, 0}}, 3},
        {"\r\n\r\n", {{"\r\n", 16, 0}, {"\r\n", 16, 2}}, 2}, // two line ends: no break word
        {"ab12", {{"ab", 12, 0}, {"12", 14, 2}}, 2},
        {"...", {{".", 52, 0}, {".", 52, 1}, {".", 52, 2}}, 2},
        {ksc("가ㄱ"), {{ksc("가ㄱ"), 11, 0}}, 2},
        {ksc("ㅋㅋ!"), {{ksc("ㅋㅋ"), 11, 0}, {"!", 28, 4}}, 2},
        {ksc("〔서울〕에"),
         {{ksc("〔"), 42, 0}, {ksc("서울"), 11, 2}, {ksc("〕"), 43, 6}, {ksc("에"), 11, 8}},
         2},
        {ksc("漢字") + "abc", {{ksc("漢字"), 13, 0}, {"abc", 12, 4}}, 2},
        {"\xb0\xa1\xc9" "A", {{"\xb0\xa1", 11, 0}, {"\xc9", 4, 2}, {"A", 12, 3}}, 2},
    };
    for (const Case &c : cases) {
        HGTocWord *word = MakeHGTocWord(c.text.c_str());
        // Checked before the walk, which dereferences the word.
        ASSERT_NE(word, nullptr) << hex(c.text);
        std::vector<AtomRow> got = atomsOf(word);
        EXPECT_TRUE(got == c.atoms) << hex(c.text) << " gave " << showAtoms(got);
        EXPECT_EQ(word->Style, c.style) << hex(c.text);
        EXPECT_EQ(word->Len, static_cast<int>(c.text.size()));
        EXPECT_EQ(word->ChildNum, static_cast<int>(c.atoms.size()));
        // The atoms are numbered from 1 without gaps and each points back to its word; Len counts
        // bytes.
        int id = 1;
        for (HGTocAtom *a = word->ChildHead; a; a = a->Next, ++id) {
            EXPECT_EQ(a->ID, id);
            EXPECT_EQ(a->Origin, word);
            EXPECT_EQ(a->Len, static_cast<int>(std::strlen(a->Data)));
        }
        FreeHGTocWord(&word);
        // The free functions take the address of the pointer and set it to null.
        EXPECT_EQ(word, nullptr);
    }
    // An empty text gives no word at all, unlike MakeHGTocAtom, which returns an atom without
    // text.
    EXPECT_EQ(MakeHGTocWord(""), nullptr);
    EXPECT_EQ(MakeHGTocWord(nullptr), nullptr);
    HGTocWord *alone = TransHGTocWordBf("ab");
    ASSERT_NE(alone, nullptr);
    // TransHGTocWordBf gives a word of one text atom style 5, where MakeHGTocWord gives the single
    // atom 가ㄱ style 2.
    EXPECT_EQ(alone->Style, 5);
    FreeHGTocWord(&alone);
}

// MakeHGTocAtom does not split its text. "ab1", which mixes classes, becomes one atom with the
// general style 2, and so does "((", while text of one class such as 가나 gets the number of that
// class. CharNum counts characters and not bytes: 가나 has 4 bytes and 2 characters, and a CR LF
// pair counts as one.
TEST(HGTocAtom, TextStyleAndCharacterCount)
{
    struct Case {
        std::string text;
        int style, charNum;
    } cases[] = {
        {ksc("가나"), 11, 2}, {"ab1", 2, 3}, {"\r\n", 16, 1}, {"  ", 19, 2}, {"((", 2, 2},
    };
    for (const Case &c : cases) {
        HGTocAtom *atom = MakeHGTocAtom(c.text.c_str());
        ASSERT_NE(atom, nullptr);
        EXPECT_EQ(atom->Style, c.style) << hex(c.text);
        EXPECT_EQ(atom->CharNum, c.charNum) << hex(c.text);
        EXPECT_EQ(atom->Len, static_cast<int>(c.text.size()));
        FreeHGTocAtom(&atom);
    }
    // An empty text still makes an atom, with the values of an unset node: no data, length 0, and
    // -1 for position and custom style.
    HGTocAtom *atom = MakeHGTocAtom("");
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(atom->Data, nullptr);
    EXPECT_EQ(atom->Len, 0);
    EXPECT_EQ(atom->Pos, -1);
    EXPECT_EQ(atom->CustSt, -1);
    FreeHGTocAtom(&atom);
    // The pointer is already null after the first call. Freeing it again counts as success, while
    // a missing address gives 0.
    EXPECT_EQ(FreeHGTocAtom(&atom), 1);
    EXPECT_EQ(FreeHGTocAtom(nullptr), 0);
}

TEST(HGTocTree, FieldRulesForNullAndOutOfRangeValues)
{
    // A getter on a null node returns the value of an unset field: -1 for positions and custom
    // style, 1 for a style. A setter reports 0.
    EXPECT_EQ(GetHGTocAtomPos(nullptr), -1);
    EXPECT_EQ(GetHGTocWordCustSt(nullptr), -1);
    EXPECT_EQ(GetHGTocParaPos(nullptr), -1);
    EXPECT_EQ(GetHGTocDocStyle(nullptr), 1);
    EXPECT_EQ(GetHGTocParaStyle(nullptr), 1);
    EXPECT_EQ(GetHGTocSigStyle(nullptr), 1);
    EXPECT_EQ(SetHGTocWordLen(nullptr, 3), 0);
    EXPECT_EQ(GetHGTocAtomAbsPos(nullptr), -1);

    HGTocWord *word = CreateHGTocWord();
    ASSERT_NE(word, nullptr);
    // Values below the allowed range are raised to its lower end: 0 for length and ID, -1 for the
    // position.
    SetHGTocWordLen(word, -4);
    SetHGTocWordPos(word, -9);
    SetHGTocWordID(word, -2);
    EXPECT_EQ(GetHGTocWordLen(word), 0);
    EXPECT_EQ(GetHGTocWordPos(word), -1);
    EXPECT_EQ(GetHGTocWordID(word), 0);
    // The last argument chooses the direction, 1 to add and 0 to subtract, and the result is
    // stored. The length goes from 0 to 5, and taking 9 away then stops at 0.
    EXPECT_EQ(CalcHGTocWordLen(word, 5, 1), 5);
    EXPECT_EQ(CalcHGTocWordLen(word, 9, 0), 0);
    // The child count moves by one, up with 1 and down with 0, and does not fall below 0 either.
    EXPECT_EQ(CalcHGTocWordChildNum(word, 0), 0);
    EXPECT_EQ(CalcHGTocWordChildNum(word, 1), 1);
    SetHGTocWordLen(word, INT_MAX);
    EXPECT_EQ(CalcHGTocWordLen(word, 1, 1), INT_MAX) << "saturates, no overflow";
    // Subtracting INT_MIN raises the length by more than an int can hold, so the result stays at
    // INT_MAX; plain int arithmetic would overflow here.
    EXPECT_EQ(CalcHGTocWordLen(word, INT_MIN, 0), INT_MAX);
    EXPECT_EQ(CalcHGTocWordLen(word, INT_MAX, 0), 0);
    FreeHGTocWord(&word);
}

// The source handed to a setter may be memory the node itself owns. The setter must therefore copy
// it before releasing anything, or it would read freed memory.
TEST(HGTocTree, SettersTakeTheirOwnTextAndRecords)
{
    HGTocAtom *atom = MakeHGTocAtom("ab");
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(SetHGTocAtomData(atom, DragHGTocAtomData(atom)), 1);
    EXPECT_STREQ(atom->Data, "ab");

    HGTocWord *word = MakeHGTocWord("ab.cd");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(SetHGTocWordData(word, DragHGTocWordData(word)), 1);
    EXPECT_STREQ(word->Data, "ab.cd");
    // The text is split anew, again into ab, the period and cd.
    EXPECT_EQ(word->ChildNum, 3);
    // an atom's text of the same word, freed with the atoms
    EXPECT_EQ(SetHGTocWordData(word, word->ChildTail->Data), 1);
    // The source was the text of the last atom, which goes away when the atoms are rebuilt. The
    // word now holds just that text, as one atom.
    EXPECT_STREQ(word->Data, "cd");
    EXPECT_EQ(word->ChildNum, 1);

    HGTocPara *para = MakeHGTocPara("a b\n");
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(SetHGTocParaData(para, DragHGTocParaData(para)), 1);
    // The words are a, blank, b and the line end; each is one byte long, so the length is 4 as
    // well.
    EXPECT_EQ(para->ChildNum, 4);
    EXPECT_EQ(para->Len, 4);

    HGTocDoc *doc = CreateHGTocDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(SetHGTocDocData(doc, "src"), 1);
    EXPECT_EQ(SetHGTocDocData(doc, DragHGTocDocData(doc)), 1);
    EXPECT_STREQ(doc->Data, "src");

    HGTocSig *sig = MakeHGTocAtomSig(atom);
    ASSERT_NE(sig, nullptr);
    // The record points back to the node it was made for.
    EXPECT_EQ(GetHGTocSigOrigin(sig), atom);
    EXPECT_EQ(SetHGTocAtomSig(atom, &sig), 1); // the record it holds: kept
    EXPECT_EQ(atom->Sig, sig);
    EXPECT_EQ(SetHGTocSigString(sig, "note"), 1);
    EXPECT_EQ(SetHGTocSigString(sig, sig->String), 1);
    EXPECT_STREQ(sig->String, "note");
    // The record is put into the word directly, so the next call receives the one already in place
    // and must not free it as an old one.
    HGTocSig *same = word->Sig = MakeHGTocWordSig(word);
    EXPECT_EQ(SetHGTocWordSig(word, &same), 1);
    HGTocSig *paraSig = MakeHGTocParaSig(para);
    EXPECT_EQ(SetHGTocParaSig(para, &paraSig), 1);
    HGTocSig *docSig = MakeHGTocDocSig(doc);
    EXPECT_EQ(SetHGTocDocSig(doc, &docSig), 1);
    EXPECT_EQ(GetHGTocSigOrigin(docSig), doc);

    // The records are not freed here, because each node frees the one it holds.
    FreeHGTocAtom(&atom);
    FreeHGTocWord(&word);
    FreeHGTocPara(&para);
    FreeHGTocDoc(&doc);
}

TEST(HGTocSig, RecordRulesAndOwnership)
{
    HGTocSig *sig = NewHGTocSig();
    ASSERT_NE(sig, nullptr);
    EXPECT_EQ(sig->Style, 1);
    // Filled beforehand, so the empty string read below must have been written by the call.
    char buf[16] = "junk";
    EXPECT_EQ(GetHGTocSigString(sig, buf), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(SetHGTocSigString(sig, "abc"), 1);
    EXPECT_EQ(GetHGTocSigString(sig, buf), 1);
    EXPECT_STREQ(buf, "abc");
    // A null text clears the string, which is then read as empty again.
    EXPECT_EQ(SetHGTocSigString(sig, nullptr), 1);
    EXPECT_EQ(GetHGTocSigString(sig, buf), 1);
    EXPECT_STREQ(buf, "");

    // The record never frees what Void points to.
    int *result = static_cast<int *>(HGMemAlloc(sizeof(int)));
    // The setter wants the address of a void pointer, so the int pointer needs a copy of that
    // type.
    void *p = result;
    EXPECT_EQ(SetHGTocSigVoid(sig, &p), 1);
    EXPECT_EQ(GetHGTocSigVoid(sig), result);
    EXPECT_EQ(SetHGTocSigVoid(sig, nullptr), 0);
    // Only the record is released; the int it pointed to is written and freed by the test
    // afterwards.
    EXPECT_EQ(FreeHGTocSig(&sig), 1);
    EXPECT_EQ(sig, nullptr);
    *result = 7; // still alive
    HGMemFree(result);
    EXPECT_EQ(FreeHGTocSig(&sig), 1);
    EXPECT_EQ(FreeHGTocSig(nullptr), 0);

    // A node takes the record over, points it at itself and frees it.
    HGTocAtom *atom = MakeHGTocAtom("x");
    // Belongs to no node until the setter below hands it to the atom and sets its origin.
    HGTocSig *mine = NewHGTocSig();
    ASSERT_EQ(SetHGTocAtomSig(atom, &mine), 1);
    EXPECT_EQ(GetHGTocSigOrigin(mine), atom);
    HGTocSig *other = NewHGTocSig();
    // After this call mine points to freed memory and must not be used any more; the atom holds
    // other.
    ASSERT_EQ(SetHGTocAtomSig(atom, &other), 1); // frees the first
    EXPECT_EQ(atom->Sig, other);
    void *owner = atom;
    // This record names the atom as its origin but was not handed to it, so the test frees it
    // itself. The other record goes with the atom.
    HGTocSig *made = MakeHGTocSig(&owner);
    EXPECT_EQ(GetHGTocSigOrigin(made), atom);
    FreeHGTocSig(&made);
    FreeHGTocAtom(&atom);
}

namespace {

// One child list of the tree, driven through its own functions.
struct ListKind {
    // Appears in the trace of a failed check, since all lists run through the same lines.
    const char *name;
    // The functions work on void pointers so that one test body can drive lists of different
    // types. Each lambda casts back to its own type, so nodes made by one row must be passed only
    // to functions of that row.
    void *(*makeParent)();
    void (*freeParent)(void *);
    void *(*makeChild)(const char *);
    // The arguments are parent, child and index; 1 means the child was linked in and now belongs
    // to the parent.
    int (*insert)(void *, void *, int);
    int (*remove)(void *, int);
    int (*change)(void *, void *, int);
    void *(*get)(void *, int);
    std::string (*texts)(void *);
};

// Every child node begins with its text.
const char *textOf(void *node)
{
    // Reads the first member through a char pointer pointer, without knowing the node type. It
    // works only while the text stays the first field of atoms, words and paragraphs. A missing
    // node gives null, which the string check tells apart from an empty text.
    return node ? *static_cast<char **>(node) : nullptr;
}

// A template because the children are of different types; they share only the names Next and Data.
// A child without text adds a question mark, so it still shows in the result.
template <typename Node>
std::string joinTexts(Node *head)
{
    std::string s;
    for (Node *p = head; p; p = p->Next)
        s += p->Data ? p->Data : "?";
    return s;
}

// The lambdas capture nothing, which is what allows them to be stored as plain function pointers.
const ListKind kinds[] = {
    {"atoms of a word", [] { return static_cast<void *>(CreateHGTocWord()); },
     [](void *w) { HGTocWord *p = static_cast<HGTocWord *>(w); FreeHGTocWord(&p); },
     [](const char *t) { return static_cast<void *>(MakeHGTocAtom(t)); },
     [](void *w, void *a, int i) {
         // Indexes for words and paragraphs are narrowed to short, the type these functions work
         // with; the document lists below take an int.
         return InsertHGTocWordChild(static_cast<HGTocWord *>(w), static_cast<HGTocAtom *>(a),
                                     static_cast<short>(i));
     },
     [](void *w, int i) { return DeleteHGTocWordChild(static_cast<HGTocWord *>(w), static_cast<short>(i)); },
     [](void *w, void *a, int i) {
         return ChangeHGTocWordAtom(static_cast<HGTocWord *>(w), static_cast<HGTocAtom *>(a),
                                    static_cast<short>(i));
     },
     [](void *w, int i) {
         return static_cast<void *>(GetHGTocWordAtom(static_cast<HGTocWord *>(w), static_cast<short>(i)));
     },
     [](void *w) { return joinTexts(static_cast<HGTocWord *>(w)->ChildHead); }},
    {"words of a paragraph", [] { return static_cast<void *>(CreateHGTocPara()); },
     [](void *p) { HGTocPara *q = static_cast<HGTocPara *>(p); FreeHGTocPara(&q); },
     [](const char *t) { return static_cast<void *>(MakeHGTocWord(t)); },
     [](void *p, void *w, int i) {
         return InsertHGTocParaChild(static_cast<HGTocPara *>(p), static_cast<HGTocWord *>(w),
                                     static_cast<short>(i));
     },
     [](void *p, int i) { return DeleteHGTocParaChild(static_cast<HGTocPara *>(p), static_cast<short>(i)); },
     [](void *p, void *w, int i) {
         return ChangeHGTocParaWord(static_cast<HGTocPara *>(p), static_cast<HGTocWord *>(w),
                                    static_cast<short>(i));
     },
     [](void *p, int i) {
         return static_cast<void *>(GetHGTocParaWord(static_cast<HGTocPara *>(p), static_cast<short>(i)));
     },
     [](void *p) { return joinTexts(static_cast<HGTocPara *>(p)->ChildHead); }},
    {"paragraphs of a document", [] { return static_cast<void *>(CreateHGTocDoc()); },
     [](void *d) { HGTocDoc *q = static_cast<HGTocDoc *>(d); FreeHGTocDoc(&q); },
     [](const char *t) { return static_cast<void *>(MakeHGTocPara(t)); },
     [](void *d, void *p, int i) {
         return InsertHGTocDocChild(static_cast<HGTocDoc *>(d), static_cast<HGTocPara *>(p), i);
     },
     [](void *d, int i) { return DeleteHGTocDocChild(static_cast<HGTocDoc *>(d), i); },
     [](void *d, void *p, int i) {
         return ChangeHGTocDocPara(static_cast<HGTocDoc *>(d), static_cast<HGTocPara *>(p), i);
     },
     [](void *d, int i) { return static_cast<void *>(GetHGTocDocPara(static_cast<HGTocDoc *>(d), i)); },
     [](void *d) { return joinTexts(static_cast<HGTocDoc *>(d)->ChildHead); }},
    {"custom tokens of a document", [] { return static_cast<void *>(CreateHGTocDoc()); },
     [](void *d) { HGTocDoc *q = static_cast<HGTocDoc *>(d); FreeHGTocDoc(&q); },
     [](const char *t) { return static_cast<void *>(MakeHGTocAtom(t)); },
     [](void *d, void *a, int i) {
         // The document keeps these atoms in a second list that starts at CusHead, apart from its
         // paragraphs at ChildHead.
         return InsertHGTocDocCus(static_cast<HGTocDoc *>(d), static_cast<HGTocAtom *>(a), i);
     },
     [](void *d, int i) { return DeleteHGTocDocCus(static_cast<HGTocDoc *>(d), i); },
     [](void *d, void *a, int i) {
         return ChangeHGTocDocCus(static_cast<HGTocDoc *>(d), static_cast<HGTocAtom *>(a), i);
     },
     [](void *d, int i) { return static_cast<void *>(GetHGTocDocCus(static_cast<HGTocDoc *>(d), i)); },
     [](void *d) { return joinTexts(static_cast<HGTocDoc *>(d)->CusHead); }},
};

} // namespace

TEST(HGTocLists, OneDisciplineForEveryChildList)
{
    // On the list A B C: insert X, delete, get, change to X at an index.
    struct Case {
        // Indexes start at 1. Insert puts X in front of the child at the index, so 3 gives ABXC,
        // and appends for values below 1 or past the end. Delete and change fall back to the last
        // child in these cases. Get does so only past the end: 8 gives C, but 0 and -1 give null.
        int index;
        const char *inserted, *deleted, *got, *changed;
    } cases[] = {
        {-1, "ABCX", "AB", nullptr, "ABX"},
        {0, "ABCX", "AB", nullptr, "ABX"},
        {1, "XABC", "BC", "A", "XBC"},
        {2, "AXBC", "AC", "B", "AXC"},
        {3, "ABXC", "AB", "C", "ABX"},
        {4, "ABCX", "AB", "C", "ABX"},
        {8, "ABCX", "AB", "C", "ABX"},
    };
    for (const ListKind &k : kinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.name) + " index " + std::to_string(c.index));
            // Each operation starts from a fresh A B C, because the one before has changed its
            // list.
            void *parent = k.makeParent();
            for (const char *t : {"A", "B", "C"})
                ASSERT_EQ(k.insert(parent, k.makeChild(t), -1), 1);
            ASSERT_EQ(k.insert(parent, k.makeChild("X"), c.index), 1);
            EXPECT_EQ(k.texts(parent), c.inserted);
            k.freeParent(parent);

            parent = k.makeParent();
            for (const char *t : {"A", "B", "C"})
                k.insert(parent, k.makeChild(t), -1);
            ASSERT_EQ(k.remove(parent, c.index), 1);
            EXPECT_EQ(k.texts(parent), c.deleted);
            k.freeParent(parent);

            parent = k.makeParent();
            for (const char *t : {"A", "B", "C"})
                k.insert(parent, k.makeChild(t), -1);
            // Points into the node itself, so it is compared before the change below can replace
            // that node.
            const char *got = textOf(k.get(parent, c.index));
            EXPECT_STREQ(got, c.got);
            ASSERT_EQ(k.change(parent, k.makeChild("X"), c.index), 1);
            EXPECT_EQ(k.texts(parent), c.changed);
            // a node changed for itself stays where it is
            void *same = k.get(parent, c.index < 1 ? 3 : c.index);
            ASSERT_EQ(k.change(parent, same, c.index), 1);
            EXPECT_EQ(k.texts(parent), c.changed);
            k.freeParent(parent);
        }
        // On an empty list there is nothing to fall back to, so delete reports 0 and get gives
        // null. Inserting a null child is refused too.
        void *parent = k.makeParent();
        EXPECT_EQ(k.remove(parent, 1), 0) << k.name << ": empty list";
        EXPECT_EQ(k.get(parent, 1), nullptr);
        EXPECT_EQ(k.insert(parent, nullptr, 1), 0);
        k.freeParent(parent);
    }
}

TEST(HGTocLists, CountsLengthsAndIdsKeptByInsertAndDelete)
{
    HGTocPara *para = CreateHGTocPara();
    HGTocWord *ab = MakeHGTocWord("ab"), *c = MakeHGTocWord("c");
    InsertHGTocParaChild(para, ab, -1);
    // Index 1 puts c in front of ab, yet its ID is 2: IDs follow the order of insertion here, not
    // the place in the list.
    InsertHGTocParaChild(para, c, 1);
    EXPECT_EQ(para->ChildNum, 2);
    EXPECT_EQ(para->Len, 3);
    EXPECT_EQ(c->ID, 2) << "an inserted word takes the new count as its ID";
    // Removes the first child, which is c, and takes its one byte off the length: 3 becomes 2.
    DeleteHGTocParaChild(para, 1);
    EXPECT_EQ(para->Len, 2);
    EXPECT_EQ(EvalHGTocParaChildNum(para), 1);

    HGTocDoc *doc = CreateHGTocDoc();
    HGTocPara *p1 = MakeHGTocPara("a b\n");
    InsertHGTocDocChild(doc, p1, -1);
    // Hands the paragraph to the document, in front of p1. The length is now 4 + 2 = 6.
    InsertHGTocDocChild(doc, para, 1);
    EXPECT_EQ(doc->ChildNum, 2);
    EXPECT_EQ(doc->Len, 6);
    EXPECT_EQ(para->ID, 2);
    // p1 has four words of one atom each and para has the single word ab, which makes 5 of both.
    EXPECT_EQ(EvalHGTocDocWordNum(doc), 5);
    EXPECT_EQ(EvalHGTocDocAtomNum(doc), 5);
    EXPECT_EQ(p1->AtomNum, 4);
    // -1 removes the last paragraph, p1, which must not be used after this; 6 - 4 leaves a length
    // of 2.
    DeleteHGTocDocChild(doc, -1);
    EXPECT_EQ(doc->Len, 2);
    EXPECT_EQ(EvalHGTocDocChildNum(doc), 1);
    // The returned 1 is not the length, which stays 2 in doc->Len.
    EXPECT_EQ(EvalHGTocDocLen(doc), 1);
    EXPECT_EQ(doc->Len, 2);

    // the index of word operations is a signed 16-bit value
    HGTocWord *w = MakeHGTocWord("a.b");
    // One more than 65536, so narrowing it to 16 bits leaves 1, the first atom.
    int wide = 65537;
    EXPECT_STREQ(GetHGTocWordAtom(w, static_cast<short>(wide))->Data, "a");
    FreeHGTocWord(&w);
    FreeHGTocDoc(&doc);
}

TEST(HGTocWord, FindAtomsByTextAndByBlock)
{
    HGTocWord *word = MakeHGTocWord("a.b.a");
    HGTocWord *other = MakeHGTocWord("x");
    ASSERT_NE(word, nullptr);
    // One slot more than there are atoms, so that a[1] to a[5] match the 1-based ranks; slot 0
    // stays null.
    HGTocAtom *a[6] = {};
    for (int i = 1; i <= 5; ++i)
        a[i] = GetHGTocWordAtom(word, static_cast<short>(i));

    // Both ends are included: from a[2] a period is found at a[2] itself, and b is found with to
    // at a[3]. Ends in the wrong order give null here although a[4] is a period, whereas the
    // document search would run on to its end. A from that belongs to another word gives null too.
    struct Find {
        HGTocAtom *from, *to;
        const char *text;
        HGTocAtom *result;
    } finds[] = {
        {nullptr, nullptr, "a", a[1]}, {a[2], nullptr, "a", a[5]}, // to NULL: up to the tail
        {a[2], a[4], "a", nullptr},    {a[2], a[4], ".", a[2]},
        {a[4], a[2], ".", nullptr},    {other->ChildHead, nullptr, "x", nullptr},
        {nullptr, a[3], "b", a[3]},    {nullptr, nullptr, "z", nullptr},
    };
    for (const Find &f : finds)
        EXPECT_EQ(FindHGTocWordAtomData(word, f.from, f.to, f.text), f.result) << f.text;

    // In a.b.a the run .a begins at a[4] and .b at a[2], so the two patterns have different
    // answers.
    HGTocWord *pattern = MakeHGTocWord(".a");
    HGTocWord *dotB = MakeHGTocWord(".b");
    // With to at a[3] the run at a[4] begins too late. A count beyond the two atoms of the
    // pattern, a count of 0, a missing from and ends in the wrong order all give null.
    struct Block {
        HGTocAtom *from, *to, *pattern;
        int n;
        HGTocAtom *result;
    } blocks[] = {
        {a[1], a[5], dotB->ChildHead, 2, a[2]},    {a[1], a[5], pattern->ChildHead, 2, a[4]},
        {a[3], a[5], pattern->ChildTail, 1, a[5]}, {a[1], a[3], pattern->ChildHead, 2, nullptr},
        {a[1], a[5], pattern->ChildHead, 3, nullptr}, // the pattern has only two atoms
        {a[1], a[5], pattern->ChildHead, 0, nullptr}, {nullptr, a[5], dotB->ChildHead, 2, nullptr},
        {a[5], a[1], dotB->ChildHead, 2, nullptr},
    };
    for (const Block &b : blocks)
        EXPECT_EQ(FindHGTocWordAtomBlock(word, b.from, b.to, b.pattern, b.n), b.result);

    // Class 52 is the period. The last argument counts matches from 0, unlike the child indexes: 1
    // is the second period, a[4], and 2 is already past the last.
    EXPECT_EQ(GetHGTocWordAtom_HccType(word, 52, 1), a[4]);
    EXPECT_EQ(GetHGTocWordAtom_HccType(word, 52, 2), nullptr);
    EXPECT_EQ(GetHGTocWordAtom_HccType(word, 12, -1), nullptr);
    // Counts the atoms of a class in the word: two periods, and the three letters a, b and a.
    EXPECT_EQ(EvalHGTocWord_ChildHccType(word, 52), 2);
    EXPECT_EQ(EvalHGTocWord_ChildHccType(word, 12), 3);
    FreeHGTocWord(&word);
    FreeHGTocWord(&other);
    FreeHGTocWord(&pattern);
    FreeHGTocWord(&dotB);
}

TEST(HGTocWord, ContextTestsOnNeighbouringAtoms)
{
    // The tested atom is the one right after a closing parenthesis, and the result is the keyword
    // before the opening one. In 학교(서울)에 atom 5 is 에 and the answer is 학교. Empty parentheses are
    // accepted, while a second closing one, a missing opening one or a mark in front gives null.
    struct Paren {
        std::string word;
        int atomIndex;
        const char *result; // UTF-8, or NULL
    } parens[] = {
        {ksc("학교(서울)에"), 5, "학교"},
        {ksc("학교(서)울)에"), 7, nullptr},
        {ksc("학교()에"), 4, "학교"},
        {ksc("〔서울〕에"), 4, nullptr}, // only ( and ) count
        {ksc("(약)3.5"), 4, nullptr},    // nothing before the (
        {ksc("!(서울)에"), 5, nullptr},  // ! is no keyword
        {ksc("학교)에"), 3, nullptr},
    };
    for (const Paren &c : parens) {
        HGTocWord *w = MakeHGTocWord(c.word.c_str());
        ASSERT_NE(w, nullptr);
        HGTocAtom *got = CheckHGTocWordAtom_PreKwdParenType(w, GetHGTocWordAtom(w, static_cast<short>(c.atomIndex)));
        // A null result is turned into an empty text first, so that a missing atom fails the
        // comparison instead of crashing the test.
        if (c.result)
            EXPECT_EQ(got ? std::string(got->Data) : "", ksc(c.result)) << hex(c.word);
        else
            EXPECT_EQ(got, nullptr) << hex(c.word);
        FreeHGTocWord(&w);
    }

    HGTocWord *w = MakeHGTocWord("a.!");
    HGTocWord *x = MakeHGTocWord("x");
    // Going back from the !, the period is passed over and the letter is returned. The first atom
    // has nothing before it, so it gives null.
    EXPECT_EQ(CheckHGTocWordAtom_PreKwdType(w, w->ChildTail), w->ChildHead);
    EXPECT_EQ(CheckHGTocWordAtom_PreKwdType(w, w->ChildHead), nullptr);
    EXPECT_EQ(CheckHGTocWordAtom_PreKwdType(x, w->ChildTail), nullptr) << "atom of another word";
    EXPECT_EQ(IsHGTocWord_IncludeKwdTypeAtom(w), 1);
    // Parentheses and ! are not keyword atoms, so a word made only of them gives 0.
    HGTocWord *marks = MakeHGTocWord("(!)");
    EXPECT_EQ(IsHGTocWord_IncludeKwdTypeAtom(marks), 0);
    FreeHGTocWord(&w);
    FreeHGTocWord(&x);
    FreeHGTocWord(&marks);

    // The word must be followed by exactly one space and then by a word that starts with Hangul.
    // Two spaces, a tab, a Latin letter or nothing after the space give null. A period after the
    // Hangul is allowed, a digit is not.
    struct Next {
        std::string para;
        const char *result; // UTF-8 text of the word after next, or NULL
    } nexts[] = {
        {ksc("가 나다"), "나다"}, {ksc("가 나."), "나."}, {ksc("가  나"), nullptr},
        {ksc("가 나1"), nullptr}, {ksc("가 a"), nullptr},  {ksc("가\t나"), nullptr},
        {ksc("가 "), nullptr},     {ksc("가"), nullptr},
    };
    for (const Next &c : nexts) {
        HGTocPara *p = MakeHGTocPara(c.para.c_str());
        ASSERT_NE(p, nullptr);
        // The word returned is part of the paragraph, so its text is read before the paragraph is
        // freed.
        HGTocWord *got = CheckHGTocWord_NextSpcHeadHng(p->ChildHead);
        if (c.result)
            EXPECT_EQ(got ? std::string(got->Data) : "", ksc(c.result)) << hex(c.para);
        else
            EXPECT_EQ(got, nullptr) << hex(c.para);
        FreeHGTocPara(&p);
    }
}

TEST(HGTocDocCus, TokensOfSeveralAtomsOwnedByTheDocument)
{
    HGTocDoc *doc = TransHGTocDocBf("ab12 x", 0);
    ASSERT_NE(doc, nullptr);
    // A custom token must consist of several atoms: ab12 splits into letters and digits, abc stays
    // a single atom.
    EXPECT_EQ(IsValidateHGTocDocCusData("ab12"), 1);
    EXPECT_EQ(IsValidateHGTocDocCusData("abc"), 0);
    EXPECT_EQ(IsValidateHGTocDocCusData(nullptr), 0);

    EXPECT_EQ(MakeHGTocDocCus(doc, "ab12", 3), 1);
    EXPECT_EQ(MakeHGTocDocCus(doc, "ab12", 3), 0) << "already listed";
    EXPECT_EQ(MakeHGTocDocCus(doc, "abc", 3), 0) << "a single atom";
    EXPECT_EQ(MakeHGTocDocCus(doc, nullptr, 3), 0);
    EXPECT_EQ(MakeHGTocDocCus(doc, "x.y", 1), 1);
    // Only the two accepted tokens are counted; the refused calls left the list as it was.
    EXPECT_EQ(GetHGTocDocCusNum(doc), 2);
    EXPECT_EQ(FindHGTocDocCus(doc, "x.y"), 1);
    // The whole text is compared, so the beginning of x.y is not found.
    EXPECT_EQ(FindHGTocDocCus(doc, "x"), 0);

    HGTocAtom *token = GetHGTocDocCus(doc, 1);
    ASSERT_NE(token, nullptr);
    EXPECT_STREQ(token->Data, "ab12");
    EXPECT_EQ(token->ID, 1);
    EXPECT_EQ(GetHGTocDocCus(doc, 2)->ID, 2);
    // The custom style and the class share the Style field: the token reads back 3, while the low
    // byte still holds 2, the style of mixed text.
    EXPECT_EQ(GetHGTocDocCusStyle(token), 3);
    EXPECT_EQ(token->Style & 0xFF, 2);
    EXPECT_EQ(IsHGTocDocCus(token), 1);
    // An ordinary atom of the document, the first one of its first word, is not taken for a custom
    // token.
    EXPECT_EQ(IsHGTocDocCus(doc->ChildHead->ChildHead->ChildHead), 0);

    // The owner is the document, and nothing reads it as a word.
    EXPECT_EQ(GetHGTocDocCusOrigin(token), doc);
    // An ordinary atom has a word as its origin, but this one has the document. Each function that
    // goes through the word must notice this and return its unset value; treating the document as
    // a word would read the wrong fields.
    EXPECT_EQ(GetHGTocAtomOrigin(token), nullptr);
    EXPECT_EQ(GetHGTocAtomPara(token), nullptr);
    EXPECT_EQ(GetHGTocAtomRoot(token), nullptr);
    EXPECT_EQ(GetHGTocAtomWordID(token), 0);
    EXPECT_EQ(GetHGTocAtomWordBreak(token), nullptr);
    EXPECT_EQ(GetHGTocAtomAbsPos(token), -1);
    EXPECT_EQ(GetHGTocAtomAbsID(token), 0);
    char *out = nullptr;
    EXPECT_EQ(PushHGTocAtomWordData(token, &out), 0);

    HGTocAtom *a = MakeHGTocAtom("q1");
    // Styles add up as bits: 1 followed by 2 reads 3. Setting -1 then reads -1, which a plain sum
    // would not give, since 3 - 1 is 2.
    SetHGTocDocCusStyle(a, 1);
    SetHGTocDocCusStyle(a, 2);
    EXPECT_EQ(GetHGTocDocCusStyle(a), 3);
    SetHGTocDocCusStyle(a, -1);
    EXPECT_EQ(GetHGTocDocCusStyle(a), -1) << "the sign is kept";
    FreeHGTocAtom(&a);

    // A negative count becomes 0. The field is separate from the list, which still holds two
    // tokens, so the next two calls bring it back to 2.
    EXPECT_EQ(SetHGTocDocCusNum(doc, -3), 1);
    EXPECT_EQ(GetHGTocDocCusNum(doc), 0);
    EXPECT_EQ(CalcHGTocDocCusNum(doc, 1), 1);
    EXPECT_EQ(CalcHGTocDocCusNum(doc, 1), 2);
    EXPECT_EQ(FreeHGTocDocCus(doc), 1);
    EXPECT_EQ(doc->CusHead, nullptr);
    // The same text was refused earlier as already listed; it is accepted now because the list has
    // been emptied.
    EXPECT_EQ(MakeHGTocDocCus(doc, "ab12", 3), 1);
    FreeHGTocDoc(&doc); // frees the token list too
}
