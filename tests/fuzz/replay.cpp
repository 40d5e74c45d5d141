// Runs a fuzz target's entry over files and directories of inputs, without
// libFuzzer: each input once, in name order, from a buffer of its exact size.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry &e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file())
                    inputs.push_back(e.path());
        } else if (fs::is_regular_file(argv[i])) {
            inputs.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "no input at %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const fs::path &p : inputs) {
        // A buffer of the input's exact size, so that a read past it is seen.
        std::error_code ec;
        const size_t size = static_cast<size_t>(fs::file_size(p, ec));
        std::unique_ptr<uint8_t[]> data(new uint8_t[ec ? 0 : size]);
        std::ifstream in(p, std::ios::binary);
        if (ec || !in.read(reinterpret_cast<char *>(data.get()), static_cast<std::streamsize>(size))) {
            std::fprintf(stderr, "cannot read %s\n", p.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(data.get(), size);
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
