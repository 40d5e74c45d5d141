// The host's strings: 16-bit hrt::OUString and String, byte string ByteString,
// their comparisons and the converters between them.
#ifndef KSP_HOST_HRT_STRING_H
#define KSP_HOST_HRT_STRING_H

#include <cstdint>
#include <string>

#include "host_api.h"

// Text encodings of the converters.
inline constexpr uint16_t HRT_ENCODING_ASCII = 12;
inline constexpr uint16_t HRT_ENCODING_UTF8 = 76;
inline constexpr uint16_t HRT_ENCODING_EUC_KR = 79; // in its CP949 form, with the extension syllables

namespace hrt {

class KSP_HOST_API OUString {
public:
    OUString() = default;
    OUString(const char16_t *text) : m_text(text ? text : u"") {}
    OUString(const char16_t *text, int32_t length) : m_text(text, static_cast<size_t>(length)) {}
    explicit OUString(std::u16string text) : m_text(std::move(text)) {}
    // Bytes of ASCII taken one unit each.
    static OUString createFromAscii(const char *ascii);

    int32_t getLength() const { return static_cast<int32_t>(m_text.size()); }
    const char16_t *getStr() const { return m_text.c_str(); }
    char16_t operator[](int32_t i) const { return m_text[static_cast<size_t>(i)]; }
    const std::u16string &str() const { return m_text; }

    bool operator==(const OUString &o) const { return m_text == o.m_text; }
    bool operator!=(const OUString &o) const { return m_text != o.m_text; }
    OUString operator+(const OUString &o) const { return OUString(m_text + o.m_text); }

private:
    std::u16string m_text;
};

} // namespace hrt

class ByteString;

// The older 16-bit string, one with OUString in content.
class KSP_HOST_API String {
public:
    String() = default;
    String(const hrt::OUString &text) : m_text(text) {}
    String(const char16_t *text) : m_text(text) {}
    String(const ByteString &bytes, uint16_t encoding, uint32_t flags);
    operator const hrt::OUString &() const { return m_text; }

    int32_t Len() const { return m_text.getLength(); }
    const char16_t *GetBuffer() const { return m_text.getStr(); }
    String &Append(const String &more);
    String &Append(char16_t unit);
    bool Equals(const String &o) const { return m_text == o.m_text; }

private:
    hrt::OUString m_text;
};

// Bytes in some encoding, NUL-terminated.
class KSP_HOST_API ByteString {
public:
    ByteString() = default;
    ByteString(const char *bytes) : m_bytes(bytes ? bytes : "") {}
    ByteString(const char *bytes, int32_t length) : m_bytes(bytes, static_cast<size_t>(length)) {}
    ByteString(const String &text, uint16_t encoding, uint32_t flags);

    int32_t Len() const { return static_cast<int32_t>(m_bytes.size()); }
    const char *GetBuffer() const { return m_bytes.c_str(); }

private:
    std::string m_bytes;
};

// <0, 0 or >0 as the first text sorts before, equal to or after the second,
// unit by unit and then by length.
KSP_HOST_API int32_t hrt_ustr_compare_WithLength(const char16_t *a, int32_t aLength,
                                                 const char16_t *b, int32_t bLength);
// The same against a NUL-terminated ASCII text.
KSP_HOST_API int32_t hrt_ustr_ascii_compare_WithLength(const char16_t *a, int32_t aLength,
                                                       const char *ascii);

// 16-bit text to bytes of an encoding and back. They always give a string:
// a character the encoding lacks, or bytes that start no character, become
// "?"; an unknown encoding gives the empty string. The flags are not used.
KSP_HOST_API void hrt_convertUStringToString(ByteString *out, const char16_t *text, int32_t length,
                                             uint16_t encoding, uint32_t flags);
KSP_HOST_API void hrt_string2UString(hrt::OUString *out, const char *bytes, int32_t length,
                                     uint16_t encoding, uint32_t flags);

#endif
