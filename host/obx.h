// The component runtime: types, XInterface, references, sequences, Any,
// exceptions and the memory that holds components' objects.
#ifndef KSP_HOST_OBX_H
#define KSP_HOST_OBX_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "host_api.h"
#include "hrt_string.h"

extern "C" {
// malloc and free: the memory of every OWeakObject.
KSP_HOST_API void *hrt_allocateMemory(size_t size);
KSP_HOST_API void hrt_freeMemory(void *p);
}

namespace com::zeb::wolm::obx {

enum class TypeClass { Void = 0, Boolean = 2, Long = 3, String = 12, Interface = 22 };

// A type: its class and dotted name, which must outlive it. Types are equal
// when their names are.
class KSP_HOST_API Type {
public:
    Type(TypeClass typeClass, const char *name) : m_class(typeClass), m_name(name) {}
    TypeClass getTypeClass() const { return m_class; }
    const char *getTypeName() const { return m_name; }
    bool operator==(const Type &o) const;
    bool operator!=(const Type &o) const { return !(*this == o); }

private:
    TypeClass m_class;
    const char *m_name;
};

// The one Type of a name, made on first use and kept for the process.
KSP_HOST_API const Type &obxtype_static_(TypeClass typeClass, const char *name);

// The type of T: bool, int32_t, hrt::OUString, or an interface's static_type().
template <class T> const Type &obx_type_() { return T::static_type(); }
template <> KSP_HOST_API const Type &obx_type_<void>();
template <> KSP_HOST_API const Type &obx_type_<bool>();
template <> KSP_HOST_API const Type &obx_type_<int32_t>();
template <> KSP_HOST_API const Type &obx_type_<hrt::OUString>();

// Declares an interface's type and the interface it derives from; queries
// walk that chain up to XInterface.
#define OBX_INTERFACE_TYPE(Base, dottedName)                                                  \
    using obx_base = Base;                                                                   \
    static const ::com::zeb::wolm::obx::Type &static_type()                                 \
    {                                                                                        \
        static const ::com::zeb::wolm::obx::Type &t = ::com::zeb::wolm::obx::obxtype_static_( \
            ::com::zeb::wolm::obx::TypeClass::Interface, dottedName);                      \
        return t;                                                                            \
    }

class Any;

// Every interface: a query by type, and reference counting. queryInterface
// answers an Any holding the interface of that type, or a void Any.
class KSP_HOST_API XInterface {
public:
    OBX_INTERFACE_TYPE(XInterface, "com.zeb.wolm.obx.XInterface")
    virtual Any queryInterface(const Type &type) = 0;
    virtual void acquire() noexcept = 0;
    virtual void release() noexcept = 0;

protected:
    ~XInterface() = default;
};

enum NoAcquire { NO_ACQUIRE };
enum QueryTag { OBX_QUERY };

template <class I> class Reference {
public:
    Reference() = default;
    Reference(I *p) : m_p(p) { if (m_p) m_p->acquire(); }
    // Takes over a reference the caller already holds (a C entry point's answer).
    Reference(I *p, NoAcquire) : m_p(p) {}
    Reference(const Reference &o) : Reference(o.m_p) {}
    Reference(Reference &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class D, class = std::enable_if_t<std::is_convertible_v<D *, I *>>>
    Reference(const Reference<D> &o) : Reference(static_cast<I *>(o.get())) {}
    // The object's interface I, or null when it offers none.
    Reference(XInterface *x, QueryTag) : m_p(query(x)) {}
    template <class X> Reference(const Reference<X> &o, QueryTag) : m_p(query(o.get())) {}
    ~Reference() { if (m_p) m_p->release(); }

    Reference &operator=(Reference o) noexcept { std::swap(m_p, o.m_p); return *this; }

    I *get() const { return m_p; }
    I *operator->() const { return m_p; }
    bool is() const { return m_p != nullptr; }
    void clear() { Reference().swapWith(*this); }
    void set(I *p) { Reference(p).swapWith(*this); }

    // Queried interface with one reference for the caller, or null.
    template <class X> static I *query(X *x);

private:
    void swapWith(Reference &o) noexcept { std::swap(m_p, o.m_p); }
    I *m_p = nullptr;
};

// Whether two interfaces belong to one object: their XInterface is the same.
KSP_HOST_API bool isSameObject(XInterface *a, XInterface *b);
template <class A, class B> bool operator==(const Reference<A> &a, const Reference<B> &b)
{
    return isSameObject(a.get(), b.get());
}
template <class A, class B> bool operator!=(const Reference<A> &a, const Reference<B> &b)
{
    return !(a == b);
}

// A counted array of T, copied by value.
template <class T> class Sequence {
public:
    Sequence() = default;
    explicit Sequence(int32_t length) : m_items(static_cast<size_t>(length)) {}
    Sequence(const T *items, int32_t length) : m_items(items, items + length) {}
    Sequence(std::initializer_list<T> items) : m_items(items) {}

    int32_t getLength() const { return static_cast<int32_t>(m_items.size()); }
    bool hasElements() const { return !m_items.empty(); }
    const T &operator[](int32_t i) const { return m_items[static_cast<size_t>(i)]; }
    T &operator[](int32_t i) { return m_items[static_cast<size_t>(i)]; }
    const T *getConstArray() const { return m_items.data(); }
    T *getArray() { return m_items.data(); }
    void realloc(int32_t length) { m_items.resize(static_cast<size_t>(length)); }
    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

// One value of a type class: void, boolean, 32-bit integer, string or interface.
class KSP_HOST_API Any {
public:
    Any();
    Any(bool value);
    Any(int32_t value);
    Any(const hrt::OUString &value);
    Any(const char16_t *value) : Any(hrt::OUString(value)) {}
    // The interface x of the given interface type, which must outlive the Any
    // (an interface's static_type() does); a null x is still an interface value.
    Any(const Type &interfaceType, XInterface *x);
    template <class I> Any(const Reference<I> &x) : Any(I::static_type(), x.get()) {}

    TypeClass getValueTypeClass() const { return m_type->getTypeClass(); }
    const Type &getValueType() const { return *m_type; }
    bool hasValue() const { return m_type->getTypeClass() != TypeClass::Void; }
    // The interface held, or null.
    XInterface *getInterface() const { return m_interface.get(); }

    // Each reads a value of its class: false, and v unchanged, otherwise.
    bool operator>>=(bool &v) const;
    bool operator>>=(int32_t &v) const;
    bool operator>>=(hrt::OUString &v) const;

private:
    const Type *m_type;
    bool m_bool = false;
    int32_t m_long = 0;
    hrt::OUString m_string;
    Reference<XInterface> m_interface;
};

template <class I> template <class X> I *Reference<I>::query(X *x)
{
    if (!x)
        return nullptr;
    Any a = x->queryInterface(I::static_type());
    if (a.getValueType() != I::static_type() || !a.getInterface())
        return nullptr;
    I *p = static_cast<I *>(a.getInterface());
    p->acquire();
    return p;
}

// target := the interface I of the Any's interface, or null when the Any holds
// no interface or its object does not offer I.
template <class I> void obx_type_assignData(Reference<I> &target, const Any &value)
{
    target = Reference<I>(value.getInterface(), OBX_QUERY);
}

class KSP_HOST_API Exception {
public:
    Exception() = default;
    explicit Exception(const hrt::OUString &message, const Reference<XInterface> &context = {})
        : Message(message), Context(context) {}
    virtual ~Exception();

    hrt::OUString Message;
    Reference<XInterface> Context;
};

class KSP_HOST_API RuntimeException : public Exception {
public:
    using Exception::Exception;
    ~RuntimeException() override;
};

} // namespace com::zeb::wolm::obx

#endif
