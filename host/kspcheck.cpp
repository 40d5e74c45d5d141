// kspcheck: checks the words of UTF-8 text with the spell-checker service,
// loaded as the suite loads it, or shows the analyser's readings of them,
// their honorific forms, the honorific find and replace of a predicate in a
// text, the grammar checker's findings on the text or its index terms.
//
//   kspcheck [-d DIR] [-a | -l] [FILE...]
//   kspcheck --analyse [-d DIR] [FILE...]
//   kspcheck --honorific [-d DIR] [FILE...]
//   kspcheck --honorific-replace [-d DIR] [FILE...]
//   kspcheck --grammar [-d DIR] [FILE...]
//   kspcheck --terms [-d DIR] [FILE...]
//
// With no FILE it reads standard input. DIR holds "kspprof.ini" and the
// dictionaries it names; by default the full data built with the project.
// Words go to the service as the host's 16-bit strings.
#include <getopt.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "component_loader.h"
#include "grammar_text.h"
#include "host_control.h"
#include "honorific_text.h"
#include "host_paths.h"
#include "phrase/phr_phrh.h"
#include "lingu.h"
#include "reading_text.h"
#include "term_text.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_ptth.h"
#include "text_words.h"
#include "textconv.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace linguistic2 = com::zeb::wolm::linguistic2;

namespace {

const char kUsage[] = "usage: kspcheck [-d DIR] [-a | -l] [FILE...]\n"
                      "       kspcheck --analyse [-d DIR] [FILE...]\n"
                      "       kspcheck --honorific [-d DIR] [FILE...]\n"
                      "       kspcheck --honorific-replace [-d DIR] [FILE...]\n"
                      "       kspcheck --grammar [-d DIR] [FILE...]\n"
                      "       kspcheck --terms [-d DIR] [FILE...]\n";

// The answer line that opens the pipe protocol.
const char kPipeBanner[] = "@(#) International Ispell Version 3.2.06 (but really kspcheck)";

enum class Mode { Check, List, Pipe, Analyse, Honorific, HonorificReplace, Grammar, Terms };

struct Options {
    Mode mode = Mode::Check;
    std::string dir = KSP_DATA_DIR;
    std::vector<std::string> files;
};

// Calls `line` with each line of the files, or of standard input when there
// are none, without its line end. False when a file could not be read; the
// others are read all the same.
bool eachLine(const std::vector<std::string> &files,
              const std::function<void(std::string_view)> &line)
{
    bool read = true;
    auto lines = [&](FILE *in, const char *name) {
        char *text = nullptr;
        size_t capacity = 0;
        ssize_t n;
        while ((n = getline(&text, &capacity, in)) >= 0) {
            std::string_view s(text, static_cast<size_t>(n));
            if (!s.empty() && s.back() == '\n')
                s.remove_suffix(1);
            if (!s.empty() && s.back() == '\r')
                s.remove_suffix(1);
            line(s);
        }
        if (std::ferror(in)) {
            std::fprintf(stderr, "kspcheck: cannot read %s: %s\n", name, std::strerror(errno));
            read = false;
        }
        std::free(text);
    };
    if (files.empty())
        lines(stdin, "the standard input");
    for (const std::string &name : files) {
        FILE *in = std::fopen(name.c_str(), "r");
        if (!in) {
            std::fprintf(stderr, "kspcheck: cannot read %s: %s\n", name.c_str(),
                         std::strerror(errno));
            read = false;
            continue;
        }
        lines(in, name.c_str());
        std::fclose(in);
    }
    return read;
}

// Calls `word` with each word of the lines eachLine reads, as cutWords cuts them.
bool eachWord(const std::vector<std::string> &files,
              const std::function<void(std::string_view)> &word)
{
    std::vector<ksphost::TextWord> cut;
    return eachLine(files, [&](std::string_view line) {
        ksphost::cutWords(line, &cut);
        for (const ksphost::TextWord &w : cut)
            word(w.text);
    });
}

hrt::OUString hostString(std::string_view utf8)
{
    hrt::OUString s;
    hrt_string2UString(&s, utf8.data(), static_cast<int32_t>(utf8.size()), HRT_ENCODING_UTF8, 0);
    return s;
}

std::string utf8Text(const hrt::OUString &s)
{
    ByteString bytes;
    hrt_convertUStringToString(&bytes, s.getStr(), s.getLength(), HRT_ENCODING_UTF8, 0);
    return std::string(bytes.GetBuffer(), static_cast<size_t>(bytes.Len()));
}

// The spell-checker component on one linguistic directory.
class Speller {
public:
    // Loads the component with `dir` as the linguistic directory; false, said
    // on standard error, when it cannot be loaded or finds no profile there.
    bool open(const std::string &dir)
    {
        HNetURLObject url;
        url.setAbsURIRef(hostString(dir), false, 1, HRT_ENCODING_UTF8, true, 0);
        ksphost::setLinguisticURL(url.GetMainURL());
        if (!m_loader.load(KSP_COMPONENT)) {
            std::fprintf(stderr, "kspcheck: cannot load the spell checker %s: %s\n",
                         KSP_COMPONENT, m_loader.error().c_str());
            return false;
        }
        if (!m_loader.spellChecker()->hasLocale(m_locale)) {
            std::fprintf(stderr, "kspcheck: no profile kspprof.ini in %s\n", dir.c_str());
            return false;
        }
        return true;
    }

    bool isValid(std::string_view word)
    {
        return m_loader.spellChecker()->isValid(hostString(word), m_locale, {});
    }

    // What the service offers instead of a rejected word; empty for nothing.
    std::vector<std::string> alternatives(std::string_view word)
    {
        std::vector<std::string> out;
        obx::Reference<linguistic2::XSpellAlternatives> alternatives =
            m_loader.spellChecker()->spell(hostString(word), m_locale, {});
        if (alternatives.is())
            for (const hrt::OUString &a : alternatives->getAlternatives())
                out.push_back(utf8Text(a));
        return out;
    }

private:
    ksphost::ComponentLoader m_loader;
    lang::Locale m_locale = linguistic::LanguageToLocale(linguistic::LANGUAGE_KOREAN);
};

std::string joined(const std::vector<std::string> &alternatives)
{
    std::string s;
    for (const std::string &a : alternatives)
        s += (s.empty() ? "" : ", ") + a;
    return s;
}

void print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Default: each word, "ok" or "wrong" and what may replace it; then a count.
bool checkWords(Speller &speller, const Options &o)
{
    int words = 0, wrong = 0;
    bool read = eachWord(o.files, [&](std::string_view word) {
        ++words;
        print(word);
        if (speller.isValid(word)) {
            print("\tok\n");
            return;
        }
        ++wrong;
        std::string alternatives = joined(speller.alternatives(word));
        print(alternatives.empty() ? "\twrong\n" : "\twrong\t" + alternatives + "\n");
    });
    std::printf("%d words, %d ok, %d wrong\n", words, words - wrong, wrong);
    return read;
}

// -l: the misspelt words, one a line.
bool listWrong(Speller &speller, const Options &o)
{
    return eachWord(o.files, [&](std::string_view word) {
        if (!speller.isValid(word)) {
            print(word);
            print("\n");
        }
    });
}

// -a: the pipe protocol. Each line of text gets a line per word and an empty
// line, written out at once; a line that starts with a command character is
// a command instead ("^" checks the rest of the line).
class Pipe {
public:
    explicit Pipe(Speller &speller) : m_speller(speller) {}

    void answer(std::string_view line)
    {
        size_t mark = 0;
        switch (line.empty() ? '\0' : line[0]) {
        case '*': // add to the personal dictionary: for this session
        case '@': // accept for this session
            ksphost::cutWords(line.substr(1), &m_cut);
            for (const ksphost::TextWord &w : m_cut)
                m_accepted.emplace(w.text);
            return;
        case '!':
            m_terse = true;
            return;
        case '%':
            m_terse = false;
            return;
        case '#': // save the personal dictionary: there is none
        case '+': // TeX and nroff modes, and parameters by file name: not for this text
        case '-':
        case '~':
            return;
        case '^':
            mark = 1;
            break;
        }
        ksphost::cutWords(line.substr(mark), &m_cut);
        for (const ksphost::TextWord &w : m_cut)
            answerWord(w.text, mark + w.offset);
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    void answerWord(std::string_view word, size_t offset)
    {
        if (m_accepted.count(word) || m_speller.isValid(word)) {
            if (!m_terse)
                std::printf("*\n");
            return;
        }
        std::vector<std::string> alternatives = m_speller.alternatives(word);
        if (alternatives.empty())
            std::printf("# %.*s %zu\n", static_cast<int>(word.size()), word.data(), offset);
        else
            std::printf("& %.*s %zu %zu: %s\n", static_cast<int>(word.size()), word.data(),
                        alternatives.size(), offset, joined(alternatives).c_str());
    }

    Speller &m_speller;
    std::vector<ksphost::TextWord> m_cut;
    std::set<std::string, std::less<>> m_accepted;
    bool m_terse = false;
};

bool pipeAnswers(Speller &speller, const Options &o)
{
    std::printf("%s\n", kPipeBanner);
    std::fflush(stdout);
    Pipe pipe(speller);
    return eachLine(o.files, [&](std::string_view line) { pipe.answer(line); });
}

// The analyser over the dictionaries of DIR's profile; NULL, said on standard
// error, when they do not open.
MrpH *openAnalyser(const Options &o)
{
    std::string dir = o.dir + "/";
    std::string profile = dir + "kspprof.ini";
    MrpH *h = MakeMrpH_Ext(profile.c_str(), dir.c_str(), 2);
    if (!h)
        std::fprintf(stderr, "kspcheck: cannot open the dictionaries of %s\n", profile.c_str());
    return h;
}

// --analyse: each word and its readings by the analyser, one a line; "-" for
// none; then a count.
bool analyse(const Options &o)
{
    MrpH *h = openAnalyser(o);
    if (!h)
        return false;
    int words = 0, known = 0;
    bool read = eachWord(o.files, [&](std::string_view text) {
        ++words;
        std::string word(text), ksc;
        Mrsln *readings = nullptr;
        if (!ksphost::utf8ToKsc(word, &ksc) || !AnalMrp_KscHng(h, ksc.c_str(), &readings) ||
            !readings || !readings->Head) {
            std::printf("%s\t-\n", word.c_str());
        } else {
            ++known;
            for (const Mares *r = readings->Head; r; r = r->Next)
                std::printf("%s\t%s\n", r == readings->Head ? word.c_str() : "",
                            ksphost::readingText(r).c_str());
        }
        FreeMrsln(&readings);
    });
    FreeMrpH(&h);
    std::printf("%d words, %d analysed, %d without a reading\n", words, known, words - known);
    return read;
}

// --honorific: the first word of each line, a tab and its honorific form or
// "-"; a line without a word gives nothing.
bool honorific(const Options &o)
{
    MrpH *h = openAnalyser(o);
    if (!h)
        return false;
    std::vector<ksphost::TextWord> cut;
    bool read = eachLine(o.files, [&](std::string_view line) {
        ksphost::cutWords(line, &cut);
        if (cut.empty())
            return;
        std::string word(cut.front().text);
        std::printf("%s\t%s\n", word.c_str(), ksphost::honorificText(h, word).c_str());
    });
    FreeMrpH(&h);
    return read;
}

// --honorific-replace: of each line with a tab, the find word before it and
// the text after it (up to another tab), each followed by a tab, then the
// outcome of replacing the find word's honorific form in the text; one
// handle throughout. The dictionaries are those the profile's PATH names.
bool honorificReplace(const Options &o)
{
    std::string profile = o.dir + "/kspprof.ini";
    PhrH *h = LoadPhrH(profile.c_str());
    if (!h) {
        std::fprintf(stderr, "kspcheck: cannot open the dictionaries of %s\n", profile.c_str());
        return false;
    }
    bool read = eachLine(o.files, [&](std::string_view line) {
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return;
        std::string find(line.substr(0, tab));
        std::string_view rest = line.substr(tab + 1);
        std::string text(rest.substr(0, rest.find('\t')));
        std::printf("%s\t%s\t%s\n", find.c_str(), text.c_str(),
                    ksphost::replaceText(h, find, text).c_str());
    });
    FreePhrH(&h);
    return read;
}

// --grammar: the first field of each line (up to a tab), a tab and the
// grammar checker's findings on it or "-", one checker handle with every
// grammar option on throughout; an empty field gives nothing.
bool grammar(const Options &o)
{
    std::string dir = o.dir + "/";
    std::string profile = dir + "kspprof.ini";
    SpcH *h = LoadSpcH_Ext(profile.c_str(), dir.c_str());
    if (!h || !TurnScopt_GrmOpt(h, 1)) {
        std::fprintf(stderr, "kspcheck: cannot open the dictionaries of %s\n", profile.c_str());
        FreeSpcH(&h);
        return false;
    }
    bool read = eachLine(o.files, [&](std::string_view line) {
        std::string text(line.substr(0, line.find('\t')));
        if (!text.empty())
            std::printf("%s\t%s\n", text.c_str(), ksphost::grammarText(h, text).c_str());
    });
    FreeSpcH(&h);
    return read;
}

// --terms: the first field of each line (up to a tab), a tab and each of its
// index terms, a line each, or "-"; an empty field gives nothing. The
// dictionaries are those the profile's PATH names.
bool terms(const Options &o)
{
    std::string profile = o.dir + "/kspprof.ini";
    PttH *h = LoadPttH(profile.c_str());
    if (!h) {
        std::fprintf(stderr, "kspcheck: cannot open the dictionaries of %s\n", profile.c_str());
        return false;
    }
    Pgmopt filter;
    InitPgmopt(&filter);
    bool read = eachLine(o.files, [&](std::string_view line) {
        std::string text(line.substr(0, line.find('\t'))), ksc;
        if (text.empty())
            return;
        std::vector<std::string> got;
        if (ksphost::utf8ToKsc(text, &ksc))
            got = ksphost::textTerms(h, ksc, &filter);
        if (got.empty())
            std::printf("%s\t-\n", text.c_str());
        for (const std::string &t : got)
            std::printf("%s\t%s\n", text.c_str(), t.c_str());
    });
    FreePttH(&h);
    return read;
}

// False, said on standard error, for a command line kspcheck does not take.
bool parse(int argc, char **argv, Options *o)
{
    static const option kLong[] = {{"analyse", no_argument, nullptr, 'A'},
                                   {"honorific", no_argument, nullptr, 'H'},
                                   {"honorific-replace", no_argument, nullptr, 'R'},
                                   {"grammar", no_argument, nullptr, 'G'},
                                   {"terms", no_argument, nullptr, 'T'}, {}};
    bool pipe = false, list = false, analyse = false, honorific = false, replace = false,
         grammar = false, terms = false;
    int c;
    while ((c = getopt_long(argc, argv, "d:al", kLong, nullptr)) != -1) {
        switch (c) {
        case 'd':
            o->dir = optarg;
            break;
        case 'a':
            pipe = true;
            break;
        case 'l':
            list = true;
            break;
        case 'A':
            analyse = true;
            break;
        case 'H':
            honorific = true;
            break;
        case 'R':
            replace = true;
            break;
        case 'G':
            grammar = true;
            break;
        case 'T':
            terms = true;
            break;
        default:
            return false;
        }
    }
    if (pipe + list + analyse + honorific + replace + grammar + terms > 1) {
        std::fprintf(stderr, "kspcheck: -a, -l, --analyse, --honorific, --honorific-replace, "
                             "--grammar and --terms exclude each other\n");
        return false;
    }
    o->mode = pipe        ? Mode::Pipe
              : list      ? Mode::List
              : analyse   ? Mode::Analyse
              : honorific ? Mode::Honorific
              : replace   ? Mode::HonorificReplace
              : grammar   ? Mode::Grammar
              : terms     ? Mode::Terms
                          : Mode::Check;
    o->files.assign(argv + optind, argv + argc);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse(argc, argv, &o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The directory as an absolute path without a final "/".
    char dir[PATH_MAX];
    if (!realpath(o.dir.c_str(), dir)) {
        std::fprintf(stderr, "kspcheck: %s: %s\n", o.dir.c_str(), std::strerror(errno));
        return 1;
    }
    o.dir = dir;
    if (o.mode == Mode::Analyse)
        return analyse(o) ? 0 : 1;
    if (o.mode == Mode::Honorific)
        return honorific(o) ? 0 : 1;
    if (o.mode == Mode::HonorificReplace)
        return honorificReplace(o) ? 0 : 1;
    if (o.mode == Mode::Grammar)
        return grammar(o) ? 0 : 1;
    if (o.mode == Mode::Terms)
        return terms(o) ? 0 : 1;
    Speller speller;
    if (!speller.open(o.dir))
        return 1;
    bool read = o.mode == Mode::Pipe   ? pipeAnswers(speller, o)
                : o.mode == Mode::List ? listWrong(speller, o)
                                       : checkWords(speller, o);
    return read ? 0 : 1;
}
