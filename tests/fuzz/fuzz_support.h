// What the fuzz targets share: their entry's signature, a private directory
// for the inputs that readers take as files, and checks that stop the run.
#ifndef KSP_TESTS_FUZZ_FUZZ_SUPPORT_H
#define KSP_TESTS_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace kspfuzz {

// The directory of this process, made on first use under TMPDIR and removed
// at exit; its name ends with "/".
const std::string &privateDir();
// Writes the bytes to privateDir() + name, replacing the file; its full name.
std::string writeFile(const char *name, const uint8_t *data, size_t size);
// Copies the file at from to privateDir() + name; its full name.
std::string copyFile(const std::string &from, const char *name);

// The input up to its first NUL byte, as the engine's texts end.
std::string text(const uint8_t *data, size_t size);

// Prints what failed and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char *what);
inline void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

} // namespace kspfuzz

#endif
