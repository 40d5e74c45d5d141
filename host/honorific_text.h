// The subject-honorific form of a word of text, as kspcheck prints it and the
// tests compare it: the form of the first of its readings that has one.
#ifndef KSP_HOST_HONORIFIC_TEXT_H
#define KSP_HOST_HONORIFIC_TEXT_H

#include <string>

struct MrpH;

namespace ksphost {

// The form of a UTF-8 word in UTF-8 (먹었다 gives 드셨다, 밥을 진지를), or "-"
// when none of its readings gives one. Each reading in turn is tried as 밥
// with its particle, then as a predicate.
std::string honorificText(MrpH *h, const std::string &utf8Word);

} // namespace ksphost

#endif
