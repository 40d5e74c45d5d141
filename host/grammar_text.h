// The grammar findings of a line of text, as kspcheck prints them and the
// tests compare them.
#ifndef KSP_HOST_GRAMMAR_TEXT_H
#define KSP_HOST_GRAMMAR_TEXT_H

#include <string>

struct SpcH;

namespace ksphost {

// Each sentence unit of the UTF-8 text in turn is spell-checked on the
// handle, resumed past every spelling error so that all its words are
// analysed, then grammar-checked. A finding is written as its code (its
// rule code; a spacing finding, which has none, gives its comment id), its
// span as the text has it and its suggestions joined by " | ", all in UTF-8
// and separated by tabs; the findings of several units are joined by tabs
// too. "-" when there is none (or the text cannot be checked).
std::string grammarText(SpcH *h, const std::string &utf8);

} // namespace ksphost

#endif
