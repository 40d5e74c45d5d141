// The subject-honorific form of a word of text, as kspcheck prints it and the
// tests compare it: the form of the first of its readings that has one; and
// the honorific find and replace of a predicate in a text, the same way.
#ifndef KSP_HOST_HONORIFIC_TEXT_H
#define KSP_HOST_HONORIFIC_TEXT_H

#include <string>

struct MrpH;
struct PhrH;

namespace ksphost {

// The form of a UTF-8 word in UTF-8 (먹었다 gives 드셨다, 밥을 진지를), or "-"
// when none of its readings gives one. Each reading in turn is tried as 밥
// with its particle, then as a predicate.
std::string honorificText(MrpH *h, const std::string &utf8Word);

// The outcome of ReplacePhr_String for a find word in a text (both UTF-8):
// Fpos and Flen (bytes of the KS C 5601 text), the replacement or "-" and
// the status's message with its line ends written \n, or "-" for none,
// separated by tabs: 먹다 in 밥을 먹었다 gives
//
//   5	6	드셨다	단어를 찾았습니다.
std::string replaceText(PhrH *h, const std::string &utf8Find, const std::string &utf8Text);

} // namespace ksphost

#endif
