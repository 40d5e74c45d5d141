// Writer of morpheme and substitution dictionary files for tests and sample data.
//
// Source text, one item a line ('#' starts a comment line; a line of blanks
// (space, tab, \v, \f, \r) is skipped):
//
//   !KEY VALUE             header field, e.g. "!mode packed", "!dicname 기본"
//   WORD POS [KEY=VALUE]... one record
//
// WORD is text (UTF-8 by default, or KS C 5601 bytes with Options::ksc),
// converted to the jamo code with MakeKsc2Jsc, or <hex> for jamo-code bytes
// taken as they are (e.g. <82a3> for 가). POS is a part-of-speech number
// (0..31), an English short name (noun depnoun pronoun numeral det adverb
// verb adj interj aux exist particle ending prefinal nomending nsuffix
// psuffix asuffix suffixnoun prefix ext word special none) or the Korean
// name ("명사" ...).
//
// Record keys (values decimal or 0x hex): sound (0 32 64 96, or c v l, and
// any for 96: what a bound morpheme follows), allo (0/1), minf (the whole
// byte; overrides POS, sound and allo), expn conn furt inxi bres usrh usrl
// attav (bytes 9..16), b17..b23, cpnoun=L1,L2,... (unit count and lengths),
// recst tyear tmonth tdate postres1 postres2 postres3 editid, syn=ID (a
// synonym block with that id), sem=HEX (a semantic block starting with those
// bytes), locpos=N (store N instead of the record's index: a corrupt file).
//
// Named fields of bytes 9..17, each written through the engine's setter of
// its family: only on the records the family applies to, over the raw bytes,
// and in the order below whatever the order on the line. A value is a name or
// a number (the field's bits, unshifted); a list joins them with ','; a flag
// is 0 or 1. A field that does not read back as given once the record is
// complete (another field changed it) is refused.
//   nonstd    flag: a non-standard word (every record)
//   bound     bound type: gen vowel avoid y (vw and y set it as well)
//   hvary     flag: H-variation of auxiliaries, endings, pre-final endings
//   vsf       list: suffixes a free morpheme takes: 하다 되다 스럽다 대다
//             거리다 (대다 and 거리다 are one flag)
//   esp       special pronoun: 나 저 누구 너 (the forms 나/내 ... 너/네)
//   space     flag: a suffix noun written after a space
//   par       particle type: adv (may follow an adverb)
//   tre       ending type (number)
//   pre       pre-final state: 시 셔 (its ㅅ) 었 (the past) 겠
//   nme       nominal ending: ㅁ 음 기
//   bsf asf   nominal and adverbial suffix state (number)
//   vsfix     predicative suffix: 하다 되다 ... 받다 (the engine's names)
//   aux       auxiliary state: non ha hae iavoid ravoid etc_a etc_ae etc_o
//             iss r
//   irv       irregular class: ㄷ변격 ... 기타변격 (the engine's names)
//   after     list: what an ending or pre-final ending may follow: 시 었 겠
//             verb adj 이다 있다 없다
//   etc       sub-state of 기타변격: 아니 ㅏ ㅐ ㅗ 놓 ㅚ
//   hallo     H-allomorph state of an altered ㅎ변격 stem (2, 4)
//   vw        vowel harmony: 아 어 여
//   y         Y harmony: c (the 으 form, after a consonant) v
//   h         H state by the form it makes: ㅐ ㅔ ㅒ ㅖ
//   ha        what 하다 makes of a free morpheme: verb adj
//   exist     existential: 있다 없다 계시다
//   ends      the final sound a bound morpheme shows: c v l
//   need      harmony a bound morpheme takes: 아 (only) 어 (아 and 어)
//   hadrop    ending after a 하다 root whose 하 is dropped: voiceless voiced
//             (the root's last sound)
//   rasame adnominal body   flags of endings (body: also pre-final endings)
//   trelen    length of an auxiliary's ending (number)
//   honor tense   grammatical functions of endings and pre-final endings
//             (numbers)
//   subhonor  flag: 시 may come before the ending
//   honorword flag: an honorific word itself (honorific type 16, every record)
//
// Header keys: mode (edit|packed), mast (one character), dictype, major,
// minor, description, dicname, username, dicfilename (text, UTF-8 converted
// like words), dicid, codetype, editfreq, etyear, etmonth, etdate, opened
// (the fifth statistics word).
//
// Records are sorted by their jamo-code bytes (unsigned, a prefix first; a
// stable sort, so homographs keep their source order); record i gets LocPos
// i. The file is laid out as header | packed tables (packed mode) | records
// | record-position index, every integer big-endian.
//
// Substitution dictionaries (Options::sub, mkdic --sub) take records of the
// form
//
//   WORD SUBWORD [KEY=VALUE]...
//
// with WORD and SUBWORD written as WORD above. Record keys (values decimal or
// 0x hex): pm_o pm_s (the parts of speech of the word and of the substitute,
// a POS as above), pme_o pme_s (their expansion bytes), sbst stst ruleid
// intruleid (the rule's category, state and two rule numbers, 32-bit), recst
// and locpos as above. The header keys are those above but mode, codetype,
// editfreq, etyear, etmonth and etdate: the header carries the substitution
// check string and bytes 996..1251 zero, and there is one record layout. A
// record is n, m (32-bit lengths), the word, the substitute, then a
// 52-byte block: recst, three zero bytes, LocPos, pm_o pme_o pm_s pme_s, four
// words of -1, sbst stst ruleid intruleid and two zero words, every integer
// big-endian. Records sort as above, so that the ones of one word keep their
// source order and LocPos orders them; the index is the same. Patches
// "rec:I", "idx", "data" and file offsets apply.
#ifndef KSP_TOOLS_DICWRITER_H
#define KSP_TOOLS_DICWRITER_H

#include <string>
#include <vector>

namespace dicwriter {

// A byte patch applied after the layout. `base` names where `offset`
// counts from: "" (the file), "rec:I" (record I), "idx" (the index),
// "cpw" (the word-piece table), "cpm:K" (attribute entry K, 1-based),
// "data" (the first record).
struct Patch {
    std::string base;
    long offset = 0;
    std::string bytes;
};

struct Options {
    int mode = -1;          // 0 edit, 2 packed; -1: the source's "!mode" (edit by default)
    bool sub = false;       // a substitution dictionary
    bool ksc = false;       // the source is KS C 5601 bytes, not UTF-8
    int mast = 0;           // machine-state byte; 0: the source's or 'S'
    int blocks = -1;        // index blocks written; -1: as many as the records need
    long truncate = -1;     // keep this many bytes (negative: no cut); see cut
    long cut = 0;           // drop this many bytes from the end
    std::vector<Patch> patches;
};

// Parses "BASE[+OFFSET]=HEX" (or "OFFSET=HEX") into a patch.
bool parsePatch(const std::string &spec, Patch *out, std::string *err);

// Source text to file bytes. On failure answers false with a message in err
// (naming the source line).
bool build(const std::string &source, const Options &opt, std::string *file, std::string *err);

// The same, written to path.
bool writeFile(const std::string &path, const std::string &source, const Options &opt,
               std::string *err);

// Offsets of the last build (for tests that patch by hand).
struct Layout {
    long cpArchivePos = -1;
    long cpMrcifPos = -1;
    long recDataPos = -1;
    long recInfoPos = -1;
    std::vector<long> recPos;
};
bool build(const std::string &source, const Options &opt, std::string *file, std::string *err,
           Layout *layout);

} // namespace dicwriter

#endif
