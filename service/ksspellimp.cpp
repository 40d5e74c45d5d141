// The spell-checker object and the engine's opening, word check, alternatives
// and closing under it.
#include "ksspellimp.h"

#include <new>

#include "codes/_js2ks.h"
#include "host_paths.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "lingu.h"
#include "spell/sp_run.h"
#include "spell/sp_spch.h"
#include "text/_toc_doc.h"

namespace ksspell {

namespace {

// Answers the host's questions about Korean words by running each one through a single engine
// shared by the whole library. A check goes from isValid to checkWord, which copies the word into
// the engine's encoding, runs it and looks for an error; spell repeats the run with candidates
// switched on when that check fails, and converts the result to UTF-16. The checker, last document
// and current word are globals, so the service methods hold the linguistic mutex while they work.
// The first live instance opens the engine, and the last one to go closes it. Options and
// listeners live in a helper made on first need.
const char kProfileName[] = "kspprof.ini";
// The longest directory whose profile path stays within 255 bytes.
const int kMaxDirLen = 255 - (sizeof kProfileName - 1);
// Suggestions are taken up to 255 bytes of KS C 5601.
const int kSuggestionSize = 256;
// A result whose span is longer than this gets no alternatives at all; exactly 256 still passes.
const int kMaxSpanLen = 256;

// 프로파일이 없습니다.
const char kNoProfile[] = "\xc7\xc1\xb7\xce\xc6\xc4\xc0\xcf\xc0\xcc \xbe\xf8\xbd\xc0\xb4\xcf"
                          "\xb4\xd9.";
// 프로파일 정보를 읽을 수 없습니다.
const char kProfileUnreadable[] = "\xc7\xc1\xb7\xce\xc6\xc4\xc0\xcf \xc1\xa4\xba\xb8\xb8\xa6 "
                                  "\xc0\xd0\xc0\xbb \xbc\xf6 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";

// The host's flags of its converters, to EUC-KR and back.
const uint32_t kToBytesFlags = 0x4566;
const uint32_t kToUnicodeFlags = 0x333;

// The scheme whose URLs escape with "=".
const int kEqualsEscapeScheme = 20;

// The option setters change this one object, so a setting left by one call is still there for the
// next, whichever instance makes it.
SpcH *g_checker = nullptr;
HGTocDoc *g_document = nullptr; // with the readings the run attached to it
char *g_word = nullptr;         // KS C 5601
// Counts instances without a profile too, since the constructor raises it before looking at the
// profile result.
int g_instances = 0;

// Two boxes one after the other: first the reason, then the path of the profile concerned.
void showError(const char *text, const char *profile)
{
    HGMsgConBox(text, HGMSG_TITLE_ERROR, 0);
    HGMsgConBox(profile, HGMSG_TITLE_ERROR, 0);
}

// The word as the current word of the engine; false when it gives no copy.
bool takeWord(const hrt::OUString &word)
{
    // The old word goes first and the pointer is cleared, so a failed copy leaves no word rather
    // than the previous one.
    HGMemFree(g_word);
    g_word = nullptr;
    ByteString bytes;
    hrt_convertUStringToString(&bytes, word.getStr(), word.getLength(), HRT_ENCODING_EUC_KR,
                               kToBytesFlags);
    // The converted bytes belong to a local string, so the engine's word has to be a copy that
    // outlives this function.
    g_word = HGStrDup(bytes.GetBuffer());
    return g_word != nullptr;
}

// Releases the last document and its readings, both whatever the other does.
bool releaseDocument()
{
    if (!g_document)
        return true;
    // The readings hang on the document, so they must be freed while it still exists. Keeping the
    // two results in variables makes both calls happen; joining the calls with && would skip the
    // document after a failure on the readings.
    bool readings = FreeSpc_TocMrsln(g_document) != 0;
    bool document = FreeHGTocDoc(&g_document) != 0;
    return readings && document;
}

// Runs the checker on the current word; its result, or NULL.
const Srcln *runWord()
{
    // The result of the run before goes away here, so a Srcln pointer must not be kept across two
    // runs.
    if (!releaseDocument())
        return nullptr;
    g_document = RunSpc_KscString(g_checker, g_word, 0, 1);
    return g_document ? DragSpcH_Srcln(g_checker) : nullptr;
}

bool hasError(const Srcln *result)
{
    // Either sign is enough: at least one suggestion, or the error state 1 with no suggestion.
    // Other states without suggestions count as correct.
    return GetSrcln_LinkNum(result) > 0 || GetSrcln_ErrorSt(result) == 1;
}

// All three parts must match, so ko, KR with a non-empty variant is not the locale served here.
bool localeEquals(const lang::Locale &a, const lang::Locale &b)
{
    auto same = [](const hrt::OUString &x, const hrt::OUString &y) {
        return hrt_ustr_compare_WithLength(x.getStr(), x.getLength(), y.getStr(),
                                           y.getLength()) == 0;
    };
    return same(a.Language, b.Language) && same(a.Country, b.Country) &&
           same(a.Variant, b.Variant);
}

// Whether the linguistic directory holds the profile, as the content broker sees it.
bool profileFound()
{
    // The path gets its slash only when the conversion gave something; an empty path stays empty.
    String path;
    hutl::LocalFileHelper::ConvertURLToPhysicalName(QdtPathOptions().GetLinguisticPath(), path);
    if (path.Len() > 0)
        path.Append(u'/');
    HNetURLObject url;
    url.setAbsURIRef(path, false, 1, HRT_ENCODING_UTF8, true, 15);
    url.appendSegment(String(ByteString(kProfileName), HRT_ENCODING_ASCII, kToUnicodeFlags), true, 1,
                      HRT_ENCODING_UTF8);
    // The escape sign depends on the scheme the path was parsed into, and decoding with the wrong
    // one would leave the escapes in the text given to the content broker.
    char16_t escape = url.GetProtocol() == kEqualsEscapeScheme ? u'=' : u'%';
    String text = HNetURLObject::decode(url.GetMainURL(), escape, 1, HRT_ENCODING_UTF8);
    try {
        hcb::Content content(text, obx::Reference<com::zeb::wolm::hcb::XCommandEnvironment>());
        return content.isDocument();
    } catch (const obx::Exception &) {
        // ContentCreationException, CommandAbortedException or another: no profile
        return false;
    }
}

} // namespace

void openEngine()
{
    String url = QdtPathOptions().GetLinguisticPath();
    url.Append(u'/');
    String path;
    hutl::LocalFileHelper::ConvertURLToPhysicalName(url, path);
    // The file-name bytes of this system, as open() takes them.
    ByteString bytes(path, HRT_ENCODING_UTF8, kToBytesFlags);
    char *dir = HGStrDup(bytes.GetBuffer());
    // If the joined path cannot be made, nothing is shown and the checker stays closed.
    char *profile = HGMergeStr(dir, kProfileName);
    if (profile) {
        // The name has 11 bytes, so the directory may have 244 with its closing slash: 244 + 11 =
        // 255. The length is tested first, and a longer path is reported as a missing profile
        // without being looked up.
        if (HGStrLen(dir) > kMaxDirLen || !HGFileExist(profile))
            showError(kNoProfile, profile);
        else if (!(g_checker = LoadSpcH_Ext(profile, dir)))
            showError(kProfileUnreadable, profile);
    }
    HGMemFree(profile);
    HGMemFree(dir);
}

SpcH *engineHandle()
{
    return g_checker;
}

int16_t checkWord(const hrt::OUString &word)
{
    if (!takeWord(word))
        return SPELL_FAILURE_SPELLING;
    // Both options are set again for each check because buildAlternatives leaves NonReplaceDo at 1
    // on the shared checker.
    SetScopt_RunTimeCheck(g_checker, 0);
    SetScopt_NonReplaceDo(g_checker, 0);
    const Srcln *result = runWord();
    // A run that gives no result counts as a misspelling, the same answer as a word with an error.
    return result && !hasError(result) ? SPELL_FAILURE_NONE : SPELL_FAILURE_SPELLING;
}

obx::Reference<linguistic2::XSpellAlternatives> buildAlternatives(const hrt::OUString &word,
                                                                   const lang::Locale &locale)
{
    if (word.getLength() == 0)
        return {};
    uint16_t language = linguistic::LocaleToLanguage(locale);
    if (!takeWord(word))
        return {};
    // NonReplaceDo first: only then do the two exclusions store 0.
    if (!SetScopt_RunTimeCheck(g_checker, 0) || !SetScopt_NonReplaceDo(g_checker, 1) ||
        !SetScopt_LowLevelRep_Exc(g_checker, 0) || !SetScopt_CharRep_Exc(g_checker, 0))
        return {};
    const Srcln *result = runWord();
    // The null test must stay first, as the later tests read the result. The error is tested again
    // because this run used other options than the check and may find the word correct.
    if (!result || !hasError(result) || GetHGTocDocLen(g_document) <= 0 ||
        GetSrcln_SLen(result) > kMaxSpanLen)
        return {};
    obx::Sequence<hrt::OUString> alternatives;
    if (!convertSuggestions(result, &alternatives))
        return {};
    auto *a = new linguistic::SpellAlternatives();
    // The reference is taken before the setters run, so the object has an owner from here on and
    // is released if one of them throws.
    obx::Reference<linguistic2::XSpellAlternatives> answer(a);
    a->SetWordLanguage(word, language);
    a->SetFailureType(SPELL_FAILURE_SPELLING);
    a->SetAlternatives(alternatives);
    return answer;
}

bool convertSuggestions(const Srcln *result, obx::Sequence<hrt::OUString> *out)
{
    int n = GetSrcln_LinkNum(result);
    // A negative count becomes an empty sequence.
    obx::Sequence<hrt::OUString> words(n > 0 ? n : 0);
    int i = 0;
    // Stops at the end of the list or at n, whichever comes first, so a list longer than its count
    // cannot write past the sequence.
    for (const Sprec *s = DragSrcln_Head(result); s && i < n; s = DragSprec_Next(s), i++) {
        // A word that converts only in part gives the text before the fault.
        char buf[kSuggestionSize];
        // Keeps the buffer a valid empty string if the conversion writes nothing, since its length
        // is measured afterwards.
        buf[0] = 0;
        if (HGJSC2KSC_N(DragSprec_Word(s), buf, kSuggestionSize) == HGCV_NOFIT)
            return false;
        hrt_string2UString(&words[i], buf, HGStrLen(buf), HRT_ENCODING_EUC_KR, kToUnicodeFlags);
    }
    *out = words;
    return true;
}

void closeEngine()
{
    // The result is ignored on purpose of the order: a failed release must not keep the word and
    // the checker from being freed.
    releaseDocument();
    HGMemFree(g_word);
    g_word = nullptr;
    FreeSpcH(&g_checker);
}

obx::Sequence<hrt::OUString> staticServiceNames()
{
    // getSupportedServiceNames already holds this mutex when it calls here, so the mutex must
    // allow the same thread to lock it again.
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    return {hrt::OUString::createFromAscii(kServiceName)};
}

SpellChecker::SpellChecker() : m_eventListeners(linguistic::GetLinguMutex())
{
    m_profileFound = profileFound();
    ++g_instances;
    if (!m_profileFound)
        return;
    // Set only with a profile; otherwise the list stays empty and hasLocale answers false for
    // every locale.
    m_locales = {lang::Locale{u"ko", u"KR", u""}};
    // Only the instance that brings the count to 1 tries to open the engine. If that fails, later
    // instances do not try again until the count has fallen back to 0.
    if (g_instances > 1 || g_checker)
        return;
    openEngine();
    if (g_checker) {
        SetScopt_RunTimeCheck(g_checker, 0);
        SetScopt_NonReplaceDo(g_checker, 0);
        SetScopt_LowLevelRep_Exc(g_checker, 0);
        SetScopt_CharRep_Exc(g_checker, 0);
    }
}

SpellChecker::~SpellChecker()
{
    if (m_helper) {
        // The property set or a caller may still hold the helper after this object is gone, so its
        // borrowed pointer to the owner is cleared before anything else.
        m_helper->clearEventSource();
        m_helper->unregisterPropertyListeners();
    }
    if (--g_instances == 0)
        closeEngine();
}

obx::Sequence<lang::Locale> SpellChecker::getLocales()
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    return m_locales;
}

bool SpellChecker::hasLocale(const lang::Locale &locale)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    for (const lang::Locale &l : m_locales)
        if (localeEquals(l, locale))
            return true;
    return false;
}

bool SpellChecker::isValid(const hrt::OUString &word, const lang::Locale &locale,
                           const obx::Sequence<beans::PropertyValue> &properties)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    // Words outside this service's reach are reported as correct, so that they are not marked as
    // errors.
    if (!hasLocale(locale) || !m_profileFound || word.getLength() == 0)
        return true;
    if (!g_checker)
        return false;
    // Each call starts again from the persistent option values, so properties given for one word
    // do not carry over to the next.
    ensurePropertyHelper()->applyCallProperties(properties);
    return checkWord(word) == SPELL_FAILURE_NONE;
}

obx::Reference<linguistic2::XSpellAlternatives>
SpellChecker::spell(const hrt::OUString &word, const lang::Locale &locale,
                    const obx::Sequence<beans::PropertyValue> &properties)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    // isValid comes last because it runs the engine; the cheap tests settle the other cases first.
    // A misspelt word is therefore run twice, here and in buildAlternatives.
    if (!hasLocale(locale) || !m_profileFound || word.getLength() == 0 ||
        isValid(word, locale, properties))
        return {};
    return buildAlternatives(word, locale);
}

bool SpellChecker::addLinguServiceEventListener(
    const obx::Reference<linguistic2::XLinguServiceEventListener> &listener)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (m_disposing || !listener.is())
        return false;
    return ensurePropertyHelper()->addLinguServiceEventListener(listener);
}

bool SpellChecker::removeLinguServiceEventListener(
    const obx::Reference<linguistic2::XLinguServiceEventListener> &listener)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (m_disposing || !listener.is())
        return false;
    return ensurePropertyHelper()->removeLinguServiceEventListener(listener);
}

hrt::OUString SpellChecker::getServiceDisplayName(const lang::Locale &)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    return QdxLanguageTable().GetString(linguistic::LANGUAGE_KOREAN);
}

void SpellChecker::initialize(const obx::Sequence<obx::Any> &arguments)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    // A word check or a listener call may already have made the helper on the host's default
    // properties; the arguments are then ignored, so initialize has to come before them to take
    // effect.
    if (m_helper || arguments.getLength() != 2)
        return;
    obx::Reference<beans::XPropertySet> set;
    obx::obx_type_assignData(set, arguments[0]);
    makePropertyHelper(set);
}

void SpellChecker::dispose()
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (m_disposing)
        return;
    // Set before the listeners are told, so a listener that calls dispose or removeEventListener
    // from its notification returns at once.
    m_disposing = true;
    lang::EventObject event;
    event.Source = obx::Reference<obx::XInterface>(static_cast<linguistic2::XSpellChecker *>(this));
    m_eventListeners.disposeAndClear(event);
}

void SpellChecker::addEventListener(const obx::Reference<lang::XEventListener> &listener)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (!m_disposing && listener.is())
        m_eventListeners.addInterface(listener);
}

void SpellChecker::removeEventListener(const obx::Reference<lang::XEventListener> &listener)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    if (!m_disposing && listener.is())
        m_eventListeners.removeInterface(listener);
}

hrt::OUString SpellChecker::getImplementationName()
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    return hrt::OUString::createFromAscii(kImplementationName);
}

bool SpellChecker::supportsService(const hrt::OUString &serviceName)
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    for (const hrt::OUString &name : getSupportedServiceNames())
        if (hrt_ustr_compare_WithLength(name.getStr(), name.getLength(), serviceName.getStr(),
                                        serviceName.getLength()) == 0)
            return true;
    return false;
}

obx::Sequence<hrt::OUString> SpellChecker::getSupportedServiceNames()
{
    hsl::MutexGuard guard(linguistic::GetLinguMutex());
    return staticServiceNames();
}

PropertyHelper_Spell *SpellChecker::ensurePropertyHelper()
{
    // Made on first use with the host's linguistic properties, unless initialize has supplied a
    // set.
    if (!m_helper)
        makePropertyHelper(linguistic::GetLinguProperties());
    return m_helper;
}

void SpellChecker::makePropertyHelper(const obx::Reference<beans::XPropertySet> &set)
{
    m_helper = new PropertyHelper_Spell(static_cast<linguistic2::XSpellChecker *>(this), set);
    // The helper is reference-counted and m_helper is a plain pointer. This reference must be held
    // before registration, which passes temporary references to the helper; without it, the
    // release of the last one would delete the helper.
    m_helperListener = obx::Reference<beans::XPropertyChangeListener>(m_helper);
    m_helper->registerPropertyListeners();
}

} // namespace ksspell
