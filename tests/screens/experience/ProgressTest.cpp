/*
 * Checks how gained experience reaches the HUD bar and the inventory, how attribute points are
 * spent and how property values are written. The fixture boots a camp in an offscreen window; its
 * tests grant experience through the manager, wait for the HUD bar to fade in and out again, and
 * then compare the labels with costs taken from the rules. Expected numbers are computed from
 * those costs, so they hold when the level table changes. The formatting test needs no engine and
 * calls the formatter directly.
 */
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/RenderSystem.h"
#include "rules/hero/ExpirienceModule.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/properties/PropertyPanels.h"
#include "support/engine/Screenshots.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "units/experience/ExpirienceManager.h"

namespace {

class ProgressTest : public GameTest {
protected:
    void Configure(EngineOptions& options) override {
        GameTest::Configure(options);
        options.Window = WindowOptions{.Size = {960, 720}, .Offscreen = true};
    }

    void SetUp() override {
        GameTest::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        BootCamp();
        RunFrames(3);
    }

    template <typename Screen>
    static SceneObject& Node(std::string_view path) {
        return *Resolve<Gui>()->Get<Screen>()->Object().FindDescendant(path);
    }
    template <typename Screen>
    static const std::string& Text(std::string_view path) {
        // The word template is required here: Node<Screen> depends on the type parameter, and
        // without it the < would be read as a comparison.
        return Node<Screen>(path).template GetComponent<Label>()->Text();
    }
    static SceneObject& HudBar() { return Node<UserControllsOverlay>("Experience/Bar"); }

    // Takes the level to be reached: CostOf(2) is what the step from level 1 to level 2 costs.
    static int CostOf(int level) { return Resolve<ExpirienceModule>()->GetExpirienceRequired(level); }
    static void Gain(int amount) {
        Resolve<ExpirienceManager>()->GainExpirience(amount, &FindHero()->Object());
    }

    // Waits for full opacity before it waits for none, since the bar is also at zero before it
    // appears. If it never shows, the second wait is not begun and the result is false.
    bool HudShowsAndHides() {
        const AlphaGroup& group = *HudBar().GetComponent<AlphaGroup>();
        return RunUntil([&] { return group.Alpha() == 1; }) &&
               RunUntil([&] { return group.Alpha() == 0; }, 20);
    }

    void OpenInventory() {
        Resolve<Gui>()->Show<InventoryScreen>();
        RunFrames(3);
    }
};

TEST_F(ProgressTest, QuickGainsAreShownInOrderAndThePanelLeaves) {
    Gain(1);
    Gain(1);
    // Experience without a source object must count like the rest.
    Resolve<ExpirienceManager>()->GainExpirience(1, nullptr);
    ASSERT_TRUE(HudShowsAndHides());
    EXPECT_EQ(Text<UserControllsOverlay>("Experience/Bar/Label"), "3 / " + std::to_string(CostOf(2)));

    // The hero already has 3 points. Paying for levels 2 and 3 leaves those and the extra 7, hence
    // the 10 in the label at the end.
    Gain(CostOf(2) + CostOf(3) + 7);
    // The levels have to pass one by one: a bar that jumped straight to 3 would fail the wait for
    // 2.
    for (const char* level : {"2", "3"})
        ASSERT_TRUE(
            RunUntil([&] { return Text<UserControllsOverlay>("Experience/Bar/Current/Number") == level; }));
    RunSeconds(0.4);
    TakeScreenshot("level-up");
    ASSERT_TRUE(HudShowsAndHides());
    EXPECT_EQ(Text<UserControllsOverlay>("Experience/Bar/Label"), "10 / " + std::to_string(CostOf(4)));
}

TEST_F(ProgressTest, BothBarsStayFullAtTheLevelCap) {
    SharedLogicCommand::ExpirienceModule::SetLevel("Hero", ExpirienceModule::LevelMax() - 1);
    OpenInventory();
    Resolve<Gui>()->Show<UserControllsOverlay>();
    // The first gain reaches the cap exactly and the second goes 5 beyond it. The bar must be full
    // after both.
    for (const int gain : {CostOf(ExpirienceModule::LevelMax()), 5}) {
        Gain(gain);
        ASSERT_TRUE(HudShowsAndHides());
        EXPECT_EQ(HudBar().GetComponent<ExpirienceBar>()->Fill(), 1);
        EXPECT_TRUE(HudBar().FindChild("Max")->IsActive());
    }
    OpenInventory();
    EXPECT_EQ(Node<InventoryScreen>("Experience").GetComponent<ExpirienceBar>()->Fill(), 1);
}

TEST_F(ProgressTest, EachClickSpendsOnePointUntilNoneIsLeft) {
    // Enough for level 2, which brings the points to spend, with 25 left over.
    Gain(CostOf(2) + 25);
    OpenInventory();
    TakeScreenshot("attributes");
    const int points = std::stoi(Text<InventoryScreen>("Points/Disc/Count"));
    const int strength = std::stoi(Text<InventoryScreen>("Strength/Value"));
    const int power = std::stoi(Text<InventoryScreen>("Power/Value"));
    ASSERT_GT(points, 0);

    // One click more than there are points: with 3 points the fourth click must change nothing.
    for (int click = 0; click <= points; ++click)
        mouse.Click(Node<InventoryScreen>("Strength/Add"));
    EXPECT_EQ(Text<InventoryScreen>("Points/Disc/Count"), "0");
    EXPECT_EQ(std::stoi(Text<InventoryScreen>("Strength/Value")), strength + points);
    EXPECT_GT(std::stoi(Text<InventoryScreen>("Power/Value")), power);
}

TEST(PropertyFormatTest, RoundsHalvesToEvenAndKeepsTheSign) {
    // Halves go to the even neighbour: 7.5 becomes 8, but 6.5 becomes 6. Likewise 0.0625 is 6.25
    // percent and is written as 6.2. These fractions are exact in binary, so they are true ties.
    EXPECT_EQ(PropertyPanel::FormatTotal(7.5f, ValueBehaviors::Abs), "8");
    EXPECT_EQ(PropertyPanel::FormatTotal(6.5f, ValueBehaviors::Abs), "6");
    EXPECT_EQ(PropertyPanel::FormatTotal(-3, ValueBehaviors::Abs), "-3");
    EXPECT_EQ(PropertyPanel::FormatTotal(0.125f, ValueBehaviors::Pct), "12.5%");
    EXPECT_EQ(PropertyPanel::FormatTotal(0.0625f, ValueBehaviors::Pct), "6.2%");
    EXPECT_EQ(PropertyPanel::FormatTotal(-0.05f, ValueBehaviors::Pct), "-5.0%");
}

} // namespace
