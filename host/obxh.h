// Helpers for components' objects: the counted OWeakObject, the templates that
// add queries over a list of interfaces, listener containers and the factory
// that hands out one instance.
#ifndef KSP_HOST_OBXH_H
#define KSP_HOST_OBXH_H

#include <atomic>
#include <cstddef>
#include <new>
#include <vector>

#include "hsl_mutex.h"
#include "obx_types.h"

namespace obxh {

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;

// A reference-counted object, deleted by its last release. Its memory comes
// from hrt_allocateMemory, so a component may construct one in place there.
// Its XInterface is the object's one identity.
class KSP_HOST_API OWeakObject : public obx::XInterface {
public:
    OWeakObject();
    OWeakObject(const OWeakObject &) = delete;
    OWeakObject &operator=(const OWeakObject &) = delete;

    obx::Any queryInterface(const obx::Type &type) override; // XInterface only
    void acquire() noexcept override;
    void release() noexcept override;
    // No adapters here: always null.
    virtual obx::Reference<obx::XInterface> queryAdapter();
    virtual ~OWeakObject();

    static void *operator new(size_t size);
    static void operator delete(void *p) noexcept;
    static void *operator new(size_t, void *place) noexcept { return place; }
    static void operator delete(void *, void *) noexcept {}

private:
    std::atomic<int32_t> m_refCount{0};
};

namespace detail {

// out := `p` as the interface asked for, found on I or on the interfaces I
// derives from (XInterface itself is the object's own answer).
template <class I> bool queryAs(I *p, const obx::Type &type, obx::Any &out)
{
    if (type == I::static_type()) {
        out = obx::Any(obx::Reference<I>(p));
        return true;
    }
    using Base = typename I::obx_base;
    if constexpr (std::is_same_v<Base, obx::XInterface>)
        return false;
    else
        return queryAs<Base>(p, type, out);
}

// A fresh 16-byte id for one class.
KSP_HOST_API obx::Sequence<int8_t> newImplementationId();

} // namespace detail

// An OWeakObject that offers the given interfaces and XTypeProvider; queries
// compare type names.
template <class... Ifc>
class WeakImplHelper : public OWeakObject, public lang::XTypeProvider, public Ifc... {
public:
    obx::Any queryInterface(const obx::Type &type) override
    {
        if (type == obx::XInterface::static_type())
            return OWeakObject::queryInterface(type);
        obx::Any a;
        (void)(detail::queryAs<lang::XTypeProvider>(this, type, a) || ... ||
               detail::queryAs<Ifc>(this, type, a));
        return a;
    }
    void acquire() noexcept override { OWeakObject::acquire(); }
    void release() noexcept override { OWeakObject::release(); }
    obx::Sequence<obx::Type> getTypes() override
    {
        return {lang::XTypeProvider::static_type(), Ifc::static_type()...};
    }
    obx::Sequence<int8_t> getImplementationId() override
    {
        static const obx::Sequence<int8_t> id = detail::newImplementationId();
        return id;
    }
};

template <class I1, class I2> using WeakImplHelper2 = WeakImplHelper<I1, I2>;
template <class I1, class I2, class I3, class I4, class I5, class I6>
using WeakImplHelper6 = WeakImplHelper<I1, I2, I3, I4, I5, I6>;

// Interfaces kept under a mutex, each once per add (duplicates stay), told by
// their XInterface.
class KSP_HOST_API OInterfaceContainerHelper {
public:
    explicit OInterfaceContainerHelper(hsl::Mutex &mutex) : m_mutex(mutex) {}
    OInterfaceContainerHelper(const OInterfaceContainerHelper &) = delete;
    OInterfaceContainerHelper &operator=(const OInterfaceContainerHelper &) = delete;

    // Both answer the new count; a null interface is not added. Remove takes
    // out the first entry of the same object.
    int32_t addInterface(const obx::Reference<obx::XInterface> &x);
    int32_t removeInterface(const obx::Reference<obx::XInterface> &x);
    int32_t getLength() const;
    // Empties the container, then tells every entry that offers XEventListener.
    void disposeAndClear(const lang::EventObject &event);

private:
    friend class OInterfaceIteratorHelper;
    hsl::Mutex &m_mutex;
    std::vector<obx::Reference<obx::XInterface>> m_items;
};

// Goes over the entries a container held when the iterator was made.
class KSP_HOST_API OInterfaceIteratorHelper {
public:
    explicit OInterfaceIteratorHelper(OInterfaceContainerHelper &container);
    bool hasMoreElements() const { return m_next < m_items.size(); }
    // The next entry's XInterface, kept alive by the iterator.
    obx::XInterface *next() { return m_items[m_next++].get(); }

private:
    std::vector<obx::Reference<obx::XInterface>> m_items;
    size_t m_next = 0;
};

using ComponentInstantiation =
    obx::Reference<obx::XInterface> (*)(const obx::Reference<lang::XMultiServiceFactory> &);

// A factory (XSingleServiceFactory, XServiceInfo, XComponent) whose first
// request makes the instance with `create`, under the factory's own lock, and
// whose every later request answers that one. With arguments, the instance is
// initialized once, when it is made. The factory keeps its instance until it is
// disposed or destroyed; after dispose it answers null. The module counter is
// not used.
KSP_HOST_API obx::Reference<lang::XSingleServiceFactory>
createOneInstanceFactory(const obx::Reference<lang::XMultiServiceFactory> &serviceManager,
                         const hrt::OUString &implementationName, ComponentInstantiation create,
                         const obx::Sequence<hrt::OUString> &serviceNames,
                         void *moduleCount = nullptr);

} // namespace obxh

#endif
