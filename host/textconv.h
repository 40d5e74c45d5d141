// Text-encoding conversions of the stand-in host over iconv. The engine's
// entry points take KS C 5601 text; the host, its tools and the tests convert
// at their edge with these functions. Nothing in engine/ links this library.
#ifndef KSP_HOST_TEXTCONV_H
#define KSP_HOST_TEXTCONV_H

#include <string>

namespace ksphost {

// iconv names of the encodings. KS C 5601 text is taken in its CP949 form,
// which also holds the extension syllables (갂 0x81 0x41).
inline constexpr char kUtf8[] = "UTF-8";
inline constexpr char kKsc[] = "CP949";

// Converts between two iconv encodings ("JOHAB", "EUC-KR", ...). Returns false
// when iconv knows neither name or refuses the input; *out then holds what was
// converted before the fault.
bool convert(const char *from, const char *to, const std::string &in, std::string *out);

// UTF-8 to KS C 5601 and back; false on text the target cannot hold.
bool utf8ToKsc(const std::string &utf8, std::string *ksc);
bool kscToUtf8(const std::string &ksc, std::string *utf8);

// The host suite's string converter: its 16-bit strings to EUC-KR and back,
// as the service hands words to the engine and reads its suggestions. EUC-KR
// is taken in its CP949 form too, so that the extension syllables convert.
inline constexpr char kUtf16[] = "UTF-16LE"; // the host's strings as they lie in memory
inline constexpr const char *kEucKr = kKsc;
inline constexpr char kAscii[] = "ASCII";

// The host's strings to an encoding and back. These never fail: a character
// the target lacks, or bytes that start no character, become one "?" each.
std::string fromUtf16(const std::u16string &text, const char *to);
std::u16string toUtf16(const std::string &bytes, const char *from);

} // namespace ksphost

#endif
