// Words of a line of UTF-8 text as kspcheck checks them: the line is cut at
// blanks, and punctuation at either end of a piece is set aside.
#ifndef KSP_HOST_TEXT_WORDS_H
#define KSP_HOST_TEXT_WORDS_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace ksphost {

struct TextWord {
    std::string_view text; // within the line
    size_t offset;         // characters before it on the line
};

// *words := the words of `line` in order. Blanks are the ASCII white space,
// no-break and ideographic spaces and the other Unicode spaces; punctuation
// is ASCII's, Latin-1's, the general, CJK and full-width punctuation marks.
// A piece of punctuation only is no word. Bytes that start no UTF-8
// character count as one character each, and as letters.
void cutWords(std::string_view line, std::vector<TextWord> *words);

} // namespace ksphost

#endif
