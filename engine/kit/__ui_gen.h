// Profile files (sections of KEY=value lines) and a few byte functions.
#ifndef KSP_KIT___UI_GEN_H
#define KSP_KIT___UI_GEN_H

#include <cstdint>

// Removes blanks, tabs, CRs and LFs at both ends of s, in place; returns s.
char *HGMakeNonMarginString(char *s);
// Offset just past the last CR or LF of text; its length when it has none;
// 0 for NULL or empty.
int HGGetTextLastLinePos(const char *text);

// value into buf[0..3], lowest byte first, and 0 at buf[4]; 1, 0 for NULL.
int CopyULONGString(char *buf, uint32_t value);
// New 5-byte block filled by CopyULONGString; NULL on failure.
char *MakeULONGString(uint32_t value);
// Reads buf[0..3] back, lowest byte first; 1, 0 for NULL.
int TransULONGString(const char *buf, uint32_t *value);
// The same for 16-bit values in two bytes and 0 at buf[2].
int CopyUSINTString(char *buf, uint16_t value);
char *MakeUSINTString(uint16_t value);
int TransUSINTString(const char *buf, uint16_t *value);

uint32_t HGMakeRevLongByteOdering(uint32_t value);
uint16_t HGMakeRevUSINTByteOdering(uint16_t value);
// Not available: answers 0 and does nothing.
int HGFileWrite32BitLongTo64BitLong(int fd, uint32_t value);

// Value of key in section of the profile file into buf (at most size - 1
// bytes and a terminator); its length. 0 with buf empty when anything is
// missing, the value is empty or size is outside 1-1,024. def is not used.
int HGGetPrivateProfileString(const char *section, const char *key, const char *def,
                              char *buf, int size, const char *file);
// Body of section into out (at most size - 1 bytes and a terminator); its
// length. 0 with out empty when missing or size is outside 1-65,536.
int HGGetPrivateProfileSection(const char *section, char *out, int size, const char *file);
// Offset and length of the body of section in the open file fd; 1, or 0
// (pos -1, len 0) when missing or a read fails.
int HGGetPrivateProfileSectionInfo(const char *section, int *pos, int *len, int fd);
// First section header of text: *off at its "[", *len up to its "]"
// inclusive; 1 (also with *off -1 when there is none), 0 for bad arguments.
int HGGetProfileSectionMark(const char *text, int *off, int *len);
// Value of key in a section body into out (at most size - 1 bytes); its
// length, 0 when missing or size is outside 1-1,024.
int HGGetSectStringEntry(const char *body, const char *key, char *out, int size);
// Offset and length (without its line end) of the key's line in body; 1, or
// 0 (pos -1, len 0) when missing.
int HGGetSectStringEntryInfo(const char *body, const char *key, int *pos, int *len);
// New body with the key's line replaced, or appended; NULL on failure.
char *HGSetSectStringEntry(const char *body, const char *key, const char *value);
// Rewrites file with body as the body of section (appending the section
// when it is missing); 1, or 0 with the file left as it was.
int HGSetPrivateProfileSection(const char *section, const char *body, const char *file);
// Sets key=value in section of an existing file; 1/0.
int HGSetPrivateProfileString(const char *section, const char *key, const char *value,
                              const char *file);

#endif
