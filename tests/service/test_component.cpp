// The built component loaded as the host loads it: its entry points and
// registration, its one instance, words and alternatives on the sample
// dictionaries, option events, dispose, and the profiles it cannot use. Each
// TEST runs in a process of its own, so each loads the library afresh.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "component_loader.h"
#include "host_control.h"
#include "lingu.h"
#include "service_fixture.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"

using ksptest::identity;
using ksptest::kKorean;
using ksptest::locale;
using ksptest::u16;
using ksptest::u8;
using testing::ElementsAre;

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;
namespace linguistic2 = com::zeb::wolm::linguistic2;
namespace registry = com::zeb::wolm::registry;

namespace {

const char kImplementation[] = "com.zeb.wolm.lingu2.korean.SpellChecker";
const char kService[] = "com.zeb.wolm.linguistic2.SpellChecker";
const char kServicesKey[] = "/com.zeb.wolm.lingu2.korean.SpellChecker/OBX/SERVICES";

const obx::Sequence<beans::PropertyValue> kNoProperties;

std::string componentPath()
{
    return KSP_COMPONENT;
}

// The entry points straight from the library, for what the loader does not try.
struct EntryPoints {
    // Members are initialized in the order they are declared, so library has to stay ahead of the
    // three function pointers, whose dlsym calls read it.
    void *library = dlopen(componentPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    void (*environment)(const char **, void **) = reinterpret_cast<decltype(environment)>(
        dlsym(library, "component_getImplementationEnvironment"));
    unsigned char (*writeInfo)(void *, void *) =
        reinterpret_cast<decltype(writeInfo)>(dlsym(library, "component_writeInfo"));
    void *(*getFactory)(const char *, void *, void *) =
        reinterpret_cast<decltype(getFactory)>(dlsym(library, "component_getFactory"));

    // The code of a factory lies in the library, so a reference taken from factory() has to be
    // released before this runs. Tests get that order by declaring such references after their
    // EntryPoints.
    ~EntryPoints()
    {
        if (library)
            dlclose(library);
    }
    // The entry point returns a void pointer that already carries one reference for the caller.
    // NO_ACQUIRE takes that reference over; acquiring again would leave the count one too high and
    // keep the factory alive. The cast must name the interface the pointer was made from, as a
    // void pointer keeps no type to adjust by. A null pointer gives an empty reference.
    obx::Reference<lang::XSingleServiceFactory> factory(const char *name) const
    {
        return obx::Reference<lang::XSingleServiceFactory>(
            static_cast<lang::XSingleServiceFactory *>(getFactory(name, nullptr, nullptr)),
            obx::NO_ACQUIRE);
    }
};

// The component loaded on a linguistic directory, with what it printed then.
struct Loaded {
    ksphost::ComponentLoader loader;
    std::string printed;

    // The directory is set before the load because the checker looks for its profile while it is
    // being made. Capturing starts just before the load and ends just after it, so printed holds
    // the messages of opening and nothing from later checks. A failed load is recorded with
    // EXPECT, since the ASSERT macros return and cannot be used in a constructor.
    explicit Loaded(const std::string &dir)
    {
        ksptest::useLinguisticDir(dir);
        testing::internal::CaptureStdout();
        bool ok = loader.load(componentPath());
        printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok) << loader.error();
    }
    const obx::Reference<linguistic2::XSpellChecker> &checker() const
    {
        return loader.spellChecker();
    }
    // The interface is asked for at run time, and an object that does not offer it gives an empty
    // reference instead of an exception. Callers test is() where the interface may be absent.
    template <class I> obx::Reference<I> as() const
    {
        return obx::Reference<I>(checker(), obx::OBX_QUERY);
    }
    bool isValid(const std::string &word, const lang::Locale &l = kKorean) const
    {
        return checker()->isValid(u16(word), l, kNoProperties);
    }
    obx::Reference<linguistic2::XSpellAlternatives> spell(const std::string &word,
                                                          const lang::Locale &l = kKorean) const
    {
        return checker()->spell(u16(word), l, kNoProperties);
    }
    // The alternatives of a word, or "<none>".
    std::vector<std::string> alternatives(const std::string &word) const
    {
        // A missing object and an object with an empty list are different answers. The marker
        // keeps them apart, since an empty list would come back as an empty vector.
        obx::Reference<linguistic2::XSpellAlternatives> a = spell(word);
        if (!a.is())
            return {"<none>"};
        return ksphost::readAlternatives(a).alternatives;
    }
};

// The names are compared as a whole set, so a symbol exported by accident fails the test just as a
// missing entry point does. The description file is compared byte for byte, its comment lines
// included, and only the library's file name is taken from the build.
TEST(Component, ExportsItsThreeEntryPointsAndDescribesItself)
{
    std::string path = componentPath();
    FILE *nm = popen(("nm -D --defined-only " + path).c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, nm)) {
        std::string l(line);
        // The name is what follows the last space, without the newline. For "0000 T foo\n" the
        // last space is at 6 and the last character before the newline at 9, so the substring
        // starts at 7 and has 9 - 6 = 3 characters.
        names.insert(l.substr(l.find_last_of(' ') + 1, l.find_last_not_of('\n') - l.find_last_of(' ')));
    }
    ASSERT_EQ(pclose(nm), 0);
    EXPECT_EQ(names, (std::set<std::string>{"component_getFactory", "component_getImplementationEnvironment",
                                            "component_writeInfo"}));

    namespace fs = std::filesystem;
    fs::path library(path);
    EXPECT_EQ(ksptest::TempDir::read((library.parent_path() / "ksspell.desc").string()),
              "# The Korean spell-checker component: the library the host loads, the\n"
              "# environment it names and what it implements.\n"
              "library=" + library.filename().string() + "\n"
              "environment=vantrel5\n"
              "implementation=com.zeb.wolm.lingu2.korean.SpellChecker\n"
              "service=com.zeb.wolm.linguistic2.SpellChecker\n");
}

TEST(Component, NamesItsEnvironmentAndLeavesTheHostsAlone)
{
    EntryPoints e;
    ASSERT_NE(e.library, nullptr) << dlerror();
    const char *name = nullptr;
    // The value is a marker that is compared and not dereferenced. It shows that the call leaves
    // the second argument untouched, which a null start value could not tell from a write of null.
    void *env = reinterpret_cast<void *>(0x5eed);
    e.environment(&name, &env);
    EXPECT_STREQ(name, "vantrel5");
    EXPECT_EQ(env, reinterpret_cast<void *>(0x5eed));
}

TEST(Component, RegistersItsServiceBelowTheHostsKey)
{
    ksptest::TempDir dir;
    Loaded c(dir.path());
    EXPECT_THAT(c.loader.registeredKeys(),
                ElementsAre(kServicesKey, std::string(kServicesKey) + "/" + kService));

    EntryPoints e;
    struct Case {
        const char *name;
        int failAt; // the createKey that throws
        std::vector<std::string> keys;
    } cases[] = {
        {"the first key cannot be made", 1, {}},
        {"the service's key cannot be made", 2, {kServicesKey}},
    };
    // A createKey that throws must come out as the result 0, not as an exception through the C
    // entry point. Keys made before the failure stay: with failAt 2 the first key exists and the
    // one below it does not.
    for (const Case &k : cases) {
        obx::Reference<ksphost::MemKey> root(new ksphost::MemKey(k.failAt));
        // The pointer is cast to XRegistryKey before it turns into void, because the entry point
        // can only cast it back to that same type. Passing the MemKey pointer directly could hand
        // over a different address.
        EXPECT_EQ(e.writeInfo(nullptr, static_cast<registry::XRegistryKey *>(root.get())), 0)
            << k.name;
        EXPECT_EQ(root->keys(), k.keys) << k.name;
    }
    EXPECT_EQ(e.writeInfo(nullptr, nullptr), 0) << "no key";
}

// A key that makes no key and throws nothing.
class NullKey : public obxh::WeakImplHelper<registry::XRegistryKey> {
public:
    obx::Reference<registry::XRegistryKey> createKey(const hrt::OUString &) override { return {}; }
};

// An empty reference from createKey has to count as a failure as well. Nothing is thrown here, so
// a handler for exceptions alone would miss it.
TEST(Component, RegistrationFailsOnAKeyThatGivesNone)
{
    EntryPoints e;
    obx::Reference<NullKey> root(new NullKey());
    EXPECT_EQ(e.writeInfo(nullptr, static_cast<registry::XRegistryKey *>(root.get())), 0);
}

TEST(Component, GivesTheFactoryOnlyForItsExactName)
{
    EntryPoints e;
    // Each name is close to the right one in its own way: the service instead of the
    // implementation, another letter case, a space at the end, the last letter missing, nothing at
    // all. A comparison by prefix or without case would let one of them through.
    for (const char *name : {kService, "com.zeb.wolm.lingu2.Korean.SpellChecker",
                             "com.zeb.wolm.lingu2.korean.SpellChecker ",
                             "com.zeb.wolm.lingu2.korean.SpellChecke", ""})
        EXPECT_FALSE(e.factory(name).is()) << "'" << name << "'";
    EXPECT_EQ(e.getFactory(nullptr, nullptr, nullptr), nullptr);

    obx::Reference<lang::XServiceInfo> info(e.factory(kImplementation), obx::OBX_QUERY);
    ASSERT_TRUE(info.is());
    EXPECT_EQ(u8(info->getImplementationName()), kImplementation);
    obx::Sequence<hrt::OUString> names = info->getSupportedServiceNames();
    ASSERT_EQ(names.getLength(), 1);
    EXPECT_EQ(u8(names[0]), kService);
}

TEST(Component, FactoryHandsOutOneInstance)
{
    ksptest::TempDir dir;
    Loaded c(dir.path());
    // The reference returned by createInstance ends with this statement, but the pointer stays
    // good for comparison because the loader keeps the one checker alive. A factory that made a
    // new object for each call would fail the next line.
    obx::XInterface *first = c.loader.factory()->createInstance().get();
    EXPECT_EQ(first, c.loader.factory()->createInstance().get());
    EXPECT_EQ(first, identity(c.checker().get()));
}

TEST(Component, ChecksKoreanWordsOnTheSampleDictionaries)
{
    Loaded c(KSP_SAMPLE_DIR);
    EXPECT_EQ(c.printed, "");
    obx::Sequence<lang::Locale> locales = c.checker()->getLocales();
    ASSERT_EQ(locales.getLength(), 1);
    EXPECT_EQ(u8(locales[0].Language) + "-" + u8(locales[0].Country) + "-" + u8(locales[0].Variant),
              "ko-KR-");

    struct Case {
        const char *word;
        bool valid;
        std::vector<std::string> alternatives; // "<none>" for no object
    } cases[] = {
        {"학교", true, {"<none>"}},
        {"먹었다", true, {"<none>"}},
        {"", true, {"<none>"}},
        {"abc", true, {"<none>"}},
        {"사과을", false, {"사과를"}},
        {"학교 학교", false, {"학교"}},
        {"먹았다", false, {"먹었다"}},
        {"되요", false, {"돼요"}},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(c.isValid(k.word), k.valid) << k.word;
        std::vector<std::string> got = c.alternatives(k.word);
        if (k.alternatives.size() == 1 && k.alternatives[0] != "<none>")
            EXPECT_THAT(got, testing::Contains(k.alternatives[0])) << k.word;
        else
            EXPECT_EQ(got, k.alternatives) << k.word;
    }

    // A repeated word is reported as one wrong span that keeps its space, and its single
    // alternative is the word once. The failure type 4 is the value that SPELL_FAILURE_SPELLING
    // has for the same span in the engine's own tests.
    ksphost::AlternativesText a = ksphost::readAlternatives(c.spell("학교 학교"));
    EXPECT_EQ(a.word, "학교 학교");
    EXPECT_EQ(a.language + "-" + a.country + "-" + a.variant, "ko-KR-");
    EXPECT_EQ(a.failureType, 4);
    EXPECT_EQ(a.count, 1);
}

TEST(Component, AnswersOnlyForKoreanOfKorea)
{
    Loaded c(KSP_SAMPLE_DIR);
    EXPECT_TRUE(c.checker()->hasLocale(kKorean));
    // The match is exact: letter case counts and the variant must be empty. For a locale that is
    // not its own the checker raises no objection, so even nonsense syllables are valid and a word
    // that is wrong in Korean gets no alternatives.
    for (const lang::Locale &l : {locale(u"ko", u"kr"), locale(u"KO", u"KR"),
                                  locale(u"ko", u"KR", u"x"), locale(u"en", u"US")}) {
        std::string name = u8(l.Language) + "-" + u8(l.Country) + "-" + u8(l.Variant);
        EXPECT_FALSE(c.checker()->hasLocale(l)) << name;
        EXPECT_TRUE(c.isValid("뷁뷁", l)) << name;
        EXPECT_FALSE(c.spell("사과을", l).is()) << name;
    }
}

// A repeated word is one span; past 256 bytes it gets no alternatives.
TEST(Component, GivesNoAlternativesForASpanOfMoreThan256Bytes)
{
    Loaded c(KSP_SAMPLE_DIR);
    // The limit counts the engine's two bytes a syllable, not the three of UTF-8. Two words of 63
    // syllables and a space make 126 + 1 + 126 = 253 bytes, and with 64 syllables 128 + 1 + 128 =
    // 257. The span is wrong in both cases; only its alternatives are lost.
    std::string x63, x64;
    for (int i = 0; i < 63; i++)
        x63 += "가";
    x64 = x63 + "가";
    EXPECT_FALSE(c.isValid(x63 + " " + x63));
    EXPECT_THAT(c.alternatives(x63 + " " + x63), ElementsAre(x63)) << "253 bytes";
    EXPECT_FALSE(c.isValid(x64 + " " + x64));
    EXPECT_THAT(c.alternatives(x64 + " " + x64), ElementsAre("<none>")) << "257 bytes";
}

TEST(Component, AnswersItsServiceQuestions)
{
    Loaded c(KSP_SAMPLE_DIR);
    auto info = c.as<lang::XServiceInfo>();
    ASSERT_TRUE(info.is());
    EXPECT_EQ(u8(info->getImplementationName()), kImplementation);
    EXPECT_TRUE(info->supportsService(u16(kService)));
    EXPECT_FALSE(info->supportsService(u16(kImplementation)));
    EXPECT_FALSE(info->supportsService(u16(std::string(kService) + " ")));
    auto name = c.as<lang::XServiceDisplayName>();
    ASSERT_TRUE(name.is());
    EXPECT_EQ(u8(name->getServiceDisplayName(locale(u"en", u"US"))), "Korean");
    EXPECT_EQ(u8(name->getServiceDisplayName(kKorean)), "Korean");
    // The property listener is the options helper, an object of its own, so it must not be
    // reachable from the checker. The interfaces the checker does offer lead back to one identity,
    // as the last line checks.
    EXPECT_FALSE(c.as<beans::XPropertyChangeListener>().is());
    EXPECT_TRUE(c.as<lang::XTypeProvider>().is());
    EXPECT_EQ(identity(c.as<lang::XComponent>().get()), identity(c.as<lang::XServiceInfo>().get()));
}

// The options the component follows, as the loader's property set changes them.
// The set holds IsSpellUpperCase on and no IsSpellWithDigits when the
// component reads it.
struct Options : testing::Test {
    ksphost::PropertySet &set = ksphost::linguProperties();
    // A pointer, so that the load can wait for SetUp. A plain member would load the component
    // before the property is set.
    std::unique_ptr<Loaded> loaded;
    obx::Reference<ksptest::Listener> l{new ksptest::Listener()};
    obx::Reference<linguistic2::XLinguServiceEventListener> listener{l};

    void SetUp() override
    {
        set.setPropertyValue(u"IsSpellUpperCase", obx::Any(true));
        // The load follows the property change because the options helper takes its stored values
        // from the set when it is made. With the order reversed, the first rows of the flags test
        // would start from another value of IsSpellUpperCase.
        loaded = std::make_unique<Loaded>(KSP_SAMPLE_DIR);
        auto broadcaster = loaded->as<linguistic2::XLinguServiceEventBroadcaster>();
        ASSERT_TRUE(broadcaster.is());
        ASSERT_TRUE(broadcaster->addLinguServiceEventListener(listener));
    }
    void change(const char16_t *name, int32_t handle, const obx::Any &value,
                const obx::Reference<obx::XInterface> &source = {})
    {
        // Without a source the change counts as the set's own and is heard. A test passes another
        // object here to get an event that the component has to ignore.
        set.firePropertyChange(name, handle, value, source);
    }
};

TEST_F(Options, ChangesSendTheirFlagsFromTheSpellChecker)
{
    EXPECT_THAT(set.listenerNames(),
                ElementsAre("IsGermanPreReform", "IsIgnoreControlCharacters", "IsUseDictionaryList",
                            "IsSpellUpperCase", "IsSpellWithDigits", "IsSpellCapitalization"));
    // The rows build on each other, so their order matters: each starts from the values the rows
    // before it left. In the rows for upper case, digits and capitalization, an option stored as
    // true before the change gives 2 and one stored as false gives 1. Upper case thus goes 2, 2, 1
    // through on, off, on. A number sends an event for digits but is not stored, so the next row
    // still gives 1. Rows whose name and handle disagree show that the handle decides.
    struct Case {
        const char *what;
        const char16_t *name;
        int32_t handle;
        obx::Any value;
        std::vector<int> flags; // heard by this change
    } cases[] = {
        {"upper case stays on", u"IsSpellUpperCase", 3, obx::Any(true), {2}},
        {"upper case off", u"IsSpellUpperCase", 3, obx::Any(false), {2}},
        {"upper case on", u"IsSpellUpperCase", 3, obx::Any(true), {1}},
        {"the handle of control characters", u"IsUseDictionaryList", 2, obx::Any(false), {}},
        {"the handle of the dictionary list", u"IsIgnoreControlCharacters", 1, obx::Any(false), {3}},
        {"no such handle", u"IsSpellCapitalization", 6, obx::Any(false), {}},
        {"German spelling", u"IsGermanPreReform", 0, obx::Any(true), {3}},
        {"digits by a number, not stored", u"IsSpellWithDigits", 4, obx::Any(int32_t(1)), {1}},
        {"digits on", u"IsSpellWithDigits", 4, obx::Any(true), {1}},
        {"digits stay on", u"IsSpellWithDigits", 4, obx::Any(true), {2}},
        {"capitalization off", u"IsSpellCapitalization", 5, obx::Any(false), {2}},
    };
    for (const Case &k : cases) {
        // What earlier changes sent is dropped, so the flags below belong to this change alone and
        // an empty list means it sent nothing.
        l->heard.clear();
        change(k.name, k.handle, k.value);
        EXPECT_EQ(l->flags(), k.flags) << k.what;
        for (const ksptest::Listener::Heard &h : l->heard) {
            // The event names the checker as its source, not the options helper or the property
            // set, since listeners know only the checker. The lock is noted inside the callback,
            // so it shows that the mutex is held while listeners are being called.
            EXPECT_EQ(h.source, identity(loaded->checker().get())) << k.what;
            EXPECT_TRUE(h.locked) << k.what;
        }
    }
}

TEST_F(Options, ChangesFromAnotherSetAreNotHeard)
{
    ksphost::PropertySet other;
    // The same change from the followed set sends the flag 2, as the flags test shows. Only the
    // source differs here, so the silence comes from the comparison of sources.
    change(u"IsSpellUpperCase", 3, obx::Any(false), obx::Reference<obx::XInterface>(&other));
    EXPECT_TRUE(l->heard.empty());
}

TEST_F(Options, ASetGoingAwayIsLeft)
{
    std::vector<std::string> before = set.calls();
    set.fireDisposing();
    std::vector<std::string> after = set.calls();
    // The log of calls only grows, so what lies behind its former length is what the disposing
    // notice caused. The exact list shows that each of the six options is given up once.
    std::vector<std::string> removed(after.begin() + before.size(), after.end());
    EXPECT_THAT(removed, ElementsAre("remove IsGermanPreReform", "remove IsIgnoreControlCharacters",
                                     "remove IsUseDictionaryList", "remove IsSpellUpperCase",
                                     "remove IsSpellWithDigits", "remove IsSpellCapitalization"));
    EXPECT_TRUE(set.listenerNames().empty());
    change(u"IsSpellUpperCase", 3, obx::Any(false));
    EXPECT_TRUE(l->heard.empty());
}

TEST_F(Options, ListenersComeAndGoOnce)
{
    auto broadcaster = loaded->as<linguistic2::XLinguServiceEventBroadcaster>();
    // This listener is not added, so removing it has to answer false and must leave the registered
    // one in place. An empty reference is refused by both calls.
    obx::Reference<ksptest::Listener> never(new ksptest::Listener());
    EXPECT_FALSE(broadcaster->addLinguServiceEventListener({}));
    EXPECT_FALSE(broadcaster->removeLinguServiceEventListener({}));
    EXPECT_FALSE(broadcaster->removeLinguServiceEventListener(never));
    EXPECT_TRUE(broadcaster->removeLinguServiceEventListener(listener));
    change(u"IsSpellUpperCase", 3, obx::Any(false));
    EXPECT_TRUE(l->heard.empty());
}

TEST(Component, DisposeTellsItsListenersOnceAndChecksGoOn)
{
    Loaded c(KSP_SAMPLE_DIR);
    obx::Reference<ksptest::Listener> l(new ksptest::Listener());
    auto component = c.as<lang::XComponent>();
    ASSERT_TRUE(component.is());
    component->addEventListener(obx::Reference<lang::XEventListener>(l));
    component->dispose();
    // The second call must do nothing: a listener told twice would hold two entries below.
    component->dispose();
    ASSERT_EQ(l->heard.size(), 1u);
    EXPECT_EQ(l->heard[0].flags, 0);
    EXPECT_EQ(l->heard[0].source, identity(c.checker().get()));
    EXPECT_TRUE(l->heard[0].locked);

    // After dispose a new listener is refused with false, since it would hear nothing more. The
    // engine is not closed by dispose, so words are still checked and alternatives still built.
    obx::Reference<ksptest::Listener> late(new ksptest::Listener());
    EXPECT_FALSE(c.as<linguistic2::XLinguServiceEventBroadcaster>()->addLinguServiceEventListener(
        obx::Reference<linguistic2::XLinguServiceEventListener>(late)));
    EXPECT_TRUE(c.isValid("학교"));
    EXPECT_FALSE(c.isValid("사과을"));
    EXPECT_THAT(c.alternatives("사과을"), testing::Contains("사과를"));
}

// Released by the host, the checker goes with its options helper: nothing
// is left alive and the property set holds no listener.
TEST(Component, GoesWhenTheHostReleasesIt)
{
    {
        // The block ends the life of the checker and the listener before the counts are read. The
        // listener is released first, so until the checker goes it is held by the checker's
        // registration alone.
        Loaded c(KSP_SAMPLE_DIR);
        obx::Reference<ksptest::Listener> l(new ksptest::Listener());
        EXPECT_TRUE(c.as<linguistic2::XLinguServiceEventBroadcaster>()->addLinguServiceEventListener(
            obx::Reference<linguistic2::XLinguServiceEventListener>(l)));
        EXPECT_FALSE(c.isValid("사과을"));
        EXPECT_TRUE(c.spell("사과을").is());
        // This shows that the options helper was registered while the checker lived; without it,
        // the empty list after the block would prove nothing.
        EXPECT_FALSE(ksphost::linguProperties().listenerNames().empty());
    }
    EXPECT_EQ(ksphost::liveObjects(), 0);
    EXPECT_TRUE(ksphost::linguProperties().listenerNames().empty());
}

// No profile for the content broker: no locale, every word right, no message.
class NoProfile : public testing::TestWithParam<ksphost::ContentFault> {};

TEST_P(NoProfile, AcceptsEveryWordSilently)
{
    ksptest::TempDir dir;
    ksphost::setContentFault(GetParam());
    // Without a fault the directory is an empty one, so the profile is really missing. With a
    // fault the sample directory is used, where the profile exists, so the failing content broker
    // is the only reason it is not found.
    std::string at = GetParam() == ksphost::ContentFault::None ? dir.path() : KSP_SAMPLE_DIR;
    Loaded c(at);
    // The fault ends once the component is loaded, yet the answers below stay those of a missing
    // profile. The search is thus made at loading and not repeated by a later call.
    ksphost::setContentFault(ksphost::ContentFault::None);
    EXPECT_EQ(c.printed, "");
    EXPECT_EQ(c.checker()->getLocales().getLength(), 0);
    EXPECT_FALSE(c.checker()->hasLocale(kKorean));
    EXPECT_TRUE(c.isValid("사과을"));
    EXPECT_FALSE(c.spell("사과을").is());
}

INSTANTIATE_TEST_SUITE_P(Component, NoProfile,
                         testing::Values(ksphost::ContentFault::None, ksphost::ContentFault::Creation,
                                         ksphost::ContentFault::Aborted,
                                         ksphost::ContentFault::Other));

// A directory nested until its path, with the final "/", has n bytes.
std::string nestedDir(const ksptest::TempDir &base, size_t n)
{
    std::string dir = base.path();
    // Each pass adds "/" and up to 60 letters until one byte is left for the final "/". With a
    // base of 20 bytes and n = 245 the length goes 81, 142, 203, and the last pass adds "/" and
    // 245 - 203 - 2 = 40 letters to reach 244. Splitting the path keeps each name well below the
    // limit of file systems for a single name.
    while (dir.size() + 1 < n)
        dir += "/" + std::string(std::min<size_t>(60, n - dir.size() - 2), 'd');
    std::filesystem::create_directories(dir);
    EXPECT_EQ(dir.size() + 1, n);
    return dir;
}

// A profile found but not opened: the messages and the full profile path,
// the locale kept and every word wrong.
struct Unopened {
    const char *name;
    size_t dirLength;          // with the final "/"; 0 for a plain directory
    const char *profileLines;  // "" for the sample's profile
    std::vector<std::string> messages;
};

class UnopenedProfile : public testing::TestWithParam<Unopened> {};

TEST_P(UnopenedProfile, ShowsWhyAndRejectsEveryWord)
{
    const Unopened &k = GetParam();
    ksptest::TempDir base;
    std::string dir = k.dirLength ? nestedDir(base, k.dirLength) : base.path();
    ksptest::copySample(dir, k.profileLines);
    Loaded c(dir);
    std::string expected;
    for (const std::string &m : k.messages)
        expected += ksptest::box(m, "오류");
    // The box with the path comes after the boxes that give the reason, so the order of
    // concatenation is part of the test. Both sides are compared in hex, which keeps a failure
    // readable when the printed bytes are not UTF-8.
    expected += ksptest::box(dir + "/kspprof.ini", "오류");
    EXPECT_EQ(ksptest::hex(c.printed), ksptest::hex(expected));
    EXPECT_TRUE(c.checker()->hasLocale(kKorean));
    EXPECT_FALSE(c.isValid("학교"));
    // Digits alone are rejected too, because the answer comes from the closed engine and not from
    // a look at the word. The empty word is still right, as it is with an open engine.
    EXPECT_FALSE(c.isValid("123"));
    EXPECT_TRUE(c.isValid(""));
    EXPECT_FALSE(c.spell("사과을").is());
}

const char kNoProfileText[] = "프로파일이 없습니다.";
const char kUnreadable[] = "프로파일 정보를 읽을 수 없습니다.";

// The profile's name has 11 bytes, so a directory of 245 bytes makes a path of 256, which is
// reported as no profile. One byte less makes 255, and that profile is read: its row leaves out
// FREE, so the message about unreadable information can only come after the file was found. The
// last row uses a short path and lacks SUB, which adds a message of its own before the general
// one.
INSTANTIATE_TEST_SUITE_P(
    Component, UnopenedProfile,
    testing::Values(
        Unopened{"DirectoryOf245Bytes", 245, "", {kNoProfileText}},
        Unopened{"DirectoryOf244BytesWithoutFree", 244, "BND=bnd.dic\nSUB=sub.dic\n", {kUnreadable}},
        Unopened{"ProfileWithoutSub", 0, "FREE=free.dic\nBND=bnd.dic\n",
                 {"맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다.", kUnreadable}}),
    [](const testing::TestParamInfo<Unopened> &info) { return std::string(info.param.name); });

// The directory's path goes to the engine as the file-name bytes of this system.
TEST(Component, OpensFromADirectoryNamedInHangul)
{
    ksptest::TempDir base;
    // The name holds a space as well as Hangul, so a path left with URL escapes or in the wrong
    // encoding would not lead to the dictionaries.
    std::string dir = base.path() + "/맞춤법 사전";
    std::filesystem::create_directory(dir);
    ksptest::copySample(dir);
    Loaded c(dir);
    EXPECT_EQ(c.printed, "");
    EXPECT_TRUE(c.isValid("학교"));
    EXPECT_FALSE(c.isValid("사과을"));
    EXPECT_THAT(c.alternatives("사과을"), testing::Contains("사과를"));
}

} // namespace
