// Analyser handles over written dictionaries or a directory's own; a failed open fails the test.
#include "support/lexicon.h"

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "reading_text.h"
#include "support/dicfile.h"
#include "support/ksc.h"

namespace ksptest {

Lexicon::Lexicon(const std::string &freeSource, const std::string &bndSource)
    : written_(new TempDir)
{
    writeDic(written_->file("free.dic"), freeSource);
    writeDic(written_->file("bnd.dic"), bndSource);
    std::string dir = written_->path() + "/";
    open({writeProfile(*written_, "FREE=free.dic\nBND=bnd.dic\n"), dir});
}

// The directory and the file name are joined as they stand: "/t/" gives "/t/kspprof.ini", while
// "/t" would give "/tkspprof.ini".
Lexicon::Lexicon(const std::string &dir) : Lexicon(Profile{dir + "kspprof.ini", dir}) {}

Lexicon::Lexicon(const Profile &profile)
{
    open(profile);
}

// The body runs before the members are destroyed, so written_ still keeps its directory while the
// handle is released.
Lexicon::~Lexicon()
{
    FreeMrpH(&h); // before the directory goes
}

void Lexicon::open(const Profile &profile)
{
    // An empty dir is passed as NULL, not as an empty string. A failed open is recorded without
    // stopping, so the constructor still finishes.
    h = MakeMrpH_Ext(profile.file.c_str(), profile.dir.empty() ? nullptr : profile.dir.c_str(), 2);
    EXPECT_NE(h, nullptr) << "no handle over " << profile.file;
}

std::vector<std::string> readingsOf(MrpH *h, const std::string &word)
{
    Mrsln *list = nullptr;
    AnalMrp_KscHng(h, ksc(word).c_str(), &list);
    std::vector<std::string> got;
    for (const Mares *r = list ? list->Head : nullptr; r; r = r->Next)
        got.push_back(ksphost::readingText(r));
    // got holds strings of its own, so the list can go.
    FreeMrsln(&list);
    return got;
}

} // namespace ksptest
