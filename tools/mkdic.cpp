// mkdic: writes a morpheme or substitution dictionary file from a readable
// source (see dicwriter.h for the source format).
//
//   mkdic [--edit|--packed|--sub] [--ksc] [--mast C] [--blocks N] [--truncate N]
//         [--cut N] [--patch BASE[+OFF]=HEX]... SOURCE OUTPUT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "dicwriter.h"

namespace {
// Returns 2 so that callers can write return usage(); bad arguments exit with 2, while read and
// build failures exit with 1.
int usage()
{
    std::fprintf(stderr,
                 "usage: mkdic [--edit|--packed|--sub] [--ksc] [--mast C] [--blocks N] "
                 "[--truncate N] [--cut N] [--patch BASE[+OFF]=HEX]... SOURCE OUTPUT\n");
    return 2;
}

// Base 0 lets the prefix choose the radix: "16", "0x10" and "020" all give 16. The whole string
// must be consumed, so "" and "12k" are refused, though *out is written even then.
bool number(const char *s, long *out)
{
    char *end = nullptr;
    *out = std::strtol(s, &end, 0);
    return *s && !*end;
}
} // namespace

int main(int argc, char **argv)
{
    dicwriter::Options opt;
    const char *src = nullptr, *dst = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Guards each read of argv[i + 1]. An option whose value is missing or refused matches no
        // branch of its own and falls through to the '-' test, which prints the usage.
        bool more = i + 1 < argc;
        long n = 0;
        std::string err;
        if (a == "--edit") {
            opt.mode = 0;
        } else if (a == "--packed") {
            opt.mode = 2;
        } else if (a == "--sub") {
            opt.sub = true;
        } else if (a == "--ksc") {
            opt.ksc = true;
        } else if (a == "--mast" && more && std::strlen(argv[i + 1]) == 1) {
            // The cast keeps a byte above 127 positive where char is signed.
            opt.mast = static_cast<unsigned char>(argv[++i][0]);
        } else if (a == "--blocks" && more && number(argv[i + 1], &n) && n >= 0) {
            opt.blocks = static_cast<int>(n);
            ++i;
        } else if (a == "--truncate" && more && number(argv[i + 1], &n) && n >= 0) {
            opt.truncate = n;
            ++i;
        } else if (a == "--cut" && more && number(argv[i + 1], &n) && n >= 0) {
            opt.cut = n;
            ++i;
        } else if (a == "--patch" && more) {
            dicwriter::Patch p;
            if (!dicwriter::parsePatch(argv[++i], &p, &err)) {
                std::fprintf(stderr, "mkdic: %s\n", err.c_str());
                return 2;
            }
            opt.patches.push_back(p);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short to get here and is taken as a file name.
            return usage();
        } else if (!src) {
            src = argv[i];
        } else if (!dst) {
            dst = argv[i];
        } else {
            return usage();
        }
    }
    if (!src || !dst)
        return usage();
    // Binary mode hands over the source bytes without newline translation.
    std::ifstream in(src, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mkdic: cannot read %s\n", src);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string err;
    if (!dicwriter::writeFile(dst, text.str(), opt, &err)) {
        std::fprintf(stderr, "mkdic: %s: %s\n", src, err.c_str());
        // Runs after any failure, so no partial output stays behind; a file already at that path
        // goes too.
        std::remove(dst);
        return 1;
    }
    return 0;
}
