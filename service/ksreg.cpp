// The component's three entry points: its environment, its registration and
// the factory of the spell checker.
#include <new>

#include "ksspellimp.h"

namespace registry = com::zeb::wolm::registry;

#define KSP_COMPONENT_EXPORT extern "C" __attribute__((visibility("default")))

namespace ksspell {

namespace {

const char kEnvironment[] = KSP_COMPONENT_ENVIRONMENT;
// Below the host's key; the service names go below it.
const char kServicesKey[] = "/" KSP_IMPLEMENTATION_NAME "/OBX/SERVICES";

obx::Reference<obx::XInterface>
createSpellCheckerInstance(const obx::Reference<lang::XMultiServiceFactory> &)
{
    void *place = hrt_allocateMemory(sizeof(SpellChecker));
    if (!place)
        return {};
    SpellChecker *checker = nullptr;
    try {
        checker = new (place) SpellChecker();
    } catch (const std::bad_alloc &) {
        hrt_freeMemory(place);
        return {};
    }
    return obx::Reference<obx::XInterface>(static_cast<obxh::OWeakObject *>(checker));
}

// "/implementation/OBX/SERVICES" below the key, and each service name below
// that; false when the registry throws or gives no key, what was made staying.
bool writeRegistryInfo(registry::XRegistryKey *key)
{
    if (!key)
        return false;
    try {
        obx::Reference<registry::XRegistryKey> services =
            key->createKey(hrt::OUString::createFromAscii(kServicesKey));
        if (!services.is())
            return false;
        for (const hrt::OUString &service : staticServiceNames())
            services->createKey(service);
        return true;
    } catch (const obx::Exception &) {
        return false;
    }
}

// The one-instance factory, with a reference for the caller, for the exact
// implementation name; NULL for any other.
lang::XSingleServiceFactory *getFactoryFor(const char *name, void *serviceManager)
{
    hrt::OUString implementation = hrt::OUString::createFromAscii(kImplementationName);
    if (!name || hrt_ustr_ascii_compare_WithLength(implementation.getStr(),
                                                   implementation.getLength(), name) != 0)
        return nullptr;
    obx::Reference<lang::XSingleServiceFactory> factory = obxh::createOneInstanceFactory(
        obx::Reference<lang::XMultiServiceFactory>(
            static_cast<lang::XMultiServiceFactory *>(serviceManager)),
        implementation, createSpellCheckerInstance, staticServiceNames());
    lang::XSingleServiceFactory *answer = factory.get();
    if (answer)
        answer->acquire();
    return answer;
}

} // namespace

} // namespace ksspell

KSP_COMPONENT_EXPORT void component_getImplementationEnvironment(const char **envTypeName, void **)
{
    if (envTypeName)
        *envTypeName = ksspell::kEnvironment;
}

KSP_COMPONENT_EXPORT unsigned char component_writeInfo(void *, void *registryKey)
{
    return ksspell::writeRegistryInfo(static_cast<registry::XRegistryKey *>(registryKey)) ? 1 : 0;
}

KSP_COMPONENT_EXPORT void *component_getFactory(const char *implementationName,
                                                void *serviceManager, void *)
{
    return ksspell::getFactoryFor(implementationName, serviceManager);
}
