// What the console message box prints, for tests that capture it.
#ifndef KSP_TESTS_SUPPORT_MSGBOX_H
#define KSP_TESTS_SUPPORT_MSGBOX_H

#include <string>

namespace ksptest {

// The bytes HGMsgConBox(text, title, kind) prints for a UTF-8 text and
// title: the bell, a line, "title::text" in KS C 5601 and a line end.
std::string box(const std::string &utf8Text, const std::string &utf8Title);
// The same for a box without a title (title NULL): the text alone.
std::string box(const std::string &utf8Text);

} // namespace ksptest

#endif
