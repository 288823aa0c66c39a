/*
 * Exercises the runtime that creates modules, feeds them commands and saves their states, using a
 * few tiny modules defined here. Logic wires everything in its constructor; Process then turns a
 * serialized Command into a call such as Barn::Add, which changes State and schedules an event.
 * Events reach subscribers only when they are delivered, which the DeferredEvents fixture does by
 * hand. Commands must arrive with consecutive serial numbers, and replaying them must lead to the
 * same hash, so modules take the time from RulesClock.
 */
#include "base/UtcClock.h"
#include "core/protocol/CommandBatch.h"
#include "core/protocol/CommandContainer.h"
#include "core/sharedlogic/runtime/CompositeModule.h"
#include "core/sharedlogic/runtime/DefaultStateFactory.h"
#include "core/sharedlogic/runtime/HashUtils.h"
#include "core/sharedlogic/runtime/SharedLogicDefault.h"
#include "core/sharedlogic/runtime/SharedLogicException.h"
#include "core/sharedlogic/runtime/SharedLogicUtils.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

// Stands in the place of the definitions. The modules append to Steps whenever a hook runs, which
// lets a test read the order of the calls.
struct Rules {
    static void RegisterTables(const std::shared_ptr<Rules>& rules, Container& container) {
        container.RegisterInstance<Rules>(rules);
    }
    Diary Steps;
};

struct Tally {
    int32_t Count = 0;
    int64_t Time = 0;

    static constexpr auto Fields(auto field) {
        // Each field has a position for the serialized form and a name, which shows up in the JSON
        // dump.
        return std::tuple{field(0, "Count", &Tally::Count), field(1, "Time", &Tally::Time)};
    }
};

struct Barn_Add {
    // This name appears in error messages and in the dump of commands.
    static constexpr std::string_view TypeName = "S.Barn_Add";
    static constexpr auto Fields(auto field) { return std::tuple{field(1, "amount", &Barn_Add::amount)}; }
    int32_t amount = 0;
};

// Barn and Zoo hold pointers to each other, so one of them has to be declared early.
struct Zoo;

struct Barn : SharedLogicModule<Tally> {
    static constexpr std::string_view TypeName = "Barn";
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Defs", &Barn::Defs), field("Neighbour", &Barn::Neighbour)};
    }
    using SharedLogicModule::SharedLogicModule;
    using SharedLogicModule::State;

    void OnDependenciesResolved() override { Defs->Steps.push_back("Barn resolved"); }
    void MakeDefaultState() override { Defs->Steps.push_back("Barn default"); }

    // Refuses a negative amount before it touches State, so a failed command leaves the module
    // unchanged. The result is what Process<bool> returns.
    bool Add(int32_t amount) {
        if (amount < 0)
            throw std::invalid_argument("negative");
        // While a command runs, the clock shows the command's Timestamp; the real time would make
        // a replay end in another state.
        State = {State.Count + amount, RulesClock::UtcNow().Ticks()};
        OnAdded.Schedule(amount);
        return true;
    }

    // Subscribers are not called by Add itself. The amount waits here until the next delivery.
    ScheduledAction<int32_t> OnAdded{ScheduledActionCaller()};
    std::shared_ptr<Rules> Defs;
    std::shared_ptr<Zoo> Neighbour;
};

struct Zoo : SharedLogicModule<EmptyState> {
    static constexpr std::string_view TypeName = "Zoo";
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Defs", &Zoo::Defs), field("Neighbour", &Zoo::Neighbour)};
    }
    using SharedLogicModule::SharedLogicModule;

    void OnDependenciesResolved() override { Defs->Steps.push_back("Zoo resolved"); }
    void MakeDefaultState() override { Defs->Steps.push_back("Zoo default"); }
    // A higher number is served earlier, which puts Zoo before Barn although it comes later by
    // name.
    int32_t MakeDefaultStatePriority() const override { return 1000; }

    ScheduledAction<> OnRoar{ScheduledActionCaller()};
    OrderedScheduledAction<> OnOpen{OrderedScheduledActionCaller()};
    OrderedScheduledAction<int> OnVisit{OrderedScheduledActionCaller()};
    std::shared_ptr<Rules> Defs;
    std::shared_ptr<Barn> Neighbour;
};

// Adds nothing but a name, under which its state is saved. It is registered as an extension of
// Barn.
struct BigBarn : Barn {
    static constexpr std::string_view TypeName = "BigBarn";
    using Barn::Barn;
};

// A module whose creation always fails.
struct Ruin : SharedLogicModule<EmptyState> {
    static constexpr std::string_view TypeName = "Ruin";
    explicit Ruin(::Container& container) : SharedLogicModule(container) { throw std::runtime_error("fell"); }
};

// Runs two Barns under the names "west" and "east", each with its own state. Only "west" gets its
// own Rules; "east" falls back to those of the surrounding logic.
struct Farm : CompositeModule<Barn> {
    static constexpr std::string_view TypeName = "Farm";
    using CompositeModule::CompositeModule;

    std::vector<std::string> GetModuleNames() const override { return {"west", "east"}; }
    void CustomizeDependencyInjectionContainer(const std::string& name, ::Container& container) override {
        if (name == "west")
            container.RegisterSingleton<Rules>();
    }
};

S::UserProfile NewProfile() {
    // The same default Guid is used each time, so two new profiles serialize to equal bytes.
    return DefaultStateFactory().MakeDefaultState({});
}

SharedLogicUtils TypesWith(std::vector<ModuleType> modules) {
    // Zoo stands before Barn on purpose: the order in which modules are resolved must come from
    // their names and not from this list.
    modules.insert(modules.end(), {ModuleType::Of<Zoo>(), ModuleType::Of<Barn>()});
    return {modules, {CommandType::Of<Barn_Add>(&Barn::Add)}};
}

const SharedLogicUtils PlainTypes = TypesWith({});

// Modules are created inside the constructor, so a profile that cannot be loaded makes the
// construction throw.
struct Logic final : SharedLogicDefault<Rules> {
    explicit Logic(S::UserProfile profile = NewProfile(), const SharedLogicUtils& types = PlainTypes)
        : SharedLogicDefault(std::move(profile), std::make_shared<Rules>(), types) {
        InitDependencyInjection();
    }

    // Goes through the bytes, so tests see what a saved profile really contains.
    S::UserProfile Saved() { return ::Serializer::Deserialize<S::UserProfile>(SerializedState()); }
    int32_t Count() { return GetModule<Barn>()->State.Count; }
};

// Builds a command as it would arrive: the arguments are serialized into a container, and the
// container into the command. Serial number 1 gets timestamp 1001. Another id, such as -77, gives
// a command that no module handles.
Command Add(int32_t serial, int32_t amount = 1, int32_t id = CommandCode::Of<Barn_Add>) {
    const S::CommandContainer container{.CommandId = id,
                                        .CommandData = Serializer::Serialize(Barn_Add{amount})};
    return {.Timestamp = 1000 + serial,
            .SerialNumber = serial,
            .SerializedCommandData = Serializer::Serialize(container)};
}

Diary NamesIn(const std::optional<ModuleStates>& states) {
    Diary names;
    for (const auto& entry : *states)
        names.push_back(entry.first);
    return names;
}

// Compares only the end of the message, so text in front of it may change.
auto FailsWith(SharedLogicExceptionType type, const std::string& message) {
    return testing::Throws<SharedLogicException>(
        testing::AllOf(testing::Field(&SharedLogicException::ExceptionType, type),
                       testing::Property(&SharedLogicException::what, testing::EndsWith(message))));
}

TEST(SharedLogicRuntime, ModulesAreResolvedByNameAndLoadedByPriority) {
    std::weak_ptr<Barn> barn;
    Container client;
    {
        Logic logic;
        logic.RegisterModulesInContainer(client);
        barn = logic.GetModule<Barn>();
        // Resolving follows the names, Barn before Zoo, while default states follow the priority,
        // Zoo before Barn.
        EXPECT_THAT(logic.Defs().Steps,
                    ElementsAre("Barn resolved", "Zoo resolved", "Zoo default", "Barn default"));
        EXPECT_EQ(logic.GetModule<SharedLogicModule<Tally>>(), barn.lock());
        EXPECT_EQ(client.Resolve<Zoo>()->Neighbour, barn.lock());
    }
    // The two modules own each other through shared_ptr, so reference counts alone would never
    // free them; the logic has to break the cycle when it ends. The client container must not keep
    // them alive either and then resolves to null.
    EXPECT_TRUE(barn.expired()) << "modules that hold each other are freed all the same";
    EXPECT_FALSE(client.Resolve<Zoo>());
}

TEST(SharedLogicRuntime, AnExtensionTakesThePlaceOfItsBase) {
    // The second type names the module being replaced. The command bound to Barn::Add then runs on
    // BigBarn, and no entry "Barn" is saved.
    const SharedLogicUtils types = TypesWith({ModuleType::Of<BigBarn, Barn>()});
    Logic logic(NewProfile(), types);
    logic.Process(Add(1, 4));

    EXPECT_THAT(NamesIn(logic.Saved().ModulesDict), ElementsAre("BigBarn", "Zoo"));
    EXPECT_EQ(logic.GetModule<BigBarn>()->State.Count, 4);
}

TEST(SharedLogicRuntime, StoredEntriesKeepTheirPlaceEvenWhenNoModuleReadsThem) {
    LogCapture log;
    S::UserProfile profile = NewProfile();
    // Zoo has a readable empty state (0x90 is an empty MessagePack array), "Gone" has no module,
    // and Ruin cannot be created.
    profile.ModulesDict = {{"Zoo", Bytes{0x90}}, {"Gone", Bytes{1}}, {"Ruin", Bytes{2}}};
    const SharedLogicUtils types = TypesWith({ModuleType::Of<Ruin>()});
    Logic logic(profile, types);

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Can't create module instance of type")));
    // Known and unknown entries keep their order, and Barn, which had none, is added at the end.
    // The bytes of Ruin come back unchanged, so its data is not lost while the module fails.
    EXPECT_THAT(NamesIn(logic.Saved().ModulesDict), ElementsAre("Zoo", "Gone", "Ruin", "Barn"));
    EXPECT_EQ(logic.Saved().ModulesDict->At("Ruin"), Bytes{2});
}

TEST(SharedLogicRuntime, AProfileNeedsAGuidAndReadableStatesButNoModulesDict) {
    S::UserProfile profile = NewProfile();
    // A profile without the dictionary must behave like a new one.
    profile.ModulesDict.reset();
    EXPECT_EQ(Logic(profile).SerializedState(), Logic().SerializedState());

    // 0xc1 is never used in MessagePack. A state that cannot be read has to stop the load instead
    // of being replaced by a default.
    profile.ModulesDict = {{"Barn", Bytes{0xc1}}};
    EXPECT_ANY_THROW(Logic{profile});
    // A Guid takes 16 bytes, so 15 are refused, and so are none.
    EXPECT_THROW(Logic{S::UserProfile{.UserId = Bytes(15)}}, std::invalid_argument);
    EXPECT_THROW(Logic{S::UserProfile{}}, std::invalid_argument);
}

TEST(SharedLogicRuntime, CommandsRunOnceAndInSerialOrder) {
    using enum SharedLogicExceptionType;
    Logic logic;
    EXPECT_TRUE(logic.Process<bool>(Add(1)));
    // Add always returns true, so false means that the repeated command was skipped.
    EXPECT_FALSE(logic.Process<bool>(Add(1)));
    EXPECT_THAT([&] { logic.Process(Add(3)); },
                FailsWith(LOST_COMMANDS,
                          "serial number: 1 current command serial number: 3 command type: S.Barn_Add"));
    // Without a known type the message falls back to the number.
    EXPECT_THAT([&] { logic.Process(Add(3, 1, -77)); }, FailsWith(LOST_COMMANDS, "command type: -77"));

    // The first command has already run and is skipped, the second runs, and the gap before 4 then
    // throws. What ran before the gap stays applied, hence a count of 2.
    const std::vector<Command> gapped{Add(1), Add(2), Add(4)};
    EXPECT_THAT([&] { logic.ApplyCommands(gapped); },
                FailsWith(WRONG_COMMANDS_ORDER, "packet: 3 'for loop' index: 3 actual serial number: 4"));
    EXPECT_EQ(logic.Count(), 2);

    // 0xc0 is nil, so there is no command to run, but the serial number is used up all the same.
    // The same holds for the commands that throw next: 4 and 5 would otherwise count as lost, and
    // the last number would not be 5.
    EXPECT_FALSE(logic.Process<bool>({.SerialNumber = 3, .SerializedCommandData = Bytes{0xc0}}));
    EXPECT_ANY_THROW(logic.Process(Add(4, -1)));
    EXPECT_THROW(logic.Process(Add(5, 1, -77)), std::logic_error);
    EXPECT_EQ(logic.CommandSerialNumber(), 5);
}

TEST(SharedLogicRuntime, AReplayReachesTheSameHashWheneverItRunsAndWhoeverPlays) {
    Logic played;
    played.Process(Add(1, 5));
    // The time comes from the command, 1000 + 1, and the clock returns to real time afterwards.
    EXPECT_EQ(played.GetModule<Barn>()->State.Time, 1001);
    EXPECT_GT(RulesClock::UtcNow().Year(), 2000);

    // Differs from the first logic in its user and later in serial number and version, none of
    // which may influence the hash.
    Logic replayed(DefaultStateFactory().MakeDefaultState(Guid::NewGuid()));
    EXPECT_NE(replayed.GetStateControlHash(), played.GetStateControlHash());
    replayed.Process(Add(1, 5));
    replayed.SetCommandSerialNumber(9);
    replayed.SetSharedLogicVersion(3);
    // Taken before the hash is computed, to show that computing it leaves the state as it was.
    const Bytes before = replayed.SerializedState();
    EXPECT_EQ(replayed.GetStateControlHash(), played.GetStateControlHash());
    EXPECT_EQ(replayed.SerializedState(), before);
    EXPECT_EQ(Logic(played.Saved()).GetStateControlHash(), played.GetStateControlHash());
}

TEST(SharedLogicRuntime, TheHashShiftsArithmetically) {
    // Fixed numbers pin the exact algorithm, including its result for empty input, because hashes
    // are only useful when both sides compute the same.
    EXPECT_EQ(HashUtils::ComputeHash(AsBytes("abc")), -34757373);
    EXPECT_EQ(HashUtils::ComputeHash({}), -1494218850);
}

TEST(SharedLogicRuntime, DumpsShowCommandsAndStates) {
    Logic logic;
    const std::vector<Command> commands{Add(1, 2), Add(2, 3)};
    logic.ApplyCommands(commands);

    // No commands give an empty text, not an empty pair of braces. With commands, a name is
    // repeated for each one.
    EXPECT_EQ(logic.CommandsInJson({}), "");
    EXPECT_EQ(logic.CommandsInJson(commands),
              "{\r\n\"S.Barn_Add\" : {\"amount\":2},\r\n\"S.Barn_Add\" : {\"amount\":3}\r\n}");
    const JsonDocument dump(logic.StateInJson(), "dump");
    EXPECT_EQ(dump.Root()["header"]["CommandSerialNumber"].AsInteger(), 2);
    EXPECT_EQ(dump.Root()["modules"]["Barn"]["Count"].AsInteger(), 5);
}

TEST(CompositeModule, SubModulesHaveTheirOwnCollaboratorsAndStates) {
    const SharedLogicUtils types = TypesWith({ModuleType::Of<Farm>()});
    Logic logic(NewProfile(), types);
    const auto& barns = logic.GetModule<Farm>()->Modules;
    // Called directly and not through a command, which is enough to give "west" a state that
    // differs from "east".
    barns.at("west")->Add(7);
    EXPECT_EQ(barns.at("east")->Defs.get(), &logic.Defs());
    EXPECT_NE(barns.at("west")->Defs.get(), &logic.Defs());

    Logic loaded(logic.Saved(), types);
    const auto farm = loaded.GetModule<Farm>();
    // The states are saved in order of name, although GetModuleNames lists "west" first.
    EXPECT_THAT(NamesIn(std::any_cast<CompositeModuleState>(farm->RawState()).ModulesDict),
                ElementsAre("east", "west"));
    EXPECT_EQ(farm->Modules.at("west")->State.Count, 7);
    EXPECT_EQ(farm->Modules.at("east")->State.Count, 0);
}

// Collects what subscribers hear in one string: a number for each amount added and R for each
// roar. The constructor body can use barn and zoo, since members are initialized before it runs,
// and logic has to be declared ahead of both.
class DeferredEvents : public testing::Test, public Tracked {
protected:
    DeferredEvents() {
        barn->OnAdded.Subscribe(this, [this](int amount) { heard += std::to_string(amount); });
        zoo->OnRoar.Subscribe(this, [this] { heard += 'R'; });
    }

    // Delivers the plain actions first and the ordered ones after them, then returns and clears
    // what was heard. If a subscriber throws, the ordered part is not reached and the text stays
    // for the next call.
    std::string Deliver() {
        logic.OnExecuteScheduled().Raise();
        logic.ExecuteOrderedScheduledActions();
        return std::exchange(heard, "");
    }

    Logic logic;
    std::shared_ptr<Barn> barn = logic.GetModule<Barn>();
    std::shared_ptr<Zoo> zoo = logic.GetModule<Zoo>();
    std::string heard;
};

TEST_F(DeferredEvents, ArriveGroupedByActionInOrderOfCreation) {
    zoo->OnRoar.Schedule();
    barn->Add(1);
    zoo->OnRoar.Schedule();
    barn->Add(2);
    EXPECT_EQ(heard, "");
    // Barn's action was created before Zoo's, so its calls come first although a roar was
    // scheduled before them.
    EXPECT_EQ(Deliver(), "12RR");
    EXPECT_EQ(Deliver(), "");
}

TEST_F(DeferredEvents, ScheduledDuringADeliveryWaitOnlyIfTheirActionHasHadItsTurn) {
    // Each amount below 4 schedules the next one while its action is being delivered, so the whole
    // chain arrives in one pass. The nested Raise must neither repeat a call nor lose one.
    barn->OnAdded.Subscribe(this, [this](int amount) {
        if (amount < 4) {
            barn->Add(amount + 1);
            logic.OnExecuteScheduled().Raise();
        }
    });
    zoo->OnRoar.Subscribe(this, [this] { barn->Add(9); });

    barn->Add(1);
    EXPECT_EQ(Deliver(), "1234");
    zoo->OnRoar.Schedule();
    // When R is heard, OnAdded has already had its turn in this pass, so the 9 waits for the next
    // one.
    EXPECT_EQ(Deliver(), "R");
    EXPECT_EQ(Deliver(), "9");
}

TEST_F(DeferredEvents, AFailingSubscriberLosesOnlyTheCallsOfItsOwnAction) {
    barn->OnAdded.Subscribe(this, [](int amount) {
        if (amount == 1)
            throw std::runtime_error("no");
    });
    barn->Add(1);
    barn->Add(2);
    zoo->OnRoar.Schedule();
    // The call with 1 is heard before this subscriber throws, and the call with 2 is dropped with
    // it. The roar was not delivered yet and stays scheduled, so the next delivery completes the
    // text to "13R".
    EXPECT_ANY_THROW(Deliver());

    barn->Add(3);
    EXPECT_EQ(Deliver(), "13R");
}

TEST_F(DeferredEvents, OrderedOnesKeepTheirOrderAndComeLast) {
    zoo->OnOpen.Schedule();
    zoo->OnVisit.Schedule(1);
    zoo->OnOpen.Subscribe(this, [this] { heard += 'O'; });
    zoo->OnVisit.Subscribe(this, [this](int visitor) { heard += std::to_string(visitor); });
    zoo->OnOpen.Schedule();
    zoo->OnVisit.Schedule(2);
    zoo->OnRoar.Schedule();
    // Visit 1 is heard although it was scheduled before anyone subscribed. Of the two openings
    // only one is heard, in the place of the second. R comes first even though it was scheduled
    // last.
    EXPECT_EQ(Deliver(), "R1O2");
}

TEST_F(DeferredEvents, AnEndlessChainOfOrderedOnesIsCutAndResumed) {
    int last = 0;
    // Every visit schedules another, so this would never end by itself.
    zoo->OnVisit.Subscribe(this, [&](int visitor) { zoo->OnVisit.Schedule((last = visitor) + 1); });
    zoo->OnVisit.Schedule(1);
    Deliver();
    // One delivery stops after 100,000 calls; the pending one is kept, and the next delivery goes
    // on from there.
    EXPECT_EQ(last, 100'000);
    Deliver();
    EXPECT_EQ(last, 200'000);
}

} // namespace
