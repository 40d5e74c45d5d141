// What the service tests share: host strings from UTF-8, locales, the
// linguistic directory, copies of the sample dictionaries and a listener that
// records what it hears.
#ifndef KSP_TESTS_SERVICE_SERVICE_FIXTURE_H
#define KSP_TESTS_SERVICE_SERVICE_FIXTURE_H

#include <string>
#include <vector>

#include "obx_types.h"
#include "obxh.h"

namespace ksptest {

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace linguistic2 = com::zeb::wolm::linguistic2;

hrt::OUString u16(const std::string &utf8);
std::string u8(const hrt::OUString &text);

lang::Locale locale(const char16_t *language, const char16_t *country,
                    const char16_t *variant = u"");
inline const lang::Locale kKorean = locale(u"ko", u"KR");

// The host's linguistic directory from now on, given as a file-system path.
void useLinguisticDir(const std::string &path);
// Copies of the sample dictionaries and their profile into dir (which must
// exist); the profile's lines are replaced when lines is not empty.
void copySample(const std::string &dir, const std::string &profileLines = "");

// A linguistic-service and event listener that keeps what it heard: the
// flags (0 for a disposing notice), the source's identity and whether the
// linguistic mutex was held.
class Listener : public obxh::WeakImplHelper<linguistic2::XLinguServiceEventListener> {
public:
    struct Heard {
        int flags;
        obx::XInterface *source;
        bool locked;
    };

    void processLinguServiceEvent(const linguistic2::LinguServiceEvent &event) override;
    void disposing(const lang::EventObject &source) override;

    std::vector<Heard> heard;
    // The flags heard so far, in order.
    std::vector<int> flags() const;
};

// The canonical XInterface of an object, for identity comparisons.
obx::XInterface *identity(obx::XInterface *x);

} // namespace ksptest

#endif
