// A component as small as the loader can load: the three entry points over a
// checker that checks nothing but tells how its host treated it. Its locales
// come from the profile test of the linguistic directory; its display name
// says which of the host's exceptions that test caught.
#include <cstring>

#include "host_paths.h"
#include "lingu.h"
#include "obxh.h"

#ifndef TINY_ENVIRONMENT
// A build may define this beforehand, so the same source can report another environment name to
// the loader.
#define TINY_ENVIRONMENT "vantrel5"
#endif

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;
namespace linguistic2 = com::zeb::wolm::linguistic2;
namespace hcbx = com::zeb::wolm::hcb;
namespace registry = com::zeb::wolm::registry;

namespace {

// The same name serves as the registry key in component_writeInfo and as the one name
// component_getFactory accepts.
const char16_t kImplementation[] = u"com.zeb.wolm.lingu2.korean.SpellChecker";
const char16_t kService[] = u"com.zeb.wolm.linguistic2.SpellChecker";

// Reacts to nothing; it exists so that TinyChecker has an object to add to the property set and
// remove again.
class OptionListener : public obxh::WeakImplHelper<beans::XPropertyChangeListener> {
public:
    void disposing(const lang::EventObject &) override {}
    void propertyChange(const beans::PropertyChangeEvent &) override {}
};

class TinyChecker
    : public obxh::WeakImplHelper6<linguistic2::XSpellChecker,
                                   linguistic2::XLinguServiceEventBroadcaster,
                                   lang::XInitialization, lang::XComponent, lang::XServiceInfo,
                                   lang::XServiceDisplayName> {
public:
    // Runs the profile test on each call, and that test also sets m_caught. Call this before
    // getServiceDisplayName to get a display name that tells something.
    obx::Sequence<lang::Locale> getLocales() override
    {
        if (profileFound())
            return {lang::Locale{u"ko", u"KR", u""}};
        return {};
    }
    bool hasLocale(const lang::Locale &) override { return false; }
    // Accepts every word, so spell has no alternatives to offer and returns an empty reference.
    bool isValid(const hrt::OUString &, const lang::Locale &,
                 const obx::Sequence<beans::PropertyValue> &) override
    {
        return true;
    }
    obx::Reference<linguistic2::XSpellAlternatives>
    spell(const hrt::OUString &, const lang::Locale &,
          const obx::Sequence<beans::PropertyValue> &) override
    {
        return {};
    }
    bool addLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &) override
    {
        return false;
    }
    bool removeLinguServiceEventListener(
        const obx::Reference<linguistic2::XLinguServiceEventListener> &) override
    {
        return false;
    }
    // Ignores the locale and returns the outcome of the latest getLocales call: empty before the
    // first one and whenever none of the listed exceptions was caught.
    hrt::OUString getServiceDisplayName(const lang::Locale &) override { return m_caught; }

    // Listens to one option of the property set it is given.
    void initialize(const obx::Sequence<obx::Any> &arguments) override
    {
        // While m_options is held, a further call is ignored, so the listener is not added twice.
        // After dispose the object can be initialised again.
        if (arguments.getLength() != 2 || m_options.is())
            return;
        obx::obx_type_assignData(m_options, arguments[0]);
        if (m_options.is())
            m_options->addPropertyChangeListener(u"IsSpellUpperCase", m_listener);
    }
    void dispose() override
    {
        // The option name and the listener must be the same as in initialize for the removal to
        // match. Clearing the reference afterwards makes a second dispose do nothing.
        if (m_options.is())
            m_options->removePropertyChangeListener(u"IsSpellUpperCase", m_listener);
        m_options.clear();
    }
    void addEventListener(const obx::Reference<lang::XEventListener> &) override {}
    void removeEventListener(const obx::Reference<lang::XEventListener> &) override {}
    hrt::OUString getImplementationName() override { return kImplementation; }
    bool supportsService(const hrt::OUString &name) override { return name == kService; }
    obx::Sequence<hrt::OUString> getSupportedServiceNames() override { return {kService}; }

private:
    // Whether "kspprof.ini" is a file of the linguistic directory.
    bool profileFound()
    {
        String path;
        hutl::LocalFileHelper::ConvertURLToPhysicalName(QdtPathOptions().GetLinguisticPath(), path);
        // An empty path gets no separator, since a lone "/" would name the root directory.
        if (path.Len())
            path.Append(u'/');
        HNetURLObject url;
        url.setAbsURIRef(path, false, 1, HRT_ENCODING_UTF8, true, 15);
        url.appendSegment(String(ByteString("kspprof.ini"), HRT_ENCODING_ASCII, 0), true, 1,
                          HRT_ENCODING_UTF8);
        // The escapes are undone before the text goes to hcb::Content, so a "%20" in the URL
        // becomes a blank.
        String text = HNetURLObject::decode(url.GetMainURL(), u'%', 1, HRT_ENCODING_UTF8);
        // Cleared first, so that the display name tells about this test and not an earlier one.
        m_caught = u"";
        // Handlers are tried in order, so the general obx::Exception must stay last, or it could
        // take what the more specific ones should name. A caught exception ends in the return of
        // false below.
        try {
            return hcb::Content(text, {}).isDocument();
        } catch (const hcbx::ContentCreationException &) {
            m_caught = u"ContentCreationException";
        } catch (const hcbx::CommandAbortedException &) {
            m_caught = u"CommandAbortedException";
        } catch (const obx::Exception &) {
            m_caught = u"Exception";
        }
        return false;
    }

    // Empty until initialize succeeds and again after dispose; both use that as their state.
    obx::Reference<beans::XPropertySet> m_options;
    // One listener for the object's whole life, so dispose passes the very object that initialize
    // added.
    obx::Reference<beans::XPropertyChangeListener> m_listener{new OptionListener};
    hrt::OUString m_caught;
};

obx::Reference<obx::XInterface> create(const obx::Reference<lang::XMultiServiceFactory> &)
{
    // The memory comes from hrt_allocateMemory and placement new builds the object in it, so
    // whatever frees the object has to match that allocator.
    TinyChecker *c = new (hrt_allocateMemory(sizeof(TinyChecker))) TinyChecker;
    // The cast picks one of the implemented interfaces as the route to XInterface.
    return obx::Reference<obx::XInterface>(static_cast<linguistic2::XSpellChecker *>(c));
}

} // namespace

#define TINY_EXPORT extern "C" __attribute__((visibility("default")))

TINY_EXPORT void component_getImplementationEnvironment(const char **name, void **)
{
    *name = TINY_ENVIRONMENT;
}

TINY_EXPORT unsigned char component_writeInfo(void *, void *key)
{
    // Answers 1 on success. An obx::Exception becomes 0 here instead of passing through the C
    // entry point.
    try {
        auto *root = static_cast<registry::XRegistryKey *>(key);
        obx::Reference<registry::XRegistryKey> services =
            root->createKey(hrt::OUString(u"/") + kImplementation + u"/OBX/SERVICES");
        services->createKey(kService);
        return 1;
    } catch (const obx::Exception &) {
        return 0;
    }
}

TINY_EXPORT void *component_getFactory(const char *name, void *, void *)
{
    hrt::OUString impl(kImplementation);
    // A name other than kImplementation gets null, which tells the loader that no such
    // implementation is here.
    if (hrt_ustr_ascii_compare_WithLength(impl.getStr(), impl.getLength(), name) != 0)
        return nullptr;
    obx::Reference<lang::XSingleServiceFactory> f =
        obxh::createOneInstanceFactory({}, impl, create, {kService});
    // The local reference releases its hold on return. This extra acquire keeps the factory alive
    // and passes one count to the caller, who must release it.
    f->acquire();
    return f.get();
}
