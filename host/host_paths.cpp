// The linguistic directory's URL, file URLs and paths, the content broker's
// file test and the language table.
#include "host_paths.h"

#include <sys/stat.h>

#include "host_control.h"
#include "lingu.h"
#include "textconv.h"

namespace obx = com::zeb::wolm::obx;
namespace hcbx = com::zeb::wolm::hcb;

namespace {

// Builds escaped file URLs from file-system paths, takes them apart again and tests the files they
// name. setAbsURIRef starts a URL and appendSegment extends it, both escaping text as bytes of the
// caller's charset. filePath is the shared way back: ConvertURLToPhysicalName decodes the path it
// cuts out, while Content keeps that path with its escapes. The linguistic URL and the content
// fault are process-wide, so a setter changes what later calls see on objects that already exist
// too.
hrt::OUString g_linguisticURL;
ksphost::ContentFault g_contentFault = ksphost::ContentFault::None;

const char kFileScheme[] = "file://";
const char kLocalhost[] = "localhost";

std::string utf8(const String &text)
{
    return ksphost::fromUtf16(static_cast<const hrt::OUString &>(text).str(), ksphost::kUtf8);
}

String fromUtf8(const std::string &bytes)
{
    return hrt::OUString(ksphost::toUtf16(bytes, ksphost::kUtf8));
}

// An encoding the converters do not know yields no bytes here, so escape then adds nothing to the
// URL.
std::string bytesIn(const String &text, uint16_t charset)
{
    ByteString b(text, charset, 0);
    return std::string(b.GetBuffer(), static_cast<size_t>(b.Len()));
}

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // The negative value makes decode keep the escape character as ordinary text.
    return -1;
}

// Bytes escaped as "%XX" but for letters, digits, "-._~" and, with keepSlash, "/".
std::string escape(const std::string &bytes, bool keepSlash)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char from a non-ASCII byte would index outside hex
    // below.
    for (unsigned char c : bytes) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~' || (keepSlash && c == '/');
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            // The high half goes first: a space, 0x20, becomes "%20", and the byte 0xEA becomes
            // "%EA".
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The path of a "file://" URL with an empty or "localhost" host, as it stands
// in the URL; false for any other text.
bool filePath(const std::string &url, std::string *path)
{
    // sizeof counts the closing NUL of the array, hence the minus 1 here and below.
    if (url.compare(0, sizeof kFileScheme - 1, kFileScheme) != 0)
        return false;
    std::string rest = url.substr(sizeof kFileScheme - 1);
    if (rest.compare(0, sizeof kLocalhost - 1, kLocalhost) == 0)
        rest.erase(0, sizeof kLocalhost - 1);
    // Only a path may follow the host: "localhost/a" has become "/a" by now, but "localhostx/a"
    // has become "x/a" and is refused, as is "server/a".
    if (rest.empty() || rest[0] != '/')
        return false;
    *path = rest;
    return true;
}

// Whether text starts with a URL scheme and its ':'; *scheme gets it.
bool hasScheme(const std::string &text, std::string *scheme)
{
    size_t i = 0;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (text.empty() || !letter(text[0]))
        return false;
    // Stops at the first character a scheme cannot hold, so "a/b:c" ends at the "/" and has no
    // scheme.
    while (i < text.size() && (letter(text[i]) || (text[i] >= '0' && text[i] <= '9') ||
                               text[i] == '+' || text[i] == '-' || text[i] == '.'))
        i++;
    if (i == text.size() || text[i] != ':')
        return false;
    *scheme = text.substr(0, i);
    return true;
}

} // namespace

void ksphost::setLinguisticURL(const hrt::OUString &url)
{
    g_linguisticURL = url;
}

void ksphost::setContentFault(ContentFault fault)
{
    g_contentFault = fault;
}

String QdtPathOptions::GetLinguisticPath() const
{
    return g_linguisticURL;
}

bool hutl::LocalFileHelper::ConvertURLToPhysicalName(const String &url, String &path)
{
    std::string escaped;
    if (!filePath(utf8(url), &escaped)) {
        path = String();
        return false;
    }
    path = HNetURLObject::decode(fromUtf8(escaped), u'%', 1, HRT_ENCODING_UTF8);
    return true;
}

bool HNetURLObject::setAbsURIRef(const String &ref, bool, int, uint16_t charset, bool, int)
{
    std::string text = utf8(ref), scheme;
    // Reset first, so a refused text does not leave the previous URL in the object.
    m_url.clear();
    m_protocol = PROT_NOT_VALID;
    if (!text.empty() && text[0] == '/') {
        m_url = kFileScheme + escape(bytesIn(ref, charset), true);
        m_protocol = PROT_FILE;
    } else if (hasScheme(text, &scheme)) {
        m_url = text;
        // The comparison is case-sensitive, so "FILE:" counts as PROT_OTHER.
        m_protocol = scheme == "file" ? PROT_FILE : PROT_OTHER;
    }
    return m_protocol != PROT_NOT_VALID;
}

bool HNetURLObject::appendSegment(const String &segment, bool, int, uint16_t charset)
{
    if (m_protocol == PROT_NOT_VALID)
        return false;
    if (m_url.empty() || m_url.back() != '/')
        m_url += '/';
    // A "/" inside the segment is escaped too, so it stays one segment: "b/c" is added as "b%2Fc".
    m_url += escape(bytesIn(segment, charset), false);
    return true;
}

String HNetURLObject::GetMainURL() const
{
    return fromUtf8(m_url);
}

String HNetURLObject::decode(const String &text, char16_t escapeChar, int, uint16_t charset)
{
    const hrt::OUString &in = text;
    std::u16string out;
    std::string run; // escaped bytes not yet read in the charset
    // Escaped bytes are converted as a run because one character may span several: "%EA%B0%80" is
    // a single UTF-8 character and could not be read byte by byte.
    auto flush = [&] {
        hrt::OUString part;
        hrt_string2UString(&part, run.data(), static_cast<int32_t>(run.size()), charset, 0);
        out += part.str();
        run.clear();
    };
    for (int32_t i = 0; i < in.getLength(); i++) {
        // Both digits must lie within the text; a cut-off "%4" at the end is copied as it stands.
        if (in[i] == escapeChar && i + 2 < in.getLength()) {
            int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                run.push_back(static_cast<char>(hi << 4 | lo));
                // Skips the two digits; the loop's own step passes the escape character.
                i += 2;
                continue;
            }
        }
        // Pending bytes must go out before the literal unit, or the text would change order.
        flush();
        out.push_back(in[i]);
    }
    // Without this, escapes at the very end of the text would be lost.
    flush();
    return hrt::OUString(out);
}

hcb::Content::Content(const hrt::OUString &url,
                      const obx::Reference<hcbx::XCommandEnvironment> &)
{
    // The Creation fault is read at construction, whereas isDocument reads its faults at each
    // call, so a test may set one in between.
    if (g_contentFault == ksphost::ContentFault::Creation || !filePath(utf8(url), &m_path))
        throw hcbx::ContentCreationException(u"no content for this URL");
}

bool hcb::Content::isDocument()
{
    if (g_contentFault == ksphost::ContentFault::Aborted)
        throw hcbx::CommandAbortedException(u"command aborted");
    if (g_contentFault == ksphost::ContentFault::Other)
        throw obx::Exception(u"content broker failure");
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is a document; whatever makes stat
    // fail raises this same exception.
    if (stat(m_path.c_str(), &st) != 0)
        throw obx::Exception(u"no such content");
    return S_ISREG(st.st_mode);
}

String QdxLanguageTable::GetString(uint16_t language) const
{
    return language == linguistic::LANGUAGE_KOREAN ? String(u"Korean") : String();
}
