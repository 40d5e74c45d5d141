// The soak: a long text generated from the sample lists, checked word by word
// through the component as the host loads it, with the live heap read every
// 10,000 words. It must not crash, leak or grow.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KSP_SOAK_ASAN 1
// The allocator's count; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "component_loader.h"
#include "host_control.h"
#include "service_fixture.h"
#include "support/wordlist.h"

namespace obx = com::zeb::wolm::obx;
namespace linguistic2 = com::zeb::wolm::linguistic2;
namespace beans = com::zeb::wolm::beans;

namespace {

const size_t kWords = 200000;
// The second pass checks the first words again, without alternatives.
const size_t kRepeat = 100000;
const size_t kReadEvery = 10000;
// Each reading follows a check of this word, so that the component holds the
// same last word, document and result at every reading.
const char16_t kProbe[] = u"학교";
// A dictionary on disk keeps every record it has read, so the first pass
// grows a little as its words reach new records: over its last 190,000 words
// some 7 KB as ASan counts (the bytes asked for), some 73 KB as malloc counts
// (with chunk headers and the chunks its thread cache holds). Its readings may
// exceed the first by this much; under ASan a leak of one byte in every two
// words goes past it.
#ifdef KSP_SOAK_ASAN
const size_t kFirstPassBound = 64 * 1024;
#else
const size_t kFirstPassBound = 256 * 1024;
#endif
// The second pass reads no record the first did not: its readings may exceed
// its start by this much only. A leak of one byte in every hundred words goes
// past it.
const size_t kSecondPassBound = 1024;
const uint32_t kSeed = 17;

const obx::Sequence<beans::PropertyValue> kNoProperties;

// The bytes the program has allocated and not freed.
size_t liveHeap()
{
#ifdef KSP_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

std::string sample(const char *name)
{
    return std::string(KSP_SAMPLE_SRC) + name;
}

std::u16string utf16(const std::string &utf8)
{
    return ksptest::u16(utf8).str();
}

// The words of a text, split at spaces.
void addWords(const std::string &text, std::vector<std::u16string> *pool)
{
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        if (end > at)
            pool->push_back(utf16(text.substr(at, end - at)));
        at = end + 1;
    }
}

const char16_t *const kParticles[] = {u"을", u"를", u"이", u"가", u"은", u"는", u"으로", u"로",
                                      u"와", u"과", u"에서", u"의", u"도", u"만", u"이다", u"라구"};
const char16_t *const kHanja[] = {u"學校", u"韓國", u"大韓民國", u"漢字", u"人間", u"自然",
                                  u"社會", u"經濟", u"文化", u"歷史", u"山", u"水", u"金"};
const char16_t *const kLatin[] = {u"TV", u"abc", u"PC", u"Seoul", u"ok", u"CD-ROM", u"e-mail"};
const char16_t *const kUnits[] = {u"%", u"년", u"개", u"월", u"원", u"명", u"km", u"여", u"번째"};
const char16_t *const kOpen[] = {u"(", u"“", u"‘", u"「", u"\"", u"'", u"[", u"…", u"<"};
const char16_t *const kClose[] = {u")", u"”", u"’", u"」", u".", u",", u"!", u"?", u"...",
                                  u"~", u"…", u":", u";", u">"};
const char16_t *const kSigns[] = {u"·", u"※", u"☆", u"→", u"㈜", u"℃", u"①", u"-", u"—",
                                  u"/", u"&", u"@", u"#", u"+", u"="};
// Syllables outside KS C 5601's 2350.
const char16_t *const kExtension[] = {u"똠", u"갂", u"햏", u"똠방각하", u"뷁", u"쌰", u"읔"};
// Characters a document may hold inside a word, and some it should not.
const char16_t *const kOdd[] = {u"ㅋㅋㅋ", u"ㅠㅠ", u"ㄱ", u"ㅏ", u"ＡＢＣ", u"１２", u"\U0001F600",
                                u"\xD800", u"\xDC00", u"\x200B", u"\x00AD", u"\x00A0", u"\t",
                                u"\x0001", u"\x1100\x1161\x11A8", u"\xFFA1", u"\xE000", u"\xFFFD",
                                u"\xFEFF", u"\x3000"};
const char16_t kInitials[] = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";

const char16_t kFirstSyllable = 0xAC00;
const int kSyllables = 11172;
const int kVowels = 21;
const int kFinals = 28;
const char16_t kFirstVowelJamo = 0x314F;

bool isSyllable(char16_t c)
{
    return c >= kFirstSyllable && c < kFirstSyllable + kSyllables;
}

// Words from the sample lists, correct and broken, and their variations,
// drawn with a fixed seed.
class TextMaker {
public:
    TextMaker()
    {
        for (const char *name : {"good.txt", "spell-pass.txt", "words.txt"})
            for (const ksptest::WordLine &l : ksptest::wordList(sample(name)))
                addWords(l.word, &correct_);
        for (const ksptest::WordLine &l : ksptest::wordList(sample("spell-sug.txt")))
            correct_.push_back(utf16(l.rest));
        for (const char *name : {"bad.txt", "nonstd.txt"})
            for (const ksptest::WordLine &l : ksptest::wordList(sample(name)))
                broken_.push_back(utf16(l.word));
        for (const char *name : {"spell-pass.txt", "spell-fail.txt", "spell-sug.txt"})
            for (const ksptest::WordLine &l : ksptest::wordList(sample(name)))
                texts_.push_back(utf16(l.word));
        for (const ksptest::WordLine &l : ksptest::wordList(sample("spell-fail.txt")))
            broken_.push_back(utf16(l.rest));
    }

    std::u16string word()
    {
        uint32_t kind = below(100);
        if (kind < 30)
            return any(correct_);
        if (kind < 42)
            return any(broken_);
        if (kind < 60)
            return mutated(any(correct_));
        if (kind < 65)
            return withParticle(hanja());
        if (kind < 70)
            return withParticle(latin());
        if (kind < 75)
            return withParticle(digits());
        if (kind < 81)
            return withSigns();
        if (kind < 86)
            return extension();
        if (kind < 90)
            return joined();
        if (kind < 94)
            return odd();
        if (kind < 99)
            return mixed();
        return longWord();
    }

private:
    uint32_t below(size_t n) { return static_cast<uint32_t>(rng_() % n); }
    template <class T, size_t N> const T &any(const T (&items)[N]) { return items[below(N)]; }
    const std::u16string &any(const std::vector<std::u16string> &pool)
    {
        return pool[below(pool.size())];
    }
    char16_t syllable() { return static_cast<char16_t>(kFirstSyllable + below(kSyllables)); }

    // One edit of a word, at one of its syllables where it has any: the
    // kinds of slip a writer makes, and jamo where a syllable was.
    std::u16string mutated(std::u16string w)
    {
        std::vector<size_t> at;
        for (size_t i = 0; i < w.size(); i++)
            if (isSyllable(w[i]))
                at.push_back(i);
        if (at.empty())
            return w + any(kParticles);
        size_t i = at[below(at.size())];
        int s = w[i] - kFirstSyllable;
        switch (below(8)) {
        case 0:
            w[i] = syllable();
            break;
        case 1: // another final consonant
            w[i] = static_cast<char16_t>(kFirstSyllable + s - s % kFinals + below(kFinals));
            break;
        case 2: // another vowel
            w[i] = static_cast<char16_t>(kFirstSyllable + s / (kVowels * kFinals) * kVowels * kFinals +
                                         below(kVowels) * kFinals + s % kFinals);
            break;
        case 3:
            w.erase(i, 1);
            break;
        case 4:
            w.insert(i, 1, w[i]);
            break;
        case 5:
            if (i + 1 < w.size())
                std::swap(w[i], w[i + 1]);
            break;
        case 6:
            w += any(kParticles);
            break;
        default: // the initial and the vowel as jamo
            w.replace(i, 1, std::u16string{kInitials[s / (kVowels * kFinals)],
                                           static_cast<char16_t>(kFirstVowelJamo + s / kFinals % kVowels)});
            break;
        }
        return w;
    }

    std::u16string withParticle(const std::u16string &w)
    {
        return below(2) ? w + any(kParticles) : w;
    }

    std::u16string hanja()
    {
        if (below(2))
            return any(kHanja);
        std::u16string w;
        for (uint32_t n = 1 + below(4); n > 0; n--)
            w += static_cast<char16_t>(0x4E00 + below(0x9FA5 - 0x4E00 + 1));
        return w;
    }

    std::u16string latin()
    {
        if (below(2))
            return any(kLatin);
        std::u16string w;
        for (uint32_t n = 1 + below(12); n > 0; n--)
            w += static_cast<char16_t>((below(2) ? u'a' : u'A') + below(26));
        return w;
    }

    std::u16string digits()
    {
        std::u16string w = utf16(std::to_string(below(100000)));
        switch (below(4)) {
        case 0:
            w += u"." + utf16(std::to_string(below(100)));
            break;
        case 1:
            w += u",000";
            break;
        default:
            break;
        }
        return below(2) ? w + any(kUnits) : w;
    }

    std::u16string withSigns()
    {
        const std::u16string &w = below(3) ? any(correct_) : any(broken_);
        switch (below(4)) {
        case 0:
            return any(kOpen) + w + any(kClose);
        case 1:
            return w + any(kClose);
        case 2:
            return w + any(kSigns) + any(correct_);
        default:
            return any(kSigns);
        }
    }

    std::u16string extension()
    {
        switch (below(3)) {
        case 0:
            return withParticle(any(kExtension));
        case 1: {
            std::u16string w = any(correct_);
            return w.insert(below(w.size() + 1), any(kExtension));
        }
        default: {
            std::u16string w;
            for (uint32_t n = 1 + below(5); n > 0; n--)
                w += syllable();
            return w;
        }
        }
    }

    // Spans the host may hand over as one: words side by side, a word
    // repeated, a whole text, stray spaces.
    std::u16string joined()
    {
        switch (below(4)) {
        case 0: {
            const std::u16string &w = any(correct_);
            return w + u" " + w;
        }
        case 1:
            return any(texts_);
        case 2:
            return u" " + any(correct_) + u"  ";
        default:
            return any(correct_) + u" " + (below(2) ? any(correct_) : any(broken_));
        }
    }

    std::u16string odd()
    {
        std::u16string w = any(correct_);
        return below(2) ? any(kOdd) : w.insert(below(w.size() + 1), any(kOdd));
    }

    std::u16string mixed()
    {
        switch (below(3)) {
        case 0:
            return any(correct_) + latin();
        case 1:
            return hanja() + any(correct_);
        default:
            return digits() + any(correct_);
        }
    }

    // Near the 256-byte limit of a span, or well past it; one in ten a
    // paragraph of some thousand characters.
    std::u16string longWord()
    {
        std::u16string w;
        switch (below(10)) {
        case 0:
            while (w.size() < 1000)
                w += any(texts_) + u" ";
            break;
        case 1:
        case 2:
        case 3: {
            char16_t s = below(2) ? syllable() : any(correct_)[0];
            w.assign(60 + below(80), s);
            break;
        }
        case 4:
        case 5:
        case 6:
            while (w.size() < 120)
                w += any(correct_);
            break;
        default:
            for (uint32_t n = 300 + below(700); n > 0; n--)
                w += static_cast<char16_t>(u'a' + below(26));
            break;
        }
        return w;
    }

    std::mt19937 rng_{kSeed};
    std::vector<std::u16string> correct_, broken_, texts_;
};

// What one pass over the text saw.
struct Pass {
    size_t rejected = 0, spelled = 0, withAlternatives = 0;
    std::vector<bool> valid;     // each word's answer
    size_t start = 0;            // the live heap before the first word
    std::vector<size_t> readings; // and after every kReadEvery words
    double seconds = 0;
};

// Checks the first n words of the text, asks alternatives for each rejected
// one when spell is set, and reads the heap after the probe at the start and
// after every kReadEvery words.
Pass checkWords(const obx::Reference<linguistic2::XSpellChecker> &checker,
                const std::vector<hrt::OUString> &text, size_t n, bool spell)
{
    Pass p;
    p.valid.reserve(n);
    p.readings.reserve(n / kReadEvery);
    auto readHeap = [&checker] {
        checker->isValid(kProbe, ksptest::kKorean, kNoProperties);
        return liveHeap();
    };
    auto begin = std::chrono::steady_clock::now();
    p.start = readHeap();
    for (size_t i = 0; i < n; i++) {
        bool valid = checker->isValid(text[i], ksptest::kKorean, kNoProperties);
        p.valid.push_back(valid);
        if (!valid)
            p.rejected++;
        if (!valid && spell) {
            obx::Reference<linguistic2::XSpellAlternatives> a =
                checker->spell(text[i], ksptest::kKorean, kNoProperties);
            p.spelled++;
            if (a.is()) {
                ksphost::AlternativesText t = ksphost::readAlternatives(a);
                EXPECT_EQ(t.count, static_cast<int>(t.alternatives.size())) << t.word;
                p.withAlternatives++;
            }
        }
        if ((i + 1) % kReadEvery == 0)
            p.readings.push_back(readHeap());
    }
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return p;
}

void print(const char *name, const Pass &p)
{
    std::printf("soak: %s: %zu words, %zu rejected, %zu spelled, %zu with alternatives, %.1f s\n",
                name, p.valid.size(), p.rejected, p.spelled, p.withAlternatives, p.seconds);
    std::printf("soak: %s: live heap %zu at the start\n", name, p.start);
    for (size_t r = 0; r < p.readings.size(); r++)
        std::printf("soak: %s: after %zu words %zu (%+lld)\n", name, (r + 1) * kReadEvery,
                    p.readings[r],
                    static_cast<long long>(p.readings[r]) - static_cast<long long>(p.start));
}

TEST(Soak, ChecksAGeneratedTextWithoutCrashLeakOrGrowth)
{
    std::vector<hrt::OUString> text;
    {
        TextMaker maker;
        text.reserve(kWords);
        for (size_t i = 0; i < kWords; i++) {
            std::u16string w = maker.word();
            text.emplace_back(w.data(), static_cast<int32_t>(w.size()));
        }
    }

    ksptest::useLinguisticDir(KSP_SAMPLE_DIR);
    size_t beforeLoad = liveHeap();
    Pass first, second;
    {
        ksphost::ComponentLoader loader;
        ASSERT_TRUE(loader.load(KSP_COMPONENT)) << loader.error();
        first = checkWords(loader.spellChecker(), text, kWords, true);
        second = checkWords(loader.spellChecker(), text, kRepeat, false);
    }
    size_t afterUnload = liveHeap();

    print("first pass", first);
    print("second pass", second);
    std::printf("soak: live heap %zu before loading, %zu after unloading\n", beforeLoad,
                afterUnload);
    for (size_t r = 1; r < first.readings.size(); r++)
        EXPECT_LE(first.readings[r], first.readings[0] + kFirstPassBound)
            << "after " << (r + 1) * kReadEvery << " words of the first pass";
    for (size_t r = 0; r < second.readings.size(); r++)
        EXPECT_LE(second.readings[r], second.start + kSecondPassBound)
            << "after " << (r + 1) * kReadEvery << " words of the second pass";
    size_t changed = 0;
    for (size_t i = 0; i < kRepeat; i++)
        if (second.valid[i] != first.valid[i] && changed++ == 0)
            ADD_FAILURE() << "word " << i << " first " << first.valid[i] << ", then "
                          << second.valid[i] << ": " << ksptest::u8(text[i]);
    EXPECT_EQ(changed, 0u) << "words whose answer changed";
#ifdef KSP_SOAK_ASAN
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

} // namespace
