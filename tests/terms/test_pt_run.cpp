// The text driver on the analysis fixture's dictionaries: the terms of a
// document's atoms and runs, the annotation records that hold them, and the
// lists freed from there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_toc.h"
#include "analysis/mr_mrsln.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "term_fixture.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_catch.h"
#include "terms/pt_run.h"
#include "text/_toc_atm.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_wrd.h"

using ksptest::ksc;
using termfix::T;
using Terms = std::vector<std::string>;

namespace {

// An unreadable file is reported here by name, and the test then goes on with an empty source.
std::string source(const std::string &name)
{
    std::string s = ksptest::TempDir::read(std::string(KSP_ANA_DATA) + "/" + name);
    EXPECT_FALSE(s.empty()) << "cannot read " << name;
    return s;
}

// The analysis fixture with an attaching ending 지.
struct Fixture : termfix::Extractor {
    Fixture()
        : Extractor(source("free.src"),
                    source("bnd.src") + "지 ending sound=any after=verb,adj attav=1\n")
    {
        // The filter is a plain member, so it has to be initialised before first use. It starts
        // with NormCheck 1, which lets every form pass until a test changes it.
        InitPgmopt(&filter);
    }
    // One call runs the whole text through the driver with the handle's options and the filter as
    // they stand, so a test changes those between calls and compares the lists.
    Terms terms(const char *utf8) { return ksphost::textTerms(h, ksc(utf8), &filter); }
    Pgmopt filter;
};

const std::string kWord = "추론어-단어", kPart = "추론어-분리어", kUnit = "분석어-복합-단위어";

// The terms of all atoms come first, then those of the runs. 學校를 is two atoms, which give 學校, 학교
// and 를; the run that joins them then adds 學校를 and 학교 at the end of the list.
TEST(RunPtt_KscString, TermsOfAtomsThenOfRuns)
{
    Fixture f;
    ASSERT_NE(f.h, nullptr);
    // ㄱ (compatibility jamo) gets nothing and the pass goes on.
    EXPECT_EQ(f.terms("책을 ㄱ 먹었다 abc 韓國 學校를"),
              (Terms{T("책", 1), T("먹다", 7), T("abc", 1, kWord), T("韓國", 1, kWord),
                     T("한국", 1, kWord), T("學校", 1, kWord), T("학교", 1, kWord),
                     T("를", 1, kWord), T("學校를", 1, kWord), T("학교", 1)}));
    ASSERT_EQ(SetPtopt_Guess_Inc(f.h, 0), 1);
    EXPECT_EQ(f.terms("책을 abc 韓國 學校를 먹어"), (Terms{T("책", 1), T("먹다", 7)}))
        << "no guesses, no hanja";
    ASSERT_EQ(SetPtopt_Guess_Inc(f.h, 1), 1);
    // OnlyVerb drops the noun 책, and abc goes too although Guess_Inc was just set to 1, since
    // Guess_Inc reads 0 while OnlyVerb is 1.
    ASSERT_EQ(SetPtopt_OnlyVerb(f.h, 1), 1);
    EXPECT_EQ(f.terms("책을 abc 먹었다"), (Terms{T("먹다", 7)}));
    // OnlyVerb has to be off again first, or 韓國 would give nothing at all. With Hnj2HngPho at 0
    // the hanja form remains and the hangul reading 한국 is not added.
    ASSERT_EQ(SetPtopt_OnlyVerb(f.h, 0), 1);
    ASSERT_EQ(SetPtopt_Hnj2HngPho(f.h, 0), 1);
    EXPECT_EQ(f.terms("韓國"), (Terms{T("韓國", 1, kWord)})) << "hanja not read";

    // No document is made without a handle, text or filter, for an empty text, or for a negative
    // last argument.
    EXPECT_EQ(RunPtt_KscString(nullptr, "a", &f.filter, 0), nullptr);
    EXPECT_EQ(RunPtt_KscString(f.h, nullptr, &f.filter, 0), nullptr);
    EXPECT_EQ(RunPtt_KscString(f.h, "", &f.filter, 0), nullptr);
    EXPECT_EQ(RunPtt_KscString(f.h, "a", nullptr, 0), nullptr);
    EXPECT_EQ(RunPtt_KscString(f.h, "a", &f.filter, -1), nullptr);
    EXPECT_EQ(FreePtt_TocPrcln(nullptr), 0);
}

TEST(AnalPtt_KscHng, AttachedEndingsAndGuesses)
{
    Fixture f;
    ASSERT_NE(f.h, nullptr);
    // 먹지 ends in an attaching ending: dropped, so the word is guessed.
    EXPECT_EQ(f.terms("먹지"), (Terms{T("먹지", 1, kWord)}));
    // With the option on, the reading with the attaching ending is kept: 먹지 gives its verb 먹다, and
    // the guess 먹지 is no longer made.
    ASSERT_EQ(SetPtopt_Ma_AttTre_Inc(f.h, 1), 1);
    EXPECT_EQ(f.terms("먹지"), (Terms{T("먹다", 7)}));
    // A word without a reading and no guessing gets no list.
    Prcln *l = CreatePrcln();
    // l already holds a list when the call is made. The call takes it over, so after a result of 0
    // the caller has nothing left to free.
    ASSERT_EQ(SetPtopt_Guess_Inc(f.h, 0), 1);
    EXPECT_EQ(AnalPtt_KscHng(f.h, ksc("쀍쀍").c_str(), &f.filter, &l), 0);
    EXPECT_EQ(l, nullptr) << "the list held is freed";
    ASSERT_EQ(SetPtopt_Guess_Inc(f.h, 1), 1);
    EXPECT_EQ(AnalPtt_KscHng(f.h, ksc("책을").c_str(), &f.filter, &l), 1);
    ASSERT_NE(l, nullptr);
    // The list carries the analyser's readings along with the terms, so freeing the list is all
    // the caller does.
    EXPECT_GE(GetMrsln_LinkNum(DragPrcln_Mrsln(l)), 1) << "the readings kept";
    FreePrcln(&l);
    // A filter that no reading passes, and no guess: nothing.
    SetPgmopt_NormCheck(&f.filter, 0);
    // NormCheck 0 turns the filter on, with one form asked for, and 먹었다 does not have it.
    // Guess_Inc is 1 again here, so a word whose readings are all filtered out is not guessed
    // instead.
    SetPgmopt_T_Future_n(&f.filter, 1);
    EXPECT_EQ(AnalPtt_KscHng(f.h, ksc("먹었다").c_str(), &f.filter, &l), 0);
    EXPECT_EQ(f.terms("책을"), (Terms{T("책", 1)})) << "a particle passes";
    EXPECT_EQ(AnalPtt_KscHng(nullptr, "a", &f.filter, &l), 0);
    EXPECT_EQ(MakePtt_KscWord(f.h, "", 12, &l), 0);
    EXPECT_EQ(MakePtt_KscHngHnjWord(f.h, "", &f.filter, &l), 0);
}

// An atom with the analyser's readings, a term list, data of someone else.
TEST(ControlPrcln2AtomSig, ReplacesWhatTheRecordHolds)
{
    // The record's Style says whose data Void points to. Each step below checks that a call
    // replaces or frees what it may and answers 0, or does nothing, for the rest.
    Fixture f;
    ASSERT_NE(f.h, nullptr);
    HGTocDoc *doc = TransHGTocDocBf(ksc("책을").c_str(), 0);
    ASSERT_NE(doc, nullptr);
    HGTocAtom *atom = GetHGTocDocHeadAtom(doc);
    ASSERT_EQ(RunMrp_KscAtom(f.h, atom), 1);
    ASSERT_EQ(GetHGTocAtomSig(atom)->Style, MA_SIG_MRSLN);
    EXPECT_EQ(DragHtcAtomSig_Prcln(atom), nullptr) << "readings are no term list";
    // The call succeeds but frees term lists alone; the analyser's readings stay in place.
    EXPECT_EQ(FreePtt_TocPrcln(doc), 1);
    EXPECT_NE(GetHGTocAtomSig(atom)->Void, nullptr) << "the readings stay";

    // The terms replace the readings, which are freed.
    ASSERT_EQ(RunPtt_KscAtom(f.h, atom, &f.filter), 1);
    Prcln *first = DragHtcAtomSig_Prcln(atom);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetHGTocAtomSig(atom)->Style, MA_SIG_TERMS);
    // Handing over the list the record already holds must not free it first, or the record would
    // be left with a dangling pointer.
    EXPECT_EQ(ControlPrcln2AtomSig(atom, first), 1) << "the same list again";
    EXPECT_EQ(DragHtcAtomSig_Prcln(atom), first);
    ASSERT_EQ(RunPtt_KscAtom(f.h, atom, &f.filter), 1) << "a second run frees the first list";
    EXPECT_EQ(termfix::texts(DragHtcAtomSig_Prcln(atom)), Terms{T("책", 1)});
    Prcln *held = DragHtcAtomSig_Prcln(atom);
    ControlMrsln2AtomSig(atom, nullptr, MA_SIG_MRSLN);
    EXPECT_EQ(DragHtcAtomSig_Prcln(atom), held) << "the analyser leaves a term list alone";
    // A null list means removal: the list is freed and the record itself goes, so the atom has no
    // record afterwards.
    EXPECT_EQ(ControlPrcln2AtomSig(atom, nullptr), 1);
    EXPECT_EQ(GetHGTocAtomSig(atom), nullptr) << "removed, its list freed";

    // Data of another user is left alone.
    int mine = 0;
    HGTocSig *sig = NewHGTocSig();
    sig->Style = 9;
    // The data is a local variable, which must never be freed. Style 9 marks a record that the
    // term functions do not own.
    sig->Void = &mine;
    ASSERT_EQ(SetHGTocAtomSig(atom, &sig), 1);
    EXPECT_EQ(RunPtt_KscAtom(f.h, atom, &f.filter), 0);
    EXPECT_EQ(ControlPrcln2AtomSig(atom, nullptr), 0);
    EXPECT_EQ(GetHGTocAtomSig(atom)->Void, &mine);
    EXPECT_EQ(DragHtcAtomSig_Prcln(atom), nullptr);
    EXPECT_EQ(FreePtt_TocPrcln(doc), 1);
    EXPECT_EQ(GetHGTocAtomSig(atom)->Void, &mine);
    // The pointer is cleared by hand before the record is used again; without data it counts as
    // free to take, whatever its Style.
    GetHGTocAtomSig(atom)->Void = nullptr;
    // A record without data is replaced.
    Prcln *l = CreatePrcln();
    EXPECT_EQ(ControlPrcln2AtomSig(atom, l), 1);
    EXPECT_EQ(DragHtcAtomSig_Prcln(atom), l);
    EXPECT_EQ(FreePtt_TocPrcln(doc), 1);
    // Freeing through the document empties the record and leaves it on the atom, unlike
    // ControlPrcln2AtomSig with null, which removes it.
    EXPECT_EQ(GetHGTocAtomSig(atom)->Void, nullptr);
    EXPECT_EQ(ControlPrcln2AtomSig(nullptr, nullptr), 0);
    EXPECT_EQ(DragHtcAtomSig_Prcln(nullptr), nullptr);
    FreeHGTocDoc(&doc);
}

TEST(RunPtt_KscWord, ALaterRunReplacesTheEarlier)
{
    Fixture f;
    ASSERT_NE(f.h, nullptr);
    HGTocDoc *doc = RunPtt_KscString(f.h, ksc("韓國을-學校를").c_str(), &f.filter, 0);
    ASSERT_NE(doc, nullptr);
    HGTocWord *word = GetHGTocDocHeadWord(doc);
    // The word has two runs, 韓國을 and 學校를, but a word record holds one list. The later run's list
    // replaced the earlier one, so nothing of 韓國을 is left.
    EXPECT_EQ(termfix::texts(DragHtcWordSig_Prcln(word)),
              (Terms{T("學校를", 1, kWord), T("학교", 1)}));
    // A word record holding someone else's data refuses the list.
    int mine = 0;
    HGTocSig *sig = NewHGTocSig();
    sig->Style = 9;
    sig->Void = &mine;
    // The term list is freed before the foreign record is put on the word, so that no list depends
    // on a record about to be replaced.
    ASSERT_EQ(FreePtt_TocPrcln(doc), 1);
    ASSERT_EQ(SetHGTocWordSig(word, &sig), 1);
    // The run answers 0 and leaves the foreign data alone. Once Void is null the same call
    // succeeds.
    EXPECT_EQ(RunPtt_KscWord(f.h, word, &f.filter), 0);
    EXPECT_EQ(GetHGTocWordSig(word)->Void, &mine);
    GetHGTocWordSig(word)->Void = nullptr;
    EXPECT_EQ(RunPtt_KscWord(f.h, word, &f.filter), 1);
    EXPECT_NE(DragHtcWordSig_Prcln(word), nullptr);
    EXPECT_EQ(ControlPrcln2WordSig(word, nullptr), 1);
    EXPECT_EQ(GetHGTocWordSig(word), nullptr);
    EXPECT_EQ(ControlPrcln2WordSig(nullptr, nullptr), 0);
    EXPECT_EQ(DragHtcWordSig_Prcln(nullptr), nullptr);
    EXPECT_EQ(RunPtt_KscWord(f.h, nullptr, &f.filter), 0);
    ASSERT_EQ(FreePtt_TocPrcln(doc), 1);
    FreeHGTocDoc(&doc);
}

// A ㅎ-irregular allomorph of H state 0 takes the medial whose stem form the
// bound dictionary holds, looked up on disk whatever was read before.
TEST(CatchPtt_KscVerb, HStateZeroLooksInTheBoundDictionary)
{
    // Three stem forms are added to the bound dictionary: 누 has just the ㅓ form, 동그 has both
    // forms, and 노, tried below, has neither.
    termfix::Extractor x(source("free.src"), source("bnd.src") + "누렇 aux\n" + "동그랗 aux\n" +
                                                 "동그렇 aux\n");
    ASSERT_NE(x.h, nullptr);
    auto stem = [](const std::string &jamo) {
        return termfix::SJ(PUMSA_ADJ, jamo).irv(80).allo().hallo(4);
    };
    // The stem is given up to its open medial, and want is the verb that the look-up completes. 동그
    // finds both 동그랗 and 동그렇, and ㅏ is preferred; 노 finds no form and gives no term.
    struct Case {
        const char *name;
        std::string stem;
        Terms want;
    } cases[] = {
        {"ㅓ held", ksptest::jsc("누") + "\x87", {T("누렇다", 8)}},
        {"ㅏ before ㅓ", ksptest::jsc("동그") + "\x87", {T("동그랗다", 8)}},
        {"neither held", ksptest::jsc("노") + "\x87", {}},
    };
    termfix::Readings reads;
    for (const Case &c : cases) {
        const Mares *r = reads({stem(c.stem)}, {termfix::S(PUMSA_ENDING, "은")});
        EXPECT_EQ(termfix::caught(x.h, CatchPtt_KscVerb, r), c.want) << c.name;
    }
}

TEST(RunPtt_KscString, FailsCleanlyWithoutMemory)
{
    Fixture f;
    ASSERT_NE(f.h, nullptr);
    // The text mixes analysed words, a guessed word, hanja and joined runs, so that the
    // allocations of each of these paths are among those made to fail.
    const std::string text = ksc("책을 먹었다 abc 韓國語 學校를 韓國을-學校를");
    // The lists of the document's atoms and words.
    auto lists = [](HGTocDoc *doc) {
        // Counts the lists and then frees them and the document. The lists go first, because they
        // are reached through the document's records.
        int n = 0;
        for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a))
            n += DragHtcAtomSig_Prcln(a) != nullptr;
        for (HGTocWord *w = GetHGTocDocHeadWord(doc); w; w = GetHGTocDocNextWord(w))
            n += DragHtcWordSig_Prcln(w) != nullptr;
        EXPECT_EQ(FreePtt_TocPrcln(doc), 1);
        FreeHGTocDoc(&doc);
        return n;
    };
    unsigned long before = HGMemAllocCount();
    // The twelve are ten atoms and two words: 學校를 and 韓國을-學校를 hold a run's list besides those of
    // their atoms.
    ASSERT_EQ(lists(RunPtt_KscString(f.h, text.c_str(), &f.filter, 0)), 12);
    // The undisturbed run sets how many rounds follow, one for each allocation it made.
    const int allocations = static_cast<int>(HGMemAllocCount() - before);
    ASSERT_GT(allocations, 20);
    // Each allocation of the run fails once in turn: what was built is freed.
    for (int n = 0; n < allocations; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        HGTocDoc *doc = RunPtt_KscString(f.h, text.c_str(), &f.filter, 0);
        // Failing is switched off before the lists are counted and freed.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (doc) {
            // A failed allocation can end the run with no document or leave one with some lists
            // missing, so twelve is the upper limit here and not the expected count.
            EXPECT_LE(lists(doc), 12) << n;
        }
    }
}

} // namespace
