// Main job until the service exists: analyses every word of a UTF-8 text
// file with the analyser on a profile's dictionaries and prints its readings.
//
//   kspcheck WORDS [DICTIONARY-DIRECTORY]
//
// The directory holds "kspprof.ini"; by default it is the sample data built
// with the project. Text crosses into the engine as KS C 5601, converted
// with the host's conversions (textconv.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "reading_text.h"
#include "textconv.h"

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: kspcheck WORDS [DICTIONARY-DIRECTORY]\n");
        return 2;
    }
    std::string dir = argc > 2 ? argv[2] : KSP_SAMPLE_DIR;
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    std::string profile = dir + "kspprof.ini";
    MrpH *h = MakeMrpH_Ext(profile.c_str(), dir.c_str(), 2);
    if (!h) {
        std::fprintf(stderr, "kspcheck: cannot open the dictionaries of %s\n", profile.c_str());
        return 1;
    }
    FILE *in = std::fopen(argv[1], "r");
    if (!in) {
        std::fprintf(stderr, "kspcheck: cannot read %s\n", argv[1]);
        FreeMrpH(&h);
        return 1;
    }
    int words = 0, known = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, in)) {
        line[std::strcspn(line, "\r\n")] = 0;
        if (!line[0] || line[0] == '#')
            continue;
        ++words;
        std::string ksc;
        Mrsln *readings = nullptr;
        if (!ksphost::utf8ToKsc(line, &ksc) || !AnalMrp_KscHng(h, ksc.c_str(), &readings) ||
            !readings || !readings->Head) {
            std::printf("%s\t-\n", line);
        } else {
            ++known;
            for (const Mares *r = readings->Head; r; r = r->Next)
                std::printf("%s\t%s\n", r == readings->Head ? line : "",
                            ksphost::readingText(r).c_str());
        }
        FreeMrsln(&readings);
    }
    std::fclose(in);
    FreeMrpH(&h);
    std::printf("%d words, %d analysed, %d without a reading\n", words, known, words - known);
    return 0;
}
