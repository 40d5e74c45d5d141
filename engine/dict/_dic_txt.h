// Word lists in text form: one entry a line, imported into an in-memory
// dictionary.
#ifndef KSP_DICT__DIC_TXT_H
#define KSP_DICT__DIC_TXT_H

#include "dict/_dic_h.h"

// codeMode 0: KS C 5601 text (a leading "+", "-" or "*" sets the final
// sound); 1: the entry is a jamo-code word as written.
// posMode 0: nouns; 1: whole words (part of speech 30).

// Line statuses of ImportMdicH_ParaString.
constexpr int MDIC_LINE_NONE = 100;     // empty line: the import stops
constexpr int MDIC_LINE_ADDED = 1;
constexpr int MDIC_LINE_LONG = 3;       // 30 bytes or more, or cut by a window
constexpr int MDIC_LINE_EMPTY = 10;     // nothing left after trimming
constexpr int MDIC_LINE_COMMENT = 11;   // begins with "//"
constexpr int MDIC_LINE_NOCODE = 12;    // no jamo-code word comes of it
constexpr int MDIC_LINE_FAILED = 6;     // the record could not be made or added
constexpr int MDIC_LINE_MAX = 30;

MdicH *LoadMdicH_TextFile(const char *path, int codeMode, int posMode);
int ImportMdicH_hFile(MdicH *h, int fd, int codeMode, int posMode);
int ImportMdicH_TextString(MdicH *h, const char *text, int codeMode, int posMode);
int ImportMdicH_ParaString(MdicH *h, const char *line, int *status, int codeMode, int posMode);

#endif
