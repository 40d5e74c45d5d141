// Test text: UTF-8 to KS C 5601 (failing the test when it cannot) and back, hex and byte lists.
#include "support/ksc.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "textconv.h"

namespace ksptest {

std::string ksc(const std::string &utf8Text)
{
    std::string out;
    if (!ksphost::utf8ToKsc(utf8Text, &out))
        ADD_FAILURE() << "not CP949 text: " << utf8Text;
    return out;
}

std::string utf8(const std::string &kscText)
{
    std::string out;
    if (!ksphost::kscToUtf8(kscText, &out))
        return "<" + hex(kscText) + ">";
    return out;
}

std::string hex(const std::string &bytes)
{
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, out.empty() ? "%02x" : " %02x", c);
        out += b;
    }
    return out;
}

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int c : values)
        s += static_cast<char>(c);
    return s;
}

} // namespace ksptest
