// Writes a fuzz target's seeds from the sample data:
//
//   fuzz_seeds DIR [--lines|--jamo-lines|--whole|--jamo-whole|--copy] FILE...
//
// DIR is emptied first. Each option applies to the files after it: --lines
// writes each text of a UTF-8 word list (the part before its tab) in KS C
// 5601 as a file of its own, --jamo-lines in the jamo code; --whole writes
// the texts of a list as one file, one a line, --jamo-whole in the jamo code;
// --copy copies a file as it is. A text met twice is written once.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/_ks2js.h"
#include "support/wordlist.h"
#include "textconv.h"

namespace fs = std::filesystem;

namespace {

bool toJamo(const std::string &ksc, std::string *out)
{
    return WithKsc2Jsc(ksc.c_str(), false, [&](const char *jsc) {
        *out = jsc;
        return !out->empty();
    });
}

// The texts of the list in KS C 5601, or in the jamo code.
bool texts(const std::string &list, bool jamo, std::vector<std::string> *out)
{
    for (const ksptest::WordLine &wl : ksptest::wordList(list)) {
        std::string s;
        if (!ksphost::utf8ToKsc(wl.word, &s) || (jamo && !toJamo(std::string(s), &s))) {
            std::fprintf(stderr, "%s: %s does not convert\n", list.c_str(), wl.word.c_str());
            return false;
        }
        out->push_back(s);
    }
    return true;
}

bool write(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR [--lines|--jamo-lines|--whole|--jamo-whole|"
                             "--copy] FILE...\n");
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!fs::create_directories(dir, ec)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    std::string mode = "--copy";
    std::set<std::string> written;
    int n = 0;
    bool ok = true;
    for (int i = 2; i < argc && ok; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--", 0) == 0) {
            static const std::set<std::string> modes = {"--lines", "--jamo-lines", "--whole",
                                                        "--jamo-whole", "--copy"};
            if (!modes.count(a)) {
                std::fprintf(stderr, "fuzz_seeds: unknown option %s\n", a.c_str());
                return 2;
            }
            mode = a;
            continue;
        }
        const std::string name = fs::path(a).filename().string();
        if (mode == "--copy") {
            ok = fs::copy_file(a, dir / name, ec);
            continue;
        }
        const bool jamo = mode == "--jamo-lines" || mode == "--jamo-whole";
        std::vector<std::string> list;
        ok = texts(a, jamo, &list);
        if (mode == "--whole" || mode == "--jamo-whole") {
            std::string whole;
            for (const std::string &t : list)
                whole += t + "\n";
            ok = ok && write(dir / ((jamo ? "jamo-" : "") + name), whole);
            continue;
        }
        for (const std::string &t : list)
            if (ok && written.insert(t).second)
                ok = write(dir / ("line-" + std::to_string(++n)), t);
    }
    if (!ok || ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds of %s\n", argv[1]);
        return 1;
    }
    return 0;
}
