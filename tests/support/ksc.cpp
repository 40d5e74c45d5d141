#include "support/ksc.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>

#include <gtest/gtest.h>

namespace ksptest {

bool convert(const char *from, const char *to, const std::string &in, std::string &out)
{
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string src = in;
    char *inp = src.empty() ? nullptr : &src[0];
    size_t inleft = src.size();
    bool ok = true;
    while (inleft > 0) {
        char buf[256];
        char *outp = buf;
        size_t outleft = sizeof buf;
        size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        out.append(buf, outp - buf);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

std::string ksc(const std::string &utf8Text)
{
    std::string out;
    if (!convert("UTF-8", "CP949", utf8Text, out))
        ADD_FAILURE() << "not CP949 text: " << utf8Text;
    return out;
}

std::string utf8(const std::string &kscText)
{
    std::string out;
    if (!convert("CP949", "UTF-8", kscText, out))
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
