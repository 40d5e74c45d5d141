// Dictionary files and profiles for tests; a source the writer refuses fails the test.
#include "support/dicfile.h"

#include <gtest/gtest.h>

namespace ksptest {

std::string writeDic(const std::string &path, const std::string &source,
                     const dicwriter::Options &opt)
{
    std::string err;
    EXPECT_TRUE(dicwriter::writeFile(path, source, opt, &err)) << path << ": " << err;
    return path;
}

dicwriter::Options subDic(dicwriter::Options o)
{
    o.sub = true;
    return o;
}

std::string writeProfile(const TempDir &dir, const std::string &lines)
{
    return dir.write("kspprof.ini", "[DICMAN]\n" + lines);
}

} // namespace ksptest
