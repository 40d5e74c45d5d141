#!/usr/bin/env python3
"""Write the free-morpheme source data/ko/free.src from hunspell-ko's word list.

    tools/kodic2src.py [--dic ko.dic] [--hanja hanja.txt] [--out free.src]
                       [--forms inflected.txt]

Reads ko.dic (package hunspell-ko, version 0.7.92) and, for Sino-Korean
roots, libhangul's hanja.txt. Each entry's flag alias says its class; the
affix file is not read. Writes one record a line in the fixture writer's
source format (tools/dicwriter.h), with the conventions of the sample
dictionary (data/sample/free.src), and the list of the inflected forms that
ko.dic holds beside its dictionary forms (the words the analyser must read).
The output is sorted and depends on nothing but the two input files, so
running it again gives the same bytes.
"""
import argparse
import collections
import hashlib
import sys
import unicodedata

# ---------------------------------------------------------------------------
# Hangul syllables and the jamo code (engine/codes/_jscode.h): an initial is
# 0x80 + its Johab code, a medial 0xA0 + its code, a final 0xC0 + its code; a
# compound vowel or final is written as its two simple jamo.

CHO = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
JUNG = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
JONG = ["", "ㄱ", "ㄲ", "ㄳ", "ㄴ", "ㄵ", "ㄶ", "ㄷ", "ㄹ", "ㄺ", "ㄻ", "ㄼ", "ㄽ", "ㄾ",
        "ㄿ", "ㅀ", "ㅁ", "ㅂ", "ㅄ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"]

CHO_BYTE = {c: 0x82 + i for i, c in enumerate(CHO)}
JUNG_SIMPLE = {"ㅏ": 0xA3, "ㅐ": 0xA4, "ㅑ": 0xA5, "ㅒ": 0xA6, "ㅓ": 0xA7, "ㅔ": 0xAA,
               "ㅕ": 0xAB, "ㅖ": 0xAC, "ㅗ": 0xAD, "ㅛ": 0xB3, "ㅜ": 0xB4, "ㅠ": 0xBA,
               "ㅡ": 0xBB, "ㅣ": 0xBD}
JUNG_SPLIT = {"ㅘ": "ㅗㅏ", "ㅙ": "ㅗㅐ", "ㅚ": "ㅗㅣ", "ㅝ": "ㅜㅓ", "ㅞ": "ㅜㅔ",
              "ㅟ": "ㅜㅣ", "ㅢ": "ㅡㅣ"}
JONG_SIMPLE = {"ㄱ": 0xC2, "ㄲ": 0xC3, "ㄴ": 0xC5, "ㄷ": 0xC8, "ㄹ": 0xC9, "ㅁ": 0xD1,
               "ㅂ": 0xD3, "ㅅ": 0xD5, "ㅆ": 0xD6, "ㅇ": 0xD7, "ㅈ": 0xD8, "ㅊ": 0xD9,
               "ㅋ": 0xDA, "ㅌ": 0xDB, "ㅍ": 0xDC, "ㅎ": 0xDD}
JONG_SPLIT = {"ㄳ": "ㄱㅅ", "ㄵ": "ㄴㅈ", "ㄶ": "ㄴㅎ", "ㄺ": "ㄹㄱ", "ㄻ": "ㄹㅁ", "ㄼ": "ㄹㅂ",
              "ㄽ": "ㄹㅅ", "ㄾ": "ㄹㅌ", "ㄿ": "ㄹㅍ", "ㅀ": "ㄹㅎ", "ㅄ": "ㅂㅅ"}


def is_hangul(word):
    return word != "" and all("가" <= ch <= "힣" for ch in word)


def split(ch):
    """Initial, medial and final (a compatibility jamo or "") of a syllable."""
    n = ord(ch) - 0xAC00
    return CHO[n // 588], JUNG[(n // 28) % 21], JONG[n % 28]


def join(cho, jung, jong=""):
    return chr(0xAC00 + (CHO.index(cho) * 21 + JUNG.index(jung)) * 28 + JONG.index(jong))


def jamo_bytes(word):
    out = []
    for ch in word:
        cho, jung, jong = split(ch)
        out.append(CHO_BYTE[cho])
        out.extend(JUNG_SIMPLE[v] for v in JUNG_SPLIT.get(jung, jung))
        if jong:
            out.extend(JONG_SIMPLE[c] for c in JONG_SPLIT.get(jong, jong))
    return bytes(out)


def last_vowel(word):
    return split(word[-1])[1]


def final(word):
    return split(word[-1])[2]


def sound(word):
    """The record's final-sound key: c consonant, v vowel, l ㄹ."""
    jong = final(word)
    return "v" if jong == "" else ("l" if jong == "ㄹ" else "c")


def harmony_of(vowel):
    """아 after the bright vowels ㅏ ㅑ ㅗ (and ㅘ), 어 after the others."""
    return "아" if vowel in "ㅏㅑㅗㅘ" else "어"


# ---------------------------------------------------------------------------
# ko.dic's flag aliases (hunspell-ko 0.7.92): what each says of its words. The
# numbers index the alias table of the package's affix file; the converter
# reads only the word list, so it knows the aliases by number.

NOUN = {10, 25}                      # nouns (after a consonant, after a vowel)
COUNTER = {9, 24}                    # nouns that also count (개, 명, 시간)
PRONOUN = {8, 19, 20, 21, 22, 23}
NUMERAL = set(range(11, 19)) | set(range(26, 30))
ADVERB = {67}
FORBIDDEN = {31}                     # misspellings ko.dic refuses: non-standard words
SKIPPED = {30, 32, 1, 5, 6, 7}       # digits, Latin letters, 들, forms of 이다
INFLECTED = {2, 3, 4}                # the 어, ㄴ and ㄹ forms of predicates
# Predicates in dictionary form: alias -> (part of speech, class). The class
# is an irregular class the alias fixes, "shape" for one read from the stem,
# "short" for the short stems that take no 아/어 ending (갖다, 머물다), or
# "exist" for 있다 and its compounds.
PREDICATE = {
    33: ("verb", "shape"), 36: ("verb", "shape"), 39: ("verb", "shape"),
    44: ("verb", "shape"), 37: ("verb", "exist"), 45: ("verb", "exist"),
    64: ("verb", "shape"), 65: ("verb", "short"),
    38: ("adj", "shape"), 40: ("adj", "shape"), 41: ("adj", "shape"),
    46: ("adj", "shape"), 48: ("adj", "shape"), 49: ("adj", "shape"),
    47: ("adj", "exist"), 66: ("adj", "short"),
    34: ("verb", "거라변격"), 42: ("verb", "거라변격"),
    35: ("verb", "너라변격"), 43: ("verb", "너라변격"),
    50: ("verb", "러변격"), 51: ("adj", "러변격"),
    52: ("verb", "르변격"), 53: ("adj", "르변격"),
    54: ("verb", "우변격"),
    55: ("verb", "ㄷ변격"),
    56: ("verb", "ㅂ변격"), 57: ("adj", "ㅂ변격"),
    58: ("verb", "ㅂ변격오"), 59: ("adj", "ㅂ변격오"),
    60: ("verb", "ㅅ변격"), 61: ("adj", "ㅅ변격"),
    62: ("adj", "ㅎ변격"), 63: ("adj", "ㅎ변격ㅐ"),
}
# Words without a flag: determiners, interjections, a few adverbs and
# compounds; the data does not say which (see unflagged()).
UNFLAGGED = None

# Closed classes the word list cannot tell apart: the existentials (ko.dic
# files 계시다 with 모시다, 없다 with its compounds), the special pronouns
# whose form depends on 가, and 아니다.
EXISTENTIAL = {"있": "있다", "없": "없다", "계시": "계시다"}
SPECIAL_PRONOUN = {"나": "나", "내": "나", "저": "저", "제": "저", "너": "너", "네": "너",
                   "누구": "누구", "누가": "누구"}
ANI = "아니"
# Determiners of no regular shape, among the words without flags.
DETERMINERS = {"이", "그", "저", "요", "고", "조", "새", "첫", "옛", "온갖", "여러", "어느", "여느",
               "뭇", "매", "각", "총", "맨", "별", "몇", "몇몇", "두", "세", "네", "서", "석",
               "넉", "닷", "엿", "스무", "두세", "두서너", "서너", "두어", "한두", "몇십", "별의별"}

# The predicative suffixes a free morpheme's record carries (vsf), by the
# ending of the predicate that ko.dic lists beside it.
SUFFIXES = [("하", "하다"), ("되", "되다"), ("스럽", "스럽다"), ("대", "대다"), ("거리", "거리다")]
# Suffixes that the bound-morpheme dictionary joins to any noun: a noun with
# one of these predicates needs no record of its own for it.
NOUN_SUFFIXES = ["시키", "당하", "받", "답", "있", "없"]

# Nouns of ko.dic left out: words whose rare use as a noun would let common misspellings
# read as a noun and a particle. The names of vowels, nouns of no other sense (아 for ㅏ:
# 사아 read as 사 + 아, 에서 as 에 + 서), and units written after a number whose word is a
# form of 하다 or 되다 (3할, 쌀 한 되: 할께 and 되요 read as 할 + 께, 되 + 요), and the
# pronoun 이이 (this person) listed as a noun too (학생이이다 read as 학생 + 이이 + 다).
LEFT_OUT = {"아", "어", "에", "와", "워", "웨", "으", "할", "되", "이이"}
# Native roots of 하다 that hanja.txt holds as the reading of some rare Sino-Korean word
# (조용 as 調用): roots, not nouns (조용을, 조용이 do not read). Roots that also take 대다 or
# 거리다 (소곤, 웅성) are native by their shape.
NATIVE_ROOTS = {"개운", "걸걸", "구수", "궁금", "답답", "대견", "대단", "매정", "서운", "선선",
                "소담", "속상", "수월", "시시", "시원", "심심", "아슬", "아파", "앙상", "자옥",
                "조용", "차분", "찬찬", "촉촉", "칠칠", "탄탄", "합죽", "허전", "흥건"}


class Record:
    """One line of the source."""

    def __init__(self, word, pos, jamo=None, **fields):
        self.word = word          # text, or None for a jamo-code word
        self.jamo = jamo          # jamo-code bytes of a word that is no text
        self.pos = pos
        self.fields = fields
        self.comment = None

    def key(self):
        return jamo_bytes(self.word) if self.word is not None else self.jamo

    def line(self):
        head = self.word if self.word is not None else "<%s>" % self.jamo.hex()
        parts = [head, self.pos]
        for k in FIELD_ORDER:
            v = self.fields.get(k)
            if v is None:
                continue
            if isinstance(v, (list, tuple)):
                v = ",".join(v)
            parts.append("%s=%s" % (k, v))
        return " ".join(parts)


FIELD_ORDER = ["sound", "allo", "vsf", "ha", "esp", "exist", "irv", "etc", "hallo", "h", "vw",
               "nonstd"]


# ---------------------------------------------------------------------------
# Stems of verbs and adjectives.

def stem_class(stem):
    """The irregular class and sub-state a regular-looking stem has in this
    engine, by its last syllable: ㄹ stems drop their ㄹ, ㅡ and ㅣ stems
    their vowel, 하 makes 해, ㅏ ㅓ stems absorb 아/어, ㅐ ㅔ ㅕ and ㅗ stems
    contract, ㅚ stems and 놓 have a short form; the rest is regular."""
    cho, jung, jong = split(stem[-1])
    if stem == ANI:
        return "기타변격", "아니"
    if jong == "ㄹ":
        return "ㄹ변격", None
    if stem[-1] == "놓":
        return "기타변격", "놓"
    if jong:
        return None, None
    if stem[-1] == "하":
        return "여변격", None
    if jung in "ㅏㅓ":
        return "기타변격", "ㅏ"
    if jung in "ㅐㅔㅕㅒㅖ":
        return "기타변격", "ㅐ"
    if jung == "ㅗ":
        return "기타변격", "ㅗ"
    if jung == "ㅚ":
        return "기타변격", "ㅚ"
    if jung == "ㅡ":
        return "으변격", None
    if jung == "ㅣ":
        return "이변격", None
    return None, None


def stem_harmony(stem, irv, stems=()):
    """vw: 아 or 어, by the vowel that decides the 아/어 form. A ㅡ stem takes
    it from the syllable before the ㅡ, but a compound ending in a stem of its
    own takes that stem's (동트다 as 트다: 동터, 가로지르다 as 지르다)."""
    if irv in ("여변격", "거라변격", "너라변격"):
        return "아"
    if irv in ("러변격", "우변격"):
        return "어"
    if irv in ("으변격", "르변격"):
        for i in range(1, len(stem)):
            if stem[i:] in stems:
                stem = stem[i:]
                break
        # the vowel before the ㅡ; a one-syllable ㅡ stem takes 어
        return harmony_of(last_vowel(stem[:-1])) if len(stem) > 1 else "어"
    return harmony_of(last_vowel(stem))


H_FORM = {"ㅏ": "ㅐ", "ㅓ": "ㅔ", "ㅑ": "ㅒ", "ㅕ": "ㅖ"}


def predicate_records(stem, pos, cls, stems=()):
    """The basic stem's record and the altered stems its class needs."""
    recs = []
    if cls == "exist":
        if stem in EXISTENTIAL:
            return existential(stem)
        return [Record(stem, "exist", sound=sound(stem),
                       exist="있다" if stem.endswith("있") else "없다")]
    if stem in EXISTENTIAL:
        return existential(stem)
    etc = None
    if cls == "short" and stem.endswith("하"):
        cls = "shape"               # 어떡하다 takes 어떡해
    if cls in ("shape", "short"):
        irv, etc = stem_class(stem)
    elif cls == "ㅂ변격오":
        irv = "ㅂ변격"
    elif cls == "ㅎ변격ㅐ":
        irv = "ㅎ변격"
    else:
        irv = cls
    base = dict(sound=sound(stem))
    if irv:
        base["irv"] = irv
    if etc:
        base["etc"] = etc

    if irv == "ㅎ변격":
        # 하얗, 하야 (before 니, ㄴ, 면) and 하ㅇ (before the ㅐ ㅔ ㅒ ㅖ forms)
        cho, jung, _ = split(stem[-1])
        h = "ㅐ" if cls == "ㅎ변격ㅐ" else H_FORM.get(jung, "ㅐ")
        recs.append(Record(stem, pos, **base, h=h))
        short = stem[:-1] + join(cho, jung)
        recs.append(Record(short, pos, sound="v", allo=1, irv=irv, hallo=2, h=h))
        jamo = jamo_bytes(stem[:-1]) + bytes([CHO_BYTE[cho]])
        recs.append(altered(jamo, stem[:-1] + cho, pos, allo=1, irv=irv, hallo=4, h=h))
        return recs

    vw = None if cls == "short" else stem_harmony(stem, irv, stems)
    if irv == "ㅂ변격":
        # the 워 forms, but 와 for 돕 and 곱 (ㅂ변격오)
        vw = "아" if cls == "ㅂ변격오" else "어"
    recs.append(Record(stem, pos, **base, vw=vw))
    rest, last = stem[:-1], stem[-1]
    cho, jung, jong = split(last)
    alt = dict(allo=1, irv=irv, etc=etc, vw=vw)
    if irv == "ㄷ변격":
        recs.append(Record(rest + join(cho, jung, "ㄹ"), pos, sound="l", **alt))
    elif irv in ("ㄹ변격", "ㅅ변격"):
        recs.append(Record(rest + join(cho, jung), pos, sound="v", **alt))
    elif irv == "ㅂ변격":
        open_ = rest + join(cho, jung)
        if cls == "ㅂ변격오":
            recs.append(Record(open_ + "오", pos, sound="v", **alt))
            alt = dict(alt, vw="어")
        recs.append(Record(open_ + "우", pos, sound="v", **alt))
    elif irv == "러변격":
        recs.append(altered(jamo_bytes(stem) + bytes([CHO_BYTE["ㄹ"]]), stem + "ㄹ", pos, **alt))
    elif irv == "르변격":
        # 부르 -> 불ㄹ: the ㅡ syllable's ㄹ closes the syllable before and starts again
        if len(stem) < 2:
            return recs
        pc, pj, pf = split(rest[-1])
        if pf:
            return recs
        word = rest[:-1] + join(pc, pj, "ㄹ")
        recs.append(altered(jamo_bytes(word) + bytes([CHO_BYTE["ㄹ"]]), word + "ㄹ", pos, **alt))
    elif irv in ("우변격", "으변격", "이변격"):
        recs.append(altered(jamo_bytes(rest) + bytes([CHO_BYTE[cho]]), rest + cho, pos, **alt))
    elif irv == "여변격":
        recs.append(Record(rest + join(cho, "ㅐ"), pos, sound="v", **alt))
    elif irv == "기타변격" and etc == "놓":
        recs.append(Record(rest + join(cho, jung), pos, sound="v", **alt))
    elif irv == "기타변격" and etc == "ㅚ":
        recs.append(Record(rest + join(cho, "ㅗ"), pos, sound="v", **alt))
    return recs


def altered(jamo, shown, pos, **fields):
    rec = Record(None, pos, jamo=jamo, **fields)
    rec.comment = shown
    return rec


def existential(stem):
    recs = [Record(stem, "exist", sound=sound(stem), exist=EXISTENTIAL[stem])]
    if stem == "계시":
        # 계ㅅ of 계셔, 계셨다
        recs.append(altered(jamo_bytes("계") + bytes([CHO_BYTE["ㅅ"]]), "계ㅅ", "exist", allo=1,
                            exist="계시다"))
    return recs


# ---------------------------------------------------------------------------

def read_dic(path):
    """(word, alias) pairs of ko.dic in file order; alias None for a word
    without flags."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    out = []
    for line in lines[1:]:
        line = unicodedata.normalize("NFC", line.strip())
        if not line:
            continue
        word, _, alias = line.partition("/")
        out.append((word, int(alias) if alias else None))
    return out


def read_hanja(path):
    """Readings of hanja.txt's words of two syllables or more written wholly
    in hanja: Sino-Korean words."""
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split(":")
            if len(parts) < 2:
                continue
            reading, hanja = parts[0], parts[1]
            if len(reading) >= 2 and len(reading) == len(hanja) and is_hangul(reading) \
                    and all("\u4e00" <= ch <= "\u9fff" or "\uf900" <= ch <= "\ufaff" for ch in hanja):
                words.add(reading)
    return words


def convert(entries, hanja):
    stats = collections.Counter()
    nouns, counters, adverbs = {}, set(), set()
    pronouns, numerals = [], []
    predicates = []           # (stem, pos, class)
    unflagged = []
    forms = []
    misspelt = []
    for word, alias in entries:
        if alias in FORBIDDEN:
            misspelt.append(word)
            continue
        if alias in INFLECTED:
            forms.append(word)
            continue
        if not is_hangul(word):
            stats["skipped, not Hangul"] += 1
            continue
        if alias in SKIPPED:
            stats["skipped, bound"] += 1
        elif (alias in NOUN or alias in COUNTER) and word in LEFT_OUT:
            stats["left out, rare nouns"] += 1
        elif alias in NOUN or alias in COUNTER:
            nouns.setdefault(word, set())
            if alias in COUNTER:
                counters.add(word)
        elif alias in PRONOUN:
            pronouns.append(word)
        elif alias in NUMERAL:
            numerals.append(word)
        elif alias in ADVERB:
            adverbs.add(word)
        elif alias in PREDICATE:
            if not word.endswith("다") or len(word) < 2:
                raise SystemExit("predicate without 다: %s/%d" % (word, alias))
            pos, cls = PREDICATE[alias]
            predicates.append((word[:-1], pos, cls))
        elif alias is None:
            unflagged.append(word)
        else:
            raise SystemExit("unknown flag alias %d (%s): not the word list this converter knows"
                             % (alias, word))

    # Predicates formed with a suffix become flags of the free morpheme they
    # follow; roots that never stand alone get a record of their own.
    vsf = collections.defaultdict(set)      # carrier -> suffixes
    ha = collections.defaultdict(set)       # carrier -> what 하다 makes
    stems = []
    ry = {stem for stem, _, cls in predicates if cls == "르변격"}
    form_set = set(forms)
    predicates = [(stem, pos, compound_class(stem, cls, ry, form_set))
                  for stem, pos, cls in predicates]
    for stem, pos, cls in predicates:
        carried = False
        if cls == "shape" and stem.endswith("당하") and stem[:-2] in nouns and len(stem) > 3:
            # X당하다 of a noun X (감금당하다): the suffix 당하다, not a root X당
            stats["predicates of a noun and a suffix"] += 1
            continue
        if cls == "shape" and stem not in EXISTENTIAL:
            for tail, name in SUFFIXES:
                x = stem[:-len(tail)]
                if not stem.endswith(tail) or not x:
                    continue
                if name == "되다" and pos != "verb":
                    continue
                if name in ("대다", "거리다") and (len(x) < 2 or pos != "verb"):
                    continue
                vsf[x].add(name)
                if name == "하다":
                    ha[x].add(pos)
                carried = True
                break
        if cls == "ㅂ변격" and stem.endswith("스럽") and len(stem) > 2:
            vsf[stem[:-2]].add("스럽다")
            carried = True
        if not carried and cls in ("shape", "exist") and stem not in EXISTENTIAL:
            # X시키다, X답다, X있다 ... of a noun X: the suffix joins any noun
            for tail in NOUN_SUFFIXES:
                x = stem[:-len(tail)]
                if stem.endswith(tail) and x in nouns:
                    carried = True
                    stats["predicates of a noun and a suffix"] += 1
                    break
        if not carried:
            stems.append((stem, pos, cls))

    # Unflagged words get their class by their shape. Nouns and adverbs carry
    # the suffix flags themselves; the other carriers are roots, homographs
    # of a pronoun, numeral or interjection among them (거하다, 간하다 and
    # 응하다 are no forms of those).
    loose = []
    numeral_words = set(numerals)
    for word in unflagged:
        pos = unflagged_pos(word, numeral_words, nouns, hanja)
        stats["unflagged as " + pos] += 1
        loose.append((word, pos))
    carriers = set(nouns) | adverbs | {w for w, pos in loose if pos == "noun"}

    recs = []
    for word in nouns:
        recs.append(Record(word, "noun", sound=sound(word), **suffix_fields(word, vsf, ha)))
    for word in sorted(counters):
        recs.append(Record(word, "depnoun", sound=sound(word)))
    for word in adverbs:
        recs.append(Record(word, "adverb", sound=sound(word), **suffix_fields(word, vsf, ha)))
    for word in pronouns:
        recs.append(Record(word, "pronoun", sound=sound(word), esp=SPECIAL_PRONOUN.get(word)))
    if "누가" not in pronouns:
        recs.append(Record("누가", "pronoun", sound="v", esp="누구"))
    for word in numerals:
        recs.append(Record(word, "numeral", sound=sound(word)))
    for word, pos in loose:
        fields = suffix_fields(word, vsf, ha) if pos == "noun" else {}
        recs.append(Record(word, pos, sound=sound(word), **fields))
    for word in misspelt:
        recs.append(Record(word, misspelt_pos(word), sound=sound(word), nonstd=1))
        stats["misspellings, non-standard"] += 1
    # roots: the other carriers; a Sino-Korean one (간단, 친절) is a noun
    for x in sorted(vsf):
        if x in carriers:
            continue
        if x in hanja and x not in NATIVE_ROOTS and not vsf[x] & {"대다", "거리다"}:
            recs.append(Record(x, "noun", sound=sound(x), **suffix_fields(x, vsf, ha)))
            stats["Sino-Korean roots as nouns"] += 1
            continue
        names = vsf[x]
        kinds = sorted(ha[x]) or ["verb" if names & {"되다", "대다", "거리다"} else "adj"]
        for kind in kinds:
            fields = suffix_fields(x, vsf, ha)
            fields["ha"] = kind if "하다" in names else None
            recs.append(Record(x, kind, sound=sound(x), **fields))
            stats["roots"] += 1
    stem_words = {stem for stem, _, _ in predicates}
    for stem, pos, cls in stems:
        recs.extend(predicate_records(stem, pos, cls, stem_words))

    # one record each for homographs of one class
    seen, out = set(), []
    for r in recs:
        k = (r.key(), r.line())
        if k in seen:
            continue
        seen.add(k)
        out.append(r)
    stats["records"] = len(out)
    stats["inflected forms"] = len(forms)
    return out, forms, stats


def compound_class(stem, cls, ry, forms):
    """The class of a stem that ko.dic reads by its shape but that ends in a stem of 르변격
    (떠오르 as 오르, 메마르 as 마르: 떠올라, 메말라; ry holds those stems), unless ko.dic
    lists its regular 아/어 form among the forms (다다라 of 다다르)."""
    if cls != "shape" or not stem.endswith("르") or len(stem) < 3:
        return cls
    if not any(stem[i:] in ry for i in range(1, len(stem) - 1)):
        return cls
    rest = stem[:-1]
    return cls if rest + "라" in forms or rest + "러" in forms else "르변격"


def suffix_fields(word, vsf, ha):
    """vsf and ha of a word that carries suffixes: ha names what 하다 makes,
    and is left out when it makes both (the rules then take either)."""
    names = vsf.get(word, set())
    if not names:
        return {}
    listed = [n for n in ("하다", "되다", "스럽다", "대다", "거리다") if n in names]
    fields = {"vsf": listed}
    kinds = ha.get(word, set())
    if "하다" in names and len(kinds) == 1:
        fields["ha"] = next(iter(kinds))
    return fields


def unflagged_pos(word, numerals, nouns, hanja):
    """Part of speech of a word ko.dic lists without flags, by its shape: a
    -적 word is a determiner; a compound of nouns of two syllables or more
    each (사업자등록번호) a noun; a modifier form in ㄴ (모든, 다른, 이런), a
    word of scorn in 까짓 or 따위, a numeral or a demonstrative (다섯, 그) a
    determiner, as are the few determiners of another shape; a Sino-Korean
    word a noun; anything else an interjection."""
    if word.endswith("적"):
        return "det"
    if compound_of(word, nouns):
        return "noun"
    if (final(word) == "ㄴ" or word in numerals
            or word.endswith(("까짓", "깟", "따위")) or word in DETERMINERS):
        return "det"
    if word in hanja:
        return "noun"
    return "interj"


def misspelt_pos(word):
    """Part of speech of a misspelling ko.dic refuses, which it lists without a class: the
    -히 of an adverb in -이 (깨끗히), a word repeated (소근소근) and the interjection 아이구
    are adverbs and an interjection, the rest nouns (몇일, 화일)."""
    half = len(word) // 2
    if word.endswith("히") or (len(word) % 2 == 0 and word[:half] == word[half:]):
        return "adverb"
    return "interj" if word == "아이구" else "noun"


def compound_of(word, nouns):
    """Whether the word is two nouns or more of two syllables or more written
    together (one-syllable nouns would make a compound of almost anything)."""
    ends = {0: 0}                   # end of a run of nouns -> nouns in it
    for i in range(len(word)):
        if i not in ends:
            continue
        for j in range(i + 2, len(word) + 1):
            if word[i:j] in nouns:
                ends[j] = max(ends.get(j, 0), ends[i] + 1)
    return ends.get(len(word), 0) >= 2


HEADER = """\
# Free-morpheme dictionary of the full data ("FREE"), written by tools/kodic2src.py from
# hunspell-ko's word list ko.dic{hanja}; see LICENSE. Do not edit: run the
# converter again.
# ko.dic: sha256 {sha}{hanja_sha}
# One record a line: WORD POS [KEY=VALUE]...; <hex> words are jamo-code bytes (a comment
# line above each shows it). The keys are the named fields of tools/dicwriter.h, with the
# meanings of the sample dictionary (data/sample/free.src):
# - sound: the final sound of the word (c consonant, v vowel, l ㄹ).
# - vsf of nouns, adverbs and roots: the suffixes taken, from the predicates ko.dic lists
#   (X하다, X되다, X스럽다, X대다 and X거리다, one flag for the last two); with 하다, ha says
#   what it makes (verb, adj; none when ko.dic lists both). Roots that never stand alone
#   (깨끗, 중얼) are verbs or adjectives with vsf. Adjectives in 되다 (참되다) are stems of
#   their own, the suffix making verbs; the predicates of a noun and a suffix that joins
#   any noun (X시키다, X답다, X있다, X없다, X당하다, X받다) have no record.
# - Words ko.dic lists without a class are classed by their shape: -적 words, modifier
#   forms in ㄴ and numerals are determiners, compounds of nouns and Sino-Korean words
#   nouns, the rest interjections.
# - Verbs and adjectives: irv, the irregular class, from ko.dic's class or from the stem's
#   shape, a compound that ends in a stem of 르변격 taking its class (떠오르 as 오르); etc,
#   the sub-state of 기타변격; vw, the vowel harmony (none on the short stems 갖, 머물,
#   which take no 아/어 ending); h, the ㅐ/ㅔ/ㅒ/ㅖ form of ㅎ변격; the altered stems
#   (allo=1) that each class needs, below the basic stem.
# - Nouns that ko.dic counts with (개, 명, 시간) are dependent nouns as well.
# - Left out: ko.dic's nouns that are names of vowels (아, 어, 에, 와, 워, 웨, 으), the units
#   할 and 되, and 이이, a pronoun, through which misspellings would read (사아, 할께, 되요,
#   학생이이다). Native roots that hanja.txt holds as rare Sino-Korean words (조용, 소곤) are
#   roots, not nouns; X당하다 of a noun X is the suffix 당하다.
# - Homographs run in the order a reader takes them (homograph_rank in the converter): of
#   a one-syllable word a determiner, then some stems (가, 하, 비), then a counter; some
#   pronouns (우리) and most adverbs (모두, 안) before nouns; then nouns, dependent nouns,
#   adverbs, pronouns, numerals, determiners, interjections, stems.
# - The misspellings ko.dic refuses (몇일, 깨끗히, 화일) are non-standard words (nonstd=1),
#   adverbs when they end in 히 or repeat themselves, else nouns (아이구 an interjection);
#   data/ko/sub.src gives their standard forms.
# - Defaults where the data says nothing: nouns, not dependent nouns; no compound limits;
#   no special-pronoun state but for 나/내, 저/제, 너/네, 누구/누가; no adverb connection
#   type; no refined-term flag.
"""


FORMS_HEADER = """\
# The inflected forms of verbs and adjectives that hunspell-ko's word list ko.dic holds
# beside its dictionary forms: the 어, ㄴ and ㄹ forms (찌푸려, 선출된, 선거할), one a line,
# written by tools/kodic2src.py from ko.dic of sha256
# {sha}; see LICENSE.
"""


# The order of the homographs of a word, which the analyser tries in turn: first the one a
# reader takes for the word alone, or before an ending that is also a particle. A word of one
# syllable is a determiner first (이, 새, 한 파일), then a stem of PREDICATE_FIRST (가는,
# 하는, 빈), then a counter (개, 번) but for the words of NOUN_FIRST (일, 색); the pronouns
# of PRONOUN_FIRST come before nouns (우리가), and so do adverbs of two syllables or more
# (모두, 먼저) but those of NOUN_FIRST (길이), and the one-syllable adverbs of ADVERB_FIRST
# (안, 못). The rest runs as ko.dic's classes
# are read: nouns, dependent nouns, adverbs, pronouns, numerals, determiners, interjections,
# then the stems of verbs and adjectives.
PREDICATE_FIRST = {"가", "기", "대", "두", "떼", "매", "먹", "보", "비", "사", "서", "세", "쉬",
                   "오", "자", "재", "주", "지", "치", "켜", "타", "파", "하"}
PRONOUN_FIRST = {"거", "귀하", "내", "댁", "본인", "아무", "우리", "이", "자기", "저", "제"}
ADVERB_FIRST = {"갓", "다", "막", "못", "안", "왜", "좀", "참"}
NOUN_FIRST = {"가위", "고리", "길이", "깊이", "높이", "대체", "사각", "사실", "색", "싱글", "일",
              "일시"}
RANK = {"noun": 5, "depnoun": 6, "adverb": 7, "pronoun": 8, "numeral": 9, "det": 10,
        "interj": 11}


def homograph_rank(rec):
    word = rec.word
    one = word is not None and len(word) == 1
    if one and rec.pos == "det":
        return 0
    if rec.pos == "pronoun" and word in PRONOUN_FIRST:
        return 1
    if one and rec.pos in ("verb", "adj") and word in PREDICATE_FIRST:
        return 2
    if one and rec.pos == "depnoun" and word not in NOUN_FIRST:
        return 3
    if rec.pos == "adverb" and (word in ADVERB_FIRST or not one and word not in NOUN_FIRST):
        return 4
    return RANK.get(rec.pos, 12)


def write_source(path, recs, sha, hanja_sha):
    # stable: homographs of one rank keep their order
    recs = sorted(recs, key=lambda r: (r.key(), homograph_rank(r)))
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER.format(sha=sha, hanja=" and libhangul's hanja.txt" if hanja_sha else "",
                              hanja_sha="\n# hanja.txt: sha256 %s" % hanja_sha
                              if hanja_sha else ""))
        for r in recs:
            if r.comment:
                f.write("#   %s\n" % r.comment)
            f.write(r.line() + "\n")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--dic", default="/usr/share/hunspell/ko.dic")
    ap.add_argument("--hanja", default="/usr/share/libhangul/hanja/hanja.txt")
    ap.add_argument("--no-hanja", action="store_true")
    ap.add_argument("--out", default="data/ko/free.src")
    ap.add_argument("--forms", default="data/ko/inflected.txt")
    args = ap.parse_args()

    hanja = set() if args.no_hanja else read_hanja(args.hanja)
    recs, forms, stats = convert(read_dic(args.dic), hanja)
    write_source(args.out, recs, sha256(args.dic), None if args.no_hanja else sha256(args.hanja))
    with open(args.forms, "w", encoding="utf-8") as f:
        f.write(FORMS_HEADER.format(sha=sha256(args.dic)))
        f.write("".join(w + "\n" for w in sorted(set(forms))))
    for k in sorted(stats):
        print("%s: %d" % (k, stats[k]), file=sys.stderr)


if __name__ == "__main__":
    main()
