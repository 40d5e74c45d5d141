// SID sets: static tables of {value, string} pairs ended by an entry whose
// value is the end value the caller passes; looked up by index, value and
// string. One family of functions per value type.
#ifndef KSP_TEXT_FILT_SID_H
#define KSP_TEXT_FILT_SID_H

#include <cstdint>

struct SIDSet_ULVAL {
    uint32_t Val;
    const char *Strn;
};
struct SIDSet_LVAL {
    int32_t Val;
    const char *Strn;
};
struct SIDSet_UVAL {
    uint16_t Val;
    const char *Strn;
};
struct SIDSet_SVAL {
    int16_t Val;
    const char *Strn;
};
struct SIDSet_BVAL {
    uint8_t Val;
    const char *Strn;
};
struct SIDSet_CVAL {
    int8_t Val;
    const char *Strn;
};

// Number of entries before the end entry; 0 for NULL set.
int GetSIDSetNum_ULVAL(const SIDSet_ULVAL *set, uint32_t end);
int GetSIDSetNum_LVAL(const SIDSet_LVAL *set, int32_t end);
int GetSIDSetNum_UVAL(const SIDSet_UVAL *set, uint16_t end);
int GetSIDSetNum_SVAL(const SIDSet_SVAL *set, int16_t end);
int GetSIDSetNum_BVAL(const SIDSet_BVAL *set, uint8_t end);
int GetSIDSetNum_CVAL(const SIDSet_CVAL *set, int8_t end);

// String of entry i (borrowed); NULL for NULL set or i outside 0..count-1.
const char *DragSIDSetStrn_ULVAL(const SIDSet_ULVAL *set, uint32_t end, int i);
const char *DragSIDSetStrn_LVAL(const SIDSet_LVAL *set, int32_t end, int i);
const char *DragSIDSetStrn_UVAL(const SIDSet_UVAL *set, uint16_t end, int i);
const char *DragSIDSetStrn_SVAL(const SIDSet_SVAL *set, int16_t end, int i);
const char *DragSIDSetStrn_BVAL(const SIDSet_BVAL *set, uint8_t end, int i);
const char *DragSIDSetStrn_CVAL(const SIDSet_CVAL *set, int8_t end, int i);

// Value of entry i; end for NULL set or i outside 0..count-1. The narrow
// variants widen with the sign of their type.
uint32_t GetSIDSetVal_ULVAL(const SIDSet_ULVAL *set, uint32_t end, int i);
int32_t GetSIDSetVal_LVAL(const SIDSet_LVAL *set, int32_t end, int i);
int GetSIDSetVal_UVAL(const SIDSet_UVAL *set, uint16_t end, int i);
int GetSIDSetVal_SVAL(const SIDSet_SVAL *set, int16_t end, int i);
int GetSIDSetVal_BVAL(const SIDSet_BVAL *set, uint8_t end, int i);
int GetSIDSetVal_CVAL(const SIDSet_CVAL *set, int8_t end, int i);

// Value of the first entry whose string equals text; end when none, or for
// NULL set or text.
uint32_t FindSIDSetStrn_ULVAL(const SIDSet_ULVAL *set, uint32_t end, const char *text);
int32_t FindSIDSetStrn_LVAL(const SIDSet_LVAL *set, int32_t end, const char *text);
int FindSIDSetStrn_UVAL(const SIDSet_UVAL *set, uint16_t end, const char *text);
int FindSIDSetStrn_SVAL(const SIDSet_SVAL *set, int16_t end, const char *text);
int FindSIDSetStrn_BVAL(const SIDSet_BVAL *set, uint8_t end, const char *text);
int FindSIDSetStrn_CVAL(const SIDSet_CVAL *set, int8_t end, const char *text);

// String of the first entry whose value is v; NULL when none or NULL set.
const char *ThrowSIDSetStrn_ULVAL(const SIDSet_ULVAL *set, uint32_t end, uint32_t v);
const char *ThrowSIDSetStrn_LVAL(const SIDSet_LVAL *set, int32_t end, int32_t v);
const char *ThrowSIDSetStrn_UVAL(const SIDSet_UVAL *set, uint16_t end, uint16_t v);
const char *ThrowSIDSetStrn_SVAL(const SIDSet_SVAL *set, int16_t end, int16_t v);
const char *ThrowSIDSetStrn_BVAL(const SIDSet_BVAL *set, uint8_t end, uint8_t v);
const char *ThrowSIDSetStrn_CVAL(const SIDSet_CVAL *set, int8_t end, int8_t v);

#endif
