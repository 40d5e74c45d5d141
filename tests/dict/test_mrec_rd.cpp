// Compound-noun units and the stem variants of irregular predicates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "dict/_mrec_rd.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/msgbox.h"

using ksptest::box;
using ksptest::hex;
using ksptest::ksc;

namespace {

// 학교식당: 학교 (5 bytes) + 식당 (6 bytes).
const char kHakgyoSikdang[] = "\x94\xa3\xc2\x82\xb3\x8b\xbd\xc2\x85\xa3\xd7";

// Unit lengths go in from CpnounInfo[1] up, and CountMrcifCpnounNum then derives the count in
// CpnounInfo[0] from them. Six slots follow the count, so lens may hold six values at most. The
// caller owns the record and ends it with FreeMrec.
Mrec *compound(const char *w, int pumsa, std::vector<int> lens)
{
    // The count has to come last: CountMrcifCpnounNum looks at the part of speech in Minf and at
    // the lengths, and for a part of speech without units it leaves byte 0 as it was.
    Mrec *rec = CreateMrec();
    SetMrec_Word(rec, w);
    rec->Minf = static_cast<unsigned char>(pumsa);
    // With lens {5, 6}, CpnounInfo[1] becomes 5 and CpnounInfo[2] becomes 6, and the call below
    // stores the count 2.
    for (size_t k = 0; k < lens.size(); ++k)
        rec->CpnounInfo[k + 1] = static_cast<unsigned char>(lens[k]);
    CountMrcifCpnounNum(rec);
    return rec;
}

// Takes over a string made by the library: it is copied first and then released. NULL turns into
// "<null>", so a missing word can stand in the same expected column as real text and differs from
// an empty one.
std::string take(char *s)
{
    std::string out = s ? s : "<null>";
    HGMemFree(s);
    return out;
}

TEST(CpnounInfo, CountAndCheckFollowTheLengths)
{
    // countResult is what the counting call answers, count is the number stored afterwards, and
    // check tells whether number and lengths agree. In the row {3, 0, 4} a zero stands before a
    // used slot, so counting answers 0, the preset 5 stays and the check fails as well.
    struct Case {
        std::vector<int> lens;
        int countResult, count, check;
    } cases[] = {
        {{3, 4, 0, 0, 0, 0}, 1, 2, 1},
        {{3, 0, 4, 0, 0, 0}, 0, 5, 0}, // a gap: the count stays
        {{0, 0, 0, 0, 0, 0}, 1, 0, 1},
        {{5, 0, 0, 0, 0, 0}, 1, 1, 0}, // a count of 1 is never consistent
        {{1, 1, 1, 1, 1, 1}, 1, 6, 1},
        {{0, 0, 0, 0, 0, 9}, 0, 5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lens));
        // Parts of speech 1 and 30 both carry units and must give the same answers.
        for (int pumsa : {1, 30}) {
            Mrcif m;
            InitMrcif(&m);
            m.Minf = static_cast<unsigned char>(pumsa);
            // None of the successful rows counts to 5, so a 5 read back proves that the count was
            // not written. The 0xa above it must survive success and failure alike.
            m.CpnounInfo[0] = 0xa5; // high nibble kept, count 5
            for (int k = 0; k < 6; ++k)
                m.CpnounInfo[k + 1] = static_cast<unsigned char>(c.lens[k]);
            EXPECT_EQ(CountMrcifCpnounNum(&m), c.countResult);
            EXPECT_EQ(GetMrcifCpnounNum(&m), c.count);
            EXPECT_EQ(m.CpnounInfo[0] >> 4, 0xa);
            EXPECT_EQ(CheckMrcifCpnounInfo(&m), c.check);
        }
    }
    // Here the number is set by hand instead of being counted, so it can disagree with the lengths
    // in both directions: 2 with three lengths, 3 with only two. The number 7 fails because there
    // are just six slots, while 6 with six lengths passes.
    struct CheckCase {
        int count;
        std::vector<int> lens;
        int check;
    } checks[] = {
        {0, {4, 0, 0, 0, 0, 0}, 0}, {2, {3, 4, 5, 0, 0, 0}, 0}, {3, {3, 4, 0, 0, 0, 0}, 0},
        {7, {1, 1, 1, 1, 1, 1}, 0}, {6, {1, 1, 1, 1, 1, 1}, 1},
    };
    for (const CheckCase &c : checks) {
        Mrcif m;
        InitMrcif(&m);
        m.Minf = 1;
        m.CpnounInfo[0] = static_cast<unsigned char>(c.count);
        for (int k = 0; k < 6; ++k)
            m.CpnounInfo[k + 1] = static_cast<unsigned char>(c.lens[k]);
        EXPECT_EQ(CheckMrcifCpnounInfo(&m), c.check) << c.count << testing::PrintToString(c.lens);
    }
}

TEST(CpnounInfo, LengthsAndPreLengths)
{
    Mrcif m;
    InitMrcif(&m);
    m.Minf = 1;
    // Only the top two bits are set beforehand. A length takes the low six bits, so storing 4
    // gives 0xc0 | 4 = 0xc4, and the getter hands back that whole byte without masking it.
    m.CpnounInfo[2] = 0xc0;
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 3, 1), 1);
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 4, 2), 1);
    EXPECT_EQ(m.CpnounInfo[2], 0xc4) << "keeps the top two bits";
    EXPECT_EQ(GetMrcifCpnounUnitLen(&m, 2), 0xc4) << "the whole byte";
    // The top bits are cleared again so that the sums below work on the plain lengths 3 and 4.
    m.CpnounInfo[2] = 4;
    // 64 needs a seventh bit, and units are numbered 1 to 6. The refused calls must not disturb
    // the stored lengths, which the sums below still rely on.
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 64, 3), 0);
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 3, 0), 0);
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 3, 7), 0);
    EXPECT_EQ(GetMrcifCpnounUnitLen(&m, 0), 0);
    EXPECT_EQ(GetMrcifCpnounUnitLen(&m, 7), 0);
    // The pre-length is the sum of the units before k: 3 for unit 2 and 3 + 4 = 7 for unit 3. Unit
    // 1 has nothing before it. For k = 4 the answer is 0 rather than 7, with slot 3 still empty.
    struct Case {
        int k, pre;
    } pres[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 3}, {3, 7}, {4, 0}, {7, 0}};
    for (const Case &c : pres)
        EXPECT_EQ(GetMrcifCpnounUnitPreLen(&m, c.k), c.pre) << c.k;
    // 40 before unit 2 is still in range, but 40 + 30 = 70 before unit 3 passes the limit of 63
    // and gives 0. A caller therefore cannot tell this 0 from that of the first unit.
    m.CpnounInfo[1] = 40;
    m.CpnounInfo[2] = 30;
    EXPECT_EQ(GetMrcifCpnounUnitPreLen(&m, 2), 40);
    EXPECT_EQ(GetMrcifCpnounUnitPreLen(&m, 3), 0) << "more than 63 in all";

    EXPECT_EQ(SetMrcifCpnounNum(&m, 6), 1);
    EXPECT_EQ(SetMrcifCpnounNum(&m, 7), 0);
    // 0x102 is 258, yet its low byte is 2, which is in range; the next check confirms that 2 was
    // stored.
    EXPECT_EQ(SetMrcifCpnounNum(&m, 0x102), 1) << "n's low byte";
    EXPECT_EQ(CheckMrcifCpnounNum(&m, 2), 1);
    EXPECT_EQ(ResetMrcifCpnounInfo(&m), 1);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(m.CpnounInfo[k], 0);
}

TEST(CpnounInfo, OtherPartsOfSpeechKeepNoUnits)
{
    Mrcif m;
    InitMrcif(&m);
    // With this part of speech the same bytes mean something else. They are filled as a noun's
    // would be, so a 0 from the getters below comes from the part of speech and not from empty
    // data.
    m.Minf = 13;
    m.CpnounInfo[0] = 0x03;
    m.CpnounInfo[1] = 5;
    m.CpnounInfo[2] = 6;
    EXPECT_EQ(GetMrcifCpnounNum(&m), 0);
    EXPECT_EQ(GetMrcifCpnounUnitLen(&m, 1), 0);
    EXPECT_EQ(GetMrcifCpnounUnitPreLen(&m, 2), 0);
    EXPECT_EQ(CheckMrcifCpnounNum(&m, 3), 0);
    EXPECT_EQ(CheckMrcifCpnounInfo(&m), 0);
    EXPECT_EQ(SetMrcifCpnounNum(&m, 2), 0);
    EXPECT_EQ(SetMrcifCpnounUnitLen(&m, 1, 1), 0);
    EXPECT_EQ(CountMrcifCpnounNum(&m), 0);
    // The refused setters and the refused count must leave the byte intact, because it belongs to
    // the ending's own information here.
    EXPECT_EQ(m.CpnounInfo[0], 0x03);
    EXPECT_EQ(IsMrcifTre_SubHonorAble(&m), 1) << "the byte is the ending's flag";
    EXPECT_EQ(ResetMrcifCpnounInfo(&m), 1) << "whatever the part of speech";
    EXPECT_EQ(m.CpnounInfo[1], 0);
}

TEST(CpnounUnits, UnitWordsAreCutByTheLengths)
{
    const std::string hakgyo = "\x94\xa3\xc2\x82\xb3", sikdang = "\x8b\xbd\xc2\x85\xa3\xd7";
    const std::string none = "<null>";
    // A unit starts after the lengths before it: units 2 to 3 of {3, 2, 2} skip 3 bytes and take 2
    // + 2, "DEFG". A range needs more than one unit, so 2 to 2 gives none. A start of 0 answers as
    // 1 does, which makes 0 to 2 the whole word and 0 to 1 none. Lengths {5, 7} ask for 12 bytes
    // of an 11-byte word, so unit 2 is refused.
    struct Case {
        const char *w;
        std::vector<int> lens;
        int from, to; // to 0: the single unit `from`
        std::string expected;
    } cases[] = {
        {kHakgyoSikdang, {5, 6}, 1, 0, hakgyo},
        {kHakgyoSikdang, {5, 6}, 2, 0, sikdang},
        {kHakgyoSikdang, {5, 6}, 0, 0, none},
        {kHakgyoSikdang, {5, 6}, 3, 0, none},
        {kHakgyoSikdang, {5, 6}, -1, 0, none},
        {kHakgyoSikdang, {5, 6}, 1, 2, hakgyo + sikdang},
        {kHakgyoSikdang, {5, 6}, 0, 2, hakgyo + sikdang},
        {kHakgyoSikdang, {5, 6}, 0, 1, none},
        {kHakgyoSikdang, {5, 6}, 2, 2, none},
        {kHakgyoSikdang, {5, 6}, 1, 3, none},
        {kHakgyoSikdang, {5, 7}, 2, 0, none}, // past the end of the word
        {kHakgyoSikdang, {5, 7}, 1, 2, none},
        {"ABCDEFG", {3, 4}, 1, 0, "ABC"},
        {"ABCDEFG", {3, 4}, 2, 0, "DEFG"},
        {"ABCDEFG", {3, 2, 2}, 2, 3, "DEFG"},
        {"ABCDEFG", {3, 2, 2}, 3, 0, "FG"},
        {"ABCDEFG", {3, 2, 2}, 1, 3, "ABCDEFG"},
        {"ABCDEFG", {3, 2, 2}, -1, 3, none},
        {"ABCDEFG", {}, 1, 0, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.w) + " " + testing::PrintToString(c.lens) + " " + std::to_string(c.from) +
                     ".." + std::to_string(c.to));
        Mrec *rec = compound(c.w, 1, c.lens);
        std::string got = c.to ? take(MakeMrec_CpnounUnitGabWord(rec, c.from, c.to))
                               : take(MakeMrec_CpnounUnitWord(rec, c.from));
        // Comparing in hex makes a failure print readable bytes instead of raw Korean codes.
        EXPECT_EQ(hex(got), hex(c.expected));
        FreeMrec(&rec);
    }
    // The number and lengths are written by hand, so they would describe a sound 3 + 4 compound of
    // "ABCDEFG"; the part of speech alone makes the call answer NULL.
    Mrec *verb = compound("ABCDEFG", 7, {});
    verb->CpnounInfo[0] = 2;
    verb->CpnounInfo[1] = 3;
    verb->CpnounInfo[2] = 4;
    EXPECT_EQ(MakeMrec_CpnounUnitWord(verb, 1), nullptr) << "a verb has no units";
    FreeMrec(&verb);
    EXPECT_EQ(MakeMrec_CpnounUnitWord(nullptr, 1), nullptr);
    EXPECT_EQ(MakeMrec_CpnounUnitGabWord(nullptr, 1, 2), nullptr);
}

TEST(CpnounUnits, PushReplacesTheCallersString)
{
    Mrec *rec = compound(kHakgyoSikdang, 30, {5, 6});
    // The push releases the string it replaces, so the old one has to come from HGMemAlloc; a
    // literal or a stack buffer would not do.
    char *out = static_cast<char *>(HGMemAlloc(4));
    EXPECT_EQ(PushMrec_CpnounUnitWord(rec, &out, 2), 1);
    EXPECT_EQ(hex(out ? out : ""), "8b bd c2 85 a3 d7");
    // Asking for a unit the record lacks answers 0 and still drops the caller's old string,
    // leaving NULL and not a stale pointer.
    EXPECT_EQ(PushMrec_CpnounUnitWord(rec, &out, 4), 0);
    EXPECT_EQ(out, nullptr);
    // The caller's pointer is now the source word itself. Releasing it would destroy the text
    // being cut and make FreeMrec release it a second time, so the push must hand out a fresh
    // string and leave the word alone.
    out = rec->Word;
    EXPECT_EQ(PushMrec_CpnounUnitWord(rec, &out, 1), 1) << "the record's word is never freed";
    EXPECT_EQ(hex(rec->Word), hex(kHakgyoSikdang));
    HGMemFree(out);
    out = static_cast<char *>(HGMemAlloc(4));
    Mrec *plain = compound(kHakgyoSikdang, 1, {});
    // A record without units is no failure: the answer is 1 with a NULL string, unlike the 0 for
    // unit 4 of a two-unit word.
    EXPECT_EQ(PushMrec_CpnounUnitWord(plain, &out, 1), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(PushMrec_CpnounUnitWord(plain, nullptr, 1), 0);
    FreeMrec(&plain);
    FreeMrec(&rec);
}

// The parts end up in separate bytes of the record: pumsa in Minf, irregular in Conn, etc in Expn
// and harmony in Furt. The irregular classes used here are multiples of 16.
struct Stem {
    int pumsa, irregular;
    int etc;     // sub-state of class 224 (Expn 0x0e)
    int harmony; // vowel harmony / H state (Furt 0x60)
};

// Makes a record for a basic stem, or for an altered one when allomorph is set. The caller frees
// it with FreeMrec.
Mrec *stem(const std::string &w, const Stem &s, bool allomorph, int hAllo = 0)
{
    Mrec *rec = CreateMrec();
    SetMrec_Word(rec, w.c_str());
    // Bit 0x80 marks an altered stem and the part of speech stays in the low bits: an altered stem
    // of part of speech 7 is stored as 0x87.
    rec->Minf = static_cast<unsigned char>(s.pumsa | (allomorph ? 0x80 : 0));
    rec->Conn = static_cast<unsigned char>(s.irregular);
    // Both values share the bits of Expn: 10 and 4 together would read as 14. The tables below
    // give etc only to class 224 and hAllo only to class 80, so they never meet.
    rec->Expn = static_cast<unsigned char>(s.etc | hAllo);
    rec->Furt = static_cast<unsigned char>(s.harmony);
    return rec;
}

// Basic stem -> altered stem (variant) -> basic stem again.
TEST(VerbStems, AlteredAndBasicFormsRoundTrip)
{
    // The variant chooses between two results. For 돕, 64 turns the final d3 into 8d b4 and 32
    // turns it into 8d ad. In class 80, 2 drops only the last byte and 4 drops the last two. On
    // the way back from state 4, harmony supplies the lost vowel byte: 0 gives a3, 32 gives a7, 64
    // gives a5 and 96 gives ab.
    struct Case {
        const char *name;
        Stem s;
        std::string basic;
        int variant;
        std::string altered;
        int hAllo; // H-allomorph state of the altered record
    } cases[] = {
        {"ㄷ 듣", {7, 16, 0, 0}, "\x85\xbb\xc8", 0, "\x85\xbb\xc9", 0},
        {"ㄹ 살", {7, 32, 0, 0}, "\x8b\xa3\xc9", 0, "\x8b\xa3", 0},
        {"ㅂ 돕 64", {7, 48, 0, 0}, "\x85\xad\xd3", 64, "\x85\xad\x8d\xb4", 0},
        {"ㅂ 돕 32", {7, 48, 0, 32}, "\x85\xad\xd3", 32, "\x85\xad\x8d\xad", 0},
        {"ㅅ 낫", {8, 64, 0, 0}, "\x84\xa3\xd5", 0, "\x84\xa3", 0},
        {"ㅎ 파랗 4", {8, 80, 0, 0}, "\x93\xa3\x87\xa3\xdd", 4, "\x93\xa3\x87", 4},
        {"ㅎ 파랗 2", {8, 80, 0, 0}, "\x93\xa3\x87\xa3\xdd", 2, "\x93\xa3\x87\xa3", 2},
        {"ㅎ 누렇 4", {8, 80, 0, 32}, "\x84\xb4\x87\xa7\xdd", 4, "\x84\xb4\x87", 4},
        {"ㅎ 하얗 4", {8, 80, 0, 64}, "\x94\xa3\x8d\xa5\xdd", 4, "\x94\xa3\x8d", 4},
        {"ㅎ 허옇 4", {8, 80, 0, 96}, "\x94\xa7\x8d\xab\xdd", 4, "\x94\xa7\x8d", 4},
        {"러 이르", {7, 96, 0, 0}, "\x8d\xbd\x87\xbb", 0, "\x8d\xbd\x87\xbb\x87", 0},
        {"러 of one syllable", {8, 96, 0, 0}, "\x8d\xbd", 0, "\x8d\xbd\x87", 0},
        {"르 흐르", {7, 112, 0, 0}, "\x94\xbb\x87\xbb", 0, "\x94\xbb\xc9\x87", 0},
        {"우 푸", {7, 160, 0, 0}, "\x93\xb4", 0, "\x93", 0},
        {"여 하", {7, 176, 0, 0}, "\x94\xa3", 0, "\x94\xa4", 0},
        {"으 쓰", {7, 192, 0, 0}, "\x8c\xbb", 0, "\x8c", 0},
        {"이 가지", {7, 208, 0, 0}, "\x82\xa3\x8e\xbd", 0, "\x82\xa3\x8e", 0},
        {"기타 10", {8, 224, 10, 0}, "\x82\xbb\x87\xa7\xdd", 0, "\x82\xbb\x87\xa7", 0},
        {"기타 12", {7, 224, 12, 0}, "\x82\xa3\x8d\xbd", 0, "\x82\xa3\x8d", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mrec *basic = stem(c.basic, c.s, false);
        EXPECT_EQ(IsExistMrec_VerbAlloClone(basic), 1);
        EXPECT_EQ(hex(take(MakeMrec_VerbAlloWord(basic, c.variant))), hex(c.altered));
        EXPECT_EQ(MakeMrec_VerbBasicWord(basic), nullptr) << "needs the allomorph flag";
        // The altered record needs the same class, sub-state and harmony as the basic one, since
        // the bytes that were cut off can no longer be read from its word.
        Mrec *altered = stem(c.altered, c.s, true, c.hAllo);
        EXPECT_EQ(IsExistMrec_VerbAlloClone(altered), 0);
        EXPECT_EQ(hex(take(MakeMrec_VerbBasicWord(altered))), hex(c.basic));
        EXPECT_EQ(MakeMrec_VerbAlloWord(altered, c.variant), nullptr) << "already altered";
        FreeMrec(&basic);
        FreeMrec(&altered);
    }
}

TEST(VerbStems, NoVariantForShortWordsOrOtherClasses)
{
    // Most rows take a word that works in the round trip and cut it just below the length its
    // class needs: ㄷ works with three bytes and fails with two. The others have a class or
    // sub-state without variants, or a part of speech that does not inflect this way, as the noun
    // with the bytes of 듣.
    struct Case {
        const char *name;
        Stem s;
        std::string w;
        bool allomorph;
        int variant;
    } cases[] = {
        {"regular", {7, 0, 0, 0}, "\x88\xa7\xc2", false, 0},
        {"거라", {7, 128, 0, 0}, "\x82\xa3", false, 0},
        {"너라", {7, 144, 0, 0}, "\x8d\xa3\xd7", true, 0},
        {"기타 2", {7, 224, 2, 0}, "\x82\xa3\x8d\xbd", false, 0},
        {"기타 2 altered", {7, 224, 2, 0}, "\x82\xa3\x8d", true, 0},
        {"existential", {11, 16, 0, 0}, "\x85\xbb\xc8", false, 0},
        {"noun", {1, 16, 0, 0}, "\x85\xbb\xc8", false, 0},
        {"ㄷ of two bytes", {7, 16, 0, 0}, "\x85\xbb", false, 0},
        {"ㄷ altered of two bytes", {7, 16, 0, 0}, "\x85\xbb", true, 0},
        {"ㄹ altered of one byte", {7, 32, 0, 0}, "\x8b", true, 0},
        {"ㅂ of two bytes", {7, 48, 0, 0}, "\x85\xad", false, 64},
        {"ㅂ altered of three bytes", {7, 48, 0, 0}, "\x85\x8d\xb4", true, 0},
        {"ㅎ of two bytes", {8, 80, 0, 0}, "\x93\xa3", false, 2},
        {"러 of one byte", {7, 96, 0, 0}, "\x8d", false, 0},
        {"러 altered of two bytes", {7, 96, 0, 0}, "\x8d\x87", true, 0},
        {"르 of one byte", {7, 112, 0, 0}, "\x94", false, 0},
        {"르 altered of three bytes", {7, 112, 0, 0}, "\x94\xc9\x87", true, 0},
        {"우 of one byte", {7, 160, 0, 0}, "\x93", false, 0},
        {"여 altered of one byte", {7, 176, 0, 0}, "\x94", true, 0},
        {"기타 10 of two bytes", {7, 224, 10, 0}, "\x82\xbb", false, 0},
        {"기타 10 altered of one byte", {7, 224, 10, 0}, "\x82", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mrec *rec = stem(c.w, c.s, c.allomorph, c.allomorph && c.s.irregular == 80 ? 2 : 0);
        // One of these two calls is refused by the allomorph flag alone; the other is the one the
        // row is about.
        EXPECT_EQ(MakeMrec_VerbAlloWord(rec, c.variant), nullptr);
        EXPECT_EQ(MakeMrec_VerbBasicWord(rec), nullptr);
        FreeMrec(&rec);
    }
    Mrec *rec = stem("\x88\xa7\xc2", {7, 0, 0, 0}, false);
    EXPECT_EQ(IsExistMrec_VerbAlloClone(rec), 0);
    FreeMrec(&rec);
    EXPECT_EQ(MakeMrec_VerbAlloWord(nullptr, 0), nullptr);
    EXPECT_EQ(MakeMrec_VerbBasicWord(nullptr), nullptr);
    EXPECT_EQ(IsExistMrec_VerbAlloClone(nullptr), 0);
}

TEST(VerbStems, WrongVariantInformationWarns)
{
    const std::string bHarmony = "ㅂ변격에 모음조화 값을 잘못 지정하였습니다\n 반드시 사전을 확인하십시오.";
    const std::string bNone = "ㅂ변격에 모음조화 값이 없는 것이 있습니다.\n 반드시 사전을 확인하십시오.";
    const std::string hBad = "ㅎ변격에 변이형 정보 지정이 잘못되었습니다\n 변수값을 확인하십시오.";
    // variantOrHAllo is the argument for a basic stem and the stored H-allomorph state for an
    // altered one. A variant of ㅂ must be 32 or 64 and may not contradict a harmony already stored
    // in the record; ㅎ knows only 2 and 4.
    struct Case {
        const char *name;
        Stem s;
        std::string w;
        bool allomorph;
        int variantOrHAllo;
        std::string message;
    } cases[] = {
        {"ㅂ 32 against harmony 64", {7, 48, 0, 64}, "\x85\xad\xd3", false, 32, bHarmony},
        {"ㅂ without harmony", {7, 48, 0, 0}, "\x85\xad\xd3", false, 0, bNone},
        {"ㅂ 96", {7, 48, 0, 0}, "\x85\xad\xd3", false, 96, bNone},
        {"ㅎ variant 3", {8, 80, 0, 0}, "\x93\xa3\x87\xa3\xdd", false, 3, hBad},
        {"ㅎ altered of state 0", {8, 80, 0, 0}, "\x93\xa3\x87", true, 0, hBad},
        {"ㅎ altered of state 6", {8, 80, 0, 0}, "\x93\xa3\x87", true, 6, hBad},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mrec *rec = stem(c.w, c.s, c.allomorph, c.allomorph ? c.variantOrHAllo : 0);
        // The message box writes to standard output. Only the call itself is captured, so that the
        // comparison sees the box and nothing else.
        testing::internal::CaptureStdout();
        char *w = c.allomorph ? MakeMrec_VerbBasicWord(rec) : MakeMrec_VerbAlloWord(rec, c.variantOrHAllo);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(w, nullptr);
        // The word should be NULL by now; releasing it anyway keeps a failed expectation from also
        // leaking.
        HGMemFree(w);
        EXPECT_EQ(out, box(c.message, "확인")) << ksptest::utf8(out);
        FreeMrec(&rec);
    }
}

TEST(DerivedWords, SurviveEveryAllocationFailure)
{
    Mrec *cp = compound(kHakgyoSikdang, 1, {5, 6});
    Mrec *v = stem("\x85\xad\xd3", {7, 48, 0, 0}, false);
    // Each round lets one more allocation through before the failure, until both words come out.
    // The limit on n ends the loop after the round with n = 4 at the latest.
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        char *a = MakeMrec_CpnounUnitGabWord(cp, 1, 2);
        char *b = MakeMrec_VerbAlloWord(v, 64);
        // Failures are switched off before anything else runs, so the checks and releases below
        // work with normal memory.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        bool done = a && b;
        // The failure strikes once and then passes: with n = 0 the first word loses its memory,
        // while the second is still made. A failed call must not spoil the next one.
        if (n == 0) {
            EXPECT_EQ(a, nullptr);
            EXPECT_NE(b, nullptr);
        }
        HGMemFree(a);
        HGMemFree(b);
        if (done || n > 3)
            break;
    }
    FreeMrec(&cp);
    FreeMrec(&v);
}

} // namespace
