// Controls of the stand-in host that tests and the main program use: what the
// real suite would configure or do by itself.
#ifndef KSP_HOST_HOST_CONTROL_H
#define KSP_HOST_HOST_CONTROL_H

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "obxh.h"

namespace ksphost {

namespace obx = com::zeb::wolm::obx;
namespace beans = com::zeb::wolm::beans;
namespace linguistic2 = com::zeb::wolm::linguistic2;
namespace registry = com::zeb::wolm::registry;

// The URL QdtPathOptions::GetLinguisticPath answers from now on.
KSP_HOST_API void setLinguisticURL(const hrt::OUString &url);

// What content-broker tests throw from now on: ContentCreationException from the
// Content, CommandAbortedException or a plain obx::Exception from isDocument.
enum class ContentFault { None, Creation, Aborted, Other };
KSP_HOST_API void setContentFault(ContentFault fault);

// How many OWeakObjects exist in the process.
KSP_HOST_API int32_t liveObjects();

// A property set that keeps values by name and listeners per name. It is not
// counted: whoever makes one keeps it alive; acquire and release do nothing.
// Changes it fires carry the set itself as Source unless told otherwise.
class KSP_HOST_API PropertySet final : public beans::XPropertySet {
public:
    PropertySet() = default;
    ~PropertySet() override;

    obx::Any queryInterface(const obx::Type &type) override;
    void acquire() noexcept override {}
    void release() noexcept override {}
    // A void Any for a name without a value.
    obx::Any getPropertyValue(const hrt::OUString &name) override;
    void addPropertyChangeListener(const hrt::OUString &name,
                                   const obx::Reference<beans::XPropertyChangeListener> &l) override;
    void removePropertyChangeListener(const hrt::OUString &name,
                                      const obx::Reference<beans::XPropertyChangeListener> &l) override;

    // Sets a value without telling anyone.
    void setPropertyValue(const hrt::OUString &name, const obx::Any &value);
    // Stores the new value and tells the listeners of that name, the old value
    // in the event; a null source stands for the set itself.
    void firePropertyChange(const hrt::OUString &name, int32_t handle, const obx::Any &newValue,
                            const obx::Reference<obx::XInterface> &source = {});
    // Tells every listener once that the set is going away.
    void fireDisposing();

    // The listeners' names in the order they came, one a registration.
    std::vector<std::string> listenerNames() const;
    // Every add and remove so far: "add NAME" or "remove NAME".
    std::vector<std::string> calls() const;

private:
    using Entry = std::pair<hrt::OUString, obx::Reference<beans::XPropertyChangeListener>>;
    std::vector<Entry> snapshot() const;

    mutable std::mutex m_lock;
    std::vector<std::pair<hrt::OUString, obx::Any>> m_values;
    std::vector<Entry> m_listeners;
    std::vector<std::string> m_calls;
};

// The process's linguistic property set, as GetLinguProperties hands it out.
KSP_HOST_API PropertySet &linguProperties();

// A registry key in memory. It records the path of every key made below it and
// below its children, in order; with failAt = n its n-th createKey throws
// InvalidRegistryException instead.
class KSP_HOST_API MemKey : public obxh::WeakImplHelper<registry::XRegistryKey> {
public:
    explicit MemKey(int failAt = 0);
    ~MemKey() override;
    obx::Reference<registry::XRegistryKey> createKey(const hrt::OUString &name) override;
    // Full paths, UTF-8: "/a/b" for "/a/b" made on the root, "/a/b/c" for "c" below it.
    std::vector<std::string> keys() const;

private:
    struct Log;
    MemKey(std::shared_ptr<Log> log, std::string path);
    std::shared_ptr<Log> m_log;
    std::string m_path;
};

// An alternatives object read back as UTF-8.
struct AlternativesText {
    std::string word, language, country, variant;
    int failureType = 0;
    int count = 0; // as the object counts its alternatives
    std::vector<std::string> alternatives;
};
KSP_HOST_API AlternativesText readAlternatives(
    const obx::Reference<linguistic2::XSpellAlternatives> &alternatives);

} // namespace ksphost

#endif
