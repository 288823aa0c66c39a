/*
 * Pins down how the container registers, resolves and injects, using a few small classes made for
 * the purpose. A class lists the fields to be filled in a static Dependencies table, and BuildUp
 * fills them and then calls OnInjected on a dependent class. The fixture gathers what its
 * container reports to OnErrorLog, so a test can check both the result and the messages. Only the
 * test of features works on the global container instead.
 */
#include "core/di/ContainerHolder.h"
#include "core/di/Features.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace Smithy {

// Needed ahead of Bellows, as the two classes refer to each other.
struct Forge;

struct Bellows {
    static constexpr auto Dependencies(auto field) { return std::tuple{field("Fed", &Bellows::Fed)}; }
    // A weak reference back to the owner. With a shared pointer on both sides, neither object
    // would ever be freed.
    Ref<Forge> Fed;
};

struct Forge {
    static constexpr auto Dependencies(auto field) { return std::tuple{field("Air", &Forge::Air)}; }
    std::shared_ptr<Bellows> Air;
};

} // namespace Smithy

namespace {

using Smithy::Bellows;
using Smithy::Forge;

struct ISharp {
    virtual ~ISharp() = default;
    int Edge = 3;
};

struct IHeavy {
    virtual ~IHeavy() = default;
    int Weight = 7;
};

// With two polymorphic bases, the IHeavy part lies at another address than the ISharp part. A
// container that passed pointers on without converting them would read the wrong part.
struct Axe : Tracked, ISharp, IHeavy {};

class Worker : public IDependent {
public:
    static constexpr auto Dependencies(auto field) {
        using S = Worker;
        return std::tuple{field("Tool", &S::Tool), field("Name", &S::Name, "first")};
    }

    virtual ~Worker() = default;
    void OnInjected() override {
        // The first two injections pass and the third throws, which the test of BuildUp counts on.
        if (++Injections > 2)
            throw std::runtime_error("tired");
    }

    Ref<IHeavy> Tool;
    std::shared_ptr<const std::string> Name;
    int Injections = 0;
};

struct Smith : Worker {
    // Hides the table of Worker and does not repeat it, so Tool and Name are missing here.
    static constexpr auto Dependencies(auto field) { return std::tuple{field("Hearth", &Smith::Hearth)}; }
    std::shared_ptr<Forge> Hearth;
};

class ContainerTest : public testing::Test, public Tracked {
protected:
    ContainerTest() {
        container.OnErrorLog.Subscribe(this, [this](const std::string& text) { errors.push_back(text); });
    }

    Container container;
    std::vector<std::string> errors;
};

TEST_F(ContainerTest, AKeyIsATypeAndAName) {
    container.RegisterInstance<int>(std::make_shared<int>(1), "one")
        .RegisterInstance<int>(std::make_shared<int>(0), "")
        .RegisterInstance<int>(std::make_shared<int>(2), "one");

    // The later registration under the same key wins, 2 over 1. Asking for a const int finds what
    // was registered as int.
    EXPECT_EQ(*container.Resolve<const int>("one"), 2);
    EXPECT_FALSE(container.Resolve<int>());
    EXPECT_FALSE(container.Unregister<int>());
    EXPECT_TRUE(container.Unregister<int>("one"));
    // The earlier 1 was replaced for good and does not come back once the 2 is removed.
    EXPECT_FALSE(container.IsRegistred<int>("one"));
    EXPECT_TRUE(container.IsRegistred<int>(""));
}

TEST_F(ContainerTest, EachKindOfProviderKeepsItsPromise) {
    int calls = 0;
    container.RegisterType<IHeavy, Axe>().RegisterSingleton<ISharp, Axe>();
    // The first call makes nothing, and that must not be kept. The second makes a 2, which is
    // kept: a third call would give 3.
    container.RegisterCustomSingleton<int>(
        [&] { return ++calls < 2 ? nullptr : std::make_shared<int>(calls); });

    const auto first = container.Resolve<IHeavy>();
    EXPECT_EQ(first->Weight, 7);
    // The first object is still held, so the second cannot reuse its address.
    EXPECT_NE(first.Get(), container.Resolve<IHeavy>().Get());
    EXPECT_EQ(container.Resolve<ISharp>().Get(), container.Resolve<ISharp>().Get());
    EXPECT_FALSE(container.Resolve<int>());
    EXPECT_EQ(*container.Resolve<int>(), 2);
    EXPECT_EQ(*container.Resolve<int>(), 2);
}

TEST_F(ContainerTest, OneObjectServesUnderSeveralInterfaces) {
    container.RegisterSingleton<Axe>();
    // Passes each request on to the Axe singleton, whereas the line below resolves it once and
    // stores that object.
    container.RegisterCustom<ISharp>([&] { return container.Resolve<Axe>(); });
    container.RegisterInstance<IHeavy>(container.Resolve<Axe>());

    const std::shared_ptr<Axe> axe = container.Resolve<Axe>();
    const std::shared_ptr<ISharp> sharp = container.Resolve<ISharp>();
    const std::shared_ptr<IHeavy> heavy = container.Resolve<IHeavy>();
    EXPECT_EQ(sharp, axe);
    EXPECT_EQ(heavy, axe);
}

TEST_F(ContainerTest, WhatItDoesNotOwnIsHeldWeakly) {
    auto axe = std::make_unique<Axe>();
    // A raw pointer leaves the ownership with the unique_ptr above.
    container.RegisterInstance<IHeavy>(axe.get());
    const Ref<IHeavy> held = container.Resolve<IHeavy>();

    std::shared_ptr<IHeavy> shared;
    // There is no share in the ownership to hand out, so asking for one throws, while a Ref is
    // given freely.
    EXPECT_THROW(shared = container.Resolve<IHeavy>(), std::logic_error);
    axe.reset();
    EXPECT_FALSE(held);
    EXPECT_FALSE(container.Resolve<IHeavy>());
}

TEST_F(ContainerTest, SingletonsMayDependOnEachOther) {
    container.RegisterSingleton<Forge>().RegisterSingleton<Bellows>();

    const auto forge = container.Resolve<Forge>();
    // Forge needs Bellows, which needs Forge again. The inner request must get the Forge already
    // being made, not start another.
    EXPECT_EQ(forge->Air->Fed, forge.Get());
}

// Three requests fail but two are reported: the second is silenced, while the third logs its
// exception although the errors are still ignored. All reports come from the parent, so the
// child's handler fails the test if called.
TEST_F(ContainerTest, AFailedResolveIsEmptyAndReportedOnce) {
    Container child;
    child.ParentContainer = &container;
    child.OnErrorLog.Subscribe(this, [] { FAIL(); });
    EXPECT_FALSE(child.Resolve<Forge>());

    container.IgnoreResolveErrors = true;
    EXPECT_FALSE(child.Resolve<Forge>());
    container.RegisterCustom<Forge>([]() -> std::shared_ptr<Forge> { throw std::runtime_error("cold"); });
    EXPECT_FALSE(child.Resolve<Forge>());

    EXPECT_THAT(errors, ElementsAre("Cannot resolve dependency for type Smithy::Forge",
                                    "Cannot resolve dependency for type Forge cold\n"));
}

TEST_F(ContainerTest, AnObjectOfAnotherTypeIsAFailedCast) {
    // Registered by type id with an erased result, so the compiler cannot notice that an int is
    // offered as a Forge.
    container.RegisterCustom(TypeId::Of<Forge>(),
                             [] { return Resolved<int>(std::make_shared<int>()).Erased(); });
    EXPECT_THROW(container.Resolve<Forge>(), std::bad_cast);
}

TEST_F(ContainerTest, BuildUpFillsTheTableOfOneClassInOrder) {
    Smith smith;
    smith.Name = std::make_shared<std::string>("stale");
    container.RegisterSingleton<Forge>().RegisterSingleton<Bellows>();

    // Names Worker, so only its table is used. Neither dependency is registered: the stale Name is
    // emptied, and the two errors come in the order of the fields.
    container.BuildUp<Worker>(&smith);
    EXPECT_FALSE(smith.Name);
    EXPECT_FALSE(smith.Hearth);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("IHeavy"), testing::HasSubstr("string")));

    errors.clear();
    // Here the type is deduced as Smith, so Hearth alone is filled and the missing Tool and Name
    // raise no error.
    container.BuildUp(&smith);
    EXPECT_TRUE(smith.Hearth);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(smith.Injections, 2);

    container.OnInjectedException.Subscribe(this,
                                            [this](const std::exception& e) { errors.push_back(e.what()); });
    // The third injection throws. The event hears of it, and the exception still reaches the
    // caller.
    EXPECT_THROW(container.BuildUp(&smith), std::runtime_error);
    EXPECT_THAT(errors, ElementsAre("tired"));
}

TEST_F(ContainerTest, AStrictErrorHandlerLearnsWhichFieldFailed) {
    container.OnErrorLog.Subscribe(this, [](const std::string& text) { throw ContainerException(text); });
    Forge forge;
    // Bellows is not registered, so the handler throws while Air is being filled. The caller gets
    // a new message that names the field and its class, not the handler's text.
    EXPECT_THAT([&] { container.BuildUp(&forge); },
                testing::ThrowsMessage<ContainerException>(
                    testing::StrEq(R"(Can't resolve property "Air" of class "Smithy::Forge")")));
}

TEST_F(ContainerTest, ALaterFeatureReplacesAnEarlierOne) {
    FeaturesCollection features;
    features.AddFeature(std::make_shared<Feature<int>>(std::make_shared<int>(1)));
    features.AddFeature(std::make_shared<Feature<int>>(std::make_shared<int>(2)));

    features.Visit(ContainerHolder::Container());
    EXPECT_EQ(*Resolve<int>(), 2);
    // The feature went into the global container, which must be emptied again.
    ResetGlobals();
    EXPECT_FALSE(Resolve<int>());
}

} // namespace
