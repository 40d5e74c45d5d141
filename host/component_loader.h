// Loads a spell-checker component as the suite does and keeps it until unload.
#ifndef KSP_HOST_COMPONENT_LOADER_H
#define KSP_HOST_COMPONENT_LOADER_H

#include <string>
#include <vector>

#include "obx_types.h"

namespace ksphost {

// The environment a component must name, and the implementation asked for.
inline constexpr char kComponentEnvironment[] = "vantrel5";
inline constexpr char kSpellCheckerImplementation[] = "com.zeb.wolm.lingu2.korean.SpellChecker";

class ComponentLoader {
public:
    ComponentLoader() = default;
    ~ComponentLoader() { unload(); }
    ComponentLoader(const ComponentLoader &) = delete;
    ComponentLoader &operator=(const ComponentLoader &) = delete;

    // dlopen(path, RTLD_NOW | RTLD_LOCAL); the three entry points; the
    // environment; registration on an in-memory key; the factory for
    // `implementation` and its instance; its XSpellChecker, initialized with
    // the linguistic property set and a void second argument. False, with
    // error() saying which step failed, and nothing kept when a step fails.
    bool load(const std::string &path, const char *implementation = kSpellCheckerImplementation);
    // dispose() of the instance, every reference released, dlclose. Every
    // reference taken from factory() or spellChecker() must be gone first.
    void unload();

    const std::string &error() const { return m_error; }
    // The keys registration made, as MemKey::keys gives them.
    const std::vector<std::string> &registeredKeys() const { return m_keys; }
    const com::zeb::wolm::obx::Reference<com::zeb::wolm::lang::XSingleServiceFactory> &
    factory() const { return m_factory; }
    const com::zeb::wolm::obx::Reference<com::zeb::wolm::linguistic2::XSpellChecker> &
    spellChecker() const { return m_checker; }

private:
    bool fail(const std::string &what);

    void *m_library = nullptr;
    std::string m_error;
    std::vector<std::string> m_keys;
    com::zeb::wolm::obx::Reference<com::zeb::wolm::lang::XSingleServiceFactory> m_factory;
    com::zeb::wolm::obx::Reference<com::zeb::wolm::obx::XInterface> m_instance;
    com::zeb::wolm::obx::Reference<com::zeb::wolm::linguistic2::XSpellChecker> m_checker;
};

} // namespace ksphost

#endif
