// The loader against a tiny component: what it calls, what it keeps, what it
// refuses, and that the component catches what the host throws.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "component_loader.h"
#include "host_control.h"
#include "support/tempdir.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;

namespace {

// RTLD_NOLOAD yields a handle only for a library that is already in memory, so asking does not
// load it.
bool loaded(const char *path)
{
    void *h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this dlclose the
    // question itself would keep the library in memory, and the check after the loader is gone
    // would fail.
    if (h)
        dlclose(h);
    return h != nullptr;
}

TEST(ComponentLoader, LoadsRegistersInitializesAndLetsGo)
{
    // Other objects may be alive already, so the test compares with this count and not with zero.
    int32_t before = ksphost::liveObjects();
    ksphost::PropertySet &set = ksphost::linguProperties();
    {
        // The loader lives in a block of its own because its destructor does the letting go. The
        // checks of what is left have to come after the closing brace.
        ksphost::ComponentLoader loader;
        ASSERT_TRUE(loader.load(KSP_TINY)) << loader.error();
        EXPECT_EQ(loader.registeredKeys(),
                  (std::vector<std::string>{
                      "/com.zeb.wolm.lingu2.korean.SpellChecker/OBX/SERVICES",
                      "/com.zeb.wolm.lingu2.korean.SpellChecker/OBX/SERVICES/"
                      "com.zeb.wolm.linguistic2.SpellChecker"}));
        // initialize had the linguistic property set.
        EXPECT_EQ(set.listenerNames(), std::vector<std::string>{"IsSpellUpperCase"});
        {
            // One object: one XInterface through each interface, and the factory's one instance.
            obx::Reference<lang::XComponent> component(loader.spellChecker(), obx::OBX_QUERY);
            ASSERT_TRUE(component.is());
            // Both references ask the same object for XInterface, one starting from the spell
            // checker and one from XComponent. Identity between interfaces is decided by comparing
            // these two pointers.
            obx::Reference<obx::XInterface> a(loader.spellChecker(), obx::OBX_QUERY),
                b(component, obx::OBX_QUERY);
            EXPECT_TRUE(a.is());
            EXPECT_EQ(a.get(), b.get());
            EXPECT_TRUE(loader.factory()->createInstance() == a);
            EXPECT_TRUE(loader.factory()->createInstance() == a);
        }
        // This shows that the helper does see the library while it is in use, which gives the
        // later false its meaning.
        EXPECT_TRUE(loaded(KSP_TINY));
    }
    // dispose, every reference and the library gone.
    EXPECT_EQ(set.listenerNames(), std::vector<std::string>{});
    // The log is compared whole and in order, so the listener was taken off by one explicit call
    // and not merely forgotten.
    EXPECT_EQ(set.calls(),
              (std::vector<std::string>{"add IsSpellUpperCase", "remove IsSpellUpperCase"}));
    EXPECT_EQ(ksphost::liveObjects(), before);
    EXPECT_FALSE(loaded(KSP_TINY));
}

TEST(ComponentLoader, TheComponentCatchesTheHostsExceptions)
{
    // Declared before the loader, the directory is destroyed after it, so the profile stays there
    // as long as the component can look for it.
    ksptest::TempDir dir;
    dir.write("kspprof.ini", "[DICMAN]\n");
    // Each byte of the path becomes one UTF-16 unit, which holds for a path in ASCII.
    ksphost::setLinguisticURL(hrt::OUString(u"file://") +
                              hrt::OUString(std::u16string(dir.path().begin(), dir.path().end())));
    ksphost::ComponentLoader loader;
    ASSERT_TRUE(loader.load(KSP_TINY)) << loader.error();
    struct Case {
        const char *name;
        ksphost::ContentFault fault;
        int locales;
        const char16_t *caught; // as the component names it
    } cases[] = {
        {"a profile", ksphost::ContentFault::None, 1, u""},
        {"content creation", ksphost::ContentFault::Creation, 0, u"ContentCreationException"},
        {"command aborted", ksphost::ContentFault::Aborted, 0, u"CommandAbortedException"},
        {"another exception", ksphost::ContentFault::Other, 0, u"Exception"},
    };
    // One component serves all the rows, so the answer has to follow the fault set last and cannot
    // be kept from the first row.
    for (const Case &c : cases) {
        ksphost::setContentFault(c.fault);
        // The call order matters: getLocales runs into the fault, and the display name read
        // afterwards tells which exception was caught. The first row catches none and gives an
        // empty name.
        EXPECT_EQ(loader.spellChecker()->getLocales().getLength(), c.locales) << c.name;
        obx::Reference<lang::XServiceDisplayName> names(loader.spellChecker(), obx::OBX_QUERY);
        EXPECT_TRUE(names->getServiceDisplayName({}) == hrt::OUString(c.caught)) << c.name;
    }
    // The fault is process-wide. Left set, it would hide the effect of the missing directory below
    // and reach later tests.
    ksphost::setContentFault(ksphost::ContentFault::None);
    ksphost::setLinguisticURL(hrt::OUString(u"file:///no/such/directory"));
    EXPECT_EQ(loader.spellChecker()->getLocales().getLength(), 0) << "no profile";
    obx::Reference<lang::XServiceDisplayName> names(loader.spellChecker(), obx::OBX_QUERY);
    EXPECT_TRUE(names->getServiceDisplayName({}) == hrt::OUString(u"Exception")) << "no profile";
}

TEST(ComponentLoader, RefusesWhatTheSuiteRefuses)
{
    int32_t before = ksphost::liveObjects();
    struct Case {
        const char *name, *path, *implementation, *error;
    } cases[] = {
        {"no library", "/no/such/library.so", ksphost::kSpellCheckerImplementation, "dlopen"},
        {"another environment", KSP_TINY_OTHER_ENV, ksphost::kSpellCheckerImplementation,
         "environment vantrel4, not vantrel5"},
        {"the service name", KSP_TINY, "com.zeb.wolm.linguistic2.SpellChecker", "no factory"},
        {"the name in other case", KSP_TINY, "com.zeb.wolm.lingu2.Korean.SpellChecker",
         "no factory"},
    };
    // A fresh loader for each row keeps one refusal from influencing the next.
    for (const Case &c : cases) {
        ksphost::ComponentLoader loader;
        EXPECT_FALSE(loader.load(c.path, c.implementation)) << c.name;
        // Only a part of the message is compared, since the text after "dlopen" is the system's.
        EXPECT_NE(loader.error().find(c.error), std::string::npos) << c.name << ": " << loader.error();
        EXPECT_FALSE(loader.spellChecker().is()) << c.name;
        // A refusal that comes after the library was opened, as with an unknown implementation
        // name, must still close it again and release what was created on the way.
        EXPECT_FALSE(loaded(c.path)) << c.name;
        EXPECT_EQ(ksphost::liveObjects(), before) << c.name;
    }
}

} // namespace
