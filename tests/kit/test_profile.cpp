// Profile files in a temporary directory: keys and sections read, and rewritten without loss.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/__ui_gen.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/tempdir.h"

using ksptest::hex;
using ksptest::ksc;
using ksptest::TempDir;

namespace {

// Runs the profile functions on real files and the parsers beneath them on strings in memory. File
// tests write a known text, make a call, then compare the return value and the exact bytes left in
// the buffer or file. Read keeps the returned length beside the text, and writer tests read keys
// back through readKey after comparing the file. Two conventions shape the expected values: a
// section body starts right after the closing bracket, so it includes the header's own line end,
// and a replaced key line brings its own LF while the old line end stays behind it.
struct Read {
    int result;
    std::string value;
};

// Reads section/key of file into a 254-byte buffer, as the loaders do.
Read readKey(const std::string &file, const char *section, const char *key)
{
    char buf[254];
    // The junk makes an empty result meaningful: it shows that the call cleared the buffer.
    std::strcpy(buf, "junk");
    int r = HGGetPrivateProfileString(section, key, "", buf, sizeof buf, file.c_str());
    return {r, buf};
}

// Comment lines of lineEnd-terminated text filling exactly n bytes.
std::string padding(size_t n, const std::string &lineEnd)
{
    std::string out;
    while (out.size() < n) {
        size_t left = n - out.size();
        size_t line = left < 80 ? left : 80;
        // A full 80-byte comment line is written only if what remains can still hold one character
        // and a line end. With LF and 81 bytes left, 1 byte would remain, so the next branch
        // writes a single line of 80 characters plus LF instead. The newline-only branch is
        // therefore reached only when n itself is no longer than the line end.
        if (line > lineEnd.size() && left - line >= lineEnd.size() + 1)
            out += "; " + std::string(line - lineEnd.size() - 2, 'c') + lineEnd;
        else if (left > lineEnd.size())
            out += std::string(left - lineEnd.size(), 'c') + lineEnd;
        else
            out += std::string(left, '\n');
    }
    return out;
}

} // namespace

TEST(HGGetPrivateProfileString, ReadsKeysOfTheFirstMatchingSection)
{
    // The name and equals sign take 5 bytes, so 1,015 more make a key line of 1,020. That is the
    // longest accepted; its value is then cut to 253 bytes by the 254-byte buffer. One byte more
    // and the line is passed over, so the later FREE=short is found.
    const std::string keyLine1020 = "FREE=" + std::string(1015, 'v');
    const std::string keyLine1021 = "FREE=" + std::string(1016, 'v');
    // Each row is a complete file and one lookup in it. Names must match exactly, in case and
    // length, and a key must start its line and be followed at once by the equals sign. Blanks and
    // tabs may follow a header, but other text there stops it being one. The first matching
    // section and the first matching key line settle the result, even when that line has an empty
    // value.
    struct Case {
        const char *what;
        // Where B follows Ctrl-Z the literal is split, because B is a hex digit and would
        // otherwise be read as part of the escape.
        std::string text;
        const char *section, *key;
        // This is the length in bytes, not characters: each Korean syllable takes two, so two
        // syllables and .dic make 8.
        int result;
        std::string value;
    } cases[] = {
        {"LF", "[DICMAN]\nFREE=a.dic\n", "DICMAN", "FREE", 5, "a.dic"},
        {"CR", "[DICMAN]\rFREE=a.dic\rBND=b\r", "DICMAN", "BND", 1, "b"},
        {"CR LF", "[DICMAN]\r\nFREE=a.dic\r\nBND=b\r\n", "DICMAN", "FREE", 5, "a.dic"},
        {"Ctrl-Z ends a line", "[DICMAN]\nFREE=a.dic\x1a" "BND=b\n", "DICMAN", "FREE", 5, "a.dic"},
        {"line after Ctrl-Z", "[DICMAN]\nFREE=a.dic\x1a" "BND=b\n", "DICMAN", "BND", 1, "b"},
        {"no line end at the end", "[DICMAN]\nFREE=a", "DICMAN", "FREE", 1, "a"},
        {"case of the key counts", "[DICMAN]\nFREE=a.dic\n", "DICMAN", "free", 0, ""},
        {"key is a prefix", "[DICMAN]\nFREE=a.dic\n", "DICMAN", "FRE", 0, ""},
        {"blank before =", "[DICMAN]\nFREE = a.dic\n", "DICMAN", "FREE", 0, ""},
        {"blank before the key", "[DICMAN]\n FREE=a.dic\n", "DICMAN", "FREE", 0, ""},
        {"key in mid-line", "[DICMAN]\nxFREE=a\n", "DICMAN", "FREE", 0, ""},
        {"trailing blanks kept", "[DICMAN]\nFREE=a.dic  \n", "DICMAN", "FREE", 7, "a.dic  "},
        {"Korean value", "[DICMAN]\nFREE=" + ksc("사전.dic") + "\n", "DICMAN", "FREE", 8,
         ksc("사전.dic")},
        {"comments and empty lines", "[DICMAN]\n\n; c\n\r\n\n# x\nFREE=a\n", "DICMAN", "FREE", 1,
         "a"},
        {"blanks and a tab after ]", "[DICMAN]  \t\nFREE=x\n", "DICMAN", "FREE", 1, "x"},
        {"text after ]", "[DICMAN] x\nFREE=x\n", "DICMAN", "FREE", 0, ""},
        {"header at the end of the file", "[A]\nFREE=y\n[DICMAN]", "DICMAN", "FREE", 0, ""},
        {"header in mid-line", "x[DICMAN]\nFREE=x\n", "DICMAN", "FREE", 0, ""},
        {"header after CR", "[A]\rx=1\r[DICMAN]\rFREE=z", "DICMAN", "FREE", 1, "z"},
        {"case of the section counts", "[dicman]\nFREE=a\n", "DICMAN", "FREE", 0, ""},
        {"longer section name", "[DICMANX]\nFREE=a\n", "DICMAN", "FREE", 0, ""},
        {"shorter section name", "[DICMA]\nFREE=a\n", "DICMAN", "FREE", 0, ""},
        {"other section first", "[OTHER]\nFREE=o\n[DICMAN]\nFREE=d\n", "DICMAN", "FREE", 1, "d"},
        {"body ends at the next header", "[DICMAN]\nBND=1\n[OTHER]\nFREE=o\n", "DICMAN", "FREE",
         0, ""},
        {"two sections: first", "[DICMAN]\nFREE=a\n[DICMAN]\nFREE=b\nBND=c\n", "DICMAN", "FREE",
         1, "a"},
        {"two sections: second unread", "[DICMAN]\nFREE=a\n[DICMAN]\nFREE=b\nBND=c\n", "DICMAN",
         "BND", 0, ""},
        {"first key line wins", "[DICMAN]\nFREE=\nFREE=b\n", "DICMAN", "FREE", 0, ""},
        {"1,021-byte key line", "[DICMAN]\n" + keyLine1021 + "\nFREE=short\n", "DICMAN", "FREE",
         5, "short"},
        {"1,020-byte key line", "[DICMAN]\n" + keyLine1020 + "\nFREE=short\n", "DICMAN", "FREE",
         253, std::string(253, 'v')},
        {"one-byte name", "[]\n[X]\nFREE=x\n[DICMAN]\nFREE=d\n", "X", "FREE", 1, "x"},
        {"after an empty name", "[]\n[X]\nFREE=x\n[DICMAN]\nFREE=d\n", "DICMAN", "FREE", 1, "d"},
    };
    TempDir dir;
    for (const Case &c : cases) {
        std::string file = dir.write("kspprof.ini", c.text);
        Read r = readKey(file, c.section, c.key);
        EXPECT_EQ(r.result, c.result) << c.what;
        EXPECT_EQ(r.value, c.value) << c.what;
    }
}

TEST(HGGetPrivateProfileString, FindsSectionsBeyondTheFirstWindow)
{
    // The header lands on and around the 65,536-byte window boundary, with
    // LF and with CR LF line ends (the LF of a CR LF may open a window).
    TempDir dir;
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        // The header is 8 bytes long. At 65536 - 9 its bracket closes on byte 65,534, so an LF is
        // the last byte before the boundary, while with CR LF the LF falls just after it. At 65536
        // - 1 the opening bracket stands alone before the boundary. 140,000 lies beyond two full
        // windows, so the search must move on more than once.
        for (size_t before : {65536u - 12, 65536u - 10, 65536u - 9, 65536u - 1, 65536u, 65537u,
                              70000u, 140000u}) {
            std::string text = padding(before, lineEnd) + "[DICMAN]" + lineEnd + "FREE=far" +
                               lineEnd;
            // Guards the test itself: if the padding were a byte off, the boundary cases would no
            // longer hit the boundary.
            ASSERT_EQ(text.find("[DICMAN]"), before);
            std::string file = dir.write("p.ini", text);
            Read r = readKey(file, "DICMAN", "FREE");
            EXPECT_EQ(r.result, 3) << before << " " << hex(lineEnd);
            EXPECT_EQ(r.value, "far") << before << " " << hex(lineEnd);
        }
    }
}

TEST(HGGetPrivateProfileString, NeverWritesPastTheBuffer)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[DICMAN]\nPATH=" + std::string(600, 'p') + "\n");
    // Ten bytes more than the size passed below, to serve as a guard area.
    char buf[264];
    std::memset(buf, 0x7e, sizeof buf);
    // 254 bytes hold 253 characters and the terminator; the return value leaves the terminator
    // out.
    EXPECT_EQ(HGGetPrivateProfileString("DICMAN", "PATH", "", buf, 254, file.c_str()), 253);
    EXPECT_EQ(std::string(buf), std::string(253, 'p'));
    for (size_t i = 254; i < sizeof buf; ++i)
        EXPECT_EQ(buf[i], 0x7e) << i;

    struct Case {
        int size, result;
        // Size 1 has room for the terminator alone. 1,024 is the largest size accepted; 1,025 is
        // refused, yet the buffer is still made an empty string.
        std::string value;
    } sizes[] = {{1, 0, ""}, {2, 1, "p"}, {1024, 600, std::string(600, 'p')}, {1025, 0, ""}};
    for (const Case &c : sizes) {
        std::memset(buf, 'j', sizeof buf);
        std::string big(1100, 'j');
        // Sizes above 264 need the larger buffer, since the call may use as much as it is told it
        // has.
        char *out = c.size > 264 ? &big[0] : buf;
        EXPECT_EQ(HGGetPrivateProfileString("DICMAN", "PATH", "", out, c.size, file.c_str()),
                  c.result)
            << c.size;
        EXPECT_EQ(std::string(out), c.value) << c.size;
    }
    // size 0 leaves the buffer alone
    buf[0] = 'j';
    // With size 0 there is no room even for a terminator, so nothing may be written.
    EXPECT_EQ(HGGetPrivateProfileString("DICMAN", "PATH", "", buf, 0, file.c_str()), 0);
    EXPECT_EQ(buf[0], 'j');
}

TEST(HGGetPrivateProfileString, MissingPiecesAndBadArgumentsGiveAnEmptyBuffer)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[DICMAN]\nFREE=a\n");
    std::string missing = dir.file("none.ini");
    const char *f = file.c_str();
    // The default is not used as a fallback: the missing key row passes dflt and still expects an
    // empty string. It must not be null, however, or even an existing key is refused.
    struct Case {
        const char *what, *section, *key, *def, *file;
    } cases[] = {
        {"missing file", "DICMAN", "FREE", "", missing.c_str()},
        {"missing section", "OTHER", "FREE", "", f},
        {"missing key", "DICMAN", "BND", "dflt", f},
        {"NULL section", nullptr, "FREE", "", f},
        {"NULL key", "DICMAN", nullptr, "", f},
        {"NULL default", "DICMAN", "FREE", nullptr, f},
        {"NULL file", "DICMAN", "FREE", "", nullptr},
        {"empty section", "", "FREE", "", f},
        {"empty key", "DICMAN", "", "", f},
    };
    for (const Case &c : cases) {
        char buf[254] = "junk";
        EXPECT_EQ(HGGetPrivateProfileString(c.section, c.key, c.def, buf, sizeof buf, c.file), 0)
            << c.what;
        EXPECT_STREQ(buf, "") << c.what;
    }
    // With no buffer to clear, the return value is all that can be checked.
    EXPECT_EQ(HGGetPrivateProfileString("DICMAN", "FREE", "", nullptr, 254, f), 0);

    std::string empty = dir.write("empty.ini", "");
    EXPECT_EQ(readKey(empty, "DICMAN", "FREE").result, 0);
}

TEST(HGGetPrivateProfileString, SurvivesShortMemory)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[DICMAN]\nFREE=a\n");
    testing::internal::CaptureStdout();
    Read r{};
    // Each round lets one more allocation through before the failure, so the failure point moves
    // forward through the read until a round succeeds. The limit of 20 stops the loop if none
    // does.
    for (int n = 0; n < 20; ++n) {
        HGMemFailAfter(n);
        r = readKey(file, "DICMAN", "FREE");
        // Failure injection is switched off straight after the call, so it cannot hit the test's
        // own later work.
        HGMemFailAfter(-1);
        if (r.result)
            break;
        // A read that runs out of memory must look like a missing key, with no junk or partial
        // value left.
        EXPECT_EQ(r.value, "") << n;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.value, "a");
}

TEST(HGGetPrivateProfileSection, CopiesTheBody)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[A]\nx=1\n[DICMAN]  \nFREE=a\nBND=b\n[Z]\nz=9\n");
    const char *f = file.c_str();
    // Ten bytes larger than 65,536, the largest size the call accepts.
    std::string out(65546, 'j');
    // The body keeps the two blanks and LF after the bracket: 3 bytes, then 7 for FREE=a and 6 for
    // BND=b with their line ends, 16 in all. It stops before the next header.
    EXPECT_EQ(HGGetPrivateProfileSection("DICMAN", &out[0], 65536, f), 16);
    EXPECT_STREQ(out.c_str(), "  \nFREE=a\nBND=b\n");
    EXPECT_EQ(HGGetPrivateProfileSection("Z", &out[0], 65536, f), 5);
    EXPECT_STREQ(out.c_str(), "\nz=9\n");

    char small[8];
    std::memset(small, 'j', sizeof small);
    // Size 5 gives 4 bytes and a terminator, so small[5] is the first byte that must stay
    // untouched.
    EXPECT_EQ(HGGetPrivateProfileSection("DICMAN", small, 5, f), 4);
    EXPECT_STREQ(small, "  \nF");
    EXPECT_EQ(small[5], 'j');

    // Just outside the accepted range of 1 to 65,536, on either side.
    for (int size : {0, 65537}) {
        out[0] = 'j';
        EXPECT_EQ(HGGetPrivateProfileSection("DICMAN", &out[0], size, f), 0) << size;
    }
    // Set again so that the zero found below must come from the failed lookup.
    out[0] = 'j';
    EXPECT_EQ(HGGetPrivateProfileSection("NONE", &out[0], 65536, f), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(HGGetPrivateProfileSection("", &out[0], 65536, f), 0);
    EXPECT_EQ(HGGetPrivateProfileSection(nullptr, &out[0], 65536, f), 0);
    EXPECT_EQ(HGGetPrivateProfileSection("DICMAN", nullptr, 65536, f), 0);
    EXPECT_EQ(HGGetPrivateProfileSection("DICMAN", &out[0], 65536, nullptr), 0);
}

TEST(HGGetPrivateProfileSection, ABodyIsAtMostOneWindow)
{
    // A key past the first 65,536 bytes of its section is out of reach.
    TempDir dir;
    std::string pad = padding(70000, "\n");
    std::string file = dir.write("p.ini", "[DICMAN]\nFREE=a\n" + pad + "LAST=z\n");
    std::string out(65546, 'j');
    int n = HGGetPrivateProfileSection("DICMAN", &out[0], 65536, file.c_str());
    // The upper bound leaves one byte of the buffer for the terminator. The lower bound allows for
    // the incomplete last line dropped at the cut, which is short because padding lines are about
    // 80 bytes.
    EXPECT_GT(n, 65000);
    EXPECT_LE(n, 65535);
    EXPECT_EQ(out[n - 1], '\n') << "the window is cut after a line end";
    EXPECT_EQ(readKey(file, "DICMAN", "FREE").value, "a");
    // LAST follows 70,000 bytes of padding, so its lookup fails although it stands in the file.
    EXPECT_EQ(readKey(file, "DICMAN", "LAST").result, 0);
}

TEST(HGGetPrivateProfileSectionInfo, GivesTheBodyPositionInTheFile)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[A]\nx=1\n[DICMAN]\nFREE=a\n[B]\n");
    int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The 7 is neither a right answer nor the failure value, so each output must be written by the
    // call.
    int pos = 7, len = 7;
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("DICMAN", &pos, &len, fd), 1);
    // The first section takes 8 bytes and the header 8 more, so the body starts at 16, on the
    // header's LF. Its length of 8 is that LF plus FREE=a and its LF. The next header fills 24 to
    // 26, which puts the body of B at 27 with one byte.
    EXPECT_EQ(pos, 16);
    EXPECT_EQ(len, 8);
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("B", &pos, &len, fd), 1);
    EXPECT_EQ(pos, 27);
    EXPECT_EQ(len, 1);
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("NONE", &pos, &len, fd), 0);
    // Not found is reported as -1 and 0, since 0 could be taken for a real position.
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("DICMAN", nullptr, &len, fd), 0);
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("DICMAN", &pos, nullptr, fd), 0);
    EXPECT_EQ(HGGetPrivateProfileSectionInfo(nullptr, &pos, &len, fd), 0);
    close(fd);
    pos = len = 7;
    // A bad descriptor resets both outputs too, so a caller cannot go on with old positions.
    EXPECT_EQ(HGGetPrivateProfileSectionInfo("DICMAN", &pos, &len, -1), 0);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(len, 0);
}

TEST(HGGetProfileSectionMark, FindsTheFirstValidHeader)
{
    struct Case {
        const char *text;
        // A result of 1 means there was text to scan, not that a header was found; for that, check
        // that the offset is not -1. The length counts the brackets but not trailing blanks, so
        // [AB] gives 4 and [] gives 2. A header needs a line end after it: [AB] at the very end of
        // the text does not count.
        int result, off, len;
    } cases[] = {
        {"[AB]\n", 1, 0, 4},
        {"x[AB]\n[CD]\n", 1, 6, 4},
        {"[AB] x\n[CD] \t\r\n", 1, 7, 4},
        {"a\r[DICMAN]\r", 1, 2, 8},
        {"[AB]", 1, -1, 0},
        {"[AB", 1, -1, 0},
        {"abc\n", 1, -1, 0},
        {"[X]\n", 1, 0, 3},
        {"[]\n", 1, 0, 2},
        {"", 0, -1, 0},
        {nullptr, 0, -1, 0},
    };
    for (const Case &c : cases) {
        int off = 7, len = 7;
        // The null row is replaced by an empty string for the message, because hex needs text to
        // print.
        EXPECT_EQ(HGGetProfileSectionMark(c.text, &off, &len), c.result) << hex(c.text ? c.text : "");
        EXPECT_EQ(off, c.off) << hex(c.text ? c.text : "");
        EXPECT_EQ(len, c.len) << hex(c.text ? c.text : "");
    }
    int off;
    EXPECT_EQ(HGGetProfileSectionMark("[A]\n", &off, nullptr), 0);
    EXPECT_EQ(HGGetProfileSectionMark("[A]\n", nullptr, &off), 0);
}

TEST(HGGetSectStringEntry, ReadsKeyLinesOfABody)
{
    // Offsets: LF at 0, A=1 at 1, CR LF at 4, FREE=abc at 6, CR LF at 14, Ctrl-Z at 16, B=2 at 17.
    // The literal is split so that B does not join the hex escape.
    const char *body = "\nA=1\r\nFREE=abc\r\n\x1a" "B=2";
    int pos = 7, len = 7;
    EXPECT_EQ(HGGetSectStringEntryInfo(body, "FREE", &pos, &len), 1);
    EXPECT_EQ(pos, 6);
    // The length spans the key, equals sign and value, 4 + 1 + 3, without the line end.
    EXPECT_EQ(len, 8);
    EXPECT_EQ(HGGetSectStringEntryInfo(body, "B", &pos, &len), 1);
    // Ctrl-Z ends a line here as well, so B is found right after it, and the last line needs no
    // line end.
    EXPECT_EQ(pos, 17);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(HGGetSectStringEntryInfo(body, "C", &pos, &len), 0);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(HGGetSectStringEntryInfo(body, "", &pos, &len), 0);
    EXPECT_EQ(HGGetSectStringEntryInfo(nullptr, "A", &pos, &len), 0);
    EXPECT_EQ(HGGetSectStringEntryInfo(body, nullptr, &pos, &len), 0);

    char out[16];
    EXPECT_EQ(HGGetSectStringEntry(body, "FREE", out, sizeof out), 3);
    EXPECT_STREQ(out, "abc");
    // Size 3 leaves room for two characters and the terminator.
    EXPECT_EQ(HGGetSectStringEntry(body, "FREE", out, 3), 2);
    EXPECT_STREQ(out, "ab");
    std::strcpy(out, "junk");
    // The limit of 1,024 applies here as in the file reader, and an oversized request still
    // empties the buffer.
    EXPECT_EQ(HGGetSectStringEntry(body, "FREE", out, 1025), 0);
    EXPECT_STREQ(out, "");
    std::strcpy(out, "junk");
    EXPECT_EQ(HGGetSectStringEntry(body, "NONE", out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(HGGetSectStringEntry(body, "FREE", nullptr, 16), 0);
    EXPECT_EQ(HGGetSectStringEntry(nullptr, "FREE", out, 16), 0);
}

TEST(HGSetSectStringEntry, ReplacesOrAppendsTheKeyLine)
{
    // A new key line ends in LF and the old line end is kept, so replacing A=1 before an LF leaves
    // a blank line, and before CR LF the result has LF then CR LF. When appending, an LF is put in
    // first if the body's last line lacks one, so B=2 does not run on from A=1; an empty body gets
    // none.
    struct Case {
        const char *what, *body, *key, *value, *out;
    } cases[] = {
        {"replace", "\nA=1\nB=2\n", "A", "x", "\nA=x\n\nB=2\n"},
        {"replace CR LF", "\r\nA=1\r\nB=2\r\n", "B", "y", "\r\nA=1\r\nB=y\n\r\n"},
        {"append", "\nA=1\n", "C", "3", "\nA=1\nC=3\n"},
        {"empty value", "\nA=1\n", "A", "", "\nA=\n\n"},
        {"empty body", "", "K", "v", "K=v\n"},
        {"last line without line end", "\nA=1", "B", "2", "\nA=1\nB=2\n"},
        {"replace last line without line end", "\nA=1", "A", "2", "\nA=2\n"},
    };
    for (const Case &c : cases) {
        // The body passed in is left alone; the result is a new string that must be released with
        // HGMemFree.
        char *s = HGSetSectStringEntry(c.body, c.key, c.value);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(std::string(s), c.out) << c.what;
        HGMemFree(s);
    }
    EXPECT_EQ(HGSetSectStringEntry(nullptr, "A", "1"), nullptr);
    EXPECT_EQ(HGSetSectStringEntry("\n", nullptr, "1"), nullptr);
    EXPECT_EQ(HGSetSectStringEntry("\n", "A", nullptr), nullptr);
    // An empty key is refused, whereas an empty value is valid and leaves a line such as A= in the
    // body.
    EXPECT_EQ(HGSetSectStringEntry("\n", "", "1"), nullptr);
}

TEST(HGSetPrivateProfileString, RewritesTheFile)
{
    struct Step {
        const char *section, *key;
        // The whole file expected after this step, so changes outside the edited key would show up
        // too.
        std::string value, after;
    };
    struct Case {
        const char *what;
        std::string before;
        // Steps run in order on the same file, so each expected text is the input of the next. A
        // new section is set off by an LF, which in an empty file becomes a leading blank line.
        // Replacing FREE then leaves a blank line behind it, and a key added later to the same
        // section goes after that blank.
        std::vector<Step> steps;
    } cases[] = {
        {"append the section, then rewrite it as the last one",
         "[OTHER]\nx=1\n",
         {{"DICMAN", "FREE", "a", "[OTHER]\nx=1\n\n[DICMAN]\nFREE=a\n"},
          {"DICMAN", "FREE", "b", "[OTHER]\nx=1\n\n[DICMAN]\nFREE=b\n\n"},
          {"DICMAN", "BND", "c", "[OTHER]\nx=1\n\n[DICMAN]\nFREE=b\n\nBND=c\n"}}},
        {"middle section",
         "[DICMAN]\nFREE=a\nBND=c\n[X]\ny=2\n",
         {{"DICMAN", "FREE", "z", "[DICMAN]\nFREE=z\n\nBND=c\n[X]\ny=2\n"},
          {"DICMAN", "PATH", "/d", "[DICMAN]\nFREE=z\n\nBND=c\nPATH=/d\n[X]\ny=2\n"},
          {"X", "y", "", "[DICMAN]\nFREE=z\n\nBND=c\nPATH=/d\n[X]\ny=\n\n"}}},
        {"empty file", "", {{"DICMAN", "FREE", "a", "\n[DICMAN]\nFREE=a\n"}}},
        {"no line end at the end",
         "[DICMAN]\nFREE=a",
         {{"DICMAN", "BND", "b", "[DICMAN]\nFREE=a\nBND=b\n"}}},
        {"Korean value", "[DICMAN]\n",
         {{"DICMAN", "FREE", ksc("사전"), "[DICMAN]\nFREE=" + ksc("사전") + "\n"}}},
    };
    TempDir dir;
    for (const Case &c : cases) {
        std::string file = dir.write("kspprof.ini", c.before);
        for (const Step &s : c.steps) {
            EXPECT_EQ(HGSetPrivateProfileString(s.section, s.key, s.value.c_str(), file.c_str()), 1)
                << c.what;
            EXPECT_EQ(TempDir::read(file), s.after) << c.what;
            Read r = readKey(file, s.section, s.key);
            EXPECT_EQ(r.value, s.value) << c.what;
        }
        // The directory must hold the profile alone, which shows that no working file stays behind
        // after the rewrites.
        EXPECT_EQ(dir.names(), std::set<std::string>{"kspprof.ini"}) << c.what;
    }
}

TEST(HGSetPrivateProfileString, KeepsWhatFollowsALongSection)
{
    TempDir dir;
    // The section is longer than one 65,536-byte window, so LAST and section X lie beyond what a
    // single body read returns.
    std::string rest = padding(70000, "\n") + "LAST=z\n[X]\ny=2\n";
    std::string file = dir.write("p.ini", "[DICMAN]\nFREE=a\n" + rest);
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "FREE", "b", file.c_str()), 1);
    // The tail must survive byte for byte, including the part outside the window; the extra LF is
    // the old line end of FREE=a. Comparing inside EXPECT_TRUE avoids printing some 70,000 bytes
    // on a mismatch.
    EXPECT_TRUE(TempDir::read(file) == "[DICMAN]\nFREE=b\n\n" + rest);
    EXPECT_EQ(readKey(file, "X", "y").value, "2");
}

TEST(HGSetPrivateProfileString, KeepsTheModeAndLeavesNoTemporaryFile)
{
    TempDir dir;
    std::string file = dir.write("kspprof.ini", "[DICMAN]\nFREE=a\n");
    // Several modes are tried so that a file recreated with one fixed default could not pass; 0604
    // even gives others more access than the group.
    for (mode_t mode : {0640, 0604, 0600}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "FREE", "b", file.c_str()), 1);
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        // The mask drops the file type bits that stat reports along with the permissions.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    EXPECT_EQ(dir.names(), std::set<std::string>{"kspprof.ini"});
}

TEST(HGSetPrivateProfileString, AFailureLeavesTheOldProfileWhole)
{
    TempDir dir;
    const std::string before = "[A]\nx=1\n[DICMAN]\nFREE=a\nBND=c\n";
    std::string file = dir.write("kspprof.ini", before);
    testing::internal::CaptureStdout();
    int r = 0, n = 0;
    // The failure point moves one allocation further each round and the loop ends at the first
    // success. Since n is still raised after that round, success at the first try would leave n at
    // 1, and a larger value proves that at least one round failed.
    for (; n < 30 && !r; ++n) {
        HGMemFailAfter(n);
        r = HGSetPrivateProfileString("DICMAN", "FREE", "b", file.c_str());
        HGMemFailAfter(-1);
        if (!r) {
            // Checked after each failed round: a rewrite that stops halfway must leave the old
            // text intact and no stray file beside it.
            EXPECT_EQ(TempDir::read(file), before) << n;
            EXPECT_EQ(dir.names(), std::set<std::string>{"kspprof.ini"}) << n;
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 1);
    EXPECT_GT(n, 1) << "no allocation failed";
    // The result shows a single replacement, so the failed rounds left no partial edits to build
    // up.
    EXPECT_EQ(TempDir::read(file), "[A]\nx=1\n[DICMAN]\nFREE=b\n\nBND=c\n");
}

TEST(HGSetPrivateProfileString, RefusesMissingFilesAndBadArguments)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[DICMAN]\nFREE=a\n");
    std::string missing = dir.file("none.ini");
    const char *f = file.c_str();
    // A missing section is added to an existing file, but a missing file is an error and must not
    // be created as a side effect.
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "FREE", "b", missing.c_str()), 0);
    EXPECT_EQ(access(missing.c_str(), F_OK), -1) << "nothing is created";
    EXPECT_EQ(HGSetPrivateProfileString("", "FREE", "b", f), 0);
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "", "b", f), 0);
    EXPECT_EQ(HGSetPrivateProfileString(nullptr, "FREE", "b", f), 0);
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", nullptr, "b", f), 0);
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "FREE", nullptr, f), 0);
    EXPECT_EQ(HGSetPrivateProfileString("DICMAN", "FREE", "b", nullptr), 0);
    // One check at the end covers the refused calls above, as a write by one of them would still
    // show here.
    EXPECT_EQ(TempDir::read(file), "[DICMAN]\nFREE=a\n");
}

TEST(HGSetPrivateProfileSection, ReplacesOrAppendsABody)
{
    TempDir dir;
    std::string file = dir.write("p.ini", "[A]\nx=1\n[B]\ny=2\n");
    const char *f = file.c_str();
    // The new body replaces what lies between the bracket and the next header, so it must bring
    // the LF that ends the header line.
    EXPECT_EQ(HGSetPrivateProfileSection("A", "\nx=9\n", f), 1);
    EXPECT_EQ(TempDir::read(file), "[A]\nx=9\n[B]\ny=2\n");
    // A lone LF empties the section but keeps its header.
    EXPECT_EQ(HGSetPrivateProfileSection("B", "\n", f), 1);
    EXPECT_EQ(TempDir::read(file), "[A]\nx=9\n[B]\n");
    // For a new section the call itself writes the separating LF, the header and the header's line
    // end, so here the body starts directly with its first key line.
    EXPECT_EQ(HGSetPrivateProfileSection("C", "z=3\n", f), 1);
    EXPECT_EQ(TempDir::read(file), "[A]\nx=9\n[B]\n\n[C]\nz=3\n");
    // A null body is refused; it is not a way to delete the section.
    EXPECT_EQ(HGSetPrivateProfileSection("C", nullptr, f), 0);
    EXPECT_EQ(HGSetPrivateProfileSection(nullptr, "\n", f), 0);
    EXPECT_EQ(HGSetPrivateProfileSection("", "\n", f), 0);
    EXPECT_EQ(HGSetPrivateProfileSection("C", "\n", nullptr), 0);
    EXPECT_EQ(HGSetPrivateProfileSection("C", "\n", dir.file("none").c_str()), 0);
    EXPECT_EQ(dir.names(), std::set<std::string>{"p.ini"});
}
