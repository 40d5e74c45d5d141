// The bytes the console message box prints for a text and a title.
#include "support/msgbox.h"

#include "support/ksc.h"

namespace ksptest {

std::string box(const std::string &utf8Text, const std::string &utf8Title)
{
    return "\a\n" + ksc(utf8Title) + "::" + ksc(utf8Text) + "\n";
}

std::string box(const std::string &utf8Text)
{
    return "\a\n" + ksc(utf8Text) + "\n";
}

} // namespace ksptest
