// SID-set look-ups, written once as templates and made for each value type.
#include "text/filt_sid.h"

#include "kit/hgk_str.h"

namespace {

// One implementation for every variant: Set is the entry type, V its value
// type, R the widened result type.
template <typename Set, typename V>
int sidNum(const Set *set, V end)
{
    if (!set)
        return 0;
    int n = 0;
    // The table stores no length, so the scan relies on an entry holding end; entries after the
    // first such one are out of reach.
    while (set[n].Val != end)
        ++n;
    return n;
}

// Walks from the start instead of indexing directly, so an i past the end entry gives NULL and
// does not read beyond the table.
template <typename Set, typename V>
const char *sidStrn(const Set *set, V end, int i)
{
    if (!set || i < 0)
        return nullptr;
    for (int k = 0; set[k].Val != end; ++k)
        if (k == i)
            return set[k].Strn;
    return nullptr;
}

// R stands first so that the wrappers can name it while Set and V are deduced. An end of -1 in the
// int8_t variant comes back as int -1, one of 255 in the uint8_t variant as 255.
template <typename R, typename Set, typename V>
R sidVal(const Set *set, V end, int i)
{
    if (!set || i < 0)
        return end;
    for (int k = 0; set[k].Val != end; ++k)
        if (k == i)
            return set[k].Val;
    return end;
}

// Entries with a NULL string are skipped before the comparison. Since the loop stops at end, a
// match can't return that value, so end as a result clearly means not found.
template <typename R, typename Set, typename V>
R sidFind(const Set *set, V end, const char *text)
{
    if (!set || !text)
        return end;
    for (const Set *e = set; e->Val != end; ++e)
        if (e->Strn && HGStrCmp(e->Strn, text) == 0)
            return e->Val;
    return end;
}

// Asking for end itself gives NULL, because the loop stops before testing that entry. NULL also
// comes back when the matching entry has no string.
template <typename Set, typename V>
const char *sidThrow(const Set *set, V end, V v)
{
    if (!set)
        return nullptr;
    for (const Set *e = set; e->Val != end; ++e)
        if (e->Val == v)
            return e->Strn;
    return nullptr;
}

} // namespace

// SUFFIX picks both the struct and the function names; V must be the type of that struct's Val.
#define KSP_SID_VARIANT(SUFFIX, V, R)                                                  \
    int GetSIDSetNum_##SUFFIX(const SIDSet_##SUFFIX *set, V end)                       \
    {                                                                                  \
        return sidNum(set, end);                                                       \
    }                                                                                  \
    const char *DragSIDSetStrn_##SUFFIX(const SIDSet_##SUFFIX *set, V end, int i)      \
    {                                                                                  \
        return sidStrn(set, end, i);                                                   \
    }                                                                                  \
    R GetSIDSetVal_##SUFFIX(const SIDSet_##SUFFIX *set, V end, int i)                  \
    {                                                                                  \
        return sidVal<R>(set, end, i);                                                 \
    }                                                                                  \
    R FindSIDSetStrn_##SUFFIX(const SIDSet_##SUFFIX *set, V end, const char *text)     \
    {                                                                                  \
        return sidFind<R>(set, end, text);                                             \
    }                                                                                  \
    const char *ThrowSIDSetStrn_##SUFFIX(const SIDSet_##SUFFIX *set, V end, V v)       \
    {                                                                                  \
        return sidThrow(set, end, v);                                                  \
    }

// The 32-bit variants return their own type, since int can't hold all uint32_t values; the
// narrower types fit int without loss.
KSP_SID_VARIANT(ULVAL, uint32_t, uint32_t)
KSP_SID_VARIANT(LVAL, int32_t, int32_t)
KSP_SID_VARIANT(UVAL, uint16_t, int)
KSP_SID_VARIANT(SVAL, int16_t, int)
KSP_SID_VARIANT(BVAL, uint8_t, int)
KSP_SID_VARIANT(CVAL, int8_t, int)

#undef KSP_SID_VARIANT
