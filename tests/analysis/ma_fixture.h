// Fixture dictionaries and profiles for the analyser-handle tests, written
// into a fresh directory with the dictionary writer.
#ifndef KSP_TESTS_ANALYSIS_MA_FIXTURE_H
#define KSP_TESTS_ANALYSIS_MA_FIXTURE_H

#include <sys/stat.h>

#include <string>

#include "support/dicfile.h"
#include "support/ksc.h"
#include "support/tempdir.h"

namespace mafix {

// Free morphemes. 사과나무 and 사과배 are compounds (units of 5 and 4, and 5
// and 2 jamo bytes); 짜장면 is a non-standard noun; 힘 is the last run.
const char kFreeSource[] =
    "가 verb\n"
    "나 pronoun\n"
    "나 verb\n"
    "나무 noun\n"
    "사과 noun\n"
    "사과나무 noun cpnoun=5,4\n"
    "사과배 noun cpnoun=5,2\n"
    "서울 noun sound=l\n"
    "신 verb\n"
    "신 noun\n"
    "짜장면 noun expn=1\n"
    "책 noun\n"
    "힘 noun\n"
    "힘 adj\n";

// Bound morphemes; the first 님 is written with a space before it.
const char kBndSource[] =
    "가 particle\n"
    "는 particle\n"
    "는 ending\n"
    "님 suffixnoun expn=0x04\n"
    "님 suffixnoun\n"
    "다 ending\n"
    "<c5> ending\n";

// Refined-term dictionaries, told apart by their refined-term bytes.
const char kAdsfSource[] = "가두 noun bres=1\n책 noun bres=2\n";
const char kKlsfSource[] = "책 noun bres=4\n택배 noun bres=8\n";
const char kJlsfSource[] = "책 noun bres=16\n벤또 noun bres=32\n";

// A temporary directory holding free.dic, bnd.dic, adsf.dic, klsf.dic,
// jlsf.dic, empty.dic (no records) and the user list user.txt ("+키보드",
// "가" and a comment line, KS C 5601).
struct DicDir {
    ksptest::TempDir dir;
    std::string base = dir.path() + "/";

    DicDir()
    {
        ksptest::writeDic(base + "free.dic", kFreeSource);
        ksptest::writeDic(base + "bnd.dic", kBndSource);
        ksptest::writeDic(base + "adsf.dic", kAdsfSource);
        ksptest::writeDic(base + "klsf.dic", kKlsfSource);
        ksptest::writeDic(base + "jlsf.dic", kJlsfSource);
        ksptest::writeDic(base + "empty.dic", "");
        dir.write("user.txt", ksptest::ksc("+키보드\r\n// comment\n가\n"));
    }

    // Writes "kspprof.ini" with section DICMAN holding the given lines.
    std::string profile(const std::string &lines) const
    {
        return ksptest::writeProfile(dir, lines);
    }
};

// A directory below root (created) whose name with a trailing "/" is
// exactly len bytes long.
inline std::string dirOfLength(const std::string &root, size_t len)
{
    std::string p = root;
    mkdir(p.c_str(), 0755);
    while (p.size() + 1 < len) {
        size_t left = len - 1 - p.size(); // bytes to add before the last "/"
        size_t n = left - 1 < 200 ? left - 1 : 200;
        if (left - 1 - n == 1)
            --n; // never leave room for a "/" alone
        p += "/" + std::string(n, 'd');
        mkdir(p.c_str(), 0755);
    }
    return p + "/";
}

} // namespace mafix

#endif
