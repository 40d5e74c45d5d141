#include "dicwriter.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"

namespace dicwriter {
namespace {

const long kHeadSize = 1252;
const long kBlockSlots = 16128;
const size_t kAttrEntrySize = 19;
const size_t kPieceSize = 5;

// 이것은 형태사전을 식별하기 위한 값입니다.\n (KS C 5601)
const unsigned char kCheckString[42] = {
    0xC0, 0xCC, 0xB0, 0xCD, 0xC0, 0xBA, 0x20, 0xC7, 0xFC, 0xC5, 0xC2, 0xBB, 0xE7, 0xC0,
    0xFC, 0xC0, 0xBB, 0x20, 0xBD, 0xC4, 0xBA, 0xB0, 0xC7, 0xCF, 0xB1, 0xE2, 0x20, 0xC0,
    0xA7, 0xC7, 0xD1, 0x20, 0xB0, 0xAA, 0xC0, 0xD4, 0xB4, 0xCF, 0xB4, 0xD9, 0x2E, 0x0A};

struct Rec {
    int line = 0;
    std::string word; // jamo code
    unsigned char recSt = 'i', tyear = 0, tmonth = 0, tdate = 0;
    unsigned char attr[16] = {}; // Mrcif bytes 8..23
    unsigned postRes1 = 0, postRes2 = 0, postRes3 = 0;
    long editId = 0;
    bool hasSyn = false;
    long synId = 0;
    bool hasSem = false;
    std::string sem;
    bool hasLocPos = false;
    long locPos = 0;
};

struct Header {
    int mode = 0;
    int mast = 'S';
    int dicType = 'n', major = 2, minor = 1;
    std::string description, dicName, userName, dicFileName;
    long dicId = 0, codeType = 0, editFreq = 0, opened = 0;
    int etYear = 0, etMonth = 0, etDate = 0;
};

void put8(std::string &f, long off, long v)
{
    f[static_cast<size_t>(off)] = static_cast<char>(v & 0xFF);
}

void put32(std::string &f, long off, long v)
{
    unsigned long u = static_cast<unsigned long>(v) & 0xFFFFFFFFul;
    put8(f, off, static_cast<long>(u >> 24));
    put8(f, off + 1, static_cast<long>(u >> 16));
    put8(f, off + 2, static_cast<long>(u >> 8));
    put8(f, off + 3, static_cast<long>(u));
}

void append8(std::string &f, long v)
{
    f.push_back(static_cast<char>(v & 0xFF));
}

void append16(std::string &f, long v)
{
    append8(f, v >> 8);
    append8(f, v);
}

void append32(std::string &f, long v)
{
    unsigned long u = static_cast<unsigned long>(v) & 0xFFFFFFFFul;
    append8(f, static_cast<long>(u >> 24));
    append8(f, static_cast<long>(u >> 16));
    append8(f, static_cast<long>(u >> 8));
    append8(f, static_cast<long>(u));
}

std::string lineMsg(int line, const std::string &what)
{
    return "line " + std::to_string(line) + ": " + what;
}

bool parseNum(const std::string &s, long *out)
{
    if (s.empty())
        return false;
    const char *p = s.c_str();
    bool neg = *p == '-';
    if (neg)
        ++p;
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (!*p)
        return false;
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, base);
    if (errno || *end)
        return false;
    *out = neg ? -v : v;
    return true;
}

bool parseHex(const std::string &s, std::string *out)
{
    out->clear();
    std::string digits;
    for (char c : s)
        if (c != ' ' && c != ':' && c != '_')
            digits.push_back(c);
    if (digits.size() % 2)
        return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        char pair[3] = {digits[i], digits[i + 1], 0};
        char *end = nullptr;
        long v = std::strtol(pair, &end, 16);
        if (*end || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out->push_back(static_cast<char>(v));
    }
    return true;
}

bool utf8ToKsc(const std::string &in, std::string *out)
{
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string buf(in.size() * 2 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t srcLeft = in.size();
    char *dst = &buf[0];
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return false;
    buf.resize(buf.size() - dstLeft);
    *out = buf;
    return true;
}

bool toJamo(const std::string &ksc, std::string *out)
{
    char *j = MakeKsc2Jsc(ksc.c_str());
    if (!j)
        return false;
    *out = j;
    HGMemFree(j);
    return !out->empty();
}

struct PosName {
    const char *name;
    const char *korean; // KS C 5601
    int code;
};

const PosName kPosNames[] = {
    {"none", "\xba\xf1\xc7\xb0\xbb\xe7", 0},                  // 비품사
    {"noun", "\xb8\xed\xbb\xe7", 1},                          // 명사
    {"depnoun", "\xc0\xc7\xc1\xb8\xb8\xed\xbb\xe7", 2},       // 의존명사
    {"pronoun", "\xb4\xeb\xb8\xed\xbb\xe7", 3},               // 대명사
    {"numeral", "\xbc\xf6\xbb\xe7", 4},                       // 수사
    {"det", "\xb0\xfc\xc7\xfc\xbb\xe7", 5},                   // 관형사
    {"adverb", "\xba\xce\xbb\xe7", 6},                        // 부사
    {"verb", "\xb5\xbf\xbb\xe7", 7},                          // 동사
    {"adj", "\xc7\xfc\xbf\xeb\xbb\xe7", 8},                   // 형용사
    {"interj", "\xb0\xa8\xc5\xba\xbb\xe7", 9},                // 감탄사
    {"aux", "\xba\xb8\xc1\xb6\xbf\xeb\xbe\xf0", 10},          // 보조용언
    {"exist", "\xc1\xb8\xc0\xe7\xbb\xe7", 11},                // 존재사
    {"particle", "\xc1\xb6\xbb\xe7", 12},                     // 조사
    {"ending", "\xbe\xee\xb9\xcc", 13},                       // 어미
    {"prefinal", "\xbc\xb1\xbe\xee\xb9\xcc", 14},             // 선어미
    {"nomending", "\xb8\xed\xbb\xe7\xc7\xfc\xbe\xee\xb9\xcc", 15}, // 명사형어미
    {"nsuffix", "\xc3\xbc\xbe\xf0\xc1\xa2", 16},              // 체언접
    {"psuffix", "\xbf\xeb\xbe\xf0\xc1\xa2", 17},              // 용언접
    {"asuffix", "\xba\xce\xbb\xe7\xc1\xa2", 18},              // 부사접
    {"suffixnoun", "\xc1\xa2\xb9\xcc\xb8\xed\xbb\xe7", 19},   // 접미명사
    {"prefix", "\xc1\xa2\xb5\xce\xbb\xe7", 20},               // 접두사
    {"ext", "\xc7\xb0\xbb\xe7\xc8\xae\xc0\xe5", 29},          // 품사확장
    {"word", "\xb4\xdc\xbe\xee", 30},                         // 단어
    {"special", "\xc6\xaf\xbc\xf6\xbe\xee", 31},              // 특수어
};

bool parsePos(const std::string &s, int *code)
{
    long v = 0;
    if (parseNum(s, &v)) {
        if (v < 0 || v > 31)
            return false;
        *code = static_cast<int>(v);
        return true;
    }
    for (const PosName &p : kPosNames)
        if (s == p.name || s == p.korean) {
            *code = p.code;
            return true;
        }
    return false;
}

bool parseSound(const std::string &s, int *sound)
{
    if (s == "c")
        *sound = 32;
    else if (s == "v")
        *sound = 64;
    else if (s == "l")
        *sound = 96;
    else {
        long v = 0;
        if (!parseNum(s, &v) || (v != 0 && v != 32 && v != 64 && v != 96))
            return false;
        *sound = static_cast<int>(v);
    }
    return true;
}

// The blanks between tokens (those of isspace within a line).
const char kBlanks[] = " \t\v\f\r";

std::vector<std::string> splitBlanks(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string tok;
    while (in >> tok)
        out.push_back(tok);
    return out;
}

bool byteValue(const std::string &v, unsigned char *out)
{
    long n = 0;
    if (!parseNum(v, &n) || n < 0 || n > 255)
        return false;
    *out = static_cast<unsigned char>(n);
    return true;
}

bool parseRecord(const std::vector<std::string> &tok, int line, Rec *r, std::string *err)
{
    const std::string &w = tok[0];
    if (w.size() >= 2 && w.front() == '<' && w.back() == '>') {
        if (!parseHex(w.substr(1, w.size() - 2), &r->word) || r->word.empty() ||
            r->word.find('\0') != std::string::npos) {
            *err = lineMsg(line, "bad hex word " + w);
            return false;
        }
    } else if (!toJamo(w, &r->word)) {
        *err = lineMsg(line, "word does not convert to the jamo code");
        return false;
    }
    if (tok.size() < 2) {
        *err = lineMsg(line, "part of speech missing");
        return false;
    }
    int pos = 0, sound = 0, allo = 0;
    bool minfSet = false;
    unsigned char minf = 0;
    if (!parsePos(tok[1], &pos)) {
        *err = lineMsg(line, "unknown part of speech " + tok[1]);
        return false;
    }
    static const char *const kAttrKeys[] = {"expn", "conn", "furt", "inxi", "bres",
                                            "usrh", "usrl", "attav"};
    for (size_t i = 2; i < tok.size(); ++i) {
        size_t eq = tok[i].find('=');
        if (eq == std::string::npos) {
            *err = lineMsg(line, "expected KEY=VALUE: " + tok[i]);
            return false;
        }
        std::string k = tok[i].substr(0, eq), v = tok[i].substr(eq + 1);
        bool ok = true;
        long n = 0;
        int attrIdx = -1;
        for (int a = 0; a < 8; ++a)
            if (k == kAttrKeys[a])
                attrIdx = a + 1;
        if (k.size() == 3 && k[0] == 'b' && k >= "b17" && k <= "b23")
            attrIdx = (k[2] - '0') + 10 * (k[1] - '0') - 8;
        if (attrIdx >= 0) {
            ok = byteValue(v, &r->attr[attrIdx]);
        } else if (k == "sound") {
            ok = parseSound(v, &sound);
        } else if (k == "allo") {
            ok = parseNum(v, &n) && (n == 0 || n == 1);
            allo = static_cast<int>(n);
        } else if (k == "minf") {
            ok = byteValue(v, &minf);
            minfSet = true;
        } else if (k == "cpnoun") {
            std::vector<long> lens;
            std::stringstream in(v);
            std::string part;
            while (ok && std::getline(in, part, ','))
                ok = parseNum(part, &n) && n >= 0 && n <= 63 && (lens.push_back(n), true);
            ok = ok && lens.size() <= 6;
            if (ok) {
                r->attr[9] = static_cast<unsigned char>(lens.size());
                for (size_t u = 0; u < lens.size(); ++u)
                    r->attr[10 + u] = static_cast<unsigned char>(lens[u]);
            }
        } else if (k == "recst") {
            ok = v.size() == 1 ? (r->recSt = static_cast<unsigned char>(v[0]), true)
                               : byteValue(v, &r->recSt);
        } else if (k == "tyear") {
            ok = byteValue(v, &r->tyear);
        } else if (k == "tmonth") {
            ok = byteValue(v, &r->tmonth);
        } else if (k == "tdate") {
            ok = byteValue(v, &r->tdate);
        } else if (k == "postres1" || k == "postres2") {
            ok = parseNum(v, &n) && n >= 0 && n <= 0xFFFF;
            (k == "postres1" ? r->postRes1 : r->postRes2) = static_cast<unsigned>(n);
        } else if (k == "postres3") {
            ok = parseNum(v, &n);
            r->postRes3 = static_cast<unsigned>(n);
        } else if (k == "editid") {
            ok = parseNum(v, &r->editId);
        } else if (k == "syn") {
            ok = parseNum(v, &r->synId);
            r->hasSyn = true;
        } else if (k == "sem") {
            ok = parseHex(v, &r->sem) && r->sem.size() <= 128;
            r->hasSem = true;
        } else if (k == "locpos") {
            ok = parseNum(v, &r->locPos);
            r->hasLocPos = true;
        } else {
            *err = lineMsg(line, "unknown key " + k);
            return false;
        }
        if (!ok) {
            *err = lineMsg(line, "bad value for " + k + ": " + v);
            return false;
        }
    }
    r->attr[0] = minfSet ? minf
                         : static_cast<unsigned char>(pos | sound | (allo ? 0x80 : 0));
    r->line = line;
    return true;
}

bool parseHeaderKey(const std::string &k, const std::string &v, Header *h, std::string *err,
                    int line)
{
    long n = 0;
    bool ok = true;
    if (k == "mode") {
        ok = v == "edit" || v == "packed";
        h->mode = v == "packed" ? 2 : 0;
    } else if (k == "mast") {
        ok = v.size() == 1;
        if (ok)
            h->mast = static_cast<unsigned char>(v[0]);
    } else if (k == "dictype") {
        ok = v.size() == 1;
        if (ok)
            h->dicType = static_cast<unsigned char>(v[0]);
    } else if (k == "description" || k == "dicname" || k == "username" || k == "dicfilename") {
        std::string &f = k == "description" ? h->description
                         : k == "dicname"   ? h->dicName
                         : k == "username"  ? h->userName
                                            : h->dicFileName;
        f = v;
    } else if (k == "major" || k == "minor" || k == "etyear" || k == "etmonth" ||
               k == "etdate") {
        ok = parseNum(v, &n) && n >= 0 && n <= 255;
        int &f = k == "major"    ? h->major
                 : k == "minor"  ? h->minor
                 : k == "etyear" ? h->etYear
                 : k == "etmonth" ? h->etMonth
                                  : h->etDate;
        f = static_cast<int>(n);
    } else if (k == "dicid") {
        ok = parseNum(v, &h->dicId);
    } else if (k == "codetype") {
        ok = parseNum(v, &h->codeType);
    } else if (k == "editfreq") {
        ok = parseNum(v, &h->editFreq);
    } else if (k == "opened") {
        ok = parseNum(v, &h->opened);
    } else {
        *err = lineMsg(line, "unknown header key " + k);
        return false;
    }
    if (!ok)
        *err = lineMsg(line, "bad value for " + k + ": " + v);
    return ok;
}

bool parseSource(const std::string &source, bool ksc, Header *h, std::vector<Rec> *recs,
                 std::string *err)
{
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::string text;
        if (ksc)
            text = raw;
        else if (!utf8ToKsc(raw, &text)) {
            *err = lineMsg(line, "not UTF-8 text that KS C 5601 can hold");
            return false;
        }
        size_t first = text.find_first_not_of(kBlanks);
        if (first == std::string::npos || text[first] == '#')
            continue;
        if (text[first] == '!') {
            size_t sp = text.find_first_of(kBlanks, first);
            std::string k = text.substr(first + 1, sp == std::string::npos ? std::string::npos
                                                                           : sp - first - 1);
            std::string v;
            if (sp != std::string::npos) {
                size_t vb = text.find_first_not_of(kBlanks, sp);
                if (vb != std::string::npos) {
                    size_t ve = text.find_last_not_of(kBlanks);
                    v = text.substr(vb, ve - vb + 1);
                }
            }
            if (!parseHeaderKey(k, v, h, err, line))
                return false;
            continue;
        }
        Rec r;
        if (!parseRecord(splitBlanks(text), line, &r, err))
            return false;
        recs->push_back(r);
    }
    return true;
}

// Unsigned bytes; a prefix sorts first.
bool wordLess(const Rec &a, const Rec &b)
{
    size_t n = std::min(a.word.size(), b.word.size());
    int c = std::memcmp(a.word.data(), b.word.data(), n);
    return c ? c < 0 : a.word.size() < b.word.size();
}

void putText(std::string &f, long off, const std::string &text, size_t size)
{
    for (size_t i = 0; i < text.size() && i < size; ++i)
        f[static_cast<size_t>(off) + i] = text[i];
}

std::string header(const Header &h, long recNum, int mode, long recDataPos, long recInfoPos,
                   long cpArchivePos, long cpWordNum, long cpMrcifNum)
{
    std::string f(static_cast<size_t>(kHeadSize), '\0');
    put32(f, 0, kHeadSize);
    put8(f, 4, h.mast);
    put8(f, 5, h.dicType);
    put8(f, 6, h.major);
    put8(f, 7, h.minor);
    putText(f, 8, h.description, 256);
    putText(f, 264, h.dicName, 80);
    putText(f, 344, h.userName, 80);
    putText(f, 424, h.dicFileName, 256);
    put32(f, 680, h.dicId);
    put32(f, 684, -1);
    put32(f, 688, recDataPos);
    put32(f, 692, recInfoPos);
    put32(f, 700, recNum);
    put32(f, 816, h.opened);
    put8(f, 824, 19); // century of the two statistics times
    put8(f, 835, 19);
    for (size_t i = 0; i < sizeof kCheckString; ++i)
        put8(f, 912 + static_cast<long>(i), kCheckString[i]);
    put8(f, 996, h.etYear);
    put8(f, 997, h.etMonth);
    put8(f, 998, h.etDate);
    put32(f, 1000, h.editFreq);
    put32(f, 1004, h.codeType);
    put32(f, 1008, mode);
    put32(f, 1012, cpArchivePos);
    put32(f, 1016, cpWordNum);
    put32(f, 1020, cpMrcifNum);
    return f;
}

void editRecord(std::string &f, const Rec &r, long locPos)
{
    append32(f, static_cast<long>(r.word.size()));
    append32(f, r.hasSyn ? 1 : 0);
    append32(f, r.hasSem ? 1 : 0);
    f += r.word;
    append8(f, r.recSt);
    append8(f, r.tyear);
    append8(f, r.tmonth);
    append8(f, r.tdate);
    append32(f, locPos);
    for (unsigned char b : r.attr)
        append8(f, b);
    append16(f, r.postRes1);
    append16(f, r.postRes2);
    append32(f, static_cast<long>(r.postRes3));
    append32(f, r.editId);
    if (r.hasSyn) {
        append32(f, r.synId);
        f.append(124, '\0');
    }
    if (r.hasSem) {
        f += r.sem;
        f.append(128 - r.sem.size(), '\0');
    }
}

// Jamo groups of a word, each one character (at most five bytes).
std::vector<std::string> groups(const std::string &w)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < w.size()) {
        unsigned char b = static_cast<unsigned char>(w[i]);
        size_t len = 1;
        if (b == 0xE0) {
            len = std::min<size_t>(3, w.size() - i);
        } else if (b >= 0x80 && b < 0xE0) {
            unsigned char last = b;
            while (i + len < w.size() && len < kPieceSize) {
                unsigned char c = static_cast<unsigned char>(w[i + len]);
                if (c < 0xA0 || c >= 0xE0 || (last >= 0xC0 && c < 0xC0))
                    break;
                last = c;
                ++len;
            }
        }
        out.push_back(w.substr(i, len));
        i += len;
    }
    return out;
}

// Whole groups joined into pieces of at most five bytes.
std::vector<std::string> pieces(const std::string &w)
{
    std::vector<std::string> out;
    std::string cur;
    for (const std::string &g : groups(w)) {
        if (cur.size() + g.size() > kPieceSize) {
            out.push_back(cur);
            cur.clear();
        }
        cur += g;
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// The 19-byte attribute entry of bytes 8..23, or "" when they cannot be packed.
std::string attrEntry(const Rec &r, std::string *why)
{
    if (r.attr[0] == 0) {
        *why = "Minf 0 cannot be packed";
        return "";
    }
    std::string e(1, static_cast<char>(r.attr[0]));
    unsigned a = 0, b = 0;
    std::string body;
    for (int i = 1; i <= 8; ++i)
        if (r.attr[i]) {
            a |= 1u << (i - 1);
            body.push_back(static_cast<char>(r.attr[i]));
        }
    for (int i = 9; i <= 15; ++i)
        if (r.attr[i]) {
            b |= 1u << (i - 9);
            body.push_back(static_cast<char>(r.attr[i]));
        }
    if (a || b) {
        e.push_back(static_cast<char>((a ? 1 : 0) | (b ? 2 : 0)));
        e += body;
        if (a)
            e.push_back(static_cast<char>(a));
        if (b)
            e.push_back(static_cast<char>(b));
    }
    if (e.size() > kAttrEntrySize - 1) {
        *why = "too many non-zero attribute bytes to pack";
        return "";
    }
    e.resize(kAttrEntrySize, '\0');
    return e;
}

std::string packedFieldsOutside(const Rec &r)
{
    if (r.recSt != 'i')
        return "recst";
    if (r.tyear || r.tmonth || r.tdate)
        return "the edit date";
    if (r.postRes1 || r.postRes2 || r.postRes3)
        return "postres";
    if (r.editId)
        return "editid";
    if (r.hasSem)
        return "sem";
    return "";
}

bool resolvePatch(const Patch &p, const Layout &lay, long *at, std::string *err)
{
    long base = 0;
    const std::string &b = p.base;
    long n = 0;
    if (b.empty()) {
        base = 0;
    } else if (b == "idx") {
        base = lay.recInfoPos;
    } else if (b == "data") {
        base = lay.recDataPos;
    } else if (b == "cpw") {
        base = lay.cpArchivePos;
    } else if (b.compare(0, 4, "rec:") == 0 && parseNum(b.substr(4), &n) && n >= 0 &&
               n < static_cast<long>(lay.recPos.size())) {
        base = lay.recPos[static_cast<size_t>(n)];
    } else if (b.compare(0, 4, "cpm:") == 0 && parseNum(b.substr(4), &n) && n >= 1 &&
               lay.cpMrcifPos >= 0) {
        base = lay.cpMrcifPos + (n - 1) * static_cast<long>(kAttrEntrySize);
    } else {
        *err = "patch base " + b + " does not exist in this file";
        return false;
    }
    if (base < 0) {
        *err = "patch base " + b + " does not exist in this file";
        return false;
    }
    *at = base + p.offset;
    return true;
}

} // namespace

bool parsePatch(const std::string &spec, Patch *out, std::string *err)
{
    size_t eq = spec.find('=');
    if (eq == std::string::npos) {
        *err = "patch needs BASE[+OFFSET]=HEX: " + spec;
        return false;
    }
    std::string where = spec.substr(0, eq);
    Patch p;
    if (!parseHex(spec.substr(eq + 1), &p.bytes) || p.bytes.empty()) {
        *err = "patch bytes must be hex: " + spec;
        return false;
    }
    size_t plus = where.find('+');
    std::string base = where.substr(0, plus);
    std::string off = plus == std::string::npos ? "" : where.substr(plus + 1);
    long n = 0;
    if (plus == std::string::npos && parseNum(base, &n)) {
        p.offset = n;
    } else {
        p.base = base;
        if (!off.empty() && !parseNum(off, &p.offset)) {
            *err = "bad patch offset: " + spec;
            return false;
        }
    }
    *out = p;
    return true;
}

bool build(const std::string &source, const Options &opt, std::string *file, std::string *err,
           Layout *layoutOut)
{
    Header h;
    std::vector<Rec> recs;
    if (!parseSource(source, opt.ksc, &h, &recs, err))
        return false;
    int mode = opt.mode >= 0 ? opt.mode : h.mode;
    if (opt.mast)
        h.mast = opt.mast;
    std::stable_sort(recs.begin(), recs.end(), wordLess);
    long n = static_cast<long>(recs.size());
    if (n > 0x7FFFFFFFL) {
        *err = "too many records";
        return false;
    }

    Layout lay;
    std::string tables, data;
    long cpWordNum = 0, cpMrcifNum = 0;
    long dataPos = kHeadSize;
    if (mode == 2) {
        // Word pieces numbered by frequency, so the common ones take one byte.
        std::map<std::string, size_t> pieceIdx;
        std::vector<std::pair<std::string, long>> pieceList; // piece, count
        std::vector<std::vector<size_t>> recPieces(recs.size());
        std::map<std::string, long> attrNum;
        std::vector<std::string> attrList;
        std::vector<long> recAttr(recs.size());
        for (size_t i = 0; i < recs.size(); ++i) {
            const Rec &r = recs[i];
            std::string why = packedFieldsOutside(r);
            if (!why.empty()) {
                *err = lineMsg(r.line, why + " lies outside bytes 8..23 and cannot be packed");
                return false;
            }
            if (r.word.size() > 1023) {
                *err = lineMsg(r.line, "word longer than 1023 bytes");
                return false;
            }
            std::string e = attrEntry(r, &why);
            if (e.empty()) {
                *err = lineMsg(r.line, why);
                return false;
            }
            auto it = attrNum.find(e);
            if (it == attrNum.end()) {
                attrList.push_back(e);
                it = attrNum.emplace(e, static_cast<long>(attrList.size())).first;
            }
            recAttr[i] = it->second;
            for (const std::string &p : pieces(r.word)) {
                auto pit = pieceIdx.find(p);
                if (pit == pieceIdx.end()) {
                    pieceList.push_back({p, 0});
                    pit = pieceIdx.emplace(p, pieceList.size() - 1).first;
                }
                ++pieceList[pit->second].second;
                recPieces[i].push_back(pit->second);
            }
        }
        if (pieceList.size() > 32767) {
            *err = "more than 32767 word pieces";
            return false;
        }
        if (attrList.size() > 65535) {
            *err = "more than 65535 attribute entries";
            return false;
        }
        std::vector<size_t> order(pieceList.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return pieceList[a].second > pieceList[b].second;
        });
        std::vector<long> number(pieceList.size());
        for (size_t k = 0; k < order.size(); ++k) {
            number[order[k]] = static_cast<long>(k + 1);
            std::string p = pieceList[order[k]].first;
            p.resize(kPieceSize, '\0');
            tables += p;
        }
        lay.cpArchivePos = kHeadSize;
        lay.cpMrcifPos = kHeadSize + static_cast<long>(tables.size());
        for (const std::string &e : attrList)
            tables += e;
        cpWordNum = static_cast<long>(pieceList.size());
        cpMrcifNum = static_cast<long>(attrList.size());
        dataPos = kHeadSize + static_cast<long>(tables.size());
        for (size_t i = 0; i < recs.size(); ++i) {
            const Rec &r = recs[i];
            long loc = r.hasLocPos ? r.locPos : static_cast<long>(i);
            std::string wd;
            for (size_t idx : recPieces[i]) {
                long num = number[idx];
                if (num <= 127)
                    append8(wd, 0x80 | num);
                else
                    append16(wd, num);
            }
            bool shortIdx = loc >= 0 && loc <= 0xFFFF;
            long L = (r.hasSyn ? 4 : 0) + (shortIdx ? 2 : 4) + 2 + static_cast<long>(wd.size());
            if (wd.size() > 62 || L > 63) {
                *err = lineMsg(r.line, "word needs too many pieces to be packed");
                return false;
            }
            lay.recPos.push_back(dataPos + static_cast<long>(data.size()));
            append8(data, (r.hasSyn ? 0x80 : 0) | (shortIdx ? 0x40 : 0) | L);
            if (r.hasSyn)
                append32(data, r.synId);
            if (shortIdx)
                append16(data, loc);
            else
                append32(data, loc);
            append16(data, recAttr[i]);
            data += wd;
        }
    } else {
        for (size_t i = 0; i < recs.size(); ++i) {
            lay.recPos.push_back(dataPos + static_cast<long>(data.size()));
            editRecord(data, recs[i], recs[i].hasLocPos ? recs[i].locPos : static_cast<long>(i));
        }
    }
    lay.recDataPos = dataPos;
    lay.recInfoPos = dataPos + static_cast<long>(data.size());

    long blocks = opt.blocks >= 0 ? opt.blocks : (n + kBlockSlots - 1) / kBlockSlots;
    std::string index;
    append32(index, blocks);
    for (long i = 0; i < blocks * kBlockSlots; ++i)
        append32(index, i < n ? lay.recPos[static_cast<size_t>(i)] : -1);

    std::string f = header(h, n, mode, lay.recDataPos, lay.recInfoPos,
                           mode == 2 ? lay.cpArchivePos : -1, cpWordNum, cpMrcifNum);
    f += tables;
    f += data;
    f += index;

    for (const Patch &p : opt.patches) {
        long at = 0;
        if (!resolvePatch(p, lay, &at, err))
            return false;
        if (at < 0 || at + static_cast<long>(p.bytes.size()) > static_cast<long>(f.size())) {
            *err = "patch lies outside the file";
            return false;
        }
        f.replace(static_cast<size_t>(at), p.bytes.size(), p.bytes);
    }
    if (opt.truncate >= 0 && opt.truncate < static_cast<long>(f.size()))
        f.resize(static_cast<size_t>(opt.truncate));
    if (opt.cut > 0)
        f.resize(opt.cut < static_cast<long>(f.size()) ? f.size() - static_cast<size_t>(opt.cut)
                                                       : 0);
    *file = f;
    if (layoutOut)
        *layoutOut = lay;
    return true;
}

bool build(const std::string &source, const Options &opt, std::string *file, std::string *err)
{
    return build(source, opt, file, err, nullptr);
}

bool writeFile(const std::string &path, const std::string &source, const Options &opt,
               std::string *err)
{
    std::string f;
    if (!build(source, opt, &f, err))
        return false;
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) {
        *err = "cannot write " + path;
        return false;
    }
    bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
    ok = std::fclose(out) == 0 && ok;
    if (!ok)
        *err = "cannot write " + path;
    return ok;
}

} // namespace dicwriter
