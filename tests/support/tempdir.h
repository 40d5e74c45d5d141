// A fresh directory per test, removed with everything in it at the end.
#ifndef KSP_TESTS_SUPPORT_TEMPDIR_H
#define KSP_TESTS_SUPPORT_TEMPDIR_H

#include <set>
#include <string>

namespace ksptest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string &name) const;
    // Writes `bytes` to path()/name and returns the full name.
    std::string write(const std::string &name, const std::string &bytes) const;
    // The whole content of a file ("" when it cannot be read).
    static std::string read(const std::string &fullName);
    // The names of the entries in the directory.
    std::set<std::string> names() const;

private:
    std::string path_;
};

} // namespace ksptest

#endif
