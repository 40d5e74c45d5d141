// The spell-checker service: the object the host's linguistic manager asks
// about Korean words, and the bridge to the engine under it.
#ifndef KSP_SERVICE_KSSPELLIMP_H
#define KSP_SERVICE_KSSPELLIMP_H

#include <cstdint>

#include "ksprophelp.h"
#include "obx_types.h"
#include "obxh.h"

struct SpcH;
struct Srcln;

namespace ksspell {

// Names of the component; the build fills them in its description too.
inline constexpr char kImplementationName[] = KSP_IMPLEMENTATION_NAME;
inline constexpr char kServiceName[] = KSP_SERVICE_NAME;

// Failure codes of the word check; the second is also the failure type of
// the alternatives.
inline constexpr int16_t SPELL_FAILURE_NONE = -1;
inline constexpr int16_t SPELL_FAILURE_SPELLING = 4;

// The engine's state is one per loaded library: the checker, the document of
// the last run and the word it ran on.

// Opens the checker from "kspprof.ini" in the linguistic directory, showing
// on the console why it could not; engineHandle() tells whether it opened.
void openEngine();
// The checker, or NULL while it is closed.
SpcH *engineHandle();
// SPELL_FAILURE_NONE for a correct word; SPELL_FAILURE_SPELLING for a wrong
// one and whenever the check cannot run. Only while the checker is open, for
// a word that is not empty.
int16_t checkWord(const hrt::OUString &word);
// The suggestions of a second run with candidates, or null on any failure
// and when that run finds no error.
obx::Reference<linguistic2::XSpellAlternatives> buildAlternatives(const hrt::OUString &word,
                                                                   const lang::Locale &locale);
// The result's suggestions as UTF-16, in list order; false, *out untouched,
// when one has 256 bytes or more of KS C 5601.
bool convertSuggestions(const Srcln *result, obx::Sequence<hrt::OUString> *out);
// Releases the document, the word and the checker, each whatever the others do.
void closeEngine();

// The one service name, made under the linguistic mutex.
obx::Sequence<hrt::OUString> staticServiceNames();

// Korean of Korea, when the profile is in the linguistic directory. The
// engine opens with the first live instance and closes with the last.
class SpellChecker
    : public obxh::WeakImplHelper6<linguistic2::XSpellChecker,
                                   linguistic2::XLinguServiceEventBroadcaster,
                                   lang::XInitialization, lang::XComponent, lang::XServiceInfo,
                                   lang::XServiceDisplayName> {
public:
    SpellChecker();
    ~SpellChecker() override;

    obx::Sequence<lang::Locale> getLocales() override;
    bool hasLocale(const lang::Locale &locale) override;
    // True for an empty word, another locale or without a profile; false for
    // any other word while the engine is closed.
    bool isValid(const hrt::OUString &word, const lang::Locale &locale,
                 const obx::Sequence<beans::PropertyValue> &properties) override;
    obx::Reference<linguistic2::XSpellAlternatives>
    spell(const hrt::OUString &word, const lang::Locale &locale,
          const obx::Sequence<beans::PropertyValue> &properties) override;

    // False after dispose and for a null listener.
    bool addLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &listener) override;
    bool removeLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &listener) override;

    hrt::OUString getServiceDisplayName(const lang::Locale &locale) override;

    // With exactly two arguments and no options helper yet: the helper on the
    // property set of the first.
    void initialize(const obx::Sequence<obx::Any> &arguments) override;

    // Tells the event listeners once; the checks go on working.
    void dispose() override;
    void addEventListener(const obx::Reference<lang::XEventListener> &listener) override;
    void removeEventListener(const obx::Reference<lang::XEventListener> &listener) override;

    hrt::OUString getImplementationName() override;
    bool supportsService(const hrt::OUString &serviceName) override;
    obx::Sequence<hrt::OUString> getSupportedServiceNames() override;

private:
    PropertyHelper_Spell *ensurePropertyHelper();
    void makePropertyHelper(const obx::Reference<beans::XPropertySet> &set);

    obx::Sequence<lang::Locale> m_locales;
    obxh::OInterfaceContainerHelper m_eventListeners;
    obx::Reference<beans::XPropertyChangeListener> m_helperListener; // keeps m_helper
    PropertyHelper_Spell *m_helper = nullptr;
    bool m_profileFound = false;
    bool m_disposing = false;
};

} // namespace ksspell

#endif
