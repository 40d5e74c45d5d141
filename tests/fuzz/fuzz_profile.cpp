// A profile file read by section and key, its first section as well as the
// dictionaries' one, then given to the checker's loader, which finds the
// sample dictionaries beside it and a sample word list as "user.txt".
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kit/__ui_gen.h"
#include "spell/sp_spch.h"

namespace {

// Feeds one input to the profile readers twice over: as a file, by section and key, and as text,
// to find the first section mark whose name is then read from the file too. The checker's loader
// comes last and gets the same file, with the sample files already copied into the private
// directory it is pointed at.
const char *const kSampleFiles[] = {"free.dic", "bnd.dic", "adsf.dic", "klsf.dic", "jlsf.dic",
                                    "sub.dic"};
const char *const kKeys[] = {"FREE", "BND", "ADSF", "KLSF", "JLSF", "SUB", "PATH", "USERNUM",
                             "USER1", "USER2"};

void copySamples()
{
    // The static's initializer runs once in a process, so later inputs reuse the copies.
    static const bool copied = [] {
        for (const char *f : kSampleFiles)
            kspfuzz::copyFile(std::string(KSP_SAMPLE_DIR "/") + f, f);
        kspfuzz::copyFile(KSP_FUZZ_USERS, "user.txt");
        return true;
    }();
    (void)copied;
}

// A value read is terminated, as long as its length and shorter than the buffer.
void checkValue(int n, const char *buf, int size)
{
    // n < size leaves room for the terminator: a 1024-byte buffer holds at most 1023 bytes of
    // value.
    kspfuzz::check(n >= 0 && n < size && static_cast<int>(std::strlen(buf)) == n,
                   "a value of another length than told");
}

void readSection(const std::string &path, const char *section, int fileSize)
{
    static std::vector<char> body(65536);
    const int n = HGGetPrivateProfileSection(section, body.data(), static_cast<int>(body.size()),
                                             path.c_str());
    checkValue(n, body.data(), static_cast<int>(body.size()));
    char value[1024];
    for (const char *key : kKeys) {
        checkValue(HGGetPrivateProfileString(section, key, "", value, sizeof value, path.c_str()),
                   value, sizeof value);
        // The same key again, now searched in the section text read above instead of the file.
        checkValue(HGGetSectStringEntry(body.data(), key, value, sizeof value), value,
                   sizeof value);
    }
    const int fd = open(path.c_str(), O_RDONLY);
    kspfuzz::check(fd >= 0, "the profile does not open");
    // Starting values that fail the check below, so a success that leaves either one unset is
    // caught.
    int pos = -1, len = 0;
    if (HGGetPrivateProfileSectionInfo(section, &pos, &len, fd))
        kspfuzz::check(pos >= 0 && len >= 1 && pos + len <= fileSize,
                       "a section outside the file");
    close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    copySamples();
    const std::string path = kspfuzz::writeFile("kspprof.ini", data, size);
    const int fileSize = static_cast<int>(size);
    readSection(path, "DICMAN", fileSize);

    const std::string text = kspfuzz::text(data, size);
    int off = -1, len = 0;
    if (HGGetProfileSectionMark(text.c_str(), &off, &len) && off >= 0) {
        // The mark counts one delimiter at each end, hence at least 2: "[DICMAN]" at 0 has length
        // 8, and substr(1, 6) gives the bare name. A length of 2 gives an empty name, which is
        // skipped.
        kspfuzz::check(len >= 2 && off + len <= static_cast<int>(text.size()),
                       "a section mark outside the text");
        const std::string name = text.substr(off + 1, len - 2);
        if (!name.empty())
            readSection(path, name.c_str(), fileSize);
    }

    SpcH *h = LoadSpcH_Ext(path.c_str(), kspfuzz::privateDir().c_str());
    // A profile the loader turns down gives null and passes; a handle it returns must be freed
    // successfully.
    kspfuzz::check(!h || FreeSpcH(&h) == 1, "the checker is not freed");
    return 0;
}
