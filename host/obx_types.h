// The interfaces and records the spell-checker service implements or calls,
// each interface's operations in the order of its slots.
#ifndef KSP_HOST_OBX_TYPES_H
#define KSP_HOST_OBX_TYPES_H

#include <cstdint>

#include "obx.h"

namespace com::zeb::wolm {

namespace lang {

// Declares the records and abstract interfaces through which a spell checker and its host call
// each other. Each interface leads back to XInterface, so a caller moves between them by query and
// keeps the object alive through a Reference. Calls run both ways: factories, the checker and its
// alternatives are asked for answers, while listeners registered with a component, property set or
// broadcaster are called back with event records. Vtable slots follow declaration order, so
// inserting or reordering an operation breaks callers that were compiled against the earlier
// layout.
struct Locale {
    hrt::OUString Language, Country, Variant;
};

// The base of the event records. Source is a counted reference, so the sender stays alive at least
// as long as the event or a copy of it.
struct EventObject {
    obx::Reference<obx::XInterface> Source;
};

class KSP_HOST_API XEventListener : public obx::XInterface {
public:
    // The dotted name is the interface's identity, since types compare by name alone. If two
    // interfaces shared a name, a query for one could accept the other, and the static_cast in
    // Reference::query would then call through the wrong vtable.
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XEventListener")
    // The source is going away.
    virtual void disposing(const EventObject &source) = 0;

protected:
    // Protected, so code that holds only an interface pointer cannot delete the object and has to
    // give up its count through release().
    virtual ~XEventListener();
};

class KSP_HOST_API XTypeProvider : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XTypeProvider")
    virtual obx::Sequence<obx::Type> getTypes() = 0;
    // 16 bytes, the same for every object of one class.
    virtual obx::Sequence<int8_t> getImplementationId() = 0;

protected:
    virtual ~XTypeProvider();
};

class KSP_HOST_API XInitialization : public obx::XInterface {
public:
    // The arguments are positional Any values; the receiver has to extract each with the matching
    // type, because a mismatch returns false instead of converting.
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XInitialization")
    virtual void initialize(const obx::Sequence<obx::Any> &arguments) = 0;

protected:
    virtual ~XInitialization();
};

class KSP_HOST_API XComponent : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XComponent")
    virtual void dispose() = 0;
    virtual void addEventListener(const obx::Reference<XEventListener> &listener) = 0;
    virtual void removeEventListener(const obx::Reference<XEventListener> &listener) = 0;

protected:
    virtual ~XComponent();
};

class KSP_HOST_API XServiceInfo : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XServiceInfo")
    virtual hrt::OUString getImplementationName() = 0;
    virtual bool supportsService(const hrt::OUString &serviceName) = 0;
    virtual obx::Sequence<hrt::OUString> getSupportedServiceNames() = 0;

protected:
    virtual ~XServiceInfo();
};

class KSP_HOST_API XServiceDisplayName : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XServiceDisplayName")
    virtual hrt::OUString getServiceDisplayName(const Locale &locale) = 0;

protected:
    virtual ~XServiceDisplayName();
};

class KSP_HOST_API XSingleServiceFactory : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XSingleServiceFactory")
    virtual obx::Reference<obx::XInterface> createInstance() = 0;
    // Returns the new object as plain XInterface; the caller queries for the interface it needs
    // and gets a null Reference when the object does not offer it.
    virtual obx::Reference<obx::XInterface>
    createInstanceWithArguments(const obx::Sequence<obx::Any> &arguments) = 0;

protected:
    virtual ~XSingleServiceFactory();
};

// The host's service manager; the service only passes it on.
class KSP_HOST_API XMultiServiceFactory : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.lang.XMultiServiceFactory")

protected:
    virtual ~XMultiServiceFactory();
};

} // namespace lang

namespace beans {

enum class PropertyState { DIRECT_VALUE, DEFAULT_VALUE };

struct PropertyValue {
    hrt::OUString Name;
    // Stays -1 unless the sender sets it, so a receiver cannot count on a handle and has the name
    // to go by.
    int32_t Handle = -1;
    obx::Any Value;
    PropertyState State = PropertyState::DIRECT_VALUE;
};

struct PropertyChangeEvent : lang::EventObject {
    hrt::OUString PropertyName;
    bool Further = false;
    int32_t PropertyHandle = -1;
    // Both start as void, which hasValue() tells apart from a real false or 0.
    obx::Any OldValue, NewValue;
};

class KSP_HOST_API XPropertyChangeListener : public lang::XEventListener {
public:
    // The base named here has to be the direct parent, because queries climb from one obx_base to
    // the next. With XInterface in its place, the walk would skip XEventListener, and a query for
    // that type would find nothing on this chain.
    OBX_INTERFACE_TYPE(lang::XEventListener, "com.zeb.wolm.beans.XPropertyChangeListener")
    virtual void propertyChange(const PropertyChangeEvent &event) = 0;

protected:
    ~XPropertyChangeListener() override;
};

class KSP_HOST_API XPropertySet : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.beans.XPropertySet")
    virtual obx::Any getPropertyValue(const hrt::OUString &name) = 0;
    // The listener hears of changes to the property of that name.
    virtual void addPropertyChangeListener(const hrt::OUString &name,
                                           const obx::Reference<XPropertyChangeListener> &l) = 0;
    virtual void removePropertyChangeListener(const hrt::OUString &name,
                                              const obx::Reference<XPropertyChangeListener> &l) = 0;

protected:
    virtual ~XPropertySet();
};

} // namespace beans

namespace linguistic2 {

// Flags is a set of what listeners should check again (1 the words found
// correct, 2 the words found wrong).
struct LinguServiceEvent : lang::EventObject {
    // The values combine as bits: 1 | 2 = 3 asks for both kinds of words to be checked again, and
    // 0 asks for neither.
    int16_t Flags = 0;
};

class KSP_HOST_API XLinguServiceEventListener : public lang::XEventListener {
public:
    // Derives from XEventListener, so an implementer must supply disposing() as well as the
    // operation below.
    OBX_INTERFACE_TYPE(lang::XEventListener, "com.zeb.wolm.linguistic2.XLinguServiceEventListener")
    virtual void processLinguServiceEvent(const LinguServiceEvent &event) = 0;

protected:
    ~XLinguServiceEventListener() override;
};

class KSP_HOST_API XLinguServiceEventBroadcaster : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.linguistic2.XLinguServiceEventBroadcaster")
    virtual bool addLinguServiceEventListener(
        const obx::Reference<XLinguServiceEventListener> &listener) = 0;
    virtual bool removeLinguServiceEventListener(
        const obx::Reference<XLinguServiceEventListener> &listener) = 0;

protected:
    virtual ~XLinguServiceEventBroadcaster();
};

// A misspelt word, its locale, why it failed and what could replace it.
class KSP_HOST_API XSpellAlternatives : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.linguistic2.XSpellAlternatives")
    virtual hrt::OUString getWord() = 0;
    virtual lang::Locale getLocale() = 0;
    // In SpellAlternatives this is -1 until SetFailureType is called.
    virtual int16_t getFailureType() = 0;
    virtual int16_t getAlternativesCount() = 0;
    // Returned by value: the caller gets its own array and can change it without touching the
    // object's list.
    virtual obx::Sequence<hrt::OUString> getAlternatives() = 0;

protected:
    virtual ~XSpellAlternatives();
};

class KSP_HOST_API XSpellChecker : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.linguistic2.XSpellChecker")
    virtual obx::Sequence<lang::Locale> getLocales() = 0;
    virtual bool hasLocale(const lang::Locale &locale) = 0;
    virtual bool isValid(const hrt::OUString &word, const lang::Locale &locale,
                         const obx::Sequence<beans::PropertyValue> &properties) = 0;
    // The Reference carries its own count on the result. Its operator-> does not check for null,
    // so test is() before calling through it.
    virtual obx::Reference<XSpellAlternatives>
    spell(const hrt::OUString &word, const lang::Locale &locale,
          const obx::Sequence<beans::PropertyValue> &properties) = 0;

protected:
    virtual ~XSpellChecker();
};

} // namespace linguistic2

namespace hcb {

// The content broker's command environment; the service passes none.
class KSP_HOST_API XCommandEnvironment : public obx::XInterface {
public:
    // Adds no operations of its own; the type name lets it be queried for and passed as a typed
    // Reference.
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.hcb.XCommandEnvironment")

protected:
    virtual ~XCommandEnvironment();
};

// Derives straight from Exception, so a handler for RuntimeException does not catch it, while one
// for Exception does. The inherited constructors take a message and an optional context object,
// which the exception keeps alive.
class KSP_HOST_API ContentCreationException : public obx::Exception {
public:
    using Exception::Exception;
    ~ContentCreationException() override;
};

class KSP_HOST_API CommandAbortedException : public obx::Exception {
public:
    using Exception::Exception;
    ~CommandAbortedException() override;
};

} // namespace hcb

namespace registry {

class KSP_HOST_API XRegistryKey : public obx::XInterface {
public:
    OBX_INTERFACE_TYPE(obx::XInterface, "com.zeb.wolm.registry.XRegistryKey")
    // The key of that name below this one; a name starting with "/" is a path
    // of keys. Throws InvalidRegistryException when the key cannot be made.
    virtual obx::Reference<XRegistryKey> createKey(const hrt::OUString &name) = 0;

protected:
    virtual ~XRegistryKey();
};

// Also outside RuntimeException: callers of createKey have to catch this type or Exception itself.
class KSP_HOST_API InvalidRegistryException : public obx::Exception {
public:
    using Exception::Exception;
    ~InvalidRegistryException() override;
};

} // namespace registry

} // namespace com::zeb::wolm

#endif
