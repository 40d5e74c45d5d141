// UCS-2 strings (16-bit units, 0-terminated, no surrogate pairs) to and from
// UTF-8 and modified UTF-8, and Unicode hangul to KS C 5601.
#ifndef KSP_CODES__CD_UTF8_H
#define KSP_CODES__CD_UTF8_H

// UTF-8 as read and written here: one byte below 0x80, two below 0x800,
// three for every other unit (a surrogate too, on its own). On reading, a
// lead 111xxxxx always begins three bytes and gives its low four bits;
// overlong forms are taken as they come (C0 80 reads as the unit 0).
// The Make forms return a new buffer (free it with HGMemFree), NULL on
// failure; the Trans forms write into the caller's buffer.

// --- UCS-2 to UTF-8 ---
// The units before the terminator into out (3 * units + 1 bytes),
// terminated; *len = bytes written. 0 for NULL arguments or an empty string.
int TransUncStrnToModUtf8Strn(const unsigned short *ucs2, char *out, int *len);
// The same in a new buffer of 3 x (units + 2) bytes.
char *MakeUncStrnToModUtf8Strn(const unsigned short *ucs2);
// Exactly units units (units >= 1), a 0 unit as the byte 0, into out
// (3 * units + 1 bytes), terminated; *len = bytes written.
int TransUncStrnToUtf8Strn(const unsigned short *ucs2, int units, char *out, int *len);
char *MakeUncStrnToUtf8Strn(const unsigned short *ucs2, int units, int *len);

// --- UTF-8 to UCS-2 ---
// The bytes of a NUL-terminated string into out (strlen + 1 units), out
// terminated after every unit; *count = units written. 1 when the input
// ends right after a character and a unit was written; 0 at a stray
// continuation byte or a missing or wrong one.
int TransModUtf8StrnToUncStrn(const char *mutf8, unsigned short *out, int *count);
// The same in a new buffer; NULL also when a C0 80 made a 0 unit.
unsigned short *MakeModUtf8StrnToUncStrn(const char *mutf8);
// The same reading of exactly bytes bytes (bytes >= 1).
int TransUtf8StrnToUncStrn(const char *utf8, int bytes, unsigned short *out, int *count);
unsigned short *MakeUtf8StrnToUncStrn(const char *utf8, int bytes, int *count);

// One character of at most avail bytes: 1 with *unit and *len (unit 0 for a
// malformed sequence, len the bytes to pass over); 0 for NULL arguments or
// avail below 1.
int GetUtf8OneCharCode(const char *p, int avail, unsigned short *unit, int *len);

// --- Unicode hangul to KS C 5601 ---
// A syllable U+AC00-U+D7A3 to its KS C 5601 code; any other unit is taken as
// a compatibility jamo, (unit + 0x7370) & 0xFFFF (U+3131 gives 0xA4A1),
// which means nothing for other units.
unsigned short CCV_UNCHNG2KSCHNG(unsigned short unit);
// Index in the KS hangul table (0..2349, 2351 for none) and in the
// extension table (0..8821, 8823 for none).
int GetUncHngInx(unsigned short unit);
int GetUncHngwInx(unsigned short unit);
// Every unit by CCV_UNCHNG2KSCHNG, two bytes high first, into out
// (2 * units + 1 bytes), terminated; 0 at the first unit that gives 0, and
// for an empty string.
int TransUncHngStrnToKscHngStrn(const unsigned short *ucs2, char *out);
// The same in a new buffer; NULL also when a code has a 0 byte.
char *MakeUncHngStrnToKscHngStrn(const unsigned short *ucs2);
// Modified UTF-8 hangul to KS C 5601 through UCS-2; NULL on any failure.
char *MakeModUtf8HngStrnToKscHngStrn(const char *mutf8);

#endif
