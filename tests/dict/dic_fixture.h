// Helpers of the dictionary tests: writer options, generated sources and the
// state of a handle's loaded records.
#ifndef KSP_TESTS_DICT_DIC_FIXTURE_H
#define KSP_TESTS_DICT_DIC_FIXTURE_H

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dicwriter.h"
#include "dict/_dic_h.h"

namespace dictest {

inline dicwriter::Options packed()
{
    dicwriter::Options o;
    o.mode = 2;
    return o;
}

inline dicwriter::Options patched(const std::string &spec, dicwriter::Options o = {})
{
    dicwriter::Patch p;
    std::string err;
    EXPECT_TRUE(dicwriter::parsePatch(spec, &p, &err)) << err;
    o.patches.push_back(p);
    return o;
}

// LocPos of every loaded record along the list from HeadMrec.
inline std::vector<int> loaded(const MdicH *h)
{
    std::vector<int> out;
    for (const Mrec *r = h ? h->HeadMrec : nullptr; r && out.size() < 100000; r = r->Next)
        out.push_back(r->LocPos);
    return out;
}

// Distinct jamo words in ascending order: one syllable (initial k / 14,
// vowel k % 14) for k below 266, two for larger dictionaries.
inline std::string syllable(int k)
{
    static const int inits[] = {0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x8b,
                                0x8c, 0x8d, 0x8e, 0x8f, 0x90, 0x91, 0x92, 0x93, 0x94};
    static const int vowels[] = {0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xaa, 0xab,
                                 0xac, 0xad, 0xb3, 0xb4, 0xba, 0xbb, 0xbd};
    return std::string{static_cast<char>(inits[k / 14 % 19]), static_cast<char>(vowels[k % 14])};
}

inline std::string wordOf(int k, int n)
{
    return n <= 266 ? syllable(k) : syllable(k / 266) + syllable(k % 266);
}

// Writer source line of a jamo word.
inline std::string line(const std::string &jamo, const std::string &rest = "noun minf=0x41")
{
    std::string s = "<";
    for (unsigned char c : jamo) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        s += b;
    }
    return s + "> " + rest + "\n";
}

// n records, record k holding wordOf(k, n).
inline std::string records(int n)
{
    std::string src;
    for (int k = 0; k < n; ++k)
        src += line(wordOf(k, n));
    return src;
}

} // namespace dictest

#endif
