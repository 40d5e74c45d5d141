// The host's re-entrant mutex: one thread may take it again while it holds it.
#ifndef KSP_HOST_HSL_MUTEX_H
#define KSP_HOST_HSL_MUTEX_H

#include <atomic>
#include <mutex>
#include <thread>

#include "host_api.h"

namespace hsl {

class Mutex;

} // namespace hsl

// Taken as often as released, by one thread at a time.
KSP_HOST_API void hsl_acquireMutex(hsl::Mutex *mutex);
KSP_HOST_API void hsl_releaseMutex(hsl::Mutex *mutex);

namespace hsl {

class KSP_HOST_API Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex &) = delete;
    Mutex &operator=(const Mutex &) = delete;
    // For tests: whether the calling thread holds it.
    bool isHeldByThisThread() const { return m_owner.load() == std::this_thread::get_id(); }

private:
    friend void ::hsl_acquireMutex(Mutex *);
    friend void ::hsl_releaseMutex(Mutex *);
    std::recursive_mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
};

// Holds a mutex for its scope.
class MutexGuard {
public:
    explicit MutexGuard(Mutex &mutex) : m_mutex(mutex) { hsl_acquireMutex(&m_mutex); }
    ~MutexGuard() { hsl_releaseMutex(&m_mutex); }
    MutexGuard(const MutexGuard &) = delete;
    MutexGuard &operator=(const MutexGuard &) = delete;

private:
    Mutex &m_mutex;
};

} // namespace hsl

#endif
