// Host strings, locales, the linguistic directory and a recording listener for the service tests.
#include "service_fixture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "host_control.h"
#include "host_paths.h"
#include "lingu.h"
#include "textconv.h"

namespace ksptest {

hrt::OUString u16(const std::string &utf8)
{
    return hrt::OUString(ksphost::toUtf16(utf8, ksphost::kUtf8));
}

std::string u8(const hrt::OUString &text)
{
    return ksphost::fromUtf16(text.str(), ksphost::kUtf8);
}

lang::Locale locale(const char16_t *language, const char16_t *country, const char16_t *variant)
{
    return lang::Locale{language, country, variant};
}

void useLinguisticDir(const std::string &path)
{
    // The host's URL of a directory has no final "/".
    std::string dir = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    // The assertion returns from this function only. After a path that cannot be parsed, the
    // linguistic URL stays as it was and the calling test runs on.
    HNetURLObject url;
    ASSERT_TRUE(url.setAbsURIRef(u16(dir), false, 1, HRT_ENCODING_UTF8, true, 0)) << path;
    ksphost::setLinguisticURL(url.GetMainURL());
}

void copySample(const std::string &dir, const std::string &profileLines)
{
    namespace fs = std::filesystem;
    for (const char *name : {"free.dic", "bnd.dic", "adsf.dic", "klsf.dic", "jlsf.dic", "sub.dic",
                             "kspprof.ini"})
        fs::copy_file(fs::path(KSP_SAMPLE_DIR) / name, fs::path(dir) / name);
    if (!profileLines.empty()) {
        fs::path profile = fs::path(dir) / "kspprof.ini";
        // The copied profile is removed first because copy_file carries over the sample's
        // permissions; a read-only sample would give a copy that ofstream cannot open for writing.
        fs::remove(profile);
        std::ofstream(profile) << "[DICMAN]\n" << profileLines;
    }
}

void Listener::processLinguServiceEvent(const linguistic2::LinguServiceEvent &event)
{
    // The source is kept as a bare pointer that holds no reference, so it serves for comparison
    // and must not be used to reach the object.
    heard.push_back({event.Flags, identity(event.Source.get()),
                     linguistic::GetLinguMutex().isHeldByThisThread()});
}

void Listener::disposing(const lang::EventObject &source)
{
    heard.push_back({0, identity(source.Source.get()),
                     linguistic::GetLinguMutex().isHeldByThisThread()});
}

std::vector<int> Listener::flags() const
{
    std::vector<int> f;
    for (const Heard &h : heard)
        f.push_back(h.flags);
    return f;
}

obx::XInterface *identity(obx::XInterface *x)
{
    // Asking for XInterface gives the same pointer whichever interface of the object x is. The
    // temporary reference is released on return, so the caller gets no ownership and needs a
    // reference of its own to keep the object alive.
    return obx::Reference<obx::XInterface>(x, obx::OBX_QUERY).get();
}

} // namespace ksptest
