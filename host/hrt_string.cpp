// The host strings' comparisons and conversions, over textconv's iconv loop.
#include "hrt_string.h"

#include "textconv.h"

namespace {

// The iconv name of a host encoding, or null.
const char *iconvName(uint16_t encoding)
{
    switch (encoding) {
    case HRT_ENCODING_ASCII: return ksphost::kAscii;
    case HRT_ENCODING_UTF8: return ksphost::kUtf8;
    case HRT_ENCODING_EUC_KR: return ksphost::kEucKr;
    // Both converters turn this null into an empty result.
    default: return nullptr;
    }
}

} // namespace

hrt::OUString hrt::OUString::createFromAscii(const char *ascii)
{
    std::u16string text;
    // A null pointer ends the loop at once and gives an empty string. The cast keeps a byte such
    // as 0xE9 from being sign-extended to 0xFFE9.
    for (; ascii && *ascii; ascii++)
        text.push_back(static_cast<unsigned char>(*ascii));
    return OUString(std::move(text));
}

String::String(const ByteString &bytes, uint16_t encoding, uint32_t flags)
{
    hrt_string2UString(&m_text, bytes.GetBuffer(), bytes.Len(), encoding, flags);
}

String &String::Append(const String &more)
{
    // The sum is built before the assignment, so a string may be appended to itself.
    m_text = m_text + more.m_text;
    return *this;
}

String &String::Append(char16_t unit)
{
    // The explicit length of 1 lets a zero unit be appended as well.
    return Append(String(hrt::OUString(&unit, 1)));
}

ByteString::ByteString(const String &text, uint16_t encoding, uint32_t flags)
{
    hrt_convertUStringToString(this, text.GetBuffer(), text.Len(), encoding, flags);
}

int32_t hrt_ustr_compare_WithLength(const char16_t *a, int32_t aLength, const char16_t *b,
                                    int32_t bLength)
{
    for (int32_t i = 0; i < aLength && i < bLength; i++)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    // Reached when the shorter text is a prefix of the other: "ab" against "abc" gives -1. Units
    // left over after a zero unit still count, since the lengths decide.
    return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

int32_t hrt_ustr_ascii_compare_WithLength(const char16_t *a, int32_t aLength, const char *ascii)
{
    int32_t i = 0;
    for (; i < aLength && ascii[i]; i++) {
        char16_t u = static_cast<unsigned char>(ascii[i]);
        if (a[i] != u)
            return a[i] < u ? -1 : 1;
    }
    // Units left in a mean the loop stopped at the NUL of ascii, so a is longer and sorts after
    // it; otherwise a ran out, and a remaining ascii character puts it before.
    return i < aLength ? 1 : ascii[i] ? -1 : 0;
}

// The length must not be negative, as the cast would make it huge. The result is complete before
// *out is assigned, so text may point into *out.
void hrt_convertUStringToString(ByteString *out, const char16_t *text, int32_t length,
                                uint16_t encoding, uint32_t)
{
    const char *name = iconvName(encoding);
    std::string bytes = name ? ksphost::fromUtf16(std::u16string(text, static_cast<size_t>(length)), name)
                             : std::string();
    *out = ByteString(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void hrt_string2UString(hrt::OUString *out, const char *bytes, int32_t length, uint16_t encoding,
                        uint32_t)
{
    const char *name = iconvName(encoding);
    *out = hrt::OUString(name ? ksphost::toUtf16(std::string(bytes, static_cast<size_t>(length)), name)
                              : std::u16string());
}
