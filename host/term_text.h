// Index terms of the term extractor as text, in UTF-8: what kspcheck prints
// and what the tests and their word lists compare.
//
// A term is its word, its part of speech (Pm) as a number and the engine's
// Korean name of its style, separated by tabs:
//
//   한국	1	분석어-복합-단위어
#ifndef KSP_HOST_TERM_TEXT_H
#define KSP_HOST_TERM_TEXT_H

#include <string>
#include <vector>

struct PttH;
struct Pgmopt;
struct Prec;

namespace ksphost {

// One term; "?" for none.
std::string termText(const Prec *p);
// The terms of a KS C 5601 text as the extractor attaches them to its
// document: each atom's, then each hangul-and-hanja run's, in document
// order. Empty when the text gives no document.
std::vector<std::string> textTerms(PttH *h, const std::string &ksc, const Pgmopt *opt);

} // namespace ksphost

#endif
