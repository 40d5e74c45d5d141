// Jamo-code words for tests, from UTF-8 literals.
#ifndef KSP_TESTS_SUPPORT_JAMO_H
#define KSP_TESTS_SUPPORT_JAMO_H

#include <string>

namespace ksptest {

// The jamo code of a UTF-8 word ("" when it does not convert).
std::string jsc(const std::string &utf8);
// A jamo-code word as UTF-8, for comparisons that read as Korean: "<none>"
// for NULL, "<bad>" when it does not convert.
std::string jscText(const char *jscWord);

} // namespace ksptest

#endif
