// Strings the engine hands over, read and freed in one step.
#ifndef KSP_TESTS_SUPPORT_TAKEN_H
#define KSP_TESTS_SUPPORT_TAKEN_H

#include <string>

namespace ksptest {

// The text of a new string from the engine, which is then freed with
// HGMemFree; NULL reads "(null)".
std::string taken(char *p);

} // namespace ksptest

#endif
