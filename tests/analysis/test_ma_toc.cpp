// The analyser's text driver: analyses attached to atoms as their
// annotation records, replaced and freed there; data of other owners is
// left alone.
#include <string>

#include <gtest/gtest.h>

#include "ana_fixture.h"
#include "analysis/ma_toc.h"
#include "kit/hgk_mem.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "text/_toc_atm.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"

using anafix::Lexicon;
using ksptest::jsc;
using ksptest::ksc;
using mrfix::readings;

namespace {

// Owns an atom for one test. The analysis has to go first, since freeing it needs the atom that
// carries it. Copying is disabled because two owners would free the same atom twice.
struct Atom {
    HGTocAtom *a;
    explicit Atom(const std::string &utf8) : a(MakeHGTocAtom(ksc(utf8).c_str())) {}
    ~Atom()
    {
        FreeMrp_AtomSig(a);
        FreeHGTocAtom(&a);
    }
    Atom(const Atom &) = delete;
    Atom &operator=(const Atom &) = delete;
    HGTocSig *sig() const { return GetHGTocAtomSig(a); }
};

// Makes a list for a test to hand over. Once ControlMrsln2AtomSig accepts it the atom holds it; if
// the call is refused, the test must free it.
Mrsln *newList()
{
    return MakeMrsln_JscWord(jsc("책").c_str());
}

} // namespace

// Each kind replaces what the record held; the sanitizers catch a list
// that is not freed or freed twice.
TEST(ControlMrsln2AtomSig, KindsReplaceTheHeldData)
{
    Atom t("책");
    Mrsln *list = newList();
    ASSERT_EQ(ControlMrsln2AtomSig(t.a, list, 1), 1);
    ASSERT_NE(t.sig(), nullptr);
    EXPECT_EQ(t.sig()->Style, MA_SIG_MRSLN);
    EXPECT_EQ(t.sig()->Void, list);
    // Replacing normally frees the old data, so passing the held list must be recognised, or the
    // record would point to freed memory.
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, list, 1), 1) << "the same list again";

    EXPECT_EQ(ControlMrsln2AtomSig(t.a, nullptr, 1), 1);
    ASSERT_NE(t.sig(), nullptr) << "the record stays";
    EXPECT_EQ(t.sig()->Void, nullptr);

    // Kind 0 holds a morpheme sequence instead of a list. Style has to change along with the
    // pointer, as it tells what Void points to.
    Mrcln *seq = CreateMrcln();
    ASSERT_EQ(ControlMrsln2AtomSig(t.a, seq, 0), 1);
    EXPECT_EQ(t.sig()->Style, MA_SIG_MRCLN);
    ASSERT_EQ(ControlMrsln2AtomSig(t.a, nullptr, 2), 1);
    EXPECT_EQ(t.sig()->Style, MA_SIG_SEEN);
    EXPECT_EQ(t.sig()->Void, nullptr);

    // Puts data back so that the refusals below have something to preserve. A null pointer is
    // refused for kind 0, though kind 1 accepts it as a way to empty the record.
    ASSERT_EQ(ControlMrsln2AtomSig(t.a, newList(), 1), 1);
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, nullptr, 0), 0);
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, nullptr, 3), 0);
    EXPECT_NE(t.sig()->Void, nullptr) << "a refused kind keeps the data";
    // Kind -1 removes the record itself, not just its data.
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, nullptr, -1), 1);
    EXPECT_EQ(t.sig(), nullptr);
    EXPECT_EQ(ControlMrsln2AtomSig(nullptr, nullptr, 1), 0);
    EXPECT_EQ(FreeMrp_AtomSig(t.a), 1) << "no record";
    EXPECT_EQ(FreeMrp_AtomSig(nullptr), 0);
}

// Handing back the list the record holds: kinds 0 and 1 keep it, a marker or
// a removal frees it (the sanitizers catch a leak or a double free).
TEST(ControlMrsln2AtomSig, TheHeldListPassedAgain)
{
    // `kind` also serves as the Style expected afterwards; `record` and `data` tell whether the
    // record and its pointer survive.
    struct Case {
        int kind;
        bool record, data;
    } cases[] = {{1, true, true}, {2, true, false}, {-1, false, false}};
    for (const Case &c : cases) {
        Atom t("책");
        Mrsln *list = newList();
        ASSERT_EQ(ControlMrsln2AtomSig(t.a, list, 1), 1);
        // After kinds 2 and -1 the local `list` points to freed memory, so the checks below go
        // through the atom only.
        EXPECT_EQ(ControlMrsln2AtomSig(t.a, list, c.kind), 1) << c.kind;
        ASSERT_EQ(t.sig() != nullptr, c.record) << c.kind;
        if (t.sig()) {
            EXPECT_EQ(t.sig()->Style, c.kind) << c.kind;
            EXPECT_EQ(t.sig()->Void != nullptr, c.data) << c.kind;
        }
    }
}

// A term list hung on an atom belongs to the term extractor.
TEST(ControlMrsln2AtomSig, LeavesOtherOwnersDataAlone)
{
    Atom t("책");
    // A local variable stands for the foreign data: any attempt to free it would be an invalid
    // free.
    int foreign = 7;
    HGTocSig *sig = NewHGTocSig();
    sig->Style = MA_SIG_TERMS;
    sig->Void = &foreign;
    ASSERT_EQ(SetHGTocAtomSig(t.a, &sig), 1);

    // Returns 1 although nothing was freed: the result means that no analysis is left to free. The
    // same holds for kind 1 with null below.
    EXPECT_EQ(FreeMrp_AtomSig(t.a), 1);
    EXPECT_EQ(t.sig()->Void, &foreign);
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, nullptr, 1), 1);
    EXPECT_EQ(t.sig()->Void, &foreign);
    Mrsln *list = newList();
    // Storing the list would overwrite the only link to the foreign data, so the call returns 0
    // and the list stays with the test, which frees it.
    EXPECT_EQ(ControlMrsln2AtomSig(t.a, list, 1), 0);
    EXPECT_EQ(t.sig()->Void, &foreign);
    FreeMrsln(&list);
    // Detaches the local before the destructor of `t` runs.
    t.sig()->Void = nullptr;
}

TEST(RunMrp, AttachesAnalysesAndFreesThem)
{
    Lexicon lx;
    // The number 12 gets no analysis, so four words give three groups in `seen`.
    HGTocDoc *doc = RunMrp_KscString(lx.h, ksc("나무가 컴퓨터가 12 책").c_str(), 0);
    ASSERT_NE(doc, nullptr);
    std::string seen;
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        HGTocSig *sig = GetHGTocAtomSig(a);
        if (!sig || !sig->Void)
            continue;
        EXPECT_EQ(sig->Style, MA_SIG_MRSLN);
        const Mrsln *l = static_cast<const Mrsln *>(sig->Void);
        ASSERT_NE(l->Head, nullptr);
        // The digit after the last slash is the first reading's ThinkMode: 0 for 나무가 and 책, which
        // the dictionary knows, 1 for the guessed 컴퓨터가.
        seen += "[" + readings(l) + "/" + std::to_string(l->Head->ThinkMode) + "]";
    }
    EXPECT_EQ(seen, "[나무/명사 | 가/조사/0][컴퓨터가/명사 (guessed) ; 컴퓨터/명사 | 가/조사 (guessed)/1][책/명사/0]");
    // Must come before the document is freed, while its atoms can still be walked. Records may
    // remain as long as they are empty, which the loop below allows for.
    EXPECT_EQ(FreeMrp_TocMrsln(doc), 1);
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a))
        EXPECT_TRUE(!GetHGTocAtomSig(a) || !GetHGTocAtomSig(a)->Void);
    FreeHGTocDoc(&doc);

    EXPECT_EQ(RunMrp_KscString(lx.h, "", 0), nullptr);
    EXPECT_EQ(RunMrp_KscString(lx.h, "a", -1), nullptr);
    EXPECT_EQ(RunMrp_KscString(nullptr, "a", 0), nullptr);
    EXPECT_EQ(FreeMrp_TocMrsln(nullptr), 0);
}

TEST(RunMrp, AtomsOfOtherScriptsDropAnOldAnalysis)
{
    Lexicon lx;
    // Letters and digits clear an earlier analysis, punctuation leaves it. The call returns 1 in
    // both cases, so only the record shows the difference.
    struct Case {
        const char *text;
        bool kept;
    } cases[] = {{"abc", false}, {"123", false}, {"...", true}};
    for (const Case &c : cases) {
        Atom t(c.text);
        ASSERT_EQ(ControlMrsln2AtomSig(t.a, newList(), 1), 1);
        EXPECT_EQ(RunMrp_KscAtom(lx.h, t.a), 1) << c.text;
        EXPECT_EQ(t.sig()->Void != nullptr, c.kept) << c.text;
    }
    Atom empty("");
    EXPECT_EQ(RunMrp_KscAtom(lx.h, empty.a), 0);
    EXPECT_EQ(RunMrp_KscAtom(nullptr, empty.a), 0);
}

// A hangul atom with neither a reading nor a guess holds no analysis: a
// fresh atom gets no record, one that held an analysis keeps its record,
// empty.
TEST(RunMrp, AHangulAtomWithoutReadingHoldsNoAnalysis)
{
    Lexicon lx;
    // With guessing on, 컴퓨터가 would get its two made-up readings.
    SetMaopt_Guess_Inc(lx.opt(), 0);
    for (bool held : {false, true}) {
        Atom t("컴퓨터가");
        if (held) {
            ASSERT_EQ(ControlMrsln2AtomSig(t.a, newList(), 1), 1);
        }
        EXPECT_EQ(RunMrp_KscAtom(lx.h, t.a), 1) << held;
        ASSERT_EQ(t.sig() != nullptr, held);
        if (held) {
            EXPECT_EQ(t.sig()->Style, MA_SIG_MRSLN);
            EXPECT_EQ(t.sig()->Void, nullptr);
        }
    }
}

TEST(RunMrp, AllocationFailuresLeakNothing)
{
    Lexicon lx;
    // Moves the failing allocation on by one each round. A document can come back even though an
    // analysis in it failed, so a non-null result does not end the loop; the run counts as
    // complete once the last atom, 컴퓨터가, carries data.
    for (int fail = 0; fail < 20000; ++fail) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(fail);
        HGTocDoc *doc = RunMrp_KscString(lx.h, ksc("나무가 컴퓨터가").c_str(), 0);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        bool done = false;
        if (doc) {
            HGTocAtom *last = GetHGTocDocTailAtom(doc);
            HGTocSig *sig = last ? GetHGTocAtomSig(last) : nullptr;
            done = sig && sig->Void;
        }
        // Runs in every round, also with a null document, so that whatever a failed run left
        // behind is released before the next one.
        FreeMrp_TocMrsln(doc);
        FreeHGTocDoc(&doc);
        if (done)
            break;
    }
}
