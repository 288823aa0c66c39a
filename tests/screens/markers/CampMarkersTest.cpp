/*
 * Tests what the camp draws over its world: cards of buildings and of the tree, refinery and trade
 * buttons, health bars, floating numbers and pointers to far targets. The fixture moves the hero
 * next to a thing, lets the markers settle and finds the visible widget by its type; clicks go
 * through the real pointer. Layout tests measure in pixels what a widget draws and compare it with
 * the window, the HUD and other widgets at several window sizes. Others count widgets, inactive
 * ones included, to show that they are reused, or count heap allocations while a crowd settles.
 */
#include "backbone/commands/SharedLogicCommand.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/BuildingMarkerProvider.h"
#include "screens/markers/kinds/BuildingMarkerWidget.h"
#include "screens/markers/kinds/HealthMarkers.h"
#include "screens/markers/kinds/HolyTreeMarker.h"
#include "screens/markers/kinds/HolyTreeStatusPanel.h"
#include "screens/markers/kinds/PointerMarker.h"
#include "screens/markers/kinds/RefineryMarker.h"
#include "screens/markers/kinds/TradingMarker.h"
#include "screens/markers/kinds/UnitsGroupMarkerProvider.h"
#include "screens/storage/TradingItemsScrollView.h"
#include "screens/trading/TradingDialog.h"
#include "support/AllocationCount.h"
#include "ui/bars/GUIBar.h"
#include "units/experience/ExpirienceManager.h"
#include "units/items/Refinery.h"
#include "units/items/StorageManager.h"
#include "world/ai/UnitAIEvents.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/buildings/BuildingEntity.h"
#include "world/night/HolyTree.h"
#include "world/night/TDWatches.h"
#include "world/night/TowerDefenseService.h"

#include "units/hero/HeroFixture.h"

namespace {

class CampMarkersTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        BootCamp();
    }

    // Long enough for a pass over all providers, and for a widget to grow or shrink.
    void Settle() { RunSeconds(0.6); }

    // Sets the hero down at once instead of walking him. The wait is longer than Settle, as the
    // camera and his focus have to catch up before the markers do.
    void StandAt(const SceneObject& thing, glm::vec3 offset) {
        Hero().Object().SetPosition(thing.Position() + offset);
        RunSeconds(1.5);
    }

    // Beside it, and clear of the spot of its refinery.
    BuildingEntity& Visit(std::string_view name) {
        // StandBy finds the building by name; the line after it then moves the hero to the place
        // that these tests want.
        BuildingEntity& building = StandBy<BuildingEntity>(name);
        StandAt(building.Object(), {2.8f, 0, -0.8f});
        return building;
    }

    template <typename W>
    static SceneObject& Part(std::string_view path) {
        // Takes the first visible widget of the type, which is clear when the camp shows one at a
        // time, as with cards. Spare widgets that are hidden are passed over.
        for (const W* widget : Scene::FindAll<W>()) {
            if (widget->Visible())
                return *widget->Object().FindDescendant(path);
        }
        // Thrown instead of returning null, so that a test can use EXPECT_NO_THROW to say that a
        // marker is shown.
        throw std::runtime_error("No such marker is shown");
    }
    static SceneObject& Card(std::string_view path) { return Part<BuildingMarkerWidget>(path); }
    static Label& LabelOn(const SceneObject& object) { return *object.GetComponentInChildren<Label>(); }

    // Null when it has none.
    static Image* BarOf(const Qel::Unit& unit) {
        for (const UnitMarkerWidget* widget : Scene::FindAll<UnitMarkerWidget>()) {
            // Visibility is checked first, so a widget that is not in use is not asked for its
            // provider. The provider may sit on the unit itself or on a child of it.
            if (widget->Visible() && widget->Provider()->Object().IsSelfOrChildOf(unit.Object()))
                return widget->Object().FindDescendant("Fill")->GetComponent<Image>();
        }
        return nullptr;
    }

    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (const FloatingTextWidget* widget : Scene::FindAll<FloatingTextWidget>())
            texts.push_back(LabelOn(widget->Object()).Text());
        return texts;
    }

    // All that a widget draws, in pixels.
    static Box Drawn(const SceneObject& widget) {
        // Left empty until the first graphic, so that the union starts from a real area and not
        // from a default box. A widget without graphics yields that default box.
        std::optional<Box> drawn;
        for (const Graphic* graphic : widget.GetComponentsInChildren<Graphic>()) {
            const Box area = graphic->Rect().ScreenArea();
            drawn = drawn ? drawn->Union(area) : area;
        }
        return drawn.value_or(Box{});
    }
    static bool Overlap(const Box& a, const Box& b) { return !a.Intersection(b).IsEmpty(); }

    static SceneObject& Hud() { return Screens().Get<UserControllsOverlay>()->Object(); }
    // The points of experience that fly across the screen to the bar.
    static bool IsSpark(const SceneObject& object) { return object.Name() == "ExperiencePoint"; }

    // What the HUD draws now, in pixels: the graphics of the controls and of the clock that are not faded
    // out, but for the flying sparks.
    static std::vector<Box> HudDrawn() {
        // May be null, in which case the controls alone make up the HUD.
        const TDWatches* clock = Scene::Find<TDWatches>();
        std::vector<Box> drawn;
        CanvasSystem::VisitGraphics(Screens().Canvas(), [&](Graphic& graphic, const Appearance& look) {
            const bool onHud = graphic.Object().IsSelfOrChildOf(Hud()) ||
                               (clock && graphic.Object().IsSelfOrChildOf(clock->Object()));
            // The opacity that comes down from the parents and that of the graphic's own colour
            // multiply, so either one at zero hides it.
            if (onHud && !IsSpark(graphic.Object()) && look.Alpha * graphic.GetColor().a > 0)
                drawn.push_back(graphic.Rect().ScreenArea());
        });
        return drawn;
    }

    // What a marker may not lie on: the HUD, and the window's edges.
    static void ExpectClearOfTheHud(const Box& drawn, const std::string& what) {
        // A box that equals its own intersection with the window lies wholly inside it.
        const Box window{{0, 0}, glm::vec2(Screen::Size())};
        EXPECT_EQ(drawn.Intersection(window), drawn) << what << " leaves the window";
        for (const Box& hud : HudDrawn())
            EXPECT_FALSE(Overlap(drawn, hud)) << what << " lies on the HUD";
    }

    // Strikes until a blow is not a miss, so the unit takes exactly one hit. The source decides
    // whether the hit counts as the hero's, which matters for floating numbers.
    static void Wound(Qel::Unit& unit, float value, Component* source = nullptr) {
        // A hit may be evaded.
        while (unit.TakeDamage({value, Damage::Types::Physical, source}).type ==
               Damage::Result::Types::Miss) {
        }
    }
};

TEST_F(CampMarkersTest, ABuildingIsRaisedFromItsCardAlsoAfterAReload) {
    const BuildingEntity* sawmill = &Visit("Sawmill");
    EXPECT_EQ(LabelOn(Card("Name")).Text(), "Sawmill");
    // With an empty bag there is nothing to hand over and so no button. The sawmill asks for two
    // materials, which leaves the third cost unused.
    EXPECT_FALSE(Card("Button").IsActive());
    EXPECT_FALSE(Card("Cost3").IsActive());

    Give("Wood", 12);
    Give("Stone", 5);
    Settle();
    // Twelve wood do not cover the 20 needed, while the five stones are enough, so the two costs
    // have different colours.
    EXPECT_NE(LabelOn(Card("Cost1")).GetColor(), LabelOn(Card("Cost2")).GetColor());
    mouse.Click(Card("Button"));
    // The material is handed over after the click and not within it, so the bag is watched until
    // the wood is gone.
    ASSERT_TRUE(RunUntil([] { return CountInBag("Wood") == 0; }));
    Settle();
    // The wood has been paid in part. The stone is paid in full, and its line disappears.
    EXPECT_EQ(LabelOn(Card("Cost1")).Text(), "Wood\n<b>12/20</b>");
    EXPECT_FALSE(Card("Cost2").IsActive());
    EXPECT_FALSE(Card("Button").IsActive());

    ReloadCamp();
    // Exactly what is missing: 20 less the 12 from before. The building can be finished only if
    // that first payment survived the reload.
    Give("Wood", 8);
    // The reload replaces the objects of the camp, so the building has to be looked up again
    // before the pointer is used.
    sawmill = &Visit("Sawmill");
    mouse.Click(Card("Button"));
    ASSERT_TRUE(RunUntil([&] { return sawmill->Built(); }));
    RunSeconds(2);
    EXPECT_FALSE(Card("Costs").IsActive());
    EXPECT_EQ(LabelOn(Card("Level")).Text(), "1");
    EXPECT_EQ(LabelOn(Card("Experience")).Text(), "0 / 60");
}

TEST_F(CampMarkersTest, AWorkshopThatStandsSaysWhereToWorkItAndTheSpotIsThere) {
    const std::pair<std::string_view, std::string> workshops[] = {
        {"Sawmill", "Stand at its door to cut wood into planks."},
        {"Stonecutter", "Stand at its door to cut stone into bricks."},
        {"Smithy", "Stand at its door to smelt iron ore into bars."},
    };
    // A tower has no work to do at its door, so even when it stands its card must not have this
    // line.
    Visit("NorthArcherTower").BuildForce();
    Settle();
    EXPECT_FALSE(Card("Use").IsActive());
    for (const auto& [name, use] : workshops) {
        BuildingEntity& workshop = Visit(name);
        // The line must also be missing while the workshop is still a ruin.
        EXPECT_FALSE(Card("Use").IsActive()) << name;
        workshop.BuildForce();
        Settle();
        EXPECT_EQ(LabelOn(Card("Use")).Text(), use);

        // The spot named by the card is the object with the Refinery component. Standing there
        // must give it the hero's focus and bring up its recipe.
        const Refinery& door = *workshop.Object().GetComponentInChildren<Refinery>();
        StandAt(door.Object(), {0, 0, -0.4f});
        EXPECT_EQ(Focus(), &door) << name;
        EXPECT_NO_THROW(Part<RefineryMarkerWidget>("Recipe")) << name;
    }
}

TEST_F(CampMarkersTest, ACardThatGivesWayToAFoeByNightSaysThatBuildingWaitsForTheDay) {
    const std::string notice = "Foes are near! Building waits for the day.";
    // Clear of the first level's path.
    const auto giveWay = [&] {
        Visit("WestArcherTower");
        EXPECT_NO_THROW(Card("Name"));
        Game::Unit& foe = Place("Grunt", "NightMobs", {1, 0, 1});
        Settle();
        EXPECT_EQ(Focus(), &foe);
        const bool isTold = std::ranges::count(FloatingTexts(), notice) > 0;
        foe.Die();
        // Gives the notice time to disappear, or the next call could take it for a new one.
        RunSeconds(3);
        return isTold;
    };

    // By day the card gives way without a word. The same happens by night with the notice, which
    // is then held back until the pause has passed.
    EXPECT_FALSE(giveWay());
    Resolve<TowerDefenseService>()->StartNextLevel();
    EXPECT_TRUE(giveWay());
    // Not each time that a foe comes and goes.
    EXPECT_FALSE(giveWay());
    RunSeconds(BuildingMarkerProvider::NightNoticePause);
    EXPECT_TRUE(giveWay());
}

TEST_F(CampMarkersTest, ACardMakesRoomForItsButtonInTheFrameThatItAppears) {
    // So far south of the sawmill that its card rests against the top of the window or the HUD.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {800, 600}}) {
        Screen::SetSize(size);
        StandAt(StandBy<BuildingEntity>("Sawmill").Object(), {2.8f, 0, -4});
        ASSERT_FALSE(Card("Button").IsActive());

        // The slot is kept so that the wood can be taken away again, which puts the next window
        // size back to a card without a button.
        const int slot = Give("Wood", 12);
        // No settling here: the card has to be in its new place as soon as the button is active.
        RunFrames();
        ASSERT_TRUE(Card("Button").IsActive());
        ExpectClearOfTheHud(Drawn(Card("Card")), "The card at " + std::to_string(size.x) + "x" +
                                                     std::to_string(size.y) + " with its new button");
        SharedLogicCommand::StorageModule::Clear("Inventory", slot);
    }
}

TEST_F(CampMarkersTest, ACardServesTheHeroAgainAfterHeFellBesideIt) {
    for (const bool watchesVideo : {true, false}) {
        Visit("Sawmill");
        Hero().Die();
        // The dialog comes some time after the death, and the two frames after it let its buttons
        // become ready for the click.
        ASSERT_TRUE(RunUntil([] { return Screens().AnyVisibleDialog(); }));
        RunFrames(2);
        mouse.Click(*Screens().TopDialog()->Object().FindDescendant(watchesVideo ? "ButtonB" : "ButtonA"));
        // There may be no hero at all for a moment between the death and the return, hence the
        // check for null.
        ASSERT_TRUE(RunUntil([] { return FindHero() && FindHero()->IsAlive(); }));
        Settle();

        // The wood is given after the return, as the bag may have been lost with the fall.
        Give("Wood", 3);
        Visit("Sawmill");
        mouse.Click(Card("Button"));
        EXPECT_TRUE(RunUntil([] { return CountInBag("Wood") == 0; })) << watchesVideo;
    }
    // Inactive widgets are counted too. A second one would mean that the card was made anew for
    // the returned hero instead of being used again.
    EXPECT_EQ(Scene::FindAll<BuildingMarkerWidget>(Search::IncludeInactive).size(), 1u);
}

TEST_F(CampMarkersTest, ALockedCardGivesOnlyTheReasonsThatHold) {
    // Plenty of wood, so the missing button can only come from the lock.
    Give("Wood", 20);
    Visit("Market");
    // The market waits for one thing, so one reason is given. The armoury below waits for two, and
    // each gets a line.
    EXPECT_EQ(LabelOn(Card("Reasons")).Text(), "Build first: <Sawmill>, one of the ruins south of the tree");
    EXPECT_FALSE(Card("Costs").IsActive());
    EXPECT_FALSE(Card("Button").IsActive());

    Visit("Armoury");
    EXPECT_EQ(LabelOn(Card("Reasons")).Text(),
              "Needs Holy Tree level 2\nBuild first: <Market>, one of the ruins south of the tree");
}

TEST_F(CampMarkersTest, TheHudAndTheInventoryCoverTheMarkers) {
    Give("Wood", 5);
    Visit("Sawmill");
    // The point is kept, and each layer is then brought over it in turn. What the pointer finds
    // there tells which layer lies on top.
    const glm::vec2 button = ScreenPlace(Card("Button")).Point;
    ASSERT_EQ(Pointer::ObjectAt(button), &Card("Button"));

    SceneObject& attack = *Screens().TopScreen()->Object().FindDescendant("Actions/Main");
    // Moves a button of the HUD onto the marker's button, as the two do not meet by themselves.
    attack.SetPosition({button, 0});
    EXPECT_TRUE(Pointer::ObjectAt(button)->IsSelfOrChildOf(attack));

    Controller().OnCallInventory();
    Settle();
    EXPECT_TRUE(Pointer::ObjectAt(button)->IsSelfOrChildOf(Screens().TopScreen()->Object()));
}

TEST_F(CampMarkersTest, ANoticeIsDrawnOverTheMarkersButUnderTheHudAndTheBag) {
    Scene::Find<FloatingTextsSystem>()->PlayNotification("Night is coming!");
    Controller().OnCallInventory();
    Settle();
    const std::vector<const Canvas*> order = CanvasSystem::BackToFront();
    // The place in the drawing order of the canvas that sorts the object.
    const auto depth = [&](const SceneObject& object) {
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        // The nearest canvas may be nested in another and missing from the list. The search climbs
        // until it meets one that is listed, so the object must have such a canvas above it.
        while (!std::ranges::count(order, canvas))
            canvas = canvas->Object().Parent()->GetComponentInParent<Canvas>();
        // The position counts from the back, so a smaller number is drawn earlier and lies
        // underneath.
        return std::ranges::find(order, canvas) - order.begin();
    };
    const SceneObject& notice = Scene::Find<FloatingTextWidget>()->Object();
    EXPECT_LT(depth(MarkerCanvas::Instance()->Object()), depth(notice));
    EXPECT_LT(depth(notice), depth(Screens().TopScreen()->Object()));
    EXPECT_LT(depth(notice), depth(Hud()));
}

TEST_F(CampMarkersTest, OneRefineryWidgetServesEachRefineryInTurn) {
    for (const auto& [name, raw, product] :
         {std::tuple{"Sawmill", "Wood", "Plank"}, {"Stonecutter", "Stone", "Brick"}}) {
        BuildingEntity& building = Visit(name);
        building.BuildForce();
        // At the door of the building, where the refinery's widget takes the place of the card.
        StandAt(building.Object(), {0, 0, -3.2f});
        // Without raw material there is nothing to start, so the button stays away until the bag
        // has some.
        EXPECT_FALSE(Part<RefineryMarkerWidget>("Button").IsActive());

        Give(raw, 4);
        Settle();
        // Two units of raw material make one product, so the four given must end as two.
        mouse.Click(Part<RefineryMarkerWidget>("Button"));
        EXPECT_TRUE(RunUntil([product = product] { return CountInBag(product) == 2; })) << name;
    }
    // Both workshops were served, yet a single widget exists, which shows that it moves from one
    // to the other.
    EXPECT_EQ(Scene::FindAll<RefineryMarkerWidget>(Search::IncludeInactive).size(), 1u);
}

TEST_F(CampMarkersTest, OneTradeButtonOpensWhicheverTraderItStandsAt) {
    for (const auto& [name, trader] : {std::pair{"Market", "Grocer"}, {"Armoury", "Armourer"}}) {
        BuildingEntity& building = Visit(name);
        building.BuildForce();
        StandAt(building.Object(), {0, 0, -2.8f});
        mouse.Click(Part<TradingMarkerWidget>("Button"));
        Settle();
        std::vector<std::string> storages;
        // A trade shows two lists, the trader's and the hero's own. Their storage ids tell whose
        // goods they are, in whatever order the lists are found.
        for (const StorageView* view : Scene::FindAll<TradingItemsScrollView>())
            storages.push_back(view->Manager().StorageId());
        EXPECT_THAT(storages, testing::UnorderedElementsAre(trader, "Inventory"));
        // Closed before the next trader, whose lists would otherwise be mixed with these.
        Screens().Close<TradingDialog>();
    }
    EXPECT_EQ(Scene::FindAll<TradingMarkerWidget>(Search::IncludeInactive).size(), 1u);
}

TEST_F(CampMarkersTest, ATreesBarShowsTheHitsThatAreLeft) {
    BreakableObjectEntity& tree = *Scene::Find<BreakableObjectEntity>();
    StandAt(tree.Object(), {0, 0, -1.4f});
    // One hit out of those needed: a tree that breaks after 4 would be left with a fill of 0.75.
    tree.TakeDamage();
    RunFrames(4);
    EXPECT_FLOAT_EQ(Part<BreakableObjectMarkerWidget>("Fill").GetComponent<Image>()->FillAmount(),
                    1 - 1.f / tree.ShotsToBreak);
}

TEST_F(CampMarkersTest, ARocksBarGoesWithTheRockThatTheHeroBreaks) {
    BreakableObjectEntity& rock = StandBy<BreakableObjectEntity>("Boulder1");
    Settle();
    ASSERT_EQ(Focus(), &rock);
    // Allows three blows for each one that is needed, in case some do not land, and stops as soon
    // as the rock breaks. A rock that needs 5 gets at most 15. The limit keeps the test from
    // hanging.
    for (int blow = 0; blow < 3 * rock.ShotsToBreak && !rock.IsBroken(); ++blow) {
        Tap(Key::E);
        RunSeconds(0.9);
    }
    ASSERT_TRUE(rock.IsBroken());
    Settle();
    // Gone, and free for the next rock or tree.
    for (const BreakableObjectMarkerWidget* widget :
         Scene::FindAll<BreakableObjectMarkerWidget>(Search::IncludeInactive))
        EXPECT_FALSE(widget->Object().IsActive());
}

TEST_F(CampMarkersTest, AUnitHasABarWhileItIsHurtOrHuntsTheHero) {
    Game::Unit& wolf = Place("Wolf", "Wolves", {14, 0, 0});
    Game::Unit& guard = Place("Guard", "PlayerUnit", {-14, 0, 0});
    Settle();
    EXPECT_FALSE(BarOf(wolf));

    // The event is raised by hand, so the test does not depend on when the wolf's own behaviour
    // would choose a target.
    UnitAIEvents::OnUnitFindTarget.Raise(wolf, Hero());
    Settle();
    ASSERT_TRUE(BarOf(wolf));
    // The address is kept to recognise the widget when it later serves another unit.
    const Image* bar = BarOf(wolf);
    const Color enemyColor = bar->GetColor();

    // The wolf is unhurt and now hunts somebody else, so neither reason for a bar holds any more.
    UnitAIEvents::OnUnitFindTarget.Raise(wolf, guard);
    Settle();
    EXPECT_FALSE(BarOf(wolf));

    // The same widget at the same fill, for another side.
    UnitAIEvents::OnUnitFindTarget.Raise(guard, Hero());
    Settle();
    ASSERT_EQ(BarOf(guard), bar);
    EXPECT_NE(bar->GetColor(), enemyColor);

    // The wolf still has the guard as its target, so the bar that comes back is due to the wound
    // alone.
    Wound(wolf, 5);
    Settle();
    ASSERT_TRUE(BarOf(wolf));
    EXPECT_LT(BarOf(wolf)->FillAmount(), 1);
    wolf.Die();
    Settle();
    EXPECT_FALSE(BarOf(wolf));
}

// A bar belongs over its unit: one that lies beyond the edge of the screen stays there, where it marks
// nothing that can be seen, and the bars of those in sight keep all of themselves on it.
TEST_F(CampMarkersTest, ABarStaysWithItsUnitOutOfSight) {
    std::vector<Game::Unit*> far;
    for (int i = 0; i < 8; ++i) {
        // Eight wolves on a circle, 45 degrees apart and 40 units out, so that some lie beyond the
        // edge of the screen whatever its shape.
        const float angle = glm::two_pi<float>() * float(i) / 8;
        far.push_back(&Place("Wolf", "Wolves", 40.f * glm::vec3(std::sin(angle), 0, std::cos(angle))));
    }
    Game::Unit& near = Place("Wolf", "Wolves", {2, 0, 1});
    // An unhurt wolf that hunts nobody has no bar. The slightest wound is enough to give it one.
    for (Game::Unit* wolf : far)
        Wound(*wolf, 1);
    Wound(near, 1);
    // Returns the whole widget, unlike BarOf, as its full outline is to be measured. It throws if
    // there is none, because every wolf here is hurt.
    const auto barOf = [](const Qel::Unit& unit) -> const SceneObject& {
        for (const UnitMarkerWidget* widget : Scene::FindAll<UnitMarkerWidget>()) {
            if (widget->Visible() && widget->Provider()->Object().IsSelfOrChildOf(unit.Object()))
                return widget->Object();
        }
        throw std::runtime_error("The unit has no bar");
    };

    for (const glm::ivec2 size : {glm::ivec2(600, 1000), {1280, 720}}) {
        Screen::SetSize(size);
        Settle();
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y);
        const Box window{{0, 0}, glm::vec2(Screen::Size())};
        const Box nearBar = Drawn(barOf(near));
        EXPECT_EQ(nearBar.Intersection(window), nearBar) << "The bar in sight leaves the window at " << at;
        // Those in front of the camera, whose points lie well past an edge: behind it, a point is not told
        // from one in front.
        int outOfSight = 0;
        for (const Game::Unit* wolf : far) {
            const glm::vec3 point = Camera::Main()->WorldToViewportPoint(wolf->Position());
            // The screen spans 0 to 1 in both directions. The margin of 0.2 leaves out wolves just
            // past the edge, whose bars have some width and may still reach into the picture.
            if (point.z <= 0 || (point.x > -0.2f && point.x < 1.2f && point.y > -0.2f && point.y < 1.2f))
                continue;
            ++outOfSight;
            EXPECT_FALSE(Overlap(Drawn(barOf(*wolf)), window)) << "A bar out of sight shows at " << at;
        }
        // Without this, the loop could skip each wolf and pass without having checked one.
        EXPECT_GE(outOfSight, 2) << at;
    }
}

TEST_F(CampMarkersTest, NumbersFloatOnlyForWhatTheHeroDealsAndRegainsInView) {
    RunSeconds(5);
    Game::Unit& near = Place("Chicken", "Chickens", {3, 0, 0});
    Game::Unit& far = Place("Brute", "Wolves", {40, 0, 0});
    // Four changes that must show no number: a hit by the hero too far away to see, two hits that
    // others deal, and health that somebody else regains.
    Wound(far, 5, &Hero());
    Wound(near, 1, &far);
    Wound(Hero(), 20, &far);
    near.AddResource(near.health(), 1);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{});

    Wound(near, 2.5f, &Hero());
    // Seven points can be regained because the hero has just lost 20. At full health there would
    // be nothing to show.
    Hero().AddResource(Hero().health(), 7);
    // The number is written without its fraction, so a hit of 2.5 appears as -2.
    EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{"-2", "+7"}));
    RunSeconds(0.35);

    RunSeconds(2);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{});
    Wound(near, 1, &Hero());
    // The third number takes over one of the two widgets that have finished, so their count does
    // not grow.
    EXPECT_EQ(Scene::FindAll<FloatingTextWidget>(Search::IncludeInactive).size(), 2u);
}

TEST_F(CampMarkersTest, TheTreesCardStartsANightThatThePanelAndAPointerFollow) {
    // One night is won beforehand, so that the first mark on the card differs from the two still
    // to come.
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    HolyTree& tree = StandBy<HolyTree>("HolyTree");
    StandAt(tree.Object(), {0, 0, -3.5f});
    const std::vector<Image*> marks = Part<HolyTreeMarkerWidget>("Nights").GetComponentsInChildren<Image>();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NE(marks[0]->GetColor(), marks[1]->GetColor());
    EXPECT_EQ(marks[1]->GetColor(), marks[2]->GetColor());
    // The panel with the tree's health belongs to the night and must not be there before it.
    EXPECT_FALSE(Scene::Find<HolyTreeStatusPanel>());

    mouse.Click(Part<HolyTreeMarkerWidget>("Button"));
    Settle();
    ASSERT_TRUE(Resolve<TowerDefenseService>()->LevelInProgress());
    EXPECT_FALSE(Part<HolyTreeMarkerWidget>("Button").IsActive());
    // The pointer needs a wave to point at, and the first one may take a while to appear, hence
    // the long limit.
    ASSERT_TRUE(RunUntil([] { return Scene::Find<PointerMarkerWidget>(); }, 20));

    // A quarter of the health is taken, so the bar has to come to rest at 0.75. The second that
    // follows gives it time to get there.
    tree.TakeDamage({tree.MaxHealth() / 4, Damage::Types::Physical});
    RunSeconds(1);
    ASSERT_TRUE(Scene::Find<HolyTreeStatusPanel>());
    EXPECT_NEAR(Scene::Find<HolyTreeStatusPanel>()->Object().GetComponentInChildren<GUIBar>()->Fill(), 0.75f,
                0.01f);

    // More than the tree has left, so the night is lost. Both the panel and the pointers of the
    // waves must then go away.
    tree.TakeDamage({tree.MaxHealth(), Damage::Types::Physical});
    EXPECT_TRUE(RunUntil([] { return !Scene::Find<HolyTreeStatusPanel>(); }));
    EXPECT_TRUE(RunUntil([] { return !Scene::Find<UnitsGroupMarkerProvider>(); }));
}

TEST_F(CampMarkersTest, AWavesPointerRidesOnTheLivingUnitNearestTheTree) {
    auto& pointer = Instantiate(
        *Resources::Load<UnitsGroupMarkerProvider>("Prefabs/UI/TowerDefense/UnitsGroupMarkerProvider"));
    Game::Unit& far = Place("Grunt", "NightMobs", {0, 0, 40});
    Game::Unit& near = Place("Grunt", "NightMobs", {0, 0, 30});
    // The farther unit is added first, so the pointer can end on the nearer one only by comparing
    // distances, not by the order of adding.
    pointer.AddUnit(&far);
    pointer.AddUnit(&near);
    Settle();
    EXPECT_EQ(pointer.Object().Parent(), &near.Object());

    // No frame runs after the death: the pointer has to change over at once, and must not stay on
    // a unit that is gone.
    near.Die();
    EXPECT_EQ(pointer.Object().Parent(), &far.Object());
    far.Die();
    // With nobody alive there is nowhere to go, and the pointer keeps its last place.
    EXPECT_EQ(pointer.Object().Parent(), &far.Object());
}

TEST_F(CampMarkersTest, PointersKeepOffTheHudAndOffEachOtherInAnyWindow) {
    // A ring of far targets, so that pointers crowd every edge and every corner of the HUD, and some twins
    // a step aside, whose pointers would fall on each other.
    const auto& pointer =
        *Resources::Load<UnitsGroupMarkerProvider>("Prefabs/UI/TowerDefense/UnitsGroupMarkerProvider");
    constexpr int Targets = 16;
    std::vector<float> angles;
    for (int i = 0; i < Targets; ++i)
        angles.push_back(glm::two_pi<float>() * i / Targets);
    // The four angles come to 0.12, 2.42, 3.92 and 5.52, close to 0, 2.36, 3.93 and 5.50 in the
    // ring. Together with the ring they make 20 targets.
    for (const float twin : {0.1f, 2.4f, 3.9f, 5.5f})
        angles.push_back(twin + 0.02f);
    for (const float angle : angles) {
        const glm::vec3 way{std::sin(angle), 0, std::cos(angle)};
        // Measured from the hero, who is at the middle of the view, so that the targets lie
        // outside the picture in all directions.
        Instantiate(pointer).Object().SetPosition(Hero().Position() + 45.f * way);
    }
    for (const glm::ivec2 size : {glm::ivec2(600, 1000), {800, 600}, {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(size);
        Settle();
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y);
        std::vector<Box> shown;
        for (const PointerMarkerWidget* widget : Scene::FindAll<PointerMarkerWidget>()) {
            const Box drawn = Drawn(widget->Object());
            ExpectClearOfTheHud(drawn, "A pointer at " + at);
            // Each pointer is compared with those before it, which covers every pair once.
            for (const Box& other : shown)
                EXPECT_FALSE(Overlap(drawn, other)) << "Two pointers meet at " << at;
            shown.push_back(drawn);
        }
        // At least one for each target. The camp may have pointers of its own, so more are
        // allowed, but one that was hidden to make room would be missed.
        EXPECT_GE(shown.size(), angles.size()) << at;
    }
}

TEST_F(CampMarkersTest, SettlingACrowdTakesNothingFromTheHeapOnceUnderWay) {
    // Hurt wolves all about the hero, each with its bar, and far targets whose pointers crowd the edges and
    // the HUD.
    for (int i = 0; i < 48; ++i)
        Wound(Place("Wolf", "Wolves", {float(i % 8) * 1.5f - 5, 0, float(i / 8) * 1.5f - 4}), 1);
    const auto& pointer =
        *Resources::Load<UnitsGroupMarkerProvider>("Prefabs/UI/TowerDefense/UnitsGroupMarkerProvider");
    for (int i = 0; i < 16; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / 16;
        Instantiate(pointer).Object().SetPosition(Hero().Position() +
                                                  45.f * glm::vec3(std::sin(angle), 0, std::cos(angle)));
    }
    // Lets the widgets come up before the measurement, since creating them takes memory that is
    // not the concern here.
    Settle();

    // Each frame leaves the widgets on their points, and they are settled here as in a frame.
    MarkerCanvas& canvas = *MarkerCanvas::Instance();
    const std::vector<MarkerWidget*> widgets = Scene::FindAll<MarkerWidget>();
    // The 48 bars and 16 pointers make 64, so this holds only if nearly every one of them is
    // there.
    ASSERT_GT(widgets.size(), 60u);
    for (int frame = 0; frame < 4; ++frame) {
        // Keeps the frame itself from settling the widgets, so that the calls below have the whole
        // work to do and nothing else falls into the count.
        canvas.Settles = false;
        RunFrames();
        canvas.Settles = true;
        // Read after the frame, whose own allocations do not matter. The difference afterwards
        // belongs to the settling alone.
        const uint64_t before = AllocationCount();
        for (MarkerWidget* widget : widgets)
            canvas.Settle(*widget);
        // The first pass in this order may still make room.
        if (frame > 0) {
            EXPECT_EQ(AllocationCount() - before, 0u) << "in frame " << frame;
        }
    }
}

TEST_F(CampMarkersTest, TheTreesCardStaysWholeAndOffTheHeroInAnyWindow) {
    HolyTree& tree = StandBy<HolyTree>("HolyTree");
    // The hero stands close in front of the tree, behind it, to its side and far in front, as the
    // card has to avoid him wherever he is.
    for (const glm::vec3 offset : {glm::vec3(0, 0, -2.5f), {0, 0, 3}, {3, 0, 1}, {0, 0, -6}}) {
        StandAt(tree.Object(), offset);
        for (const glm::ivec2 size : {glm::ivec2(600, 1000), {800, 600}, {1920, 1080}, {2520, 1080}}) {
            Screen::SetSize(size);
            // The experience bar slides in over the top of the screen for a while.
            Resolve<ExpirienceManager>()->GainExpirience(1, &Hero().Object());
            Settle();
            // Makes sure that the bar is really in the picture. Once it had faded out, the card
            // would have nothing to avoid up there.
            ASSERT_GT(Hud().FindDescendant("Experience/Bar")->GetComponent<AlphaGroup>()->Alpha(), 0);
            const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y) +
                                   " with the hero at z " + std::to_string(offset.z);
            const Box card = Drawn(Part<HolyTreeMarkerWidget>("Card"));
            ExpectClearOfTheHud(card, "The card at " + at);
            // One unit above the hero's feet. This single point stands for him: the card may come
            // near, but must not cover it.
            const glm::vec2 chest =
                Camera::Main()->WorldToScreenPoint(Hero().Position() + glm::vec3(0, 1, 0));
            EXPECT_FALSE(card.Contains(chest)) << "The card hides the hero at " << at;
        }
    }
}

TEST_F(CampMarkersTest, TheDayBeforeANewPathSaysWhichItIsAndPinsAFreePlotBesideIt) {
    // Each load of the camp has its own.
    const auto nights = [] { return Resolve<TowerDefenseService>(); };
    SceneObject& panel = *Hud().FindDescendant("NewPath/Panel");
    // Names the building that a visible pin stands at, which means less than one unit away. The
    // result is empty if no pin is shown or none is near a building.
    const auto pinnedPlot = []() -> std::string {
        for (const PointerMarkerProvider* pin : Scene::FindAll<PointerMarkerProvider>()) {
            for (const BuildingEntity* plot : Scene::FindAll<BuildingEntity>()) {
                if (pin->Visible() && glm::distance(pin->Object().Position(), plot->Object().Position()) < 1)
                    return plot->Object().Name();
            }
        }
        return "";
    };
    // Wins nights by command until the level is reached, and does nothing if the camp is there
    // already.
    const auto advanceTo = [&](int level) {
        while (nights()->CurrentLevel() < level)
            SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
        Settle();
    };

    // The nights of the first level take the north path alone.
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    Settle();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(pinnedPlot(), "");

    // The second level's also take the west one, which comes into the picture from the left.
    advanceTo(2);
    ASSERT_TRUE(panel.IsActive());
    EXPECT_THAT(LabelOn(panel).Text(), testing::HasSubstr("run in from the left of the screen"));
    EXPECT_EQ(pinnedPlot(), "WestArcherTower");
    for (const glm::ivec2 size : {glm::ivec2(600, 1000), {800, 600}, {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(size);
        // A notice is raised for each size, so that there is one on the screen for the panel to be
        // compared with.
        Resolve<FloatingTextsSystem>()->PlayNotification("Night is coming!");
        RunSeconds(1.5);
        const Box drawn = Drawn(panel);
        for (const FloatingTextWidget* notice : Scene::FindAll<FloatingTextWidget>())
            EXPECT_FALSE(Overlap(drawn, Drawn(notice->Object()))) << "A notice lies on it at " << size.x;
        const Box window{{0, 0}, glm::vec2(Screen::Size())};
        EXPECT_EQ(drawn.Intersection(window), drawn) << size.x;
        CanvasSystem::VisitGraphics(Screens().Canvas(), [&](Graphic& graphic, const Appearance& look) {
            // The panel is itself a part of the HUD and has to be left out, or it would be found
            // to overlap its own graphics.
            const bool isOtherHud =
                graphic.Object().IsSelfOrChildOf(Hud()) && !graphic.Object().IsSelfOrChildOf(panel);
            if (isOtherHud && !IsSpark(graphic.Object()) && look.Alpha * graphic.GetColor().a > 0) {
                EXPECT_FALSE(Overlap(drawn, graphic.Rect().ScreenArea()))
                    << graphic.Object().Name() << " " << size.x;
            }
        });
    }

    // The pin goes with the camp when it reloads, and the HUD with a fallen hero, and both come back.
    Screen::SetSize({1280, 720});
    ReloadCamp();
    Settle();
    EXPECT_EQ(pinnedPlot(), "WestArcherTower");
    Hero().Die();
    ASSERT_TRUE(RunUntil([] { return Screens().AnyVisibleDialog(); }));
    RunFrames(2);
    // Takes the way back without a video. The camp's progress must not depend on it, so the same
    // plot is pinned again.
    mouse.Click(*Screens().TopDialog()->Object().FindDescendant("ButtonA"));
    ASSERT_TRUE(RunUntil([] { return FindHero() && FindHero()->IsAlive(); }));
    Settle();
    EXPECT_EQ(pinnedPlot(), "WestArcherTower");
    // Looked up again, because the HUD went with the fallen hero and the earlier reference belongs
    // to the one before.
    SceneObject& hudPanel = *Hud().FindDescendant("NewPath/Panel");
    EXPECT_TRUE(hudPanel.IsActive());

    // A tower on the north path does not guard the west one; the night itself ends the warning.
    Visit("NorthArcherTower").BuildForce();
    Settle();
    EXPECT_TRUE(hudPanel.IsActive());
    nights()->StartNextLevel();
    Settle();
    EXPECT_FALSE(hudPanel.IsActive());
    EXPECT_EQ(pinnedPlot(), "");
    // Breaks the night off without winning it. The camp is back at the day before the new path,
    // still without a tower there, so the warning returns.
    nights()->StopAndClearCurrentLevel();
    Settle();
    EXPECT_TRUE(hudPanel.IsActive());

    // A tower by the west path does, and the third level opens the east one, on the right.
    Visit("WestIceTower").BuildForce();
    Settle();
    EXPECT_FALSE(hudPanel.IsActive());
    // The next new path brings the panel back with another side and moves the pin, which shows
    // that neither is tied to the west.
    advanceTo(3);
    EXPECT_THAT(LabelOn(hudPanel).Text(), testing::HasSubstr("run in from the right of the screen"));
    EXPECT_EQ(pinnedPlot(), "EastArcherTower");
}

} // namespace
