// The suite's way of loading a component: its three entry points, its
// registration, its factory and one initialized instance.
#include "component_loader.h"

#include <cstring>
#include <dlfcn.h>

#include "host_control.h"
#include "lingu.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace linguistic2 = com::zeb::wolm::linguistic2;
namespace registry = com::zeb::wolm::registry;

namespace ksphost {

namespace {

using GetEnvironment = void (*)(const char **, void **);
using WriteInfo = unsigned char (*)(void *, void *);
using GetFactory = void *(*)(const char *, void *, void *);

} // namespace

// Releases whatever the earlier steps of load had obtained; unload copes with any part of it being
// absent.
bool ComponentLoader::fail(const std::string &what)
{
    unload();
    m_error = what;
    return false;
}

bool ComponentLoader::load(const std::string &path, const char *implementation)
{
    unload();
    // unload leaves the message and the key list alone, so they are reset here and otherwise stay
    // readable after an unload.
    m_error.clear();
    m_keys.clear();
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call into the library.
    m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
        return fail(std::string("dlopen: ") + dlerror());
    auto environment = reinterpret_cast<GetEnvironment>(
        dlsym(m_library, "component_getImplementationEnvironment"));
    auto writeInfo = reinterpret_cast<WriteInfo>(dlsym(m_library, "component_writeInfo"));
    auto getFactory = reinterpret_cast<GetFactory>(dlsym(m_library, "component_getFactory"));
    if (!environment || !writeInfo || !getFactory)
        return fail("the component lacks an entry point");

    const char *name = nullptr;
    void *env = nullptr;
    environment(&name, &env);
    if (!name || std::strcmp(name, kComponentEnvironment) != 0)
        return fail(std::string("environment ") + (name ? name : "(none)") + ", not " +
                    kComponentEnvironment);

    {
        obx::Reference<MemKey> root(new MemKey());
        // The cast comes before the conversion to void * because the base may lie at another
        // address than the MemKey itself, and a void pointer cannot be adjusted afterwards.
        void *key = static_cast<registry::XRegistryKey *>(root.get());
        bool written = writeInfo(nullptr, key) != 0;
        m_keys = root->keys();
        if (!written)
            return fail("component_writeInfo failed");
    }

    m_factory = obx::Reference<lang::XSingleServiceFactory>(
        static_cast<lang::XSingleServiceFactory *>(getFactory(implementation, nullptr, nullptr)),
        obx::NO_ACQUIRE);
    if (!m_factory.is())
        return fail(std::string("no factory for ") + implementation);
    m_instance = m_factory->createInstance();
    // An empty m_instance gives an empty reference too, so a factory that creates nothing ends in
    // the failure below.
    m_checker = obx::Reference<linguistic2::XSpellChecker>(m_instance, obx::OBX_QUERY);
    if (!m_checker.is())
        return fail("the instance is no XSpellChecker");
    obx::Reference<lang::XInitialization> init(m_instance, obx::OBX_QUERY);
    if (!init.is())
        return fail("the instance is no XInitialization");
    init->initialize({obx::Any(linguistic::GetLinguProperties()), obx::Any()});
    return true;
}

void ComponentLoader::unload()
{
    obx::Reference<lang::XComponent> component(m_instance, obx::OBX_QUERY);
    if (component.is())
        component->dispose();
    // Left to itself, this local reference would be released when the function returns, after
    // dlclose, through code that may no longer be mapped. The members are cleared before dlclose
    // for the same reason.
    component.clear();
    m_checker.clear();
    m_instance.clear();
    m_factory.clear();
    if (m_library)
        dlclose(m_library);
    // Null marks that nothing is loaded, so a second unload, such as the destructor's, does not
    // close the handle twice.
    m_library = nullptr;
}

} // namespace ksphost
