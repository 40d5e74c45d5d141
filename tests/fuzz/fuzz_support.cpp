// The private directory of a fuzz run, its files, and the checks' failure.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kspfuzz {

namespace {
// Owns the temporary directory whose path the file helpers put before their names. It is created
// when privateDir() is first called and removed with its contents when the static is destroyed at
// normal exit; a failed check ends in abort(), which skips that removal.
struct Dir {
    Dir()
    {
        // mkdtemp overwrites the X's in place, so it needs a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "kspfuzz.XXXXXX").string();
        if (!mkdtemp(&tmpl[0]))
            fail("cannot make the private directory");
        path = tmpl + "/";
    }
    ~Dir()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};
} // namespace

const std::string &privateDir()
{
    static const Dir dir;
    return dir.path;
}

std::string writeFile(const char *name, const uint8_t *data, size_t size)
{
    std::string full = privateDir() + name;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    // Flushing first brings out write errors still held in the buffer.
    check(static_cast<bool>(out.flush()), "cannot write the input's file");
    return full;
}

std::string copyFile(const std::string &from, const char *name)
{
    std::string full = privateDir() + name;
    std::error_code ec;
    std::filesystem::copy_file(from, full, std::filesystem::copy_options::overwrite_existing, ec);
    check(!ec, "cannot copy a sample file");
    return full;
}

std::string text(const uint8_t *data, size_t size)
{
    std::string s(reinterpret_cast<const char *>(data), size);
    // Without a NUL, find gives npos and substr keeps the whole input.
    return s.substr(0, s.find('\0'));
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace kspfuzz
