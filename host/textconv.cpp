// iconv conversions in one loop through a small buffer, the UTF-8 <-> KS C 5601
// pair over it, and the host strings' conversions that put "?" for what fails.
#include "textconv.h"

#include <cerrno>
#include <iconv.h>

namespace ksphost {

namespace {

// Runs `in` through iconv. At input iconv cannot convert, bad(at, left, out)
// appends a replacement to *out and answers how many bytes to step over, or
// 0 to stop there and fail.
template <class Bad>
bool run(const char *from, const char *to, const std::string &in, std::string *out, Bad bad)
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
        if (r != static_cast<size_t>(-1)) {
            done = last;
        } else if (errno != E2BIG) { // E2BIG: a full buffer, go on
            size_t step = bad(inp, inleft, out);
            ok = step > 0;
            step = step < inleft ? step : inleft;
            inp += step;
            inleft -= step;
        }
    }
    iconv_close(cd);
    return ok;
}

size_t stop(const char *, size_t, std::string *)
{
    return 0;
}

bool isHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

char16_t unitAt(const char *p)
{
    return static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                 static_cast<unsigned char>(p[1]) << 8);
}

} // namespace

bool convert(const char *from, const char *to, const std::string &in, std::string *out)
{
    return run(from, to, in, out, stop);
}

bool utf8ToKsc(const std::string &utf8, std::string *ksc)
{
    return convert(kUtf8, kKsc, utf8, ksc);
}

bool kscToUtf8(const std::string &ksc, std::string *utf8)
{
    return convert(kKsc, kUtf8, ksc, utf8);
}

std::string fromUtf16(const std::u16string &text, const char *to)
{
    std::string in, out;
    for (char16_t u : text) {
        in.push_back(static_cast<char>(u & 0xFF));
        in.push_back(static_cast<char>(u >> 8));
    }
    // One "?" for a character the target lacks: both units of a surrogate pair.
    run(kUtf16, to, in, &out, [](const char *at, size_t left, std::string *o) -> size_t {
        o->push_back('?');
        bool pair = left >= 4 && isHighSurrogate(unitAt(at)) && isLowSurrogate(unitAt(at + 2));
        return pair ? 4 : 2;
    });
    return out;
}

std::u16string toUtf16(const std::string &bytes, const char *from)
{
    std::string out;
    run(from, kUtf16, bytes, &out, [](const char *, size_t, std::string *o) -> size_t {
        o->append("?\0", 2);
        return 1;
    });
    std::u16string text(out.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); i++)
        text[i] = unitAt(&out[2 * i]);
    return text;
}

} // namespace ksphost
