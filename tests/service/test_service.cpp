// Inside the service, where no interface reaches: the engine's opening, word
// check and alternatives, the suggestions' conversion, the options' values
// for one call, the initialization, and allocation failures.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_control.h"
#include "kit/hgk_mem.h"
#include "ksspellimp.h"
#include "lingu.h"
#include "service_fixture.h"
#include "spell/sp_spch.h"
#include "spell/sp_srcln.h"
#include "support/jamo.h"
#include "support/tempdir.h"

using ksptest::kKorean;
using ksptest::u16;
using ksptest::u8;
using testing::Contains;
using testing::ElementsAre;

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;
namespace linguistic2 = com::zeb::wolm::linguistic2;

namespace {

std::string repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; i++)
        out += s;
    return out;
}

std::vector<std::string> texts(const obx::Sequence<hrt::OUString> &words)
{
    std::vector<std::string> out;
    for (const hrt::OUString &w : words)
        out.push_back(u8(w));
    return out;
}

// The alternatives of the engine for a word, or "<none>".
std::vector<std::string> alternatives(const std::string &word)
{
    obx::Reference<linguistic2::XSpellAlternatives> a =
        ksspell::buildAlternatives(u16(word), kKorean);
    return a.is() ? texts(a->getAlternatives()) : std::vector<std::string>{"<none>"};
}

// The engine opened on the sample dictionaries, closed at the end.
struct Engine {
    // The engine is one for the whole process and reads the linguistic directory when it opens, so
    // the directory is set first. The destructor closes it again, so a test that begins with a
    // closed engine is not affected by an earlier one.
    Engine()
    {
        ksptest::useLinguisticDir(KSP_SAMPLE_DIR);
        ksspell::openEngine();
        EXPECT_NE(ksspell::engineHandle(), nullptr);
    }
    ~Engine() { ksspell::closeEngine(); }
};

TEST(ConvertSuggestions, TakesEachUpTo255Bytes)
{
    // The engine takes two bytes a syllable, so 127 syllables are 254 bytes and fit, while 128 are
    // 256 and pass the limit of 255.
    const std::string x127 = repeat("가", 127), x128 = repeat("가", 128);
    struct Case {
        const char *name;
        std::vector<std::string> words;
        bool ok;
    } cases[] = {
        {"no suggestion", {}, true},
        {"in list order", {"사과를", "학교", "똠방"}, true},
        {"127 syllables", {x127}, true},
        {"256 bytes", {x128}, false},
        {"256 bytes after a short one", {"학교", x128}, false},
    };
    for (const Case &k : cases) {
        Srcln *l = CreateSrcln();
        ASSERT_NE(l, nullptr);
        for (const std::string &w : k.words)
            ASSERT_EQ(AddSrcln_Word(l, ksptest::jsc(w).c_str(), 0), 1) << k.name;
        // The output starts with a marker to show that the conversion is all or nothing. When the
        // second of two words is too long, the first is not delivered either and the marker stays.
        // An empty list is a success and replaces the marker with no words.
        obx::Sequence<hrt::OUString> out{u"untouched"};
        EXPECT_EQ(ksspell::convertSuggestions(l, &out), k.ok) << k.name;
        EXPECT_EQ(texts(out), k.ok ? k.words : std::vector<std::string>{"untouched"}) << k.name;
        FreeSrcln(&l);
    }
}

TEST(Engine, ChecksWordsAndBuildsAlternatives)
{
    Engine e;
    struct Case {
        const char *word;
        int16_t failure;
        std::string alternative; // one of them; "" for none
    } cases[] = {
        {"학교", ksspell::SPELL_FAILURE_NONE, ""},
        {"abc", ksspell::SPELL_FAILURE_NONE, ""},
        {"사과을", ksspell::SPELL_FAILURE_SPELLING, "사과를"},
        {"먹았다", ksspell::SPELL_FAILURE_SPELLING, "먹었다"},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(ksspell::checkWord(u16(k.word)), k.failure) << k.word;
        if (k.alternative.empty())
            EXPECT_THAT(alternatives(k.word), ElementsAre("<none>")) << k.word;
        else
            EXPECT_THAT(alternatives(k.word), Contains(k.alternative)) << k.word;
    }
    EXPECT_THAT(alternatives(""), ElementsAre("<none>"));

    // The locale passed in goes into the result. English of the United States comes out with an
    // empty language and country, whereas Korean passed through the component comes out as ko-KR.
    // The alternatives do not depend on it.
    obx::Reference<linguistic2::XSpellAlternatives> a =
        ksspell::buildAlternatives(u16("학교 학교"), ksptest::locale(u"en", u"US"));
    ASSERT_TRUE(a.is());
    ksphost::AlternativesText t = ksphost::readAlternatives(a);
    EXPECT_EQ(t.word, "학교 학교");
    EXPECT_EQ(t.failureType, ksspell::SPELL_FAILURE_SPELLING);
    EXPECT_EQ(t.language + t.country, "") << "the language of the locale given";
    EXPECT_THAT(t.alternatives, ElementsAre("학교"));
}

// After a request for alternatives has searched candidates, the word check
// of the same unknown word still reports it without any.
TEST(Engine, TheWordCheckSearchesNoCandidates)
{
    Engine e;
    // The search has to come first: it leaves candidates for this word in the engine, and a word
    // check that reused them would show them in its result.
    EXPECT_THAT(alternatives("먹았다"), Contains("먹었다"));
    EXPECT_EQ(ksspell::checkWord(u16("먹았다")), ksspell::SPELL_FAILURE_SPELLING);
    // The result belongs to the engine and describes the check just made, so it is read before any
    // other call. Error state 1 with no linked entry means the word was found wrong without a
    // candidate being listed.
    const Srcln *result = DragSpcH_Srcln(ksspell::engineHandle());
    EXPECT_EQ(GetSrcln_ErrorSt(result), 1);
    EXPECT_EQ(GetSrcln_LinkNum(result), 0);
}

TEST(Engine, ClosedAnswersWrongAndNothing)
{
    // Closing works on an engine that is not open, here and again at the end. A closed engine
    // calls a right word wrong, so a failed opening cannot pass for a successful check.
    ksspell::closeEngine();
    ASSERT_EQ(ksspell::engineHandle(), nullptr);
    EXPECT_EQ(ksspell::checkWord(u16("학교")), ksspell::SPELL_FAILURE_SPELLING);
    EXPECT_THAT(alternatives("사과을"), ElementsAre("<none>"));
    ksspell::closeEngine();
}

// Every allocation of the opening fails in turn: the checker opens or stays
// closed, and once nothing fails it opens.
TEST(Engine, OpensUnderFailingAllocations)
{
    ksptest::useLinguisticDir(KSP_SAMPLE_DIR);
    bool opened = false;
    int n = 0;
    for (; n < 20000 && !opened; n++) {
        testing::internal::CaptureStdout();
        // Failing is switched on for the opening alone and off again with -1 before anything else
        // allocates. The handle is read before the engine is closed, and closing it in each round
        // makes the next one start from nothing, also after an opening that broke off halfway.
        HGMemFailAfter(n);
        ksspell::openEngine();
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        opened = ksspell::engineHandle() != nullptr;
        ksspell::closeEngine();
    }
    EXPECT_TRUE(opened) << n;
}

// Under failing allocations a wrong word stays wrong, and a request answers
// null or the alternatives; once nothing fails, the answers are right.
TEST(Engine, ChecksUnderFailingAllocations)
{
    Engine e;
    // The loop ends when the right word is accepted and alternatives are built under the same n.
    // Until then either may fail for want of memory, which is why a right word reported as wrong
    // is not an error here.
    bool checked = false, built = false;
    for (int n = 0; n < 5000 && !(checked && built); n++) {
        testing::internal::CaptureStdout(); // the engine's messages of no memory
        HGMemFailAfter(n);
        int16_t wrong = ksspell::checkWord(u16("사과을"));
        // The count is set anew before each call, since the call before has used up part of it.
        // Each of the three calls thus meets its failure at the same depth n.
        HGMemFailAfter(n);
        checked = ksspell::checkWord(u16("학교")) == ksspell::SPELL_FAILURE_NONE;
        HGMemFailAfter(n);
        std::vector<std::string> got = alternatives("사과을");
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(wrong, ksspell::SPELL_FAILURE_SPELLING) << n;
        built = got != std::vector<std::string>{"<none>"};
        if (built) {
            EXPECT_THAT(got, Contains("사과를")) << n;
        }
    }
    EXPECT_TRUE(checked && built);
}

// A property set whose every read throws.
class ThrowingSet : public beans::XPropertySet {
public:
    obx::Any queryInterface(const obx::Type &type) override
    {
        if (type == obx::XInterface::static_type())
            return obx::Any(obx::XInterface::static_type(), this);
        if (type == beans::XPropertySet::static_type())
            return obx::Any(obx::Reference<beans::XPropertySet>(this));
        return obx::Any();
    }
    // Counting does nothing because the test keeps this object on the stack; a release that
    // deleted it at zero would free memory that is not on the heap.
    void acquire() noexcept override {}
    void release() noexcept override {}
    obx::Any getPropertyValue(const hrt::OUString &) override
    {
        throw obx::RuntimeException(u"unknown property");
    }
    void addPropertyChangeListener(const hrt::OUString &,
                                   const obx::Reference<beans::XPropertyChangeListener> &) override
    {
    }
    void removePropertyChangeListener(
        const hrt::OUString &, const obx::Reference<beans::XPropertyChangeListener> &) override
    {
    }
};

// The values of the six options by handle, persistent or for the call.
std::vector<bool> values(const ksspell::PropertyHelper_Spell &h, bool call)
{
    std::vector<bool> v;
    for (int32_t handle = 0; handle < ksspell::PropertyHelper_Spell::kOptions; handle++)
        v.push_back(call ? h.callValue(handle) : h.persistentValue(handle));
    return v;
}

TEST(PropertyHelper, ReadsTheBooleansOfItsSet)
{
    ksphost::PropertySet set;
    set.setPropertyValue(u"IsSpellUpperCase", obx::Any(true));
    set.setPropertyValue(u"IsSpellWithDigits", obx::Any(int32_t(1)));
    set.setPropertyValue(u"IsSpellCapitalization", obx::Any(false));
    set.setPropertyValue(u"IsUseDictionaryList", obx::Any(u"yes"));
    ThrowingSet throwing;
    // A stored value is taken only if it is a boolean. IsSpellWithDigits holds the number 1 and
    // stays false at handle 4, while the booleans for upper case and capitalization change handles
    // 3 and 5. A set that throws gives the same six values as no set, so an exception must not
    // leave the constructor.
    struct Case {
        const char *name;
        beans::XPropertySet *set;
        std::vector<bool> byHandle;
    } cases[] = {
        {"no set: the defaults", nullptr, {false, true, true, false, false, true}},
        {"non-booleans keep the defaults", &set, {false, true, true, true, false, false}},
        {"a set that throws", &throwing, {false, true, true, false, false, true}},
    };
    for (const Case &k : cases) {
        auto *h = new ksspell::PropertyHelper_Spell(nullptr, obx::Reference<beans::XPropertySet>(k.set));
        // The helper is counted, so this reference owns it and frees it at the end of the pass.
        // The bare pointer beside it gives access to methods that the interface does not have.
        obx::Reference<beans::XPropertyChangeListener> keep(h);
        EXPECT_EQ(values(*h, false), k.byHandle) << k.name;
        EXPECT_EQ(values(*h, true), k.byHandle) << k.name;
    }
}

TEST(PropertyHelper, TakesTheCallsBooleansByHandle)
{
    ksphost::PropertySet set;
    set.setPropertyValue(u"IsSpellUpperCase", obx::Any(true));
    auto *h = new ksspell::PropertyHelper_Spell(nullptr, obx::Reference<beans::XPropertySet>(&set));
    obx::Reference<beans::XPropertyChangeListener> keep(h);
    const std::vector<bool> persistent = {false, true, true, true, false, true};
    auto value = [](const char16_t *name, int32_t handle, const obx::Any &v) {
        beans::PropertyValue p;
        p.Name = name;
        p.Handle = handle;
        p.Value = v;
        return p;
    };
    // The values of a call start from the persistent ones each time, so the third row no longer
    // sees upper case switched off by the second. The name is not looked at: IsSpellUpperCase with
    // handle 4 turns on digits. Handles that a call leaves out keep their persistent value, as do
    // handles outside 0 to 5 and values that are not booleans.
    struct Case {
        const char *name;
        obx::Sequence<beans::PropertyValue> call;
        std::vector<bool> byHandle;
    } cases[] = {
        {"none", {}, persistent},
        {"upper case off", {value(u"IsSpellUpperCase", 3, obx::Any(false))},
         {false, true, true, false, false, true}},
        {"the earlier call is gone", {}, persistent},
        {"by handle, not by name", {value(u"IsSpellUpperCase", 4, obx::Any(true))},
         {false, true, true, true, true, true}},
        {"every handle",
         {value(u"", 0, obx::Any(true)), value(u"", 1, obx::Any(false)),
          value(u"", 2, obx::Any(false)), value(u"", 5, obx::Any(false))},
         {true, false, false, true, false, false}},
        {"no such handle", {value(u"IsGermanPreReform", 6, obx::Any(true))}, persistent},
        {"not a boolean", {value(u"IsGermanPreReform", 0, obx::Any(u"true")),
                           value(u"IsSpellUpperCase", 3, obx::Any(int32_t(0)))}, persistent},
    };
    for (const Case &k : cases) {
        h->applyCallProperties(k.call);
        EXPECT_EQ(values(*h, true), k.byHandle) << k.name;
        // The persistent values are compared after each row too, since a call that changed them
        // would alter the checks that follow it.
        EXPECT_EQ(values(*h, false), persistent) << k.name;
    }
}

// A spell checker made here, on a linguistic directory, with what it printed.
struct Checker {
    std::string printed;
    obx::Reference<linguistic2::XSpellChecker> sc;

    explicit Checker(const std::string &dir)
    {
        ksptest::useLinguisticDir(dir);
        testing::internal::CaptureStdout();
        // The constructor opens the engine and prints what goes wrong, so the directory is set
        // before it and the capture lies around it.
        sc = obx::Reference<linguistic2::XSpellChecker>(new ksspell::SpellChecker());
        printed = testing::internal::GetCapturedStdout();
    }
    bool isValid(const std::string &word) const
    {
        return sc->isValid(u16(word), kKorean, {});
    }
    void initialize(const obx::Sequence<obx::Any> &arguments) const
    {
        obx::Reference<lang::XInitialization>(sc, obx::OBX_QUERY)->initialize(arguments);
    }
};

// The global property set's registrations made since the last call.
struct Registrations {
    // The log belongs to the whole process and may already hold calls, so counting starts at its
    // present length. Each since() moves the mark on, and two calls in a row do not report the
    // same entry twice.
    size_t seen = ksphost::linguProperties().calls().size();
    std::vector<std::string> since()
    {
        std::vector<std::string> all = ksphost::linguProperties().calls();
        std::vector<std::string> out(all.begin() + seen, all.end());
        seen = all.size();
        return out;
    }
};

const std::vector<std::string> kAdds = {
    "add IsGermanPreReform", "add IsIgnoreControlCharacters", "add IsUseDictionaryList",
    "add IsSpellUpperCase",  "add IsSpellWithDigits",         "add IsSpellCapitalization"};
const std::vector<std::string> kRemoves = {
    "remove IsGermanPreReform", "remove IsIgnoreControlCharacters", "remove IsUseDictionaryList",
    "remove IsSpellUpperCase",  "remove IsSpellWithDigits",         "remove IsSpellCapitalization"};

// The options helper comes from the first initialization with two values,
// else from the global set at the first word check.
TEST(SpellChecker, MakesItsOptionsHelperOnce)
{
    ksphost::PropertySet other;
    obx::Any global(linguistic::GetLinguProperties());
    // Exactly two values make the helper, even if neither is a set; it then follows no set, and
    // the later word check does not replace it. One value or three leave the helper to be made
    // from the global set at the check. In the last row the check comes first, so the other set
    // arrives too late and must see no call.
    struct Case {
        const char *name;
        bool checkFirst;
        obx::Sequence<obx::Any> arguments;
        std::vector<std::string> registered; // on the global set, by initialize and the check
    } cases[] = {
        {"a string and a void: no set", false, {obx::Any(u"x"), obx::Any()}, {}},
        {"the set alone is not taken", false, {global}, kAdds},
        {"nor with a third value", false, {global, obx::Any(), obx::Any()}, kAdds},
        {"the set and a void", false, {global, obx::Any()}, kAdds},
        {"after a word check", true,
         {obx::Any(obx::Reference<beans::XPropertySet>(&other)), obx::Any()}, kAdds},
    };
    for (const Case &k : cases) {
        Registrations r;
        {
            Checker c(KSP_SAMPLE_DIR);
            if (k.checkFirst) {
                EXPECT_TRUE(c.isValid("학교")) << k.name;
            }
            c.initialize(k.arguments);
            EXPECT_TRUE(c.isValid("학교")) << k.name;
            EXPECT_FALSE(c.isValid("사과을")) << k.name;
            // Initialization and both checks are read together, so a helper made twice would show
            // as a second run of additions.
            EXPECT_EQ(r.since(), k.registered) << k.name;
        }
        // The checker has gone with the block, and its helper has to withdraw each registration.
        // Where nothing was added, nothing may be removed either.
        EXPECT_EQ(r.since(), k.registered.empty() ? k.registered : kRemoves) << k.name;
    }
    EXPECT_TRUE(other.calls().empty());
    EXPECT_EQ(ksphost::liveObjects(), 0);
}

// With the engine closed, the word check answers before it makes the helper.
TEST(SpellChecker, EngineNotOpenRegistersNothing)
{
    ksptest::TempDir dir;
    // The profile names no FREE dictionary, so the opening fails and leaves a message. The word
    // "abc" is right with an open engine, so the false below comes from the closed one.
    ksptest::copySample(dir.path(), "BND=bnd.dic\nSUB=sub.dic\n");
    Registrations r;
    Checker c(dir.path());
    EXPECT_NE(c.printed, "");
    EXPECT_FALSE(c.isValid("abc"));
    EXPECT_FALSE(c.sc->spell(u16("abc"), kKorean, {}).is());
    EXPECT_TRUE(r.since().empty());
}

// A second checker shares the engine of the first; the last to go closes it.
TEST(SpellChecker, TheEngineLivesWithTheLastChecker)
{
    // The checkers are held by pointers so that the test can choose which goes first. The second
    // prints nothing and finds the same handle, so it joins the open engine instead of opening
    // another. When the first goes, the handle must stay and the second must still check words;
    // only the last reset clears it.
    auto first = std::make_unique<Checker>(KSP_SAMPLE_DIR);
    SpcH *h = ksspell::engineHandle();
    ASSERT_NE(h, nullptr);
    auto second = std::make_unique<Checker>(KSP_SAMPLE_DIR);
    EXPECT_EQ(second->printed, "");
    EXPECT_EQ(ksspell::engineHandle(), h);
    first.reset();
    EXPECT_EQ(ksspell::engineHandle(), h);
    EXPECT_FALSE(second->isValid("사과을"));
    second.reset();
    EXPECT_EQ(ksspell::engineHandle(), nullptr);
}

} // namespace
