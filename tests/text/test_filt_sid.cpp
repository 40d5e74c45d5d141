// SID sets: one typed test run over every value type's family of functions.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/ksc.h"
#include "text/filt_sid.h"

using ksptest::ksc;

namespace {

// Each variant's functions behind one name, so that one test runs them all.
#define KSP_SID_TRAITS(SUFFIX, V)                                                         \
    struct Traits_##SUFFIX {                                                              \
        using Set = SIDSet_##SUFFIX;                                                      \
        using Val = V;                                                                    \
        static int num(const Set *s, V e) { return GetSIDSetNum_##SUFFIX(s, e); }         \
        static const char *drag(const Set *s, V e, int i)                                 \
        {                                                                                 \
            return DragSIDSetStrn_##SUFFIX(s, e, i);                                      \
        }                                                                                 \
        static long long val(const Set *s, V e, int i) { return GetSIDSetVal_##SUFFIX(s, e, i); } \
        static long long find(const Set *s, V e, const char *t)                           \
        {                                                                                 \
            return FindSIDSetStrn_##SUFFIX(s, e, t);                                      \
        }                                                                                 \
        static const char *thrw(const Set *s, V e, V v)                                   \
        {                                                                                 \
            return ThrowSIDSetStrn_##SUFFIX(s, e, v);                                     \
        }                                                                                 \
    };
// Each use pastes its suffix into the set type and the five function names, and pairs them with
// the matching value type. Results come back as long long, which holds both the largest uint32_t
// and the negative values of the signed types, so one set of expectations fits them all.
KSP_SID_TRAITS(ULVAL, uint32_t)
KSP_SID_TRAITS(LVAL, int32_t)
KSP_SID_TRAITS(UVAL, uint16_t)
KSP_SID_TRAITS(SVAL, int16_t)
KSP_SID_TRAITS(BVAL, uint8_t)
KSP_SID_TRAITS(CVAL, int8_t)
#undef KSP_SID_TRAITS

template <typename T>
class SIDSet : public testing::Test {};

using Variants = testing::Types<Traits_ULVAL, Traits_LVAL, Traits_UVAL, Traits_SVAL,
                                Traits_BVAL, Traits_CVAL>;
// This has to stand before the typed test, whose body is then compiled and run once for each of
// the six variants.
TYPED_TEST_SUITE(SIDSet, Variants);

} // namespace

TYPED_TEST(SIDSet, LooksUpByIndexValueAndString)
{
    using T = TypeParam;
    using V = typename T::Val;
    const V end = 0;
    // The set below takes a pointer into this string, so it must be a named object that lives as
    // long as the set.
    const std::string ga = ksc("가");
    // 7 after the end entry is never read.
    const typename T::Set set[] = {
        {5, "five"}, {2, ga.c_str()}, {9, "five"}, {end, "end"}, {7, "seven"},
    };
    // The count stops in front of the end entry and does not include it.
    EXPECT_EQ(T::num(set, end), 3);

    struct {
        int i;
        const char *strn;
        long long val;
    } byIndex[] = {{-1, nullptr, 0}, {0, "five", 5}, {1, ga.c_str(), 2}, {2, "five", 9},
                   {3, nullptr, 0}, {4, nullptr, 0}, {1000, nullptr, 0}};
    for (const auto &c : byIndex) {
        EXPECT_EQ(T::val(set, end, c.i), c.val) << c.i;
        if (c.strn) {
            EXPECT_STREQ(T::drag(set, end, c.i), c.strn) << c.i;
        } else {
            EXPECT_EQ(T::drag(set, end, c.i), nullptr) << c.i;
        }
    }

    // "five" stands at values 5 and 9, and the search goes from the front, so 5 wins. Looking up
    // by value still reaches the later entry, as the check with 9 below shows.
    EXPECT_EQ(T::find(set, end, "five"), 5) << "the first of two entries";
    // The string is built anew here, so its address differs from the one in the set and only a
    // comparison of the bytes can match.
    EXPECT_EQ(T::find(set, end, ksc("가").c_str()), 2) << "compared by content";
    EXPECT_EQ(T::find(set, end, "seven"), 0) << "beyond the end entry";
    // The end entry's own string is no match either, and a mere prefix such as "fiv" is not
    // enough.
    EXPECT_EQ(T::find(set, end, "end"), 0);
    EXPECT_EQ(T::find(set, end, "fiv"), 0);
    EXPECT_EQ(T::find(set, end, nullptr), 0);

    EXPECT_STREQ(T::thrw(set, end, 9), "five");
    EXPECT_EQ(T::thrw(set, end, 7), nullptr);
    EXPECT_EQ(T::thrw(set, end, 3), nullptr);

    EXPECT_EQ(T::num(nullptr, end), 0);
    EXPECT_EQ(T::drag(nullptr, end, 0), nullptr);
    // Without a set the value lookups hand back the end value the caller passed, and 7 is used so
    // that this differs from a plain 0.
    EXPECT_EQ(T::val(nullptr, V(7), 0), 7);
    EXPECT_EQ(T::find(nullptr, V(7), "five"), 7);
    EXPECT_EQ(T::thrw(nullptr, end, 5), nullptr);

    // The first entry already carries the end value, so the set is empty and the entry after it
    // does not count. The end value is the caller's choice and need not be 0.
    const typename T::Set empty[] = {{V(3), "x"}, {5, "y"}};
    EXPECT_EQ(T::num(empty, V(3)), 0);
    EXPECT_EQ(T::drag(empty, V(3), 0), nullptr);
    EXPECT_EQ(T::val(empty, V(3), 0), 3);
}

TEST(SIDSet, ValuesWidenWithTheSignOfTheirType)
{
    // The first value of each set has all its bits set, so the result depends only on the type's
    // sign: the same byte 0xFF widens to -1 as int8_t and to 255 as uint8_t. A reader that went
    // through the wrong signedness would mix the two up.
    const SIDSet_CVAL c[] = {{int8_t(-1), "ff"}, {0, ""}};
    const SIDSet_BVAL b[] = {{0xFF, "ff"}, {0, ""}};
    const SIDSet_SVAL s[] = {{int16_t(-1), "ffff"}, {0, ""}};
    const SIDSet_UVAL u[] = {{0xFFFF, "ffff"}, {0, ""}};
    const SIDSet_LVAL l[] = {{-1, "ffffffff"}, {0, ""}};
    const SIDSet_ULVAL ul[] = {{0xFFFFFFFFu, "ffffffff"}, {0, ""}};
    EXPECT_EQ(GetSIDSetVal_CVAL(c, 0, 0), -1);
    EXPECT_EQ(GetSIDSetVal_BVAL(b, 0, 0), 255);
    EXPECT_EQ(GetSIDSetVal_SVAL(s, 0, 0), -1);
    EXPECT_EQ(GetSIDSetVal_UVAL(u, 0, 0), 65535);
    EXPECT_EQ(GetSIDSetVal_LVAL(l, 0, 0), -1);
    EXPECT_EQ(GetSIDSetVal_ULVAL(ul, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(FindSIDSetStrn_CVAL(c, 0, "ff"), -1);
    EXPECT_EQ(FindSIDSetStrn_BVAL(b, 0, "ff"), 255);

    // An end value of 0xFF is the same end whatever its signedness.
    const SIDSet_CVAL cEnd[] = {{1, "one"}, {int8_t(-1), ""}};
    const SIDSet_BVAL bEnd[] = {{1, "one"}, {0xFF, ""}};
    EXPECT_EQ(GetSIDSetNum_CVAL(cEnd, -1), 1);
    // Index 1 is the end entry, so this returns the end value.
    EXPECT_EQ(GetSIDSetVal_CVAL(cEnd, -1, 1), -1) << "end, widened with its sign";
    EXPECT_EQ(GetSIDSetNum_BVAL(bEnd, 0xFF), 1);
    EXPECT_EQ(GetSIDSetVal_BVAL(bEnd, 0xFF, 1), 255);
    // With no set to search, the negative end value must come back with its sign intact.
    EXPECT_EQ(FindSIDSetStrn_SVAL(nullptr, -2, "x"), -2);
}
