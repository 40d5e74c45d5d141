// Cutting a line of UTF-8 text into words.
#include "text_words.h"

#include <cstdint>

namespace ksphost {

namespace {

// Decodes a line one character at a time and sorts each into blank, punctuation or letter by the
// range tables. Letters open and extend a piece, and a blank or the end of the line closes it. The
// resulting words are views into the line, so the line must outlive them.
struct Range {
    char32_t first, last;
};

constexpr Range kBlanks[] = {
    {0x09, 0x0D}, {0x20, 0x20}, {0xA0, 0xA0}, {0x1680, 0x1680}, {0x2000, 0x200B},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
};

constexpr Range kPunctuation[] = {
    {0x21, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E},
    {0xA1, 0xA1}, {0xA7, 0xA7}, {0xAB, 0xAB}, {0xB6, 0xB7}, {0xBB, 0xBB}, {0xBF, 0xBF},
    {0x2010, 0x2027}, {0x2030, 0x205E},                   // general punctuation
    {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, // CJK: 、。〃 〈〉《》「」『』【】 〔〕〜…
    {0x30FB, 0x30FB},                                     // ・
    {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, // full-width
};

template <size_t N> bool among(const Range (&ranges)[N], char32_t c)
{
    for (const Range &r : ranges)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// The character at text[i] and its length in bytes; a byte that starts no
// well-formed character stands for itself, one byte long.
char32_t decode(std::string_view text, size_t i, size_t *length)
{
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t b = byte(i);
    // 0 marks a byte that cannot lead: a continuation byte (0x80 to 0xBF) or 0xF8 and above.
    size_t n = b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 0;
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The mask keeps the lead byte's payload: for n = 3 it is 0x0F, so E3 80 81 starts as 3 and
    // ends as 0x3001.
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    bool ok = n > 0 && i + n <= text.size();
    for (size_t k = 1; ok && k < n; ++k) {
        ok = (byte(i + k) & 0xC0) == 0x80;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // kLeast refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes need.
    if (!ok || c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        *length = 1;
        // This value is in neither table, so kindOf makes it a letter.
        return 0xFFFD;
    }
    *length = n;
    return c;
}

enum class Kind { Blank, Punctuation, Letter };

Kind kindOf(char32_t c)
{
    if (among(kBlanks, c))
        return Kind::Blank;
    return among(kPunctuation, c) ? Kind::Punctuation : Kind::Letter;
}

} // namespace

void cutWords(std::string_view line, std::vector<TextWord> *words)
{
    words->clear();
    // The piece read so far: its first letter and the end of its last.
    size_t begin = 0, end = 0, offset = 0;
    bool letters = false;
    auto endPiece = [&] {
        if (letters)
            words->push_back({line.substr(begin, end - begin), offset});
        letters = false;
    };
    for (size_t i = 0, chars = 0, n; i < line.size(); i += n, ++chars) {
        switch (kindOf(decode(line, i, &n))) {
        case Kind::Blank:
            endPiece();
            break;
        case Kind::Letter:
            if (!letters) {
                begin = i;
                offset = chars;
                letters = true;
            }
            // The end moves on letters alone, so inner punctuation stays and trailing marks drop
            // off: "(a-b)," gives "a-b" at offset 1.
            end = i + n;
            break;
        case Kind::Punctuation:
            break;
        }
    }
    // The last piece has no blank after it to close it.
    endPiece();
}

} // namespace ksphost
