// The look-ups of the two dictionary targets: a file opened as the checker
// opens it, then looked up on disk (the words of records at both ends and
// the middle, and words before, between and after every other); then the file
// loaded whole and looked up in memory. Kind names the dictionary's functions.
#ifndef KSP_TESTS_FUZZ_FUZZ_DIC_H
#define KSP_TESTS_FUZZ_FUZZ_DIC_H

#include <string>
#include <vector>

#include "fuzz_support.h"

namespace kspfuzz {

// Words no dictionary holds.
inline std::vector<std::string> probeWords()
{
    return {"\x01", "\x88", "\xff\xff\xff"};
}

// The records found for the word, up to the first of another word, carry
// words; the first carries the word itself.
template <typename Rec>
void checkFound(const Rec *r, const std::string &word)
{
    check(!r || (r->Word && word == r->Word), "a look-up gives another word");
    for (int n = 0; r && n < 64 && word == r->Word; r = r->Next, ++n)
        check(!r->Next || r->Next->Word, "a record without a word");
}

template <typename Kind>
void lookUpOnDisk(typename Kind::Dic *h)
{
    const int n = h->RecNum;
    std::vector<std::string> words = probeWords();
    for (int i : {0, 1, n / 2, n - 1, n}) {
        typename Kind::Rec *r = Kind::catchRec(h, i);
        if (r && r->Word)
            words.push_back(r->Word);
        Kind::freeRec(&r);
    }
    for (const std::string &w : words) {
        checkFound(Kind::findOnDisk(h, w.c_str()), w);
        Kind::moreOnDisk(h, w.c_str());
    }
    Kind::checkValid(h);
}

template <typename Kind>
void lookUpInMemory(typename Kind::Dic *h)
{
    std::vector<std::string> words = probeWords();
    for (int i : {0, h->RecNum / 2})
        if (const char *w = Kind::locWord(h, i))
            words.push_back(w);
    for (const std::string &w : words)
        checkFound(Kind::findInMemory(h, w.c_str()), w);
}

template <typename Kind>
int fuzzDictionary(const char *name, const uint8_t *data, size_t size)
{
    const std::string path = writeFile(name, data, size);
    if (typename Kind::Dic *h = Kind::open(path.c_str())) {
        lookUpOnDisk<Kind>(h);
        check(Kind::freeDic(&h) == 1, "the dictionary is not freed");
    }
    if (typename Kind::Dic *h = Kind::load(path.c_str())) {
        lookUpInMemory<Kind>(h);
        check(Kind::freeDic(&h) == 1, "the dictionary is not freed");
    }
    return 0;
}

} // namespace kspfuzz

#endif
