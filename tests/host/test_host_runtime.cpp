// The stand-in's runtime: queries and identity, Any, the one-instance factory
// and the live count, the listener container, the linguistic mutex, and the
// host strings' encodings and comparisons.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "host_control.h"
#include "lingu.h"
#include "support/ksc.h"

namespace obx = com::zeb::wolm::obx;
namespace lang = com::zeb::wolm::lang;
namespace beans = com::zeb::wolm::beans;

using ksptest::hex;

namespace {

// An object on two interfaces; it counts its notices.
class Helper : public obxh::WeakImplHelper2<beans::XPropertyChangeListener,
                                            lang::XServiceDisplayName> {
public:
    void disposing(const lang::EventObject &event) override
    {
        disposings++;
        // Keeping the source holds a reference to the sender as long as this listener lives, so it
        // can still be compared after the notice.
        source = event.Source;
    }
    void propertyChange(const beans::PropertyChangeEvent &) override {}
    hrt::OUString getServiceDisplayName(const lang::Locale &) override { return {}; }

    int disposings = 0;
    obx::Reference<obx::XInterface> source;
};

// An instance of a factory: counts its initializations.
class Instance : public obxh::WeakImplHelper<lang::XInitialization> {
public:
    void initialize(const obx::Sequence<obx::Any> &arguments) override
    {
        initializations++;
        argumentCount = arguments.getLength();
    }
    // A count of -1 means that initialize was not called, which 0 could not tell from a call
    // without arguments.
    int initializations = 0, argumentCount = -1;
};

// The factory takes a plain function, which has no place for a counter of its own. The count is
// therefore global, and the test that uses it sets it to zero first.
int g_created = 0;

// As a component makes its object: in the host's memory.
obx::Reference<obx::XInterface> createInstance(const obx::Reference<lang::XMultiServiceFactory> &)
{
    g_created++;
    // Placement new only runs the constructor. The memory comes from the host's allocator, so the
    // release that destroys the object has to give it back there.
    Instance *p = new (hrt_allocateMemory(sizeof(Instance))) Instance;
    // An Instance has more than one XInterface among its bases, so the cast through
    // XInitialization picks one.
    return obx::Reference<obx::XInterface>(static_cast<lang::XInitialization *>(p));
}

// The query leads from any interface of an object to its one XInterface, the pointer to use when
// comparing identity.
obx::Reference<obx::XInterface> self(obx::XInterface *x)
{
    return obx::Reference<obx::XInterface>(x, obx::OBX_QUERY);
}

// An object's own XInterface, that of its OWeakObject.
obx::Reference<obx::XInterface> asInterface(obxh::OWeakObject *p)
{
    // No query is made here. The plain conversion gives the pointer that a query is expected to
    // return as well.
    return obx::Reference<obx::XInterface>(p);
}

// Two interface pointers of one object may differ in address, so identity rests on what a query
// for XInterface returns. The table then checks which types a query answers.
TEST(HostRuntime, OneObjectOneXInterfaceAndQueriesByTypeName)
{
    obx::Reference<Helper> h(new Helper);
    obx::Reference<beans::XPropertyChangeListener> a(h.get());
    obx::Reference<lang::XServiceDisplayName> b(h.get());
    ASSERT_TRUE(self(a.get()).is());
    EXPECT_EQ(self(a.get()).get(), self(b.get()).get());
    EXPECT_EQ(self(a.get()).get(), static_cast<obxh::OWeakObject *>(h.get()));
    // The comparison works across interface types because it compares the objects behind the
    // references.
    EXPECT_TRUE(a == b);

    struct Case {
        const char *type;
        bool offered;
    } cases[] = {
        {"com.zeb.wolm.beans.XPropertyChangeListener", true},
        {"com.zeb.wolm.lang.XEventListener", true}, // the base of the one above
        {"com.zeb.wolm.lang.XServiceDisplayName", true},
        {"com.zeb.wolm.lang.XTypeProvider", true},
        {"com.zeb.wolm.linguistic2.XSpellChecker", false},
        {"com.zeb.wolm.lang.XNothing", false},
    };
    for (const Case &c : cases) {
        // A Type of its own, equal to the interface's by name only.
        std::string name = c.type;
        obx::Type t(obx::TypeClass::Interface, name.c_str());
        obx::Any answer = b->queryInterface(t);
        // A type that is not offered comes back as an Any without an interface, not as an
        // exception.
        EXPECT_EQ(answer.getInterface() != nullptr, c.offered) << c.type;
        if (c.offered) {
            // The interface found must lead back to the same object, so a query may not hand out a
            // separate one.
            EXPECT_EQ(self(answer.getInterface()).get(), self(a.get()).get()) << c.type;
        }
    }

    obx::Reference<lang::XTypeProvider> types(a, obx::OBX_QUERY);
    ASSERT_TRUE(types.is());
    // The table above has four offered names and this list has three entries, so a query can
    // answer a type that is not listed.
    EXPECT_EQ(types->getTypes().getLength(), 3);
    obx::Reference<Helper> other(new Helper);
    obx::Reference<linguistic::SpellAlternatives> alternatives(new linguistic::SpellAlternatives);
    obx::Sequence<int8_t> id = types->getImplementationId();
    EXPECT_EQ(id.getLength(), 16);
    // The form of std::equal with four iterators also compares the lengths, so ids of different
    // size count as different.
    auto same = [](const obx::Sequence<int8_t> &x, const obx::Sequence<int8_t> &y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    };
    EXPECT_TRUE(same(other->getImplementationId(), id)) << "one class, one id";
    EXPECT_FALSE(same(alternatives->getImplementationId(), id)) << "another class";
}

// Each value is tried against an interface target and a bool target, to show when an assignment
// takes effect and what it leaves behind when it does not.
TEST(HostRuntime, AnyTellsItsTypeClassAndAssignsOnlyOfferedInterfaces)
{
    ksphost::PropertySet set;
    obx::Reference<Helper> h(new Helper);
    struct Case {
        const char *name;
        obx::Any value;
        int typeClass;
        bool propertySet; // assigns to an XPropertySet target
    } cases[] = {
        {"void", obx::Any(), 0, false},
        {"boolean", obx::Any(true), 2, false},
        {"long", obx::Any(int32_t(1)), 3, false},
        {"string", obx::Any(u"x"), 12, false},
        {"a property set", obx::Any(obx::Reference<beans::XPropertySet>(&set)), 22, true},
        {"an object without one", obx::Any(obx::Reference<beans::XPropertyChangeListener>(h.get())),
         22, false},
        {"a null interface", obx::Any(obx::Reference<beans::XPropertySet>()), 22, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(static_cast<int>(c.value.getValueTypeClass()), c.typeClass) << c.name;
        // The target starts out set, so the rows that expect false prove that a value without the
        // interface clears it.
        obx::Reference<beans::XPropertySet> target(&set);
        obx::obx_type_assignData(target, c.value);
        EXPECT_EQ(target.is(), c.propertySet) << c.name;
        bool b = false;
        // Extraction succeeds for the boolean alone. The next line checks that b stays false in
        // the other rows, with no conversion even from the long 1.
        EXPECT_EQ(c.value >>= b, c.typeClass == 2) << c.name;
        EXPECT_EQ(b, c.typeClass == 2) << c.name;
    }
}

// The first part lets the factory go by releasing it, the second by dispose. Either way the
// instance must go with it, and the live count tells whether it did.
TEST(HostRuntime, OneInstanceFactoryKeepsItsInstanceUntilItGoes)
{
    int32_t before = ksphost::liveObjects();
    g_created = 0;
    {
        obx::Reference<lang::XSingleServiceFactory> f =
            obxh::createOneInstanceFactory({}, u"an.Impl", createInstance, {u"a.Service"});
        // The first call creates the instance and passes it two arguments. The later calls return
        // the same object and do not initialize it again, so argumentCount stays 2 although the
        // third call brings one argument.
        obx::Reference<obx::XInterface> x = f->createInstanceWithArguments({obx::Any(true), obx::Any()});
        obx::Reference<obx::XInterface> y = f->createInstance();
        obx::Reference<obx::XInterface> z = f->createInstanceWithArguments({obx::Any(true)});
        EXPECT_EQ(g_created, 1);
        EXPECT_EQ(self(x.get()).get(), self(y.get()).get());
        EXPECT_EQ(self(x.get()).get(), self(z.get()).get());
        // The cast down to Instance is valid because createInstance above makes nothing else. The
        // temporary reference ends with the statement, and the pointer remains usable since x
        // still holds the object.
        auto *instance = static_cast<Instance *>(static_cast<lang::XInitialization *>(
            obx::Reference<lang::XInitialization>(x, obx::OBX_QUERY).get()));
        EXPECT_EQ(instance->initializations, 1);
        EXPECT_EQ(instance->argumentCount, 2);

        // The factory itself answers for the service information. The implementation name is not
        // among the supported services.
        obx::Reference<lang::XServiceInfo> info(f, obx::OBX_QUERY);
        ASSERT_TRUE(info.is());
        EXPECT_TRUE(info->getImplementationName() == hrt::OUString(u"an.Impl"));
        EXPECT_TRUE(info->supportsService(u"a.Service"));
        EXPECT_FALSE(info->supportsService(u"an.Impl"));
        EXPECT_EQ(info->getSupportedServiceNames().getLength(), 1);

        // With the test's own references gone, the two objects still counted are the factory and
        // the instance it keeps.
        x.clear(), y.clear(), z.clear();
        EXPECT_EQ(ksphost::liveObjects(), before + 2) << "the factory keeps its instance";
    }
    EXPECT_EQ(ksphost::liveObjects(), before) << "released with its factory";

    // A second factory is needed to try dispose, as the first one went at the end of the block.
    obx::Reference<lang::XSingleServiceFactory> f =
        obxh::createOneInstanceFactory({}, u"an.Impl", createInstance, {});
    // The result is dropped at once, yet the instance stays alive in the factory.
    f->createInstance();
    obx::Reference<Helper> listener(new Helper);
    obx::Reference<lang::XComponent> component(f, obx::OBX_QUERY);
    ASSERT_TRUE(component.is());
    component->addEventListener(listener.get());
    // Three objects are alive: the factory, its instance and the listener. After dispose the
    // instance is gone and two are left.
    EXPECT_EQ(ksphost::liveObjects(), before + 3);
    component->dispose();
    EXPECT_EQ(ksphost::liveObjects(), before + 2) << "dispose lets the instance go";
    EXPECT_EQ(listener->disposings, 1);
    EXPECT_TRUE(listener->source == f);
    // A disposed factory returns null and does not make a new instance.
    EXPECT_FALSE(f->createInstance().is());
    // Each of the two factories created one, and the call after dispose added none.
    EXPECT_EQ(g_created, 2);
}

// Hands itself out while it goes, as an object telling listeners it is the Source.
class SelfInDestructor : public obxh::WeakImplHelper<lang::XInitialization> {
public:
    // The destructor runs when the reference count has reached zero. This reference raises it to
    // one and drops it to zero again, and that second zero must not start another destruction.
    ~SelfInDestructor() override { obx::Reference<lang::XInitialization> me(this); }
    void initialize(const obx::Sequence<obx::Any> &) override {}
};

TEST(HostRuntime, AnObjectDiesOnceWhateverItsDestructorDoes)
{
    int32_t before = ksphost::liveObjects();
    // The temporary reference is the only one and ends with this statement, so the object is
    // destroyed here.
    obx::Reference<lang::XInitialization>(new SelfInDestructor);
    // A second destruction would also take the live count below where it started.
    EXPECT_EQ(ksphost::liveObjects(), before);
}

// Entries are compared by object and not by pointer. The counts returned by each call follow the
// list from four entries down to two before it is disposed.
TEST(HostRuntime, ContainerAddsRemovesAndDisposes)
{
    // The container is given this mutex, so the mutex is declared first and outlives it.
    hsl::Mutex mutex;
    obxh::OInterfaceContainerHelper c(mutex);
    obx::Reference<Helper> h1(new Helper), h2(new Helper);
    obx::Reference<linguistic::SpellAlternatives> plain(new linguistic::SpellAlternatives);
    obx::Reference<beans::XPropertyChangeListener> h1a(h1.get());
    obx::Reference<lang::XServiceDisplayName> h1b(h1.get());

    EXPECT_EQ(c.addInterface(h1a), 1);
    // Adding does not look for duplicates: h1 now has two entries.
    EXPECT_EQ(c.addInterface(h1b), 2) << "the same object again, through another interface";
    EXPECT_EQ(c.addInterface(asInterface(h2.get())), 3);
    EXPECT_EQ(c.addInterface(asInterface(plain.get())), 4);
    EXPECT_EQ(c.addInterface({}), 4) << "null";
    // One entry goes for each call, so h1 still has one and the list is h1, h2, plain.
    EXPECT_EQ(c.removeInterface(h1b), 3) << "the first entry of that object";
    EXPECT_EQ(c.removeInterface(asInterface(new Helper)), 3) << "never added";

    // The iterator is made before h2 is removed and must still visit all three, which allows a
    // listener to remove itself during a notice.
    obxh::OInterfaceIteratorHelper it(c);
    EXPECT_EQ(c.removeInterface(asInterface(h2.get())), 2);
    // Raw pointers are enough, since h1, h2 and plain hold their objects until the end of the
    // test.
    std::vector<obx::XInterface *> seen;
    while (it.hasMoreElements())
        seen.push_back(it.next());
    EXPECT_EQ(seen, (std::vector<obx::XInterface *>{asInterface(h1.get()).get(),
                                                    asInterface(h2.get()).get(),
                                                    asInterface(plain.get()).get()}))
        << "the iterator goes over what the container held when it was made";

    lang::EventObject event;
    event.Source = asInterface(plain.get());
    // h1 had two entries, but one was removed above, so it is told once.
    c.disposeAndClear(event);
    EXPECT_EQ(c.getLength(), 0);
    EXPECT_EQ(h1->disposings, 1);
    EXPECT_TRUE(h1->source == event.Source);
    EXPECT_EQ(h2->disposings, 0) << "removed before";
}

TEST(HostRuntime, LinguMutexIsReentrantForItsHolderOnly)
{
    hsl::Mutex &m = linguistic::GetLinguMutex();
    EXPECT_EQ(&m, &linguistic::GetLinguMutex());
    EXPECT_FALSE(m.isHeldByThisThread());
    // One thread writes the flag while the other reads it, so it has to be atomic.
    std::atomic<bool> took{false};
    // The thread is declared outside the guarded block so that it can be joined after the mutex is
    // free. Joining while holding the mutex would wait forever.
    std::thread other;
    {
        hsl::MutexGuard outer(m);
        {
            hsl::MutexGuard inner(m);
            EXPECT_TRUE(m.isHeldByThisThread());
            // The thread starts while the mutex is held twice, and its guard has to wait for both
            // to go.
            other = std::thread([&] {
                EXPECT_FALSE(m.isHeldByThisThread());
                hsl::MutexGuard g(m);
                took = true;
                EXPECT_TRUE(m.isHeldByThisThread());
            });
            // The pause gives the other thread time to reach its guard.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        EXPECT_TRUE(m.isHeldByThisThread()) << "still held once";
        // The inner guard is gone now. If one release were enough to free the mutex, the other
        // thread would take it during this pause and the check below would fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_FALSE(took) << "the other thread waits";
    }
    other.join();
    EXPECT_TRUE(took);
    EXPECT_FALSE(m.isHeldByThisThread());
}

// Each row converts text to bytes and the bytes back. A character the encoding lacks becomes "?",
// which stays "?" on the way back. An unknown encoding number gives empty results in both
// directions.
TEST(HostStrings, EncodingsByNumber)
{
    struct Case {
        const char *name;
        uint16_t encoding;
        std::u16string text;
        std::string bytes;
        std::u16string back; // the bytes read again
    } cases[] = {
        {"EUC-KR with an extension syllable", HRT_ENCODING_EUC_KR, u"똠방", "\x8c\x63\xb9\xe6",
         u"똠방"},
        {"a letter EUC-KR lacks", HRT_ENCODING_EUC_KR, u"é학교", "?\xc7\xd0\xb1\xb3", u"?학교"},
        {"UTF-8", HRT_ENCODING_UTF8, u"똠a", "\xeb\x98\xa0" "a", u"똠a"},
        {"ASCII", HRT_ENCODING_ASCII, u"kspprof.ini", "kspprof.ini", u"kspprof.ini"},
        {"hangul in ASCII", HRT_ENCODING_ASCII, u"a학", "a?", u"a?"},
        {"an unknown encoding", 1, u"a", "", u""},
    };
    for (const Case &c : cases) {
        ByteString b;
        hrt_convertUStringToString(&b, c.text.data(), static_cast<int32_t>(c.text.size()),
                                   c.encoding, 0x4566);
        // The length is passed explicitly, so the comparison covers exactly the bytes the
        // conversion counted, and hex keeps a failure readable.
        EXPECT_EQ(hex(std::string(b.GetBuffer(), b.Len())), hex(c.bytes)) << c.name;
        hrt::OUString u;
        // The bytes just produced are read again, so the row tests the full round trip.
        hrt_string2UString(&u, b.GetBuffer(), b.Len(), c.encoding, 0x333);
        EXPECT_TRUE(u.str() == c.back) << c.name;
    }

    EXPECT_TRUE(String(ByteString("kspprof.ini"), HRT_ENCODING_ASCII, 0x333).Equals(u"kspprof.ini"));
    EXPECT_EQ(hex(ByteString(String(u"학교"), HRT_ENCODING_EUC_KR, 0x4566).GetBuffer()), "c7 d0 b1 b3");
}

// The order is by the value of the units and, where one text begins the other, by length. So "ko"
// comes before "kr", "k" before "ko", and "KO" before "ko" because 0x4B is less than 0x6B. 가 comes
// after "a", as its unit is the larger number.
TEST(HostStrings, ComparesByUnitsThenLength)
{
    const char impl[] = "com.zeb.wolm.lingu2.korean.SpellChecker";
    const std::u16string implU = u"com.zeb.wolm.lingu2.korean.SpellChecker";
    struct Case {
        std::u16string a, b;
        int sign;
    } cases[] = {
        {u"ko", u"ko", 0}, {u"ko", u"kr", -1}, {u"kr", u"ko", 1}, {u"k", u"ko", -1},
        {u"ko", u"k", 1},  {u"", u"", 0},      {u"KO", u"ko", -1}, {u"가", u"a", 1},
    };
    // Only the sign of the result is relied on, so it is reduced to -1, 0 or 1 before comparing.
    auto sign = [](int32_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    for (const Case &c : cases) {
        EXPECT_EQ(sign(hrt_ustr_compare_WithLength(c.a.data(), int32_t(c.a.size()), c.b.data(),
                                                   int32_t(c.b.size()))),
                  c.sign);
    }
    // Both texts continue after two units, and the difference in the third must not count.
    EXPECT_EQ(hrt_ustr_compare_WithLength(u"kox", 2, u"koy", 2), 0) << "only the lengths given";

    // The sign tells how the UTF-16 name stands to the ASCII one. A trailing blank makes the ASCII
    // name longer and gives -1, and a missing ending gives 1. "lingu2" comes before "linguistic2"
    // because "2" is less than "i".
    struct AsciiCase {
        const char *ascii;
        int sign;
    } asciiCases[] = {
        {impl, 0},
        {"com.zeb.wolm.lingu2.korean.SpellChecker ", -1},
        {"com.zeb.wolm.lingu2.Korean.SpellChecker", 1},
        {"com.zeb.wolm.linguistic2.SpellChecker", -1},
        {"com.zeb.wolm.lingu2.korean.SpellCheck", 1},
        {"", 1},
    };
    for (const AsciiCase &c : asciiCases)
        EXPECT_EQ(sign(hrt_ustr_ascii_compare_WithLength(implU.data(), int32_t(implU.size()), c.ascii)),
                  c.sign)
            << c.ascii;
}

} // namespace
