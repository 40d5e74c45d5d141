// Where the host keeps its linguistic files, URLs of files, the content
// broker's test of a file, and the names of languages.
#ifndef KSP_HOST_HOST_PATHS_H
#define KSP_HOST_HOST_PATHS_H

#include <cstdint>
#include <string>

#include "obx_types.h"

// The suite's configured paths.
class KSP_HOST_API QdtPathOptions {
public:
    // The linguistic directory as a URL ("file:///…/lingu", no final "/"),
    // empty when none is set.
    String GetLinguisticPath() const;
};

namespace hutl {

class KSP_HOST_API LocalFileHelper {
public:
    // path := the file-system path of a "file://" URL (empty or "localhost"
    // host), percent escapes decoded as UTF-8 and a final "/" kept. Any other
    // URL answers false and an empty path.
    static bool ConvertURLToPhysicalName(const String &url, String &path);
};

} // namespace hutl

// A URL, kept with its escapes.
class KSP_HOST_API HNetURLObject {
public:
    enum Protocol { PROT_NOT_VALID = 0, PROT_FILE = 1, PROT_OTHER = 2 };

    // An absolute file-system path ("/…") becomes a file URL, its bytes in the
    // charset escaped but for letters, digits, "-._~" and "/"; a text with a
    // scheme ("file:…", "x:…") is taken as it is. Anything else leaves the
    // object invalid and answers false. Octets, mechanism, smart and style are
    // not used.
    bool setAbsURIRef(const String &ref, bool octets, int mechanism, uint16_t charset, bool smart,
                      int style);
    // Adds one escaped segment after a single "/" (an empty last segment is
    // replaced). False on an invalid URL.
    bool appendSegment(const String &segment, bool octets, int mechanism, uint16_t charset);
    // The URL with its escapes, empty while invalid.
    String GetMainURL() const;
    Protocol GetProtocol() const { return m_protocol; }

    // text with each `escape` and two hex digits made a byte, the bytes read
    // in the charset. The mechanism is not used.
    static String decode(const String &text, char16_t escape, int mechanism, uint16_t charset);

private:
    std::string m_url; // UTF-8
    Protocol m_protocol = PROT_NOT_VALID;
};

namespace hcb {

// A file of the content broker, named by a URL whose path is taken as it is
// handed (no escapes are decoded).
class KSP_HOST_API Content {
public:
    // Throws ContentCreationException for a URL other than "file://…".
    Content(const hrt::OUString &url,
            const com::zeb::wolm::obx::Reference<com::zeb::wolm::hcb::XCommandEnvironment> &env);
    // True for an existing regular file, false for a directory or another
    // existing kind; throws obx::Exception for a path that does not exist.
    bool isDocument();

private:
    std::string m_path; // UTF-8
};

} // namespace hcb

// Display names of languages.
class KSP_HOST_API QdxLanguageTable {
public:
    // "Korean" for 0x0412, empty for any other language.
    String GetString(uint16_t language) const;
};

#endif
