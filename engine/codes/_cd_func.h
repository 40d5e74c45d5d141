// Hanja readings, final-sound classes and syllable counts.
#ifndef KSP_CODES__CD_FUNC_H
#define KSP_CODES__CD_FUNC_H

// KS hangul syllable that reads a KS hanja; 0 for a code that is no hanja.
unsigned short TransKscHnj2Hng(unsigned short code);
// Copies src into dst (strlen(src) + 1 bytes; the length never changes) with
// every hanja replaced by its reading; *lastEnd = offset just past the last
// hanja replaced. 1 when any was replaced.
int TransKscHnjString2HngString(const char *src, char *dst, int *lastEnd);
// New copy of src with its hanja read (NULL when none was replaced).
char *MakeKscHnjString2HngString(const char *src, int *lastEnd);

// Final-sound class of a jamo-code word by its last character: 32 consonant,
// 64 vowel, 96 for a final ㄹ, 0 when none applies.
int GetJscSound(const char *jsc);
int GetKscHngSound(unsigned short code);
int GetKscHnjSound(unsigned short code);
int GetKscNumSound(unsigned short code);
int GetKscEngSound(unsigned short code);        // as a word ending in the letter
int GetKscEngSingleSound(unsigned short code);  // as the letter's name
int GetKscEngStringSound(const char *ksc);
int GetKscEngVoulNum(const char *ksc);
int GetEngSyllableNum(const char *ksc);

// Units of a jamo-code word (syllables, ASCII runs, runs of 0xE0 groups).
int GetJscSyllableNum(const char *jsc);
int GetJscPos_SyllableNum(const char *jsc, int n);
// GetJscSyllableNum of every head and tail of the word in one walk:
// heads[n] of its first n bytes, tails[n] of the word from byte n on, for n
// in 0..its length, which it answers; tails[n] is -1 where byte n lies inside
// a group (the count is not known from the walk). -1 when the word does not
// fit arrays of size ints.
int GetJscSyllableNums(const char *jsc, int *heads, int *tails, int size);

#endif
