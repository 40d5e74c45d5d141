// Readings of the morphological analyser as text, in UTF-8: what kspcheck
// prints and what the tests and their word lists compare.
//
// A morpheme is "word/part of speech", the part of speech by its name in the
// engine's code-name table ("책/명사"), by its number when the table has no
// name for it; a lone jamo is written as the jamo. A reading is its content
// morphemes, then " | " and its function morphemes when it has any, the
// morphemes of a part joined by " + ":
//
//   먹/동사 | 었/선어미 + 다/어미
//
// A guessed reading ends in " (guessed)".
#ifndef KSP_HOST_READING_TEXT_H
#define KSP_HOST_READING_TEXT_H

#include <string>

#include "analysis/mr_mares.h"

namespace ksphost {

// A jamo-code word; "?" when it does not convert.
std::string wordText(const char *jscWord);
// One record as a morpheme; "?" for none.
std::string morphemeText(const Mrec *rec);
// The records of one part of a reading.
std::string morphemesText(const Mrcln *part);
std::string readingText(const Mares *r);

} // namespace ksphost

#endif
