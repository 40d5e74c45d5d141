// The stand-in's property set, the in-memory registry key and the read-back of
// alternatives.
#include "host_control.h"

#include "textconv.h"

namespace lang = com::zeb::wolm::lang;

namespace ksphost {

namespace {

std::string utf8(const hrt::OUString &text)
{
    return fromUtf16(text.str(), kUtf8);
}

} // namespace

PropertySet::~PropertySet() = default;

obx::Any PropertySet::queryInterface(const obx::Type &type)
{
    if (type == obx::XInterface::static_type())
        return obx::Any(obx::XInterface::static_type(), this);
    if (type == beans::XPropertySet::static_type())
        return obx::Any(obx::Reference<beans::XPropertySet>(this));
    return obx::Any();
}

// An unknown name gives an empty Any instead of an exception; firePropertyChange passes that on as
// the OldValue of a property not set before.
obx::Any PropertySet::getPropertyValue(const hrt::OUString &name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto &v : m_values)
        if (v.first == name)
            return v.second;
    return obx::Any();
}

// The call is logged even when the listener is null. Duplicates are kept: a pair added twice is
// told twice of a change and takes two removals.
void PropertySet::addPropertyChangeListener(const hrt::OUString &name,
                                            const obx::Reference<beans::XPropertyChangeListener> &l)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.push_back("add " + utf8(name));
    if (l.is())
        m_listeners.emplace_back(name, l);
}

void PropertySet::removePropertyChangeListener(
    const hrt::OUString &name, const obx::Reference<beans::XPropertyChangeListener> &l)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.push_back("remove " + utf8(name));
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->first == name && it->second == l) {
            // Only the first match goes, and the loop must stop here because erase invalidates the
            // iterator.
            m_listeners.erase(it);
            break;
        }
    }
}

// Stores the value without telling the listeners; firePropertyChange does both.
void PropertySet::setPropertyValue(const hrt::OUString &name, const obx::Any &value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto &v : m_values) {
        if (v.first == name) {
            v.second = value;
            return;
        }
    }
    m_values.emplace_back(name, value);
}

void PropertySet::firePropertyChange(const hrt::OUString &name, int32_t handle,
                                     const obx::Any &newValue,
                                     const obx::Reference<obx::XInterface> &source)
{
    beans::PropertyChangeEvent event;
    event.Source = source.is() ? source : obx::Reference<obx::XInterface>(this);
    event.PropertyName = name;
    event.PropertyHandle = handle;
    // Read before the new value is stored: going from 1 to 2, the event carries 1 and 2, while a
    // listener that asks the set itself already gets 2.
    event.OldValue = getPropertyValue(name);
    event.NewValue = newValue;
    setPropertyValue(name, newValue);
    // The loop runs over a copy with m_lock free, so a listener may add or remove registrations
    // from inside propertyChange without deadlock or a broken iterator.
    for (const Entry &e : snapshot())
        if (e.first == name)
            e.second->propertyChange(event);
}

void PropertySet::fireDisposing()
{
    lang::EventObject event;
    event.Source = obx::Reference<obx::XInterface>(this);
    // Listeners already told, so that one registered under three names gets a single disposing
    // call. The registrations themselves stay in place.
    std::vector<obx::Reference<beans::XPropertyChangeListener>> told;
    for (const Entry &e : snapshot()) {
        bool again = false;
        for (const auto &t : told)
            again = again || t == e.second;
        if (!again) {
            told.push_back(e.second);
            e.second->disposing(event);
        }
    }
}

std::vector<std::string> PropertySet::listenerNames() const
{
    std::vector<std::string> names;
    for (const Entry &e : snapshot())
        names.push_back(utf8(e.first));
    return names;
}

std::vector<std::string> PropertySet::calls() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_calls;
}

std::vector<PropertySet::Entry> PropertySet::snapshot() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_listeners;
}

PropertySet &linguProperties()
{
    // Built at the first call and shared by all callers, so values, listeners and the call log
    // carry over from one use to the next.
    static PropertySet set;
    return set;
}

// Shared by a root key and every key created below it, so keys() on the root also lists what was
// made through its subkeys, and failAt counts calls across the whole tree.
struct MemKey::Log {
    std::vector<std::string> keys;
    int calls = 0, failAt = 0;
};

MemKey::MemKey(int failAt) : m_log(std::make_shared<Log>())
{
    m_log->failAt = failAt;
}

MemKey::MemKey(std::shared_ptr<Log> log, std::string path)
    : m_log(std::move(log)), m_path(std::move(path))
{
}

MemKey::~MemKey() = default;

obx::Reference<registry::XRegistryKey> MemKey::createKey(const hrt::OUString &name)
{
    // The count is 1 at the first test, so a failAt of 0 matches no call. With 2, the second
    // createKey throws before its path is recorded, and a third would succeed.
    if (++m_log->calls == m_log->failAt)
        throw registry::InvalidRegistryException(u"the key cannot be made");
    std::string n = utf8(name);
    // A leading slash does not restart at the root: under "/A", both "B" and "/B" give "/A/B". A
    // path created twice is listed twice.
    std::string path = !n.empty() && n[0] == '/' ? m_path + n : m_path + "/" + n;
    m_log->keys.push_back(path);
    return obx::Reference<registry::XRegistryKey>(new MemKey(m_log, path));
}

std::vector<std::string> MemKey::keys() const
{
    return m_log->keys;
}

// The reference must not be empty, as it is used without a test.
AlternativesText readAlternatives(
    const obx::Reference<linguistic2::XSpellAlternatives> &alternatives)
{
    AlternativesText text;
    lang::Locale locale = alternatives->getLocale();
    text.word = utf8(alternatives->getWord());
    text.language = utf8(locale.Language);
    text.country = utf8(locale.Country);
    text.variant = utf8(locale.Variant);
    text.failureType = alternatives->getFailureType();
    // Asked for separately instead of taken from the list's size, so a count that disagrees with
    // the list shows up in the result.
    text.count = alternatives->getAlternativesCount();
    for (const hrt::OUString &a : alternatives->getAlternatives())
        text.alternatives.push_back(utf8(a));
    return text;
}

} // namespace ksphost
