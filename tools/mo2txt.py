#!/usr/bin/env python3
"""Running Korean text from the Korean message catalogues of Debian packages.

    mo2txt.py OUT DIR DOMAIN...

Writes to OUT, in UTF-8, the translations of DIR/DOMAIN.mo for each domain
found there, a line of text per line of a translation, with the printf
directives, markup tags and menu accelerators left out. Catalogues that are
missing are named on standard error and skipped; the number of words written
goes there too. Nothing else of the catalogues is read.
"""

import os
import re
import struct
import sys

DIRECTIVE = re.compile(r"%(?:\d+\$)?[-+ #0']*(?:\d+|\*)?(?:\.(?:\d+|\*))?"
                       r"(?:hh|h|ll|l|L|q|j|z|Z|t)?(?:[diouxXeEfFgGaAcspnm%]|<PRI\w+>)")
TAG = re.compile(r"</?[A-Za-z][^<>]*>")
ACCEL = re.compile(r"(?<=\w)[_&](?=\w)|(?<![\w_&])[_&](?=\w)|\(_\w\)|\(&\w\)")


def translations(path):
    """The translated strings of a .mo file, its header and untranslated ones left out."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 20:
        return
    order = {0x950412de: "<", 0xde120495: ">"}.get(struct.unpack("<I", data[:4])[0])
    if order is None:
        return
    count, originals, table = struct.unpack(order + "III", data[8:20])
    for i in range(count):
        if struct.unpack(order + "I", data[originals + 8 * i:originals + 8 * i + 4])[0] == 0:
            continue  # the catalogue's header translates the empty string
        length, offset = struct.unpack(order + "II", data[table + 8 * i:table + 8 * i + 8])
        text = data[offset:offset + length].decode("utf-8", "replace")
        for form in text.split("\0"):  # plural forms
            yield form


def clean(line):
    line = TAG.sub(" ", line)
    line = DIRECTIVE.sub(" ", line)
    line = ACCEL.sub("", line)
    return " ".join(line.split())


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    out, where, domains = argv[1], argv[2], argv[3:]
    words = 0
    lines = []
    for domain in domains:
        path = os.path.join(where, domain + ".mo")
        if not os.path.exists(path):
            sys.stderr.write("mo2txt: no %s, skipped\n" % path)
            continue
        for text in translations(path):
            for line in text.replace("\\n", "\n").splitlines():
                line = clean(line)
                if line:
                    lines.append(line)
                    words += len(line.split())
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        for line in lines:
            f.write(line + "\n")
    os.replace(tmp, out)
    sys.stderr.write("mo2txt: %d lines, %d words in %s\n" % (len(lines), words, out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
