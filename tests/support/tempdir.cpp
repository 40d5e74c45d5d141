// Temporary directories made with mkdtemp and removed whole, with whole-file writes and reads.
#include "support/tempdir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace ksptest {

TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in place, so the template has to be a writable string of our
    // own.
    std::string tmpl = (std::filesystem::temp_directory_path() / "ksptest.XXXXXX").string();
    if (!mkdtemp(&tmpl[0]))
        ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload reports file errors through ec instead of throwing; an exception
    // leaving a destructor would end the whole test program.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string &name) const
{
    return path_ + "/" + name;
}

std::string TempDir::write(const std::string &name, const std::string &bytes) const
{
    std::string full = file(name);
    std::ofstream out(full, std::ios::binary);
    // Written by length, so NUL bytes inside the data reach the file too.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is flushed and closed on leaving this scope, before the caller can open the name.
    return full;
}

std::string TempDir::read(const std::string &fullName)
{
    std::ifstream in(fullName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> TempDir::names() const
{
    std::set<std::string> out;
    for (const auto &e : std::filesystem::directory_iterator(path_))
        out.insert(e.path().filename().string());
    return out;
}

} // namespace ksptest
