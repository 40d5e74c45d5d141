// The term extractor end to end on the sample dictionaries: each text of terms.txt gives
// exactly the terms listed for it, under the options listed with them; and the sample
// profile names the dictionaries and the two stop-word lists beside it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dict/_dic_h.h"
#include "support/ksc.h"
#include "support/wordlist.h"
#include "term_text.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_ptth.h"

namespace {

// Gathers the lines of the list into one expected term list per pair of text and options, then
// runs the extractor once for each pair on a single handle. Whole lists are compared, so a
// missing, extra or reordered term counts as a difference. The options go back to their defaults
// before each text, which keeps one text's settings from reaching the next. Differences are
// collected and reported together at the end, while malformed lines and refused options fail on
// their own and are skipped.
const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

// The term options a line may name.
struct OptionName {
    const char *name;
    // A return of 1 means the value was taken; setOptions treats any other result as a failure.
    int (*set)(PttH *, int);
};
const OptionName kOptions[] = {
    {"OnlyVerb", SetPtopt_OnlyVerb},
    {"CpNoun_Div", SetPtopt_CpNoun_Div},
    {"CpNoun_FirstUnit", SetPtopt_CpNoun_FirstUnit},
    {"Guess_Inc", SetPtopt_Guess_Inc},
    {"Guess_MinSize", SetPtopt_Guess_MinSize},
    {"Hnj2HngPho", SetPtopt_Hnj2HngPho},
    {"PreCatchFromVsf", SetPtopt_PreCatchFromVsf},
    {"SfxNoun_Inc", SetPtopt_SfxNoun_Inc},
    {"Prefix_Inc", SetPtopt_Prefix_Inc},
    {"VerbSfx_Strict", SetPtopt_VerbSfx_Strict},
    {"HngAndHnjUnit", SetPtopt_HngAndHnjUnit},
    {"Ma_AttTre_Inc", SetPtopt_Ma_AttTre_Inc},
};

// Sets "NAME=VALUE,..." on a handle with the defaults; false for a name it does not know.
bool setOptions(PttH *h, const std::string &list)
{
    if (!SetPtopt_Default(h))
        return false;
    size_t at = 0;
    while (at < list.size()) {
        // For "OnlyVerb=1,Guess_MinSize=3" the first pass has eq 8 and end 10, so the value is the
        // one character at 9 and the next item starts at 11. An empty list skips the loop and
        // leaves the defaults.
        size_t end = list.find(',', at), eq = list.find('=', at);
        if (end == std::string::npos)
            end = list.size();
        // An '=' beyond the comma belongs to a later item: "A,B=1" has end 1 and eq 3, so "A" has
        // no value.
        if (eq == std::string::npos || eq > end)
            return false;
        std::string name = list.substr(at, eq - at);
        bool known = false;
        for (const OptionName &o : kOptions)
            if (name == o.name) {
                known = o.set(h, std::stoi(list.substr(eq + 1, end - eq - 1))) == 1;
                break;
            }
        if (!known)
            return false;
        at = end + 1;
    }
    return true;
}

TEST(SampleTerms, EachTextGivesTheTermsListed)
{
    // (text, options) -> its terms, in the order of the file.
    std::vector<std::pair<std::string, std::string>> order;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> want;
    for (const ksptest::WordLine &line : ksptest::wordList(kSrc + "terms.txt")) {
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            size_t tab = line.rest.find('\t', at);
            // At the last field tab is npos, and substr cuts the oversized count at the end of the
            // string. An empty rest still yields one empty field, so fields[0] exists.
            fields.push_back(line.rest.substr(at, tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        bool none = fields[0] == "-";
        // A "-" line has 1 field, or 2 with options; a term line has 3, or 4 with options.
        if (fields.size() != (none ? 1u : 3u) && fields.size() != (none ? 2u : 4u)) {
            ADD_FAILURE() << "terms.txt: not \"text<TAB>term<TAB>Pm<TAB>style[<TAB>options]\": "
                          << line.word << "\t" << line.rest;
            continue;
        }
        std::string options = fields.size() == (none ? 2u : 4u) ? fields.back() : "";
        std::pair<std::string, std::string> key{line.word, options};
        // The map sorts by key, so order keeps the first appearance. The lookup must precede
        // want[key], which inserts the key.
        if (want.find(key) == want.end())
            order.push_back(key);
        // For "-" this leaves an empty list, which expects no terms.
        std::vector<std::string> &terms = want[key];
        if (!none)
            terms.push_back(fields[0] + "\t" + fields[1] + "\t" + fields[2]);
    }
    // Without this an empty list would pass with nothing checked.
    ASSERT_FALSE(order.empty());

    PttH *h = LoadPttH((kDir + "kspprof.ini").c_str());
    ASSERT_NE(h, nullptr);
    Pgmopt filter;
    InitPgmopt(&filter);
    std::string misses;
    for (const auto &key : order) {
        if (!setOptions(h, key.second)) {
            ADD_FAILURE() << "terms.txt: options not taken: " << key.second;
            continue;
        }
        std::vector<std::string> got = ksphost::textTerms(h, ksptest::ksc(key.first), &filter);
        if (got == want[key])
            continue;
        misses += "\n  " + key.first + (key.second.empty() ? "" : " [" + key.second + "]") + ":";
        for (const std::string &g : got)
            misses += "\n    " + g;
        if (got.empty())
            misses += " none";
    }
    EXPECT_EQ(misses, "") << "texts whose terms differ (what they gave):";
    FreePttH(&h);
}

TEST(SampleTerms, TheProfileNamesTheStopWordLists)
{
    PttH *h = LoadPttH((kDir + "kspprof.ini").c_str());
    ASSERT_NE(h, nullptr) << "PATH names the sample directory";
    EXPECT_EQ(IsActivePttH(h), 1);
    EXPECT_EQ(GetMdicH_RecNum(DragPttH_PrePttStop(h)), 2);
    EXPECT_EQ(GetMdicH_RecNum(DragPttH_PostPttStop(h)), 2);
    FreePttH(&h);
}

} // namespace
