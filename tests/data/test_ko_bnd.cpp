// The full bound dictionary over the sample's free one: the forms of bnd-forms.txt read and
// those of bnd-wrong.txt do not, each record it adds to the sample's is read in some form of
// the list, and the sample's own word lists read as they do on the sample.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/dicfile.h"
#include "support/lexicon.h"
#include "support/tempdir.h"
#include "support/wordlist.h"

namespace {

const std::string kSampleDir = KSP_SAMPLE_DIR;
const std::string kSampleSrc = KSP_SAMPLE_SRC;
const std::string kKoDir = KSP_KO_DIR;
const std::string kKoSrc = KSP_KO_SRC;

// An analyser over the sample's free dictionary and the full bound one.
class KoBnd : public ::testing::Test {
protected:
    KoBnd()
        : lx(ksptest::Profile{ksptest::writeProfile(dir, "FREE=" + kSampleDir + "free.dic\nBND=" +
                                                             kKoDir + "bnd.dic\n"),
                              ""})
    {
    }

    // The words of a list that do (good) or do not read otherwise than they must.
    std::string misses(const std::string &path, bool good) const
    {
        std::string wrong;
        for (const ksptest::WordLine &wl : ksptest::wordList(path))
            if (ksptest::readingsOf(lx.h, wl.word).empty() == good)
                wrong += " " + wl.word;
        return wrong;
    }

    ksptest::TempDir dir;
    ksptest::Lexicon lx;
};

// The records of a dictionary source as "word/part of speech", in the reading notation: a
// <hex> word by the comment line above it.
std::set<std::string> sourceMorphemes(const std::string &path)
{
    static const std::map<std::string, std::string> names = {
        {"particle", "조사"},      {"ending", "어미"},        {"prefinal", "선어미"},
        {"nomending", "명사형어미"}, {"nsuffix", "체언접"},     {"psuffix", "용언접"},
        {"asuffix", "부사접"},     {"aux", "보조용언"},       {"suffixnoun", "접미명사"},
        {"prefix", "접두사"}};
    std::set<std::string> out;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::string line, shown;
    while (std::getline(in, line)) {
        if (line.rfind("#   ", 0) == 0) {
            shown = line.substr(4);
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        size_t sp = line.find(' '), sp2 = line.find(' ', sp + 1);
        std::string word = line.substr(0, sp), pos = line.substr(sp + 1, sp2 - sp - 1);
        if (word[0] == '<')
            word = shown;
        auto name = names.find(pos);
        EXPECT_NE(name, names.end()) << path << ": " << line;
        if (name != names.end())
            out.insert(word + "/" + name->second);
    }
    return out;
}

// The morphemes of a reading ("먹/동사 | 었/선어미 + 다/어미"), content and function alike.
void addMorphemes(const std::string &reading, std::set<std::string> *out)
{
    std::string r = reading;
    for (const std::string sep : {" | ", " + "})
        for (size_t at; (at = r.find(sep)) != std::string::npos;)
            r.replace(at, sep.size(), "\n");
    size_t from = 0;
    for (size_t to; (to = r.find('\n', from)) != std::string::npos; from = to + 1)
        out->insert(r.substr(from, to - from));
    out->insert(r.substr(from));
}

TEST_F(KoBnd, FormsReadAndWrongFormsDoNot)
{
    ASSERT_NE(lx.h, nullptr);
    EXPECT_EQ(misses(kKoSrc + "bnd-forms.txt", true), "") << "bnd-forms.txt: without a reading";
    EXPECT_EQ(misses(kKoSrc + "bnd-wrong.txt", false), "") << "bnd-wrong.txt: with a reading";
}

TEST_F(KoBnd, EveryAddedRecordIsReadInTheForms)
{
    ASSERT_NE(lx.h, nullptr);
    std::set<std::string> read;
    for (const ksptest::WordLine &wl : ksptest::wordList(kKoSrc + "bnd-forms.txt"))
        for (const std::string &r : ksptest::readingsOf(lx.h, wl.word))
            addMorphemes(r, &read);
    std::set<std::string> sample = sourceMorphemes(kSampleSrc + "bnd.src");
    std::string unread;
    for (const std::string &m : sourceMorphemes(kKoSrc + "bnd.src"))
        if (!sample.count(m) && !read.count(m))
            unread += " " + m;
    EXPECT_EQ(unread, "") << "records of the full dictionary read in no form of bnd-forms.txt";
}

// The records the full dictionary adds change nothing the sample's lists hold: their good
// words read, their bad words do not, and their named readings are still found.
TEST_F(KoBnd, SampleListsReadAsOnTheSample)
{
    ASSERT_NE(lx.h, nullptr);
    EXPECT_EQ(misses(kSampleSrc + "good.txt", true), "") << "good.txt: without a reading";
    EXPECT_EQ(misses(kSampleSrc + "bad.txt", false), "") << "bad.txt: with a reading";
    std::string lost;
    for (const ksptest::WordLine &wl : ksptest::wordList(kSampleSrc + "readings.txt")) {
        std::vector<std::string> got = ksptest::readingsOf(lx.h, wl.word);
        if (std::find(got.begin(), got.end(), wl.rest) == got.end())
            lost += "\n  " + wl.word + "\t" + wl.rest;
    }
    EXPECT_EQ(lost, "") << "readings.txt: readings not found";
}

} // namespace
