// Helpers of the dictionary tests: writer options, generated sources and the
// state of a handle's records, for both kinds of dictionary.
#ifndef KSP_TESTS_DICT_DIC_FIXTURE_H
#define KSP_TESTS_DICT_DIC_FIXTURE_H

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "dicwriter.h"
#include "dict/_dic_h.h"
#include "dict/_mrrd_h.h"
#include "support/msgbox.h"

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

inline dicwriter::Options sub(dicwriter::Options o = {})
{
    o.sub = true;
    return o;
}

// The two kinds of dictionary alike: the record type, the list's ends, a
// record's number and order.
template <typename H>
using RecOf = std::remove_pointer_t<decltype(H::TopRec)>;
inline const Mrec *headOf(const MdicH *h) { return h->HeadMrec; }
inline const Msrec *headOf(const MsdicH *h) { return h->HeadMsrec; }
inline const Mrec *tailOf(const MdicH *h) { return h->TailMrec; }
inline const Msrec *tailOf(const MsdicH *h) { return h->TailMsrec; }
inline int locPos(const Mrec *r) { return r->LocPos; }
inline int locPos(const Msrec *r) { return r->Msrif.LocPos; }
inline int comp(const Mrec *a, const Mrec *b) { return CompMrec(a, b); }
inline int comp(const Msrec *a, const Msrec *b) { return CompMsrec(a, b); }

// LocPos of every loaded record along the list from its head.
template <typename H>
std::vector<int> loaded(const H *h)
{
    std::vector<int> out;
    for (auto r = h ? headOf(h) : nullptr; r && out.size() < 100000; r = r->Next)
        out.push_back(locPos(r));
    return out;
}

template <typename H>
std::vector<const RecOf<H> *> list(const H *h)
{
    std::vector<const RecOf<H> *> out;
    for (auto r = headOf(h); r; r = r->Next)
        out.push_back(r);
    return out;
}

template <typename H>
std::vector<const RecOf<H> *> backwards(const H *h)
{
    std::vector<const RecOf<H> *> out;
    for (auto r = tailOf(h); r; r = r->Prev)
        out.insert(out.begin(), r);
    return out;
}

template <typename Rec>
void inorder(const Rec *r, const Rec *parent, std::vector<const Rec *> *out)
{
    if (!r)
        return;
    EXPECT_EQ(r->Parent, parent);
    inorder<Rec>(r->Left, r, out);
    out->push_back(r);
    inorder<Rec>(r->Right, r, out);
}

// The tree, read in order, is the list, read both ways, and RecNum counts it.
template <typename H>
void expectConsistent(const H *h)
{
    std::vector<const RecOf<H> *> tree;
    inorder<RecOf<H>>(h->TopRec, nullptr, &tree);
    std::vector<const RecOf<H> *> l = list(h);
    EXPECT_EQ(tree, l);
    EXPECT_EQ(backwards(h), l);
    EXPECT_EQ(static_cast<int>(l.size()), h->RecNum);
    for (size_t i = 1; i < l.size(); ++i)
        EXPECT_LE(comp(l[i - 1], l[i]), 0) << i;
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

// The boxes of a dictionary that cannot be read, and of index data that
// cannot be read.
inline std::string readBox() { return ksptest::box("사전을 읽는데 오류가 발생하였습니다.", "오류"); }
inline std::string dataBox()
{
    return ksptest::box("데이터를 읽는데 오류가 발생하였습니다.", "경고");
}

// Words and the same words reversed by jamo-code characters.
struct Reversal {
    std::string word, reversed;
};
inline std::vector<Reversal> reversals()
{
    return {
        {"\x94\xa3\xc2\x82\xb3", "\x82\xb3\x94\xa3\xc2"},         // 학교
        {"\x85\xa3\xc9\xc2\x82\xa3", "\x82\xa3\x85\xa3\xc9\xc2"}, // 닭가
        {"a\xe0\xf7\xd3\x82\xa3", "\x82\xa3\xe0\xf7\xd3" "a"},    // a漢가
        {"\x89\xb4\xaa\xc9\xc2" "b", "b\x89\xb4\xaa\xc9\xc2"},     // 뷁b
    };
}

// What f answers; what it printed goes to *out.
template <typename F>
auto quiet(std::string *out, F f)
{
    testing::internal::CaptureStdout();
    auto r = f();
    *out = testing::internal::GetCapturedStdout();
    return r;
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
