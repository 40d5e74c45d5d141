// The options helper: the property set's six spelling options, their changes
// as linguistic-service events, and their values for one word check.
#include "ksprophelp.h"

#include "lingu.h"

namespace ksspell {

namespace {

// What a change of an option asks the listeners to check again.
enum class Recheck {
    None,
    All,
    ByOldValue, // the words found correct when it was off, the wrong ones when it was on
};

// One row ties an option's name, used to read the property set, to its handle, used by change
// events and call properties. The row's index is also the option's index in m_values and
// m_callValues.
struct SpellOption {
    const char *name;
    bool byDefault;
    int32_t handle;
    Recheck recheck;
};

// The order of registration and of the values; events go by handle.
const SpellOption kSpellOptions[] = {
    {"IsGermanPreReform", false, LINGU_HANDLE_GERMAN_PRE_REFORM, Recheck::All},
    {"IsIgnoreControlCharacters", true, LINGU_HANDLE_IGNORE_CONTROL_CHARACTERS, Recheck::None},
    {"IsUseDictionaryList", true, LINGU_HANDLE_USE_DICTIONARY_LIST, Recheck::All},
    {"IsSpellUpperCase", false, LINGU_HANDLE_SPELL_UPPER_CASE, Recheck::ByOldValue},
    {"IsSpellWithDigits", false, LINGU_HANDLE_SPELL_WITH_DIGITS, Recheck::ByOldValue},
    {"IsSpellCapitalization", true, LINGU_HANDLE_SPELL_CAPITALIZATION, Recheck::ByOldValue},
};
// The lookups run up to kOptions, so a missing row would be read past the table's end.
static_assert(sizeof kSpellOptions / sizeof kSpellOptions[0] == PropertyHelper_Spell::kOptions,
              "one row per option");

// Written out by hand in row order; a new row needs its name here too, since the base constructor
// reads kOptions names.
const char *const kSpellOptionNames[] = {
    kSpellOptions[0].name, kSpellOptions[1].name, kSpellOptions[2].name,
    kSpellOptions[3].name, kSpellOptions[4].name, kSpellOptions[5].name,
};

// The row of a handle, or -1.
int optionOfHandle(int32_t handle)
{
    for (int i = 0; i < PropertyHelper_Spell::kOptions; i++)
        if (kSpellOptions[i].handle == handle)
            return i;
    return -1;
}

// The row of a name, compared unit by unit, or -1.
int optionOfName(const hrt::OUString &name)
{
    for (int i = 0; i < PropertyHelper_Spell::kOptions; i++)
        if (hrt_ustr_ascii_compare_WithLength(name.getStr(), name.getLength(),
                                              kSpellOptions[i].name) == 0)
            return i;
    return -1;
}

int16_t recheckFlags(Recheck recheck, bool oldValue)
{
    switch (recheck) {
    case Recheck::None: return 0;
    case Recheck::All: return LINGU_RECHECK_ALL;
    // Switching an option on can turn accepted words wrong, and switching it off can clear wrong
    // ones: IsSpellWithDigits going from false to true asks for LINGU_RECHECK_CORRECT.
    case Recheck::ByOldValue: return oldValue ? LINGU_RECHECK_WRONG : LINGU_RECHECK_CORRECT;
    }
    return 0;
}

} // namespace

PropertyChgHelper::PropertyChgHelper(obx::XInterface *eventSource,
                                     const obx::Reference<beans::XPropertySet> &set,
                                     const char *const *names, int16_t count)
    : m_names(count), m_eventSource(eventSource), m_listeners(linguistic::GetLinguMutex()),
      m_propertySet(set)
{
    // The names are only stored here; listening starts with registerPropertyListeners().
    for (int16_t i = 0; i < count; i++)
        m_names[i] = hrt::OUString::createFromAscii(names[i]);
}

PropertyChgHelper::~PropertyChgHelper() = default;

void PropertyChgHelper::registerPropertyListeners()
{
    forEachName(&beans::XPropertySet::addPropertyChangeListener);
}

void PropertyChgHelper::unregisterPropertyListeners()
{
    forEachName(&beans::XPropertySet::removePropertyChangeListener);
}

// Adding and removing share this loop, so both cover the same names. Without a property set it
// does nothing.
void PropertyChgHelper::forEachName(ListenerCall call)
{
    if (!m_propertySet.is())
        return;
    // Held across the loop, this keeps the helper alive even when the set drops its own references
    // during removal.
    obx::Reference<beans::XPropertyChangeListener> self(this);
    for (const hrt::OUString &name : m_names)
        if (name.getLength() > 0)
            (m_propertySet.get()->*call)(name, self);
}

void PropertyChgHelper::broadcastServiceEvent(const linguistic2::LinguServiceEvent &event)
{
    // The iterator works on a copy, so a listener may add or remove itself while it handles the
    // event.
    obxh::OInterfaceIteratorHelper it(m_listeners);
    while (it.hasMoreElements()) {
        obx::Reference<linguistic2::XLinguServiceEventListener> l(it.next(), obx::OBX_QUERY);
        if (l.is())
            l->processLinguServiceEvent(event);
    }
}

void PropertyChgHelper::clearEventSource()
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    // Events built after this carry a null Source.
    m_eventSource = nullptr;
}

bool PropertyChgHelper::isFromPropertySet(const lang::EventObject &event) const
{
    // The event may hold another interface of the set, so objects are compared, not raw pointers.
    // False for everything once the set has been cleared.
    return m_propertySet.is() && obx::isSameObject(event.Source.get(), m_propertySet.get());
}

linguistic2::LinguServiceEvent PropertyChgHelper::serviceEvent(int16_t flags) const
{
    linguistic2::LinguServiceEvent event;
    event.Source = obx::Reference<obx::XInterface>(m_eventSource);
    event.Flags = flags;
    return event;
}

void PropertyChgHelper::disposing(const lang::EventObject &source)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (!isFromPropertySet(source))
        return;
    // Must come before the next two steps: it needs both the set and the names to take the
    // listeners off.
    unregisterPropertyListeners();
    m_propertySet.clear();
    m_names = obx::Sequence<hrt::OUString>();
}

bool PropertyChgHelper::addLinguServiceEventListener(
    const obx::Reference<linguistic2::XLinguServiceEventListener> &listener)
{
    return changeListeners(&obxh::OInterfaceContainerHelper::addInterface, listener);
}

bool PropertyChgHelper::removeLinguServiceEventListener(
    const obx::Reference<linguistic2::XLinguServiceEventListener> &listener)
{
    return changeListeners(&obxh::OInterfaceContainerHelper::removeInterface, listener);
}

bool PropertyChgHelper::changeListeners(
    ContainerCall call, const obx::Reference<linguistic2::XLinguServiceEventListener> &listener)
{
    // Held over both the count and the change, so no other thread can alter the list between them.
    // The container locks the same mutex again inside, so it has to allow nested locking by one
    // thread.
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (!listener.is())
        return false;
    int32_t before = m_listeners.getLength();
    // Success is read from the count: an add taking 2 to 3 is true, while removing an absent
    // listener leaves 2 and is false.
    return (m_listeners.*call)(listener) != before;
}

PropertyHelper_Spell::PropertyHelper_Spell(obx::XInterface *eventSource,
                                           const obx::Reference<beans::XPropertySet> &set)
    : PropertyChgHelper(eventSource, set, kSpellOptionNames, kOptions)
{
    // Comes first so that both value arrays are filled even when there is no set or a property
    // cannot be read.
    setDefaultValues();
    if (!propertySet().is())
        return;
    for (const hrt::OUString &name : names()) {
        int i = optionOfName(name);
        if (i < 0)
            continue;
        bool value = false;
        try {
            // The extraction fails on a value that is not a boolean, and the default then stays.
            if (propertySet()->getPropertyValue(name) >>= value)
                m_values[i] = value;
        } catch (const obx::Exception &) {
            // an unknown property keeps its default
        }
        // Makes callValue() agree with the set before the first applyCallProperties().
        m_callValues[i] = m_values[i];
    }
}

void PropertyHelper_Spell::propertyChange(const beans::PropertyChangeEvent &event)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (!isFromPropertySet(event))
        return;
    int i = optionOfHandle(event.PropertyHandle);
    if (i < 0)
        return;
    // Taken before m_values[i] is overwritten, because ByOldValue depends on the old setting. Read
    // afterwards, a switch from false to true would ask for the wrong words instead of the correct
    // ones.
    int16_t flags = recheckFlags(kSpellOptions[i].recheck, m_values[i]);
    bool value = false;
    if (event.NewValue >>= value)
        m_values[i] = value;
    // IsIgnoreControlCharacters has Recheck::None, so its new value is stored without an event.
    // m_callValues is left alone here and picks up the change at the next applyCallProperties().
    if (flags != 0)
        broadcastServiceEvent(serviceEvent(flags));
}

void PropertyHelper_Spell::setDefaultValues()
{
    for (int i = 0; i < kOptions; i++)
        m_values[i] = m_callValues[i] = kSpellOptions[i].byDefault;
}

void PropertyHelper_Spell::applyCallProperties(
    const obx::Sequence<beans::PropertyValue> &properties)
{
    // Starts again from the persistent values, so what one call overrides does not carry over into
    // the next.
    for (int i = 0; i < kOptions; i++)
        m_callValues[i] = m_values[i];
    for (const beans::PropertyValue &p : properties) {
        int i = optionOfHandle(p.Handle);
        bool value = false;
        // Unknown handles and values that are not booleans are skipped; if a handle comes twice,
        // the later value wins. m_values is not touched, so persistentValue() keeps its answer.
        if (i >= 0 && (p.Value >>= value))
            m_callValues[i] = value;
    }
}

bool PropertyHelper_Spell::persistentValue(int32_t handle) const
{
    int i = optionOfHandle(handle);
    // An unknown handle reads as false, the same as an option that is off.
    return i >= 0 && m_values[i];
}

bool PropertyHelper_Spell::callValue(int32_t handle) const
{
    int i = optionOfHandle(handle);
    // Gives the value from the latest applyCallProperties(), so that has to run before a check
    // reads its options here.
    return i >= 0 && m_callValues[i];
}

} // namespace ksspell
