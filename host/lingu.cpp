// The re-entrant mutex, the process's linguistic mutex and property set,
// language numbers and the alternatives object.
#include "lingu.h"

#include "host_control.h"

// Takes and releases a re-entrant mutex that records its owner, hands out the process's linguistic
// mutex and property set, and maps Korean to a language number and back. SpellAlternatives is a
// plain record: its setters fill it, its getters read it, and none of them takes a lock.
void hsl_acquireMutex(hsl::Mutex *mutex)
{
    mutex->m_mutex.lock();
    if (mutex->m_depth++ == 0)
        mutex->m_owner.store(std::this_thread::get_id());
}

void hsl_releaseMutex(hsl::Mutex *mutex)
{
    // The owner is cleared while the lock is still held; after the unlock, the store could wipe
    // the id another thread has just written. Two nested acquires bring the depth to 2, and only
    // the release from 1 to 0 clears the owner.
    if (--mutex->m_depth == 0)
        mutex->m_owner.store(std::thread::id());
    mutex->m_mutex.unlock();
}

namespace linguistic {

hsl::Mutex &GetLinguMutex()
{
    static hsl::Mutex mutex;
    return mutex;
}

obx::Reference<com::zeb::wolm::beans::XPropertySet> GetLinguProperties()
{
    return obx::Reference<com::zeb::wolm::beans::XPropertySet>(&ksphost::linguProperties());
}

uint16_t LocaleToLanguage(const lang::Locale &locale)
{
    bool korean = locale.Language == hrt::OUString(u"ko") && locale.Country == hrt::OUString(u"KR");
    return korean ? LANGUAGE_KOREAN : LANGUAGE_UNKNOWN;
}

lang::Locale LanguageToLocale(uint16_t language)
{
    if (language == LANGUAGE_KOREAN)
        return {u"ko", u"KR", u""};
    return {};
}

SpellAlternatives::SpellAlternatives() = default;
SpellAlternatives::~SpellAlternatives() = default;

hrt::OUString SpellAlternatives::getWord()
{
    return m_word;
}

lang::Locale SpellAlternatives::getLocale()
{
    // The record keeps only the number, so no locale variant survives into this answer.
    return LanguageToLocale(m_language);
}

int16_t SpellAlternatives::getFailureType()
{
    return m_failureType;
}

int16_t SpellAlternatives::getAlternativesCount()
{
    return static_cast<int16_t>(m_alternatives.getLength());
}

obx::Sequence<hrt::OUString> SpellAlternatives::getAlternatives()
{
    return m_alternatives;
}

void SpellAlternatives::SetWordLanguage(const hrt::OUString &word, uint16_t language)
{
    m_word = word;
    m_language = language;
}

void SpellAlternatives::SetFailureType(int16_t failureType)
{
    m_failureType = failureType;
}

void SpellAlternatives::SetAlternatives(const obx::Sequence<hrt::OUString> &alternatives)
{
    m_alternatives = alternatives;
}

} // namespace linguistic
