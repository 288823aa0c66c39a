/*
 * Tests the providers that find, create or copy scene objects and settings for the container.
 * Assets are supplied as JSON text under a path, registered with the global container, and then
 * requested with Resolve. The small classes count their injections and have defaults unlike the
 * values in the JSON, so a test can tell where an object came from and how often it was injected.
 * Scene changes show which objects outlive their scene.
 */
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/di/scene/InitableComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/engine/EngineTest.h"

using namespace ContainerExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lantern : Component, IDependent {
    // The fields that a template may set. Oil is 5 in the templates, so a 0 marks a lantern made
    // without one.
    static constexpr auto Fields(auto field) { return std::tuple{field("Oil", &Lantern::Oil)}; }
    void OnInjected() override { ++Injections; }

    int Oil = 0;
    int Injections = 0;
};

namespace {

struct Tuning : IDependent {
    static constexpr std::string_view TypeName = "Tuning";
    static constexpr auto Fields(auto field) { return std::tuple{field("Speed", &Tuning::Speed)}; }
    virtual ~Tuning() = default;
    void OnInjected() override { ++Injections; }

    int Speed = 1;
    int Injections = 0;
};

struct Sleeper : InitableComponent {
    static constexpr auto Dependencies(auto field) { return std::tuple{field("Diary", &Sleeper::Diary)}; }
    // Must be written in this class: BuildUp goes by the type of the pointer, and here that is
    // Sleeper with its own table.
    void Inject(Container& container) override { container.BuildUp(this); }
    // All sleepers write into one shared diary, so its text shows the order of starts and the
    // number of updates.
    void SafeStart() override { *Diary += Object().Name(); }
    void SafeUpdate() override { *Diary += '.'; }

    std::shared_ptr<std::string> Diary;
};

class SceneProvidersTest : public EngineTest, public Tracked {
protected:
    // The name by which the templates refer to the component.
    void RegisterComponents(ComponentRegistry& registry) override { registry.Add<Lantern>("Lantern"); }
    void SetUp() override {
        EngineTest::SetUp();
        Services().OnErrorLog.Subscribe(this, [this](const std::string& text) { failures.push_back(text); });
    }

    static Container& Services() { return ContainerHolder::Container(); }
    void ProvideLantern(std::string_view path) {
        Provide(path, R"({"components": {"Lantern": {"Oil": 5}}})");
    }
    // The scene is provided under "Scenes/" but loaded by its bare name. The frames after it let
    // the change take place.
    void ChangeScene() {
        Provide("Scenes/Empty", "{}");
        Scene::Load("Empty");
        RunFrames();
    }

    std::vector<std::string> failures;
};

// No template is provided, so the lantern is made bare on an object named after its type. The
// persistent one is still the same object after the scene change, and is not injected again.
TEST_F(SceneProvidersTest, ABareSingletonIsInjectedAtOnceAndMayOutliveTheScene) {
    RegisterSceneSingleton<Lantern>(Services(), Lifespan::Persistent);
    const Ref<Lantern> lantern = Resolve<Lantern>();
    EXPECT_EQ(lantern->Object().Name(), "Lantern");
    EXPECT_EQ(lantern->Injections, 1);

    ChangeScene();
    ASSERT_TRUE(lantern);
    EXPECT_EQ(Resolve<Lantern>().Get(), lantern.Get());
    EXPECT_EQ(lantern->Injections, 1);
}

// Follows the injections request by request. The first request makes the lantern without injecting
// it and the second injects it. After the scene change a new one is made from the template, and
// even its second request leaves the count at 0.
TEST_F(SceneProvidersTest, ASingletonFromATemplateIsInjectedByTheSecondRequestAndItsSuccessorNever) {
    ProvideLantern("Singleton/Lantern");
    RegisterSceneSingleton<Lantern>(Services(), Lifespan::Scene);
    const Ref<Lantern> first = Resolve<Lantern>();
    EXPECT_EQ(first->Oil, 5);
    EXPECT_EQ(first->Injections, 0);
    EXPECT_EQ(Resolve<Lantern>()->Injections, 1);

    ChangeScene();
    // With the lifespan of a scene, the old lantern is gone and the reference to it has emptied
    // itself.
    EXPECT_FALSE(first);
    EXPECT_EQ(Resolve<Lantern>()->Oil, 5);
    EXPECT_EQ(Resolve<Lantern>()->Injections, 0);
}

TEST_F(SceneProvidersTest, OfTwoSingletonsInTheSceneTheFirstCountsWithAnError) {
    const Lantern& first = Scene::CreateObject("A").AddComponent<Lantern>();
    Scene::CreateObject("B").AddComponent<Lantern>();
    // Registered under the base class, so the request below asks for a Component and gets the
    // Lantern on A.
    RegisterSceneSingleton<Component, Lantern>(Services(), Lifespan::Scene);

    EXPECT_EQ(Resolve<Component>().Get(), &first);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than 1 singleton with type Lantern ")));
}

TEST_F(SceneProvidersTest, AnEagerSingletonExistsBeforeAnyRequestAndFallsBackToABareOne) {
    ProvideLantern("Lamp");
    RegisterSceneSingletonLazyOrNot<Lantern>(Services(), Lifespan::Scene, Creation::AtOnce, "Lamp");
    // Nothing lies under this path. As it is lazy, that comes to light only when "spare" is
    // requested, and a bare lantern with Oil 0 is made instead.
    RegisterSceneSingletonLazyOrNot<Lantern>(Services(), Lifespan::Scene, Creation::Lazy, "Nowhere", "spare");
    // Only the eager lantern exists so far.
    EXPECT_EQ(Scene::FindAll<Lantern>().size(), 1u);

    EXPECT_EQ(Resolve<Lantern>()->Oil, 5);
    EXPECT_EQ(Resolve<Lantern>("spare")->Oil, 0);
    EXPECT_TRUE(log.Contains("Cant load "));
}

TEST_F(SceneProvidersTest, SettingsAreCopiedAndInjectedOnceUnlessTakenByPath) {
    Provide("Singleton/Tuning", R"({"Speed": 4})");
    RegisterSettingsAsset<Tuning>(Services());
    RegisterSettingsAssetLazyOrNot<Tuning>(Services(), Creation::Lazy, "Singleton/Tuning", "shared");
    // Made at once, so the log has the failure before any request. The settings then keep their
    // defaults, with Speed at 1.
    RegisterSettingsAssetLazyOrNot<Tuning>(Services(), Creation::AtOnce, "Nowhere", "missing");
    EXPECT_TRUE(log.Contains("Cant load config from this path."));

    // Changes the copy from 4 to 5. The next request returns that same copy, while the asset under
    // "shared" stays at 4.
    ++Resolve<Tuning>()->Speed;
    EXPECT_EQ(Resolve<Tuning>()->Speed, 5);
    EXPECT_EQ(Resolve<Tuning>()->Injections, 1);
    // Taken by path, the settings are the loaded asset itself, not a copy.
    EXPECT_EQ(Resolve<Tuning>("shared").Get(), Resources::LoadAsset<Tuning>("Singleton/Tuning").get());
    EXPECT_EQ(Resolve<Tuning>("shared")->Speed, 4);
    EXPECT_EQ(Resolve<Tuning>("missing")->Speed, 1);
}

TEST_F(SceneProvidersTest, LookupsSeeTheSceneAsItIsAtEachRequest) {
    RegisterSceneObject<Lantern>(Services(), "Post/*", "path");
    RegisterTaggedObject<Lantern>(Services(), "Light", "tag");
    RegisterSceneComponent<Lantern>(Services(), "type");
    Services().RegisterProvider<Lantern>(std::make_shared<SceneObjectProvider<Lantern>>(), "strict");
    const std::array names{"path", "tag", "type", "strict"};
    for (const char* name : names)
        EXPECT_FALSE(Resolve<Lantern>(name));
    // Four requests find nothing but only three are logged: the "strict" provider fails without a
    // message.
    EXPECT_THAT(failures,
                ElementsAre(HasSubstr(R"(Can't find game object "Post")"), HasSubstr(R"(with tag "Light")"),
                            HasSubstr(R"(Can't find component "Lantern"!)")));

    SceneObject& post = Scene::CreateObject("Post");
    post.SetTag("Light");
    const Lantern& lantern = post.AddChild("Hook").AddComponent<Lantern>();
    // The post has the tag too but no lantern of its own, and the lookup must still end at the one
    // on the hook.
    lantern.Object().SetTag("Light");
    for (const char* name : names)
        EXPECT_EQ(Resolve<Lantern>(name).Get(), &lantern) << name;
}

TEST_F(SceneProvidersTest, AResourceIsCopiedForEveryRequest) {
    ProvideLantern("Lamp");
    Provide("Fast", R"({"Speed": 9})");
    RegisterResource<Lantern>(Services(), "Lamp");
    RegisterResource<Tuning>(Services(), "Fast");

    EXPECT_NE(Resolve<Lantern>().Get(), Resolve<Lantern>().Get());
    // Raises Speed in one copy only; the next is made afresh and has 9 again.
    EXPECT_EQ(Resolve<Tuning>()->Speed++, 9);
    EXPECT_EQ(Resolve<Tuning>()->Speed, 9);
}

TEST_F(SceneProvidersTest, FindersFollowPathsAndSayWhereTheyEnd) {
    // This Root lies deeper but was made before the one at the top, so a path can tell the two
    // apart only by its leading slash.
    Scene::CreateObject("Outer").AddChild("Root").AddChild("Inner");
    SceneObject& root = Scene::CreateObject("Root");
    root.AddChild("Hidden").SetActive(false);
    root.AddChild("Shown");

    // Turns both outcomes into text, a path or an error message, so that one table can hold them
    // all.
    const auto find = [](const ISceneObjectFinder& finder, std::string_view path) -> std::string {
        try {
            return finder.Find(path).Path();
        } catch (const ContainerException& error) {
            return error.what();
        }
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Root/*", "Outer/Root/Inner"},
        {"/Root/*", "Root/Shown"},
        {"/Root/Hidden", "Root/Hidden"},
        {"/Root/Shown/B", R"(Can't find game object "/Root/Shown/B")"},
        {"/Inner", R"(Can't find game object "/Inner")"},
        {"", "Invalid path: "},
        {"/", "Invalid path: /"},
        {"a//b", "Invalid path: a//b"},
        {"a/", "Invalid path: a/"},
        {"/*", R"(Path can't start with symbol "*"!)"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(find(MaskFinder(), path), expected);

    EXPECT_EQ(find(DefaultFinder(), "Root/Shown"), "Root/Shown");
    // Unlike MaskFinder, this one does not find an inactive object even by its full path.
    EXPECT_EQ(find(DefaultFinder(), "/Root/Hidden"), R"(Can't find game object "/Root/Hidden")");
}

TEST_F(SceneProvidersTest, InitableComponentsWaitAndThenStartOnceByPriority) {
    const auto diary = std::make_shared<std::string>();
    Services().RegisterInstance<std::string>(diary);
    SceneObject& root = Scene::CreateObject("a");
    root.AddComponent<Sleeper>().SetPriority(5);
    root.AddChild("b").AddComponent<Sleeper>().SetPriority(-1);
    root.AddChild("c").AddComponent<Sleeper>().SetPriority(5);
    RunFrames(2);
    // Two frames have passed with neither a start nor an update, as nothing is initialized yet.
    EXPECT_EQ(*diary, "");

    InitableComponent::Initialize(root, true);
    *GameInitState::InitComplete = true;
    // Added after Initialize has run, so it depends on the finished state set above to start by
    // itself.
    root.AddChild("d").AddComponent<Sleeper>();
    RunFrames();
    // The lowest priority number starts first: b with -1, then a and c, which share 5 and keep
    // their order. The latecomer d follows. The four dots are one update from each.
    EXPECT_EQ(*diary, "bacd....");
}

} // namespace
