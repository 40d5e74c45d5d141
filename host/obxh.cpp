// OWeakObject and its live count, the listener container and its iterator,
// and the one-instance factory.
#include "obxh.h"

#include <mutex>

#include "host_control.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;

namespace {

// Ties an object's lifetime to its reference count and builds listener containers and a
// one-instance factory on that. Constructors and destructors move one atomic count, which
// liveObjects() reads. A container stores its entries as XInterface references, and listeners are
// called from a copied or swapped-out list, after the container has let go of its own lock. The
// factory makes its instance on the first request; dispose() drops it and tells the listeners
// through such a container.
std::atomic<int32_t> g_liveObjects{0};

} // namespace

int32_t ksphost::liveObjects()
{
    return g_liveObjects.load();
}

namespace obxh {

OWeakObject::OWeakObject()
{
    // Counted in the constructor, not in operator new, so an object built in place is counted too.
    g_liveObjects++;
}

OWeakObject::~OWeakObject()
{
    g_liveObjects--;
}

obx::Any OWeakObject::queryInterface(const obx::Type &type)
{
    if (type == obx::XInterface::static_type())
        return obx::Any(obx::Reference<obx::XInterface>(this));
    return obx::Any();
}

void OWeakObject::acquire() noexcept
{
    // A new object starts at 0, so the first reference taken brings it to 1.
    m_refCount++;
}

void OWeakObject::release() noexcept
{
    // The decrement and its result are one atomic step: of two threads releasing at once, just one
    // sees 0 and deletes.
    if (--m_refCount == 0) {
        // A destructor that takes and drops a reference to its object deletes nothing.
        m_refCount = 1 << 30;
        delete this;
    }
}

obx::Reference<obx::XInterface> OWeakObject::queryAdapter()
{
    return {};
}

void *OWeakObject::operator new(size_t size)
{
    void *p = hrt_allocateMemory(size);
    // A throwing operator new must not return null, or the constructor would run on it.
    if (!p)
        throw std::bad_alloc();
    return p;
}

void OWeakObject::operator delete(void *p) noexcept
{
    hrt_freeMemory(p);
}

obx::Sequence<int8_t> detail::newImplementationId()
{
    static std::atomic<uint32_t> next{1};
    // The atomic step gives two classes asking at once different numbers; WeakImplHelper keeps the
    // result in a static, so each class asks once.
    uint32_t n = next++;
    obx::Sequence<int8_t> id(16);
    // Low byte first: n = 258 gives 2, 1, 0, 0 in the first four bytes.
    for (int i = 0; i < 4; i++)
        id[i] = static_cast<int8_t>(n >> (8 * i));
    return id;
}

int32_t OInterfaceContainerHelper::addInterface(const obx::Reference<obx::XInterface> &x)
{
    hsl::MutexGuard guard(m_mutex);
    // One object can be reached through different interface pointers; asking for XInterface gives
    // the one pointer that removeInterface can compare.
    obx::Reference<obx::XInterface> self(x.get(), obx::OBX_QUERY);
    if (self.is())
        m_items.push_back(self);
    return static_cast<int32_t>(m_items.size());
}

int32_t OInterfaceContainerHelper::removeInterface(const obx::Reference<obx::XInterface> &x)
{
    hsl::MutexGuard guard(m_mutex);
    obx::Reference<obx::XInterface> self(x.get(), obx::OBX_QUERY);
    for (auto it = m_items.begin(); self.is() && it != m_items.end(); ++it) {
        if (it->get() == self.get()) {
            // The erase invalidates the iterator, so the loop must end here. self still holds the
            // object, so this is not its last release.
            m_items.erase(it);
            break;
        }
    }
    return static_cast<int32_t>(m_items.size());
}

int32_t OInterfaceContainerHelper::getLength() const
{
    hsl::MutexGuard guard(m_mutex);
    return static_cast<int32_t>(m_items.size());
}

void OInterfaceContainerHelper::disposeAndClear(const lang::EventObject &event)
{
    std::vector<obx::Reference<obx::XInterface>> items;
    {
        hsl::MutexGuard guard(m_mutex);
        // The entries leave under the lock and are told after it. A listener added meanwhile goes
        // into the emptied container and does not get this event.
        items.swap(m_items);
    }
    for (const auto &x : items) {
        obx::Reference<lang::XEventListener> l(x, obx::OBX_QUERY);
        if (l.is())
            l->disposing(event);
    }
}

OInterfaceIteratorHelper::OInterfaceIteratorHelper(OInterfaceContainerHelper &container)
{
    hsl::MutexGuard guard(container.m_mutex);
    // Later adds and removes do not disturb the pass, but an entry removed during it is still
    // visited.
    m_items = container.m_items;
}

namespace {

class OneInstanceFactory
    : public WeakImplHelper<lang::XSingleServiceFactory, lang::XServiceInfo, lang::XComponent> {
public:
    OneInstanceFactory(const obx::Reference<lang::XMultiServiceFactory> &serviceManager,
                       const hrt::OUString &implementationName, ComponentInstantiation create,
                       const obx::Sequence<hrt::OUString> &serviceNames)
        : m_serviceManager(serviceManager), m_implementationName(implementationName),
          m_create(create), m_serviceNames(serviceNames), m_listeners(m_listenerMutex)
    {
    }

    obx::Reference<obx::XInterface> createInstance() override
    {
        // Null means no initialize() call; an empty sequence passed to
        // createInstanceWithArguments() still causes one.
        return instance(nullptr);
    }

    obx::Reference<obx::XInterface>
    createInstanceWithArguments(const obx::Sequence<obx::Any> &arguments) override
    {
        // Arguments count just for the request that makes the instance; if it exists already, they
        // are ignored.
        return instance(&arguments);
    }

    hrt::OUString getImplementationName() override { return m_implementationName; }

    bool supportsService(const hrt::OUString &name) override
    {
        for (const hrt::OUString &s : m_serviceNames)
            if (s == name)
                return true;
        return false;
    }

    obx::Sequence<hrt::OUString> getSupportedServiceNames() override { return m_serviceNames; }

    void dispose() override
    {
        // Declared outside the locked block, so this reference is let go at the end of dispose(),
        // after m_lock is free and the listeners have been told.
        obx::Reference<obx::XInterface> dropped;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_disposed = true;
            dropped = std::move(m_instance);
        }
        lang::EventObject event;
        // The class inherits XInterface along several paths; the cast picks the OWeakObject one,
        // which is the object's identity.
        event.Source = obx::Reference<obx::XInterface>(static_cast<OWeakObject *>(this));
        m_listeners.disposeAndClear(event);
    }

    void addEventListener(const obx::Reference<lang::XEventListener> &l) override
    {
        m_listeners.addInterface(l);
    }

    void removeEventListener(const obx::Reference<lang::XEventListener> &l) override
    {
        m_listeners.removeInterface(l);
    }

private:
    obx::Reference<obx::XInterface> instance(const obx::Sequence<obx::Any> *arguments)
    {
        // The lock stays held through m_create and initialize(), so other threads wait for the
        // finished instance. std::mutex is not recursive: neither call may come back to this
        // factory on the same thread.
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_instance.is() && !m_disposed) {
            // If this gives null, nothing is remembered and the next request tries again.
            m_instance = m_create(m_serviceManager);
            obx::Reference<lang::XInitialization> init(m_instance, obx::OBX_QUERY);
            if (arguments && init.is())
                init->initialize(*arguments);
        }
        return m_instance;
    }

    obx::Reference<lang::XMultiServiceFactory> m_serviceManager;
    hrt::OUString m_implementationName;
    ComponentInstantiation m_create;
    obx::Sequence<hrt::OUString> m_serviceNames;
    std::mutex m_lock;
    obx::Reference<obx::XInterface> m_instance;
    bool m_disposed = false;
    // Must stay before m_listeners, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    hsl::Mutex m_listenerMutex;
    OInterfaceContainerHelper m_listeners;
};

} // namespace

obx::Reference<lang::XSingleServiceFactory>
createOneInstanceFactory(const obx::Reference<lang::XMultiServiceFactory> &serviceManager,
                         const hrt::OUString &implementationName, ComponentInstantiation create,
                         const obx::Sequence<hrt::OUString> &serviceNames, void *)
{
    return obx::Reference<lang::XSingleServiceFactory>(
        new OneInstanceFactory(serviceManager, implementationName, create, serviceNames));
}

} // namespace obxh
