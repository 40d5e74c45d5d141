// The stand-in's paths and URLs, the content broker's file test, languages,
// and its controls: the property set, the registry key, alternatives read back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "host_control.h"
#include "host_paths.h"
#include "lingu.h"
#include "support/tempdir.h"
#include "textconv.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;
namespace hcbx = com::zeb::wolm::hcb;
namespace registry = com::zeb::wolm::registry;

namespace {

String u16(const std::string &utf8)
{
    return hrt::OUString(ksphost::toUtf16(utf8, ksphost::kUtf8));
}

// The cast reaches the OUString inside the String, whose str() gives the UTF-16 text to convert.
std::string u8(const String &text)
{
    return ksphost::fromUtf16(static_cast<const hrt::OUString &>(text).str(), ksphost::kUtf8);
}

// The success flag is dropped here. A URL that cannot be converted shows up as an empty path,
// because the conversion clears its target.
String physical(const String &url)
{
    String path;
    hutl::LocalFileHelper::ConvertURLToPhysicalName(url, path);
    return path;
}

// The profile's URL built from the directory's path, as the service's
// constructor builds it, decoded for the content broker.
String profileURL(const String &dirPath)
{
    // Append changes the string in place, so the work is done on a copy of the parameter.
    String path = dirPath;
    path.Append(u'/');
    HNetURLObject url;
    url.setAbsURIRef(path, false, 1, HRT_ENCODING_UTF8, true, 15);
    url.appendSegment(String(ByteString("kspprof.ini"), HRT_ENCODING_ASCII, 0x333), true, 1,
                      HRT_ENCODING_UTF8);
    // GetMainURL is escaped, while the content broker takes the characters as they are handed
    // over. A directory "a b" would be looked up as "a%20b" without this step.
    return HNetURLObject::decode(url.GetMainURL(), u'%', 1, HRT_ENCODING_UTF8);
}

// The three names try plain ASCII, hangul, and a blank with a literal "%41". The last shows that
// escaping and unescaping balance: the percent sign is escaped in the URL, and one decoding brings
// back "%41". A second decoding would turn it into "A" and miss the directory.
TEST(HostPaths, BothWaysToTheLinguisticDirectoryGiveOnePath)
{
    ksptest::TempDir tmp;
    for (const char *name : {"lingu", "사전", "a b%41"}) {
        std::string dir = tmp.file(name);
        // That mkdir succeeds also shows that file() only composed a path and created nothing.
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0) << name;
        tmp.write(std::string(name) + "/kspprof.ini", "[DICMAN]\n");
        HNetURLObject url;
        // A plain absolute path goes in and an escaped file URL comes out, which is the form the
        // linguistic path setting holds.
        ASSERT_TRUE(url.setAbsURIRef(u16(dir), false, 1, HRT_ENCODING_UTF8, true, 15)) << name;
        ksphost::setLinguisticURL(url.GetMainURL());
        String linguURL = QdtPathOptions().GetLinguisticPath();

        // "/" added to the URL, then converted; or converted, then "/" added.
        String withSlash = linguURL;
        // The slash may be added to the URL or to the converted path. Both orders must end in the
        // same directory, with exactly one slash at the end.
        withSlash.Append(u'/');
        String first = physical(withSlash), second = physical(linguURL);
        second.Append(u'/');
        EXPECT_EQ(u8(first), dir + "/") << name;
        EXPECT_EQ(u8(second), dir + "/") << name;

        String profile = profileURL(physical(linguURL));
        // The expected URL has the blank, the hangul and the percent sign unescaped, just as they
        // stand in the file system.
        EXPECT_EQ(u8(profile), "file://" + dir + "/kspprof.ini") << name;
        // Looking for the real file proves that the built URL leads to it, beyond matching the
        // expected text.
        EXPECT_TRUE(hcb::Content(profile, {}).isDocument()) << name;
    }
}

// Escapes are decoded as UTF-8, so %ED%95%9C becomes 한 and %2f becomes a slash. An incomplete or
// non-hexadecimal escape stays as written, and a byte that is no valid UTF-8 turns into "?". The
// host must be empty or "localhost", and anything that is no file URL is refused.
TEST(HostPaths, FileURLsToPaths)
{
    struct Case {
        const char *url;
        bool ok;
        const char *path;
    } cases[] = {
        {"file:///a/b/", true, "/a/b/"},
        {"file://localhost/a", true, "/a"},
        {"file:///a%20b/%ED%95%9C%2f", true, "/a b/한/"},
        {"file:///a%zz%4", true, "/a%zz%4"},
        {"file:///a%FF", true, "/a?"},
        {"file://host/a", false, ""},
        {"http://x/a", false, ""},
        {"/a/b", false, ""},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        // The target starts with text in it, so the rows that fail also prove that the old content
        // is cleared.
        String path = u16("stale");
        EXPECT_EQ(hutl::LocalFileHelper::ConvertURLToPhysicalName(u16(c.url), path), c.ok) << c.url;
        EXPECT_EQ(u8(path), c.path) << c.url;
    }
}

// An absolute path becomes a file URL with blanks and hangul escaped, while a complete URL keeps
// its scheme. A slash inside a segment is escaped to %2F, so "x/y" remains one segment. Relative
// and empty references are refused.
TEST(HostPaths, URLObjectMakesAppendsAndDecodes)
{
    struct Case {
        const char *ref, *segment;
        bool ok;
        HNetURLObject::Protocol protocol;
        const char *url;
    } cases[] = {
        {"/a b/한", "kspprof.ini", true, HNetURLObject::PROT_FILE, "file:///a%20b/%ED%95%9C/kspprof.ini"},
        {"/a/", "k.ini", true, HNetURLObject::PROT_FILE, "file:///a/k.ini"},
        {"/a", "x/y", true, HNetURLObject::PROT_FILE, "file:///a/x%2Fy"},
        {"file:///x", "y", true, HNetURLObject::PROT_FILE, "file:///x/y"},
        {"http://h/x/", "y", true, HNetURLObject::PROT_OTHER, "http://h/x/y"},
        {"relative/x", "y", false, HNetURLObject::PROT_NOT_VALID, ""},
        {"", "y", false, HNetURLObject::PROT_NOT_VALID, ""},
    };
    for (const Case &c : cases) {
        HNetURLObject url;
        EXPECT_EQ(url.setAbsURIRef(u16(c.ref), false, 1, HRT_ENCODING_UTF8, true, 15), c.ok) << c.ref;
        // The same flag is expected from both calls: after a refused reference the object stays
        // invalid, so appending fails too and the URL remains empty.
        EXPECT_EQ(url.appendSegment(u16(c.segment), true, 1, HRT_ENCODING_UTF8), c.ok) << c.ref;
        EXPECT_EQ(url.GetProtocol(), c.protocol) << c.ref;
        EXPECT_EQ(u8(url.GetMainURL()), c.url) << c.ref;
    }

    // The escape character is a parameter: with "=" the text "=41%41" gives "A%41", and the
    // percent sign is ordinary text.
    struct Decode {
        const char *text;
        char16_t escape;
        uint16_t charset;
        const char *decoded;
    } decodes[] = {
        {"%41%ED%95%9C", u'%', HRT_ENCODING_UTF8, "A한"},
        {"=41%41", u'=', HRT_ENCODING_UTF8, "A%41"},
        {"%C7%D0", u'%', HRT_ENCODING_EUC_KR, "학"},
        {"a%FFb", u'%', HRT_ENCODING_UTF8, "a?b"},
        {"%4 %zz %", u'%', HRT_ENCODING_UTF8, "%4 %zz %"},
    };
    // Neighbouring escaped bytes must be converted together. %C7%D0 is one syllable in EUC-KR, and
    // converting byte by byte would lose it.
    for (const Decode &d : decodes)
        EXPECT_EQ(u8(HNetURLObject::decode(u16(d.text), d.escape, 1, d.charset)), d.decoded) << d.text;
}

// Failures can come from two places, the constructor and isDocument, and callers see different
// exceptions. A URL that is no file URL fails on construction, whereas a missing file is noticed
// only when isDocument is asked.
TEST(HostPaths, ContentIsDocumentOnlyForAFile)
{
    ksptest::TempDir tmp;
    std::string file = tmp.write("kspprof.ini", "x");
    // Missing stands for every other host exception from isDocument, so the injected "another
    // exception" has the same answer as a file that is not there.
    enum Answer { Yes, No, Missing, NotCreated, Aborted };
    struct Case {
        const char *name;
        std::string url;
        ksphost::ContentFault fault;
        Answer answer;
    } cases[] = {
        {"a file", "file://" + file, ksphost::ContentFault::None, Yes},
        {"a directory", "file://" + tmp.path(), ksphost::ContentFault::None, No},
        {"a missing file", "file://" + tmp.file("none"), ksphost::ContentFault::None, Missing},
        {"escapes stay as handed", "file://" + tmp.path() + "/kspprof%2Eini",
         ksphost::ContentFault::None, Missing},
        {"not a file URL", "http://x/kspprof.ini", ksphost::ContentFault::None, NotCreated},
        {"creation fault", "file://" + file, ksphost::ContentFault::Creation, NotCreated},
        {"aborted", "file://" + file, ksphost::ContentFault::Aborted, Aborted},
        {"another exception", "file://" + file, ksphost::ContentFault::Other, Missing},
    };
    for (const Case &c : cases) {
        // The fault is set before the object is made, because the creation fault already strikes
        // in the constructor.
        ksphost::setContentFault(c.fault);
        Answer got;
        // The outer try sees what the constructor throws and the inner one what isDocument throws,
        // which keeps the two sources apart.
        try {
            hcb::Content content(u16(c.url), {});
            try {
                got = content.isDocument() ? Yes : No;
            } catch (const hcbx::CommandAbortedException &) {
                got = Aborted;
            } catch (const hcbx::ContentCreationException &) {
                got = NotCreated; // from isDocument: wrong
                // Without this explicit failure the row could pass, since NotCreated is also the
                // answer some rows expect from the constructor.
                ADD_FAILURE() << c.name;
            } catch (const obx::Exception &) {
                got = Missing;
            }
        } catch (const hcbx::ContentCreationException &) {
            got = NotCreated;
        }
        EXPECT_EQ(got, c.answer) << c.name;
    }
    // The fault outlives this test, so it is put back for those that follow.
    ksphost::setContentFault(ksphost::ContentFault::None);
}

// Only language "ko" with country "KR", in exactly this case, has a number of its own here; the
// variant does not count. The other locales give 0xFFFF.
TEST(HostPaths, LanguagesOfLocales)
{
    struct Case {
        lang::Locale locale;
        uint16_t language;
    } cases[] = {
        {{u"ko", u"KR", u""}, 0x0412},     {{u"ko", u"KR", u"x"}, 0x0412},
        {{u"ko", u"kr", u""}, 0xFFFF},     {{u"KO", u"KR", u""}, 0xFFFF},
        {{u"ko", u"", u""}, 0xFFFF},       {{u"en", u"US", u""}, 0xFFFF},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linguistic::LocaleToLanguage(c.locale), c.language)
            << u8(c.locale.Language) << "-" << u8(c.locale.Country) << "-" << u8(c.locale.Variant);
    lang::Locale ko = linguistic::LanguageToLocale(0x0412);
    EXPECT_EQ(u8(ko.Language) + "-" + u8(ko.Country) + "-" + u8(ko.Variant), "ko-KR-");
    // A number without a locale gives empty fields and no error.
    lang::Locale none = linguistic::LanguageToLocale(0x0409);
    // Lengths are not negative, so a sum of zero means that both fields are empty.
    EXPECT_EQ(none.Language.getLength() + none.Country.getLength(), 0);
    EXPECT_EQ(u8(QdxLanguageTable().GetString(0x0412)), "Korean");
}

TEST(HostControls, AlternativesReadBack)
{
    // The typed reference is kept because the setters belong to the class, while reading back goes
    // through the interface alone.
    obx::Reference<linguistic::SpellAlternatives> a(new linguistic::SpellAlternatives);
    a->SetWordLanguage(u16("학교학교"), linguistic::LANGUAGE_KOREAN);
    a->SetFailureType(4);
    a->SetAlternatives({u16("학교"), u16("학교 학교")});
    ksphost::AlternativesText t =
        ksphost::readAlternatives(obx::Reference<com::zeb::wolm::linguistic2::XSpellAlternatives>(a.get()));
    EXPECT_EQ(t.word, "학교학교");
    // The language was set as a number and comes back as a locale, with an empty variant after the
    // last hyphen.
    EXPECT_EQ(t.language + "-" + t.country + "-" + t.variant, "ko-KR-");
    EXPECT_EQ(t.failureType, 4);
    // The count is a value of its own beside the list, so both are checked.
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.alternatives, (std::vector<std::string>{"학교", "학교 학교"}));
}

// Records what a property set tells it.
class Recorder : public obxh::WeakImplHelper<beans::XPropertyChangeListener> {
public:
    void disposing(const lang::EventObject &e) override
    {
        heard.push_back("disposing");
        sources.push_back(e.Source);
    }
    void propertyChange(const beans::PropertyChangeEvent &e) override
    {
        // Both start as false, and an extraction that fails leaves them so. A property without a
        // stored value therefore shows "F" as its old value.
        bool oldValue = false, newValue = false;
        e.OldValue >>= oldValue;
        e.NewValue >>= newValue;
        // A change of IsSpellUpperCase from true to false with handle 3 is written as
        // "IsSpellUpperCase 3 TF".
        heard.push_back(u8(e.PropertyName) + " " + std::to_string(e.PropertyHandle) + " " +
                        (oldValue ? "T" : "F") + (newValue ? "T" : "F"));
        sources.push_back(e.Source);
    }
    std::vector<std::string> heard;
    std::vector<obx::Reference<obx::XInterface>> sources;
};

TEST(HostControls, PropertySetTellsTheListenersOfEachName)
{
    // The sets are local objects and not made with new. They are declared before the references to
    // them, so the references go first.
    ksphost::PropertySet set, other;
    obx::Reference<beans::XPropertySet> setRef(&set), otherRef(&other);
    // One object is held twice: r reads the record, and l is the interface that the set is given.
    obx::Reference<Recorder> r(new Recorder);
    obx::Reference<beans::XPropertyChangeListener> l(r.get());
    // The value is set before anyone listens, so the record starts with the first fired change.
    set.setPropertyValue(u"IsSpellUpperCase", obx::Any(true));
    set.addPropertyChangeListener(u"IsSpellUpperCase", l);
    set.addPropertyChangeListener(u"IsUseDictionaryList", l);
    bool b = false;
    EXPECT_TRUE(set.getPropertyValue(u"IsSpellUpperCase") >>= b);
    EXPECT_TRUE(b);
    // A property that was not set gives an empty Any, not false.
    EXPECT_FALSE(set.getPropertyValue(u"IsSpellWithDigits").hasValue());

    // The old value is what the set has stored, true from above, which gives "TF". Without a
    // source argument the set names itself as the source.
    set.firePropertyChange(u"IsSpellUpperCase", 3, obx::Any(false));
    set.firePropertyChange(u"IsSpellWithDigits", 4, obx::Any(true)); // nobody listens
    set.firePropertyChange(u"IsUseDictionaryList", 2, obx::Any(true), otherRef);
    // The listener is registered under two names but is told of the disposing once.
    set.fireDisposing();
    EXPECT_EQ(r->heard, (std::vector<std::string>{"IsSpellUpperCase 3 TF",
                                                  "IsUseDictionaryList 2 FT", "disposing"}));
    // The size is asserted first because the next lines index into the vector.
    ASSERT_EQ(r->sources.size(), 3u);
    EXPECT_TRUE(r->sources[0] == setRef);
    EXPECT_TRUE(r->sources[1] == otherRef) << "a source of the test's choosing";
    EXPECT_TRUE(r->sources[2] == setRef);
    EXPECT_FALSE(r->sources[0] == otherRef);

    // Telling the listeners about disposing does not remove them.
    EXPECT_EQ(set.listenerNames(),
              (std::vector<std::string>{"IsSpellUpperCase", "IsUseDictionaryList"}));
    set.removePropertyChangeListener(u"IsUseDictionaryList", l);
    set.removePropertyChangeListener(u"IsSpellWithDigits", l); // never added
    EXPECT_EQ(set.listenerNames(), std::vector<std::string>{"IsSpellUpperCase"});
    set.removePropertyChangeListener(u"IsSpellUpperCase", l);
    // The log holds each add and remove call in order, even the remove that had nothing to take
    // off. Reading, setting and firing leave no entry.
    EXPECT_EQ(set.calls(),
              (std::vector<std::string>{"add IsSpellUpperCase", "add IsUseDictionaryList",
                                        "remove IsUseDictionaryList", "remove IsSpellWithDigits",
                                        "remove IsSpellUpperCase"}));
    EXPECT_TRUE(linguistic::GetLinguProperties() ==
                obx::Reference<beans::XPropertySet>(&ksphost::linguProperties()));
}

TEST(HostControls, MemKeyRecordsItsKeysOrThrows)
{
    obx::Reference<ksphost::MemKey> root(new ksphost::MemKey());
    obx::Reference<registry::XRegistryKey> k = root->createKey(u"/impl/OBX/SERVICES");
    // Each key extends the path of the key it was made from, and the root records them all,
    // including those made through a child.
    k->createKey(u"a.Service")->createKey(u"below");
    EXPECT_EQ(root->keys(), (std::vector<std::string>{"/impl/OBX/SERVICES",
                                                      "/impl/OBX/SERVICES/a.Service",
                                                      "/impl/OBX/SERVICES/a.Service/below"}));

    // With 2 the second creation fails. The count is shared by root and child: the first key is
    // made on the root, the second on that key, and the second throws.
    obx::Reference<ksphost::MemKey> failing(new ksphost::MemKey(2));
    obx::Reference<registry::XRegistryKey> first = failing->createKey(u"/impl/OBX/SERVICES");
    EXPECT_THROW(first->createKey(u"a.Service"), registry::InvalidRegistryException);
    // The key that failed is not recorded.
    EXPECT_EQ(failing->keys(), std::vector<std::string>{"/impl/OBX/SERVICES"});
}

} // namespace
