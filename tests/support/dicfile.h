// Dictionary files and profiles written for a test from readable sources.
#ifndef KSP_TESTS_SUPPORT_DICFILE_H
#define KSP_TESTS_SUPPORT_DICFILE_H

#include <string>

#include "dicwriter.h"
#include "support/tempdir.h"

namespace ksptest {

// Writes the dictionary file path from a writer source and returns path; a
// source the writer refuses fails the running test.
std::string writeDic(const std::string &path, const std::string &source,
                     const dicwriter::Options &opt = {});

// Writer options o for a substitution dictionary.
dicwriter::Options subDic(dicwriter::Options o = {});

// Writes dir/"kspprof.ini", its section DICMAN holding the given lines
// ("FREE=free.dic\n..."), and returns its full name.
std::string writeProfile(const TempDir &dir, const std::string &lines);

} // namespace ksptest

#endif
