// The host's linguistic helpers: the suite-wide mutex and property set,
// locales as language numbers, and the alternatives object of a misspelt word.
#ifndef KSP_HOST_LINGU_H
#define KSP_HOST_LINGU_H

#include <cstdint>

#include "hsl_mutex.h"
#include "obxh.h"

namespace linguistic {

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace linguistic2 = com::zeb::wolm::linguistic2;

inline constexpr uint16_t LANGUAGE_KOREAN = 0x0412;
inline constexpr uint16_t LANGUAGE_UNKNOWN = 0xFFFF;

// The one linguistic mutex of the process, re-entrant.
KSP_HOST_API hsl::Mutex &GetLinguMutex();
// The one linguistic property set of the process; it lives as long as the
// process and is never null.
KSP_HOST_API obx::Reference<com::zeb::wolm::beans::XPropertySet> GetLinguProperties();

// ("ko", "KR", any variant) is LANGUAGE_KOREAN; every other locale is
// LANGUAGE_UNKNOWN. Letter case counts.
KSP_HOST_API uint16_t LocaleToLanguage(const lang::Locale &locale);
// LANGUAGE_KOREAN is ("ko", "KR", ""); any other language the empty locale.
KSP_HOST_API lang::Locale LanguageToLocale(uint16_t language);

// Alternatives of one word, filled by the spell checker that hands it out.
class KSP_HOST_API SpellAlternatives : public obxh::WeakImplHelper<linguistic2::XSpellAlternatives> {
public:
    SpellAlternatives();
    ~SpellAlternatives() override;

    hrt::OUString getWord() override;
    lang::Locale getLocale() override;
    int16_t getFailureType() override;
    int16_t getAlternativesCount() override;
    obx::Sequence<hrt::OUString> getAlternatives() override;

    void SetWordLanguage(const hrt::OUString &word, uint16_t language);
    void SetFailureType(int16_t failureType);
    void SetAlternatives(const obx::Sequence<hrt::OUString> &alternatives);

private:
    hrt::OUString m_word;
    uint16_t m_language = LANGUAGE_UNKNOWN;
    int16_t m_failureType = -1;
    obx::Sequence<hrt::OUString> m_alternatives;
};

} // namespace linguistic

#endif
