// iconv conversions in one loop through a small buffer, and the UTF-8 <-> KS C 5601 pair over it.
#include "textconv.h"

#include <cerrno>
#include <iconv.h>

namespace ksphost {

bool convert(const char *from, const char *to, const std::string &in, std::string *out)
{
    out->clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string src = in; // iconv's input pointer is not const
    char *inp = src.empty() ? nullptr : &src[0];
    size_t inleft = src.size();
    bool ok = true, done = false;
    while (ok && !done) {
        char buf[256];
        char *outp = buf;
        size_t outleft = sizeof buf;
        // The last call, without input, writes what a stateful encoding still holds.
        bool last = inleft == 0;
        size_t r = last ? iconv(cd, nullptr, nullptr, &outp, &outleft)
                        : iconv(cd, &inp, &inleft, &outp, &outleft);
        out->append(buf, static_cast<size_t>(outp - buf));
        if (r != static_cast<size_t>(-1))
            done = last;
        else
            ok = errno == E2BIG; // a full buffer: go on
    }
    iconv_close(cd);
    return ok;
}

bool utf8ToKsc(const std::string &utf8, std::string *ksc)
{
    return convert(kUtf8, kKsc, utf8, ksc);
}

bool kscToUtf8(const std::string &ksc, std::string *utf8)
{
    return convert(kKsc, kUtf8, ksc, utf8);
}

} // namespace ksphost
