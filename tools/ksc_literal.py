#!/usr/bin/env python3
"""Print a C string literal holding the KS C 5601 (CP949) bytes of a UTF-8 text.

    tools/ksc_literal.py '오류'   ->   "\xbf\xc0\xb7\xf9"

The engine's own texts are KS C 5601, so Korean in its sources is written as
such escapes, with the Korean beside it in a comment.
"""
import sys


def literal(text: str) -> str:
    out = []
    prev_hex = False
    for b in text.encode("cp949"):
        if b >= 0x80 or b < 0x20 or b in (0x22, 0x5C):
            if b == 0x0A:
                out.append("\\n")
                prev_hex = False
                continue
            out.append("\\x%02x" % b)
            prev_hex = True
        else:
            ch = chr(b)
            # a hex digit right after a \x escape would join it
            if prev_hex and ch in "0123456789abcdefABCDEF":
                out.append('" "')
            out.append(ch)
            prev_hex = False
    return '"' + "".join(out) + '"'


if __name__ == "__main__":
    for arg in sys.argv[1:]:
        print(literal(arg.replace("\\n", "\n")))
