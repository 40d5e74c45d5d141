#!/usr/bin/env python3
"""Write engine/codes/_cd_tables.cpp: the Johab code tables, the Unicode
tables of the hangul syllables and the hanja reading table of the KS C 5601
code functions.

    tools/gen_code_tables.py [output]   (default: engine/codes/_cd_tables.cpp)

Run by hand; the output is committed. The same inputs give the same bytes.

Where the data come from:
- Johab codes: glibc iconv (the `iconv` command). CP949 -> JOHAB for the
  2,350 KS hangul (0xB0A1 + index), the 4,888 KS hanja (0xCAA1 + index) and
  the 8,822 extension syllables; EUC-KR -> JOHAB for the 51 compatibility
  jamo 0xA4A1-0xA4D3 (the fill-based codes, ㄱ 0x8841).
- Unicode values: glibc iconv again. EUC-KR -> UTF-16BE for the 2,350 KS
  hangul, CP949 -> UTF-16BE for the 8,822 extension syllables; together
  they are U+AC00-U+D7A3, each once.
- Hanja readings: Unicode's Unihan database as the Debian package
  unicode-data installs it (/usr/share/unicode, `apt-get install
  unicode-data`): kKSC0 (Unihan_OtherMappings) names the KS C 5601 code of
  each hanja, kHangul (Unihan_Readings) its readings; a reading tagged "0" is
  one that KS C 5601 gives it.

KS C 5601 orders its hanja by reading, so the table has one row per run of
hanja of one reading, in code order: {code of the run's first hanja,
reading}. Where a hanja has several readings of tag "0" (or none, then any
of its readings), the run keeps the reading of the hanja before it when it
can, and otherwise takes the lowest reading that is not below it; readings
must rise from row to row. The ㄹ-initial readings 렬 and 률 are written 열 and
율, the spelling they take after a vowel or ㄴ, so that these two readings
have two rows each.
"""
import bz2
import os
import subprocess
import sys

UNIHAN = "/usr/share/unicode"
RENAMED = {"렬": "열", "률": "율"}


def iconv(src: str, dst: str, data: bytes) -> bytes:
    return subprocess.run(["iconv", "-f", src, "-t", dst], input=data,
                          stdout=subprocess.PIPE, check=True).stdout


def pairs(codes):
    return b"".join(bytes([c >> 8, c & 0xFF]) for c in codes)


def johab(src: str, codes):
    out = iconv(src, "JOHAB", pairs(codes))
    assert len(out) == 2 * len(codes), (src, len(out))
    return [out[i] << 8 | out[i + 1] for i in range(0, len(out), 2)]


def unicode(src: str, codes):
    out = iconv(src, "UTF-16BE", pairs(codes))
    assert len(out) == 2 * len(codes), (src, len(out))
    return [out[i] << 8 | out[i + 1] for i in range(0, len(out), 2)]


def ksc_area(lead0, count):
    return [(lead0 + i // 94) << 8 | (0xA1 + i % 94) for i in range(count)]


def extension_codes():
    codes = []
    for lead in range(0x81, 0xC7):
        trails = list(range(0x41, 0x5B)) + list(range(0x61, 0x7B))
        if lead < 0xA1:
            trails += list(range(0x81, 0xFF))
        elif lead < 0xC6:
            trails += list(range(0x81, 0xA1))
        else:
            trails = list(range(0x41, 0x53))
        codes += [lead << 8 | t for t in trails]
    assert len(codes) == 8822
    return codes


def unihan(name, field):
    found = {}
    with bz2.open(os.path.join(UNIHAN, name), "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == field:
                found[int(parts[0][2:], 16)] = parts[2]
    return found


def ksc_bytes(text: str) -> bytes:
    return iconv("UTF-8", "EUC-KR", text.encode("utf-8"))


def reading_rows(hanja):
    ksc0 = unihan("Unihan_OtherMappings.txt.bz2", "kKSC0")
    hangul = unihan("Unihan_Readings.txt.bz2", "kHangul")
    by_code = {}
    for cp, v in ksc0.items():
        by_code[(int(v[:2]) + 0xA0) << 8 | (int(v[2:]) + 0xA0)] = cp
    decoded = iconv("CP949", "UTF-8", pairs(hanja)).decode("utf-8")
    assert [ord(c) for c in decoded] == [by_code[c] for c in hanja]

    key = {}
    rows, prev = [], None
    for code, ch in zip(hanja, decoded):
        readings = [r.split(":") for r in hangul[ord(ch)].split()]
        cands = [r for r, tags in readings if "0" in tags] or [r for r, _ in readings]
        for r in cands:
            key.setdefault(r, ksc_bytes(r))
        if prev in cands:
            pick = prev
        else:
            higher = [r for r in cands if prev is None or key[r] > key[prev]]
            assert higher, "reading falls at %04X" % code
            pick = min(higher, key=key.get)
        if pick != prev:
            rows.append((code, pick))
        prev = pick
    out = []
    for code, r in rows:
        b = ksc_bytes(RENAMED.get(r, r))
        out.append((code, b[0] << 8 | b[1], RENAMED.get(r, r)))
    return out


def c_array(name, size, values):
    lines = ["const unsigned short %s[%d] = {" % (name, size)]
    for i in range(0, len(values), 8):
        lines.append("    " + ", ".join("0x%04X" % v for v in values[i:i + 8]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "engine/codes/_cd_tables.cpp")

    hng = johab("CP949", ksc_area(0xB0, 2350))
    hnj_codes = ksc_area(0xCA, 4888)
    hnj = johab("CP949", hnj_codes)
    hngw = johab("CP949", extension_codes())
    hng_uni = unicode("EUC-KR", ksc_area(0xB0, 2350))
    hngw_uni = unicode("CP949", extension_codes())
    jamo = johab("EUC-KR", list(range(0xA4A1, 0xA4D4)))
    for t in (hng, hnj, hngw, hng_uni, hngw_uni):
        assert all(a < b for a, b in zip(t, t[1:]))
    assert sorted(hng_uni + hngw_uni) == list(range(0xAC00, 0xD7A4))
    rows = reading_rows(hnj_codes)

    text = [
        "// Generated by tools/gen_code_tables.py: do not edit.",
        '#include "codes/_cd_tables.h"',
        "",
        c_array("KscHngKssmcTable", 2350, hng),
        "",
        c_array("KscHnjKssmcTable", 4888, hnj),
        "",
        c_array("KscHngwKssmcTable", 8822, hngw),
        "",
        c_array("KscJamoKssmcTable", 51, jamo),
        "",
        c_array("KscHngUnicodeTable", 2350, hng_uni),
        "",
        c_array("KscHngwUnicodeTable", 8822, hngw_uni),
        "",
        "const KscHnjReadRow KscHnjReadTable[] = {",
    ]
    text += ["    {0x%04X, 0x%04X}, // %s" % (c, h, r) for c, h, r in rows]
    text += [
        "};",
        "",
        "const int KscHnjReadNum = %d;" % len(rows),
        "",
    ]
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(text))
    print("%s: %d reading rows" % (target, len(rows)))


if __name__ == "__main__":
    main()
