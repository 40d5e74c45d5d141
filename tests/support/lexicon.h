// Analyser handles for tests: over dictionaries written from sources into a
// temporary directory, or over a directory that holds its own.
#ifndef KSP_TESTS_SUPPORT_LEXICON_H
#define KSP_TESTS_SUPPORT_LEXICON_H

#include <memory>
#include <string>
#include <vector>

#include "analysis/ma_mrph.h"
#include "support/tempdir.h"

namespace ksptest {

// A profile file and the directory argument of MakeMrpH_Ext.
struct Profile {
    std::string file;
    std::string dir;
};

// A mode-2 analyser handle, freed with the object. When it does not open,
// h is NULL and the running test has failed.
class Lexicon {
public:
    // Over a free and a bound dictionary written from writer sources into a
    // fresh directory, named FREE and BND in its profile.
    Lexicon(const std::string &freeSource, const std::string &bndSource);
    // Over the profile "kspprof.ini" of dir (ending in "/") and the
    // dictionaries beside it.
    explicit Lexicon(const std::string &dir);
    // Over a profile file and the directory its names are taken in ("" for
    // the profile's own PATH).
    explicit Lexicon(const Profile &profile);
    ~Lexicon();
    Lexicon(const Lexicon &) = delete;
    Lexicon &operator=(const Lexicon &) = delete;

    Maopt *opt() const { return DragMrpH_Maopt(h); }
    MdcsH *set() const { return DragMrpH_MdcsH(h); }

    MrpH *h = nullptr;

private:
    void open(const Profile &profile);
    std::unique_ptr<TempDir> written_; // the directory written for the handle
};

// Every reading of a word (UTF-8) as the reading printer writes it, in the
// analyser's order; none when it has no reading.
std::vector<std::string> readingsOf(MrpH *h, const std::string &word);

} // namespace ksptest

#endif
