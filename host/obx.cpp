// The runtime's types, Any, exceptions and memory, and the key functions that
// keep every interface's vtable and typeinfo in this library.
#include "obx_types.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace obx = com::zeb::wolm::obx;

// Backs the component runtime with one locked table that maps each type name to a single Type. An
// Any points at its Type rather than copying it, and its extraction operators check the type class
// before they touch the output. isSameObject queries both sides for XInterface to decide identity.
// Blocks from hrt_allocateMemory must go back through hrt_freeMemory, so that one heap handles
// both.
void *hrt_allocateMemory(size_t size)
{
    return std::malloc(size);
}

void hrt_freeMemory(void *p)
{
    std::free(p);
}

namespace com::zeb::wolm::obx {

// Compares the characters and not the addresses, so a Type built from another copy of the same
// text still matches; the type class plays no part.
bool Type::operator==(const Type &o) const
{
    return std::strcmp(m_name, o.m_name) == 0;
}

const Type &obxtype_static_(TypeClass typeClass, const char *name)
{
    // Kept to the process's end, for the static references components hold.
    static std::mutex lock;
    static auto *types = new std::map<std::string, std::unique_ptr<Type>>;
    std::lock_guard<std::mutex> guard(lock);
    auto it = types->find(name);
    if (it == types->end()) {
        // The key goes in first, with a null value, because the Type keeps only a pointer to its
        // name, which must be the map's own copy and not the caller's buffer. Map nodes do not
        // move when others are added, so that pointer and the returned reference stay valid. A
        // later call with the same name finds this entry, and the type class it passes is ignored.
        it = types->emplace(name, nullptr).first;
        it->second = std::make_unique<Type>(typeClass, it->first.c_str());
    }
    return *it->second;
}

template <> const Type &obx_type_<void>()
{
    // The static reference caches the entry, so the lock and the search are paid for on the first
    // call alone.
    static const Type &t = obxtype_static_(TypeClass::Void, "void");
    return t;
}

template <> const Type &obx_type_<bool>()
{
    static const Type &t = obxtype_static_(TypeClass::Boolean, "boolean");
    return t;
}

template <> const Type &obx_type_<int32_t>()
{
    static const Type &t = obxtype_static_(TypeClass::Long, "long");
    return t;
}

template <> const Type &obx_type_<hrt::OUString>()
{
    static const Type &t = obxtype_static_(TypeClass::String, "string");
    return t;
}

bool isSameObject(XInterface *a, XInterface *b)
{
    if (a == b)
        return true;
    // One object can be reached through different interface pointers, so both are brought to
    // XInterface before comparing. A null side stays null.
    Reference<XInterface> ia(a, OBX_QUERY), ib(b, OBX_QUERY);
    return ia.get() == ib.get();
}

Any::Any() : m_type(&obx_type_<void>()) {}
Any::Any(bool value) : m_type(&obx_type_<bool>()), m_bool(value) {}
Any::Any(int32_t value) : m_type(&obx_type_<int32_t>()), m_long(value) {}
Any::Any(const hrt::OUString &value) : m_type(&obx_type_<hrt::OUString>()), m_string(value) {}
Any::Any(const Type &interfaceType, XInterface *x) : m_type(&interfaceType), m_interface(x) {}

bool Any::operator>>=(bool &v) const
{
    if (getValueTypeClass() != TypeClass::Boolean)
        return false;
    v = m_bool;
    return true;
}

bool Any::operator>>=(int32_t &v) const
{
    // No conversion is made: an Any built from true holds Boolean, so reading it as int32_t fails.
    if (getValueTypeClass() != TypeClass::Long)
        return false;
    v = m_long;
    return true;
}

bool Any::operator>>=(hrt::OUString &v) const
{
    if (getValueTypeClass() != TypeClass::String)
        return false;
    v = m_string;
    return true;
}

Exception::~Exception() = default;
RuntimeException::~RuntimeException() = default;

} // namespace com::zeb::wolm::obx

namespace com::zeb::wolm {

lang::XEventListener::~XEventListener() = default;
lang::XTypeProvider::~XTypeProvider() = default;
lang::XInitialization::~XInitialization() = default;
lang::XComponent::~XComponent() = default;
lang::XServiceInfo::~XServiceInfo() = default;
lang::XServiceDisplayName::~XServiceDisplayName() = default;
lang::XSingleServiceFactory::~XSingleServiceFactory() = default;
lang::XMultiServiceFactory::~XMultiServiceFactory() = default;
beans::XPropertyChangeListener::~XPropertyChangeListener() = default;
beans::XPropertySet::~XPropertySet() = default;
linguistic2::XLinguServiceEventListener::~XLinguServiceEventListener() = default;
linguistic2::XLinguServiceEventBroadcaster::~XLinguServiceEventBroadcaster() = default;
linguistic2::XSpellAlternatives::~XSpellAlternatives() = default;
linguistic2::XSpellChecker::~XSpellChecker() = default;
hcb::XCommandEnvironment::~XCommandEnvironment() = default;
hcb::ContentCreationException::~ContentCreationException() = default;
hcb::CommandAbortedException::~CommandAbortedException() = default;
registry::XRegistryKey::~XRegistryKey() = default;
registry::InvalidRegistryException::~InvalidRegistryException() = default;

} // namespace com::zeb::wolm
