// The options helper of the spell checker: follows the six linguistic options
// of the host's property set and tells the service's listeners when a change
// asks for words to be checked again.
#ifndef KSP_SERVICE_KSPROPHELP_H
#define KSP_SERVICE_KSPROPHELP_H

#include <cstdint>

#include "obx_types.h"
#include "obxh.h"

namespace ksspell {

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;
namespace linguistic2 = com::zeb::wolm::linguistic2;

// Flags of a linguistic-service event: what the listeners check again.
inline constexpr int16_t LINGU_RECHECK_CORRECT = 1; // the words found correct
inline constexpr int16_t LINGU_RECHECK_WRONG = 2;   // the words found wrong
inline constexpr int16_t LINGU_RECHECK_ALL = LINGU_RECHECK_CORRECT | LINGU_RECHECK_WRONG;

// Handles of the six options in the host's property set.
enum : int32_t {
    LINGU_HANDLE_GERMAN_PRE_REFORM = 0,
    LINGU_HANDLE_USE_DICTIONARY_LIST = 1,
    LINGU_HANDLE_IGNORE_CONTROL_CHARACTERS = 2,
    LINGU_HANDLE_SPELL_UPPER_CASE = 3,
    LINGU_HANDLE_SPELL_WITH_DIGITS = 4,
    LINGU_HANDLE_SPELL_CAPITALIZATION = 5,
};

// Holds the property set, the names it follows there and the service's
// linguistic-service listeners. The event source is the owner, borrowed: the
// owner clears it before it goes, so neither keeps the other alive.
class PropertyChgHelper
    : public obxh::WeakImplHelper2<beans::XPropertyChangeListener,
                                   linguistic2::XLinguServiceEventBroadcaster> {
public:
    // Does not register; the owner calls registerPropertyListeners.
    PropertyChgHelper(obx::XInterface *eventSource, const obx::Reference<beans::XPropertySet> &set,
                      const char *const *names, int16_t count);
    ~PropertyChgHelper() override;

    // This helper as listener for each non-empty name, one call a name.
    void registerPropertyListeners();
    void unregisterPropertyListeners();
    // To every listener that offers XLinguServiceEventListener.
    void broadcastServiceEvent(const linguistic2::LinguServiceEvent &event);
    // The owner is going: later events carry no source.
    void clearEventSource();

    // The property set going away: unregistered from, dropped, and no name
    // followed any more.
    void disposing(const lang::EventObject &source) override;
    // False for a null listener, else whether the count changed.
    bool addLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &listener) override;
    bool removeLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &listener) override;

protected:
    const obx::Sequence<hrt::OUString> &names() const { return m_names; }
    const obx::Reference<beans::XPropertySet> &propertySet() const { return m_propertySet; }
    // Whether the event comes from the property set followed.
    bool isFromPropertySet(const lang::EventObject &event) const;
    // An event of the owner with these flags.
    linguistic2::LinguServiceEvent serviceEvent(int16_t flags) const;

private:
    using ListenerCall = void (beans::XPropertySet::*)(
        const hrt::OUString &, const obx::Reference<beans::XPropertyChangeListener> &);
    // The call on the property set with this helper, once for each non-empty name.
    void forEachName(ListenerCall call);
    using ContainerCall =
        int32_t (obxh::OInterfaceContainerHelper::*)(const obx::Reference<obx::XInterface> &);
    // Adds or removes a listener; false for a null one or when the count stays.
    bool changeListeners(ContainerCall call,
                         const obx::Reference<linguistic2::XLinguServiceEventListener> &listener);

    obx::Sequence<hrt::OUString> m_names;
    obx::XInterface *m_eventSource;
    obxh::OInterfaceContainerHelper m_listeners;
    obx::Reference<beans::XPropertySet> m_propertySet;
};

// The six options, each with its value from the property set and its value
// for the word check under way.
class PropertyHelper_Spell : public PropertyChgHelper {
public:
    static constexpr int kOptions = 6;

    // Reads the options from the set; one it cannot read as a boolean keeps
    // its default.
    PropertyHelper_Spell(obx::XInterface *eventSource,
                         const obx::Reference<beans::XPropertySet> &set);

    // Stores a boolean of the set's change by its handle and sends the
    // option's event flags, worked out from the value held before.
    void propertyChange(const beans::PropertyChangeEvent &event) override;

    void setDefaultValues();
    // The per-call values become the persistent ones, then take each boolean
    // of the sequence by its handle.
    void applyCallProperties(const obx::Sequence<beans::PropertyValue> &properties);

    // The values of the option with that handle; false for another handle.
    bool persistentValue(int32_t handle) const;
    bool callValue(int32_t handle) const;

private:
    bool m_values[kOptions];     // in the order of the names table
    bool m_callValues[kOptions]; // the same order
};

} // namespace ksspell

#endif
