/*
 * Walks through the main screens once for each locale and checks that every label drawn fits its
 * place, is not shrunk too far and has a glyph for each character. The locale and the window size
 * come from the test parameter, and the locale is stored before the camp boots. One test runs the
 * steps in a fixed order in the same camp: markers, the new path warning, trading, inventory and
 * dialogs. Each step brings its screen up, calls ExpectLegible and clears the screen away for the
 * next, while buildings that were raised stay.
 */
#include "backbone/commands/SharedLogicCommand.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/dialogs/TowerDefenseLevelEndScreen.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/markers/kinds/TradingMarker.h"
#include "screens/rating/RateUsScreen.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/trading/TradingDialog.h"
#include "screens/tutorial/TutorialDialog.h"
#include "ui/localization/ILocalization.h"
#include "ui/localization/LocalizedLabels.h"
#include "world/buildings/BuildingEntity.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseService.h"

#include "units/hero/HeroFixture.h"

namespace {

struct Display {
    const char* Locale;
    glm::ivec2 Size{1024, 768};
};

// Gives each test its name, such as ru_RU_1680. Names must be unique, so two entries with the same
// locale need different widths.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.Locale << '_' << display.Size.x;
}

class LocalesTest : public HeroFixture, public testing::WithParamInterface<Display> {
protected:
    // A label that has to shrink further than this fits, but is too small to read.
    static constexpr float SmallestShare = 0.7f;

    void Configure(EngineOptions& options) override {
        options.Window = WindowOptions{.Size = GetParam().Size, .Offscreen = true};
    }

    void SetUp() override {
        HeroFixture::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        // Set before the camp boots, so that its screens are created in this language.
        Preferences::SetString("CurrentLocale", GetParam().Locale);
        BootCamp();
    }

    // Checks the labels of the whole scene, not just those of one screen. The argument merely
    // tells in a failure message which step was under way.
    void ExpectLegible(std::string_view screen) {
        SCOPED_TRACE(screen);
        RunSeconds(0.6);
        for (const Label* label : Scene::FindAll<Label>()) {
            const PlacedText& placed = label->Placed();
            // An empty label has no placed text whose size could be compared.
            if (placed.Glyphs.empty())
                continue;
            // Index 0 is the glyph that a font draws for a character it does not have.
            const auto isMissing = [](const PlacedGlyph& glyph) { return glyph.Shape->Index == 0; };
            EXPECT_FALSE(label->Overflows()) << label->Text();
            // A label of size 20 that is drawn at 15 has a share of 0.75 and passes; at 13 it has
            // 0.65 and fails.
            EXPECT_GE(placed.Size / label->FontSize(), SmallestShare) << label->Text();
            EXPECT_TRUE(std::ranges::none_of(placed.Glyphs, isMissing)) << label->Text();
        }
    }

    // Sets the hero down beside the building and gives its card a second to appear. Callers pass
    // another offset to put him at a door or before a trader.
    BuildingEntity& Visit(std::string_view name, glm::vec3 offset = {2.8f, 0, -0.8f}) {
        BuildingEntity& building = StandBy<BuildingEntity>(name);
        Hero().Object().SetPosition(building.Object().Position() + offset);
        RunSeconds(1);
        return building;
    }

    template <typename Screen>
    static SceneObject& Node(std::string_view path) {
        return *Screens().Get<Screen>()->Object().FindDescendant(path);
    }

    void CheckMarkers() {
        StandBy<HolyTree>("HolyTree");
        Resolve<FloatingTextsSystem>()->PlayNotification(
            Resolve<ILocalization>()->Get("notification/nightHasCome"));
        ExpectLegible("tree");
        Resolve<FloatingTextsSystem>()->PlayNotification(
            Resolve<ILocalization>()->Get("notification/buildByDay"));
        ExpectLegible("byDay");
        Visit("NorthArcherTower");
        ExpectLegible("plot");
        // Visited before anything is built, while the card still lists the reasons why it is
        // locked.
        Visit("Armoury");
        ExpectLegible("locked");
        // This offset puts the hero at the door, so that the recipe is shown. The loop below comes
        // back to the sawmill from the side, for its card.
        Visit("Sawmill", {0, 0, -3.2f}).BuildForce();
        ExpectLegible("refinery");
        for (const std::string_view workshop : {"Sawmill", "Stonecutter", "Smithy"}) {
            Visit(workshop).BuildForce();
            ExpectLegible(workshop);
        }
    }

    // The warning of the day before a new path, for each side of the screen that its wisps may come from.
    void CheckNewPath() {
        // The second level is the first whose nights take a new path, so the panel appears on the
        // day before it.
        while (Resolve<TowerDefenseService>()->CurrentLevel() < 2)
            SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
        RunFrames(2);
        auto& text = *Screens().Get<UserControllsOverlay>()->Object().FindDescendant("NewPath/Panel/Text");
        ASSERT_TRUE(text.IsActiveInHierarchy());
        for (const std::string side : {"Top", "Left", "Right", "Bottom"}) {
            // The key is set by hand, because the camp itself would show just the side of the path
            // that comes next.
            text.GetComponent<LocalizerLabel>()->SetKey("hud/NewPath/" + side);
            ExpectLegible(side);
        }
    }

    void CheckTrading() {
        Visit("Market", {0, 0, -2.8f}).BuildForce();
        RunSeconds(1);
        ExpectLegible("market");
        mouse.Click(*Scene::Find<TradingMarkerWidget>()->Object().FindDescendant("Button"));
        ExpectLegible("trading");
        // Goods have to be moved into the stock before the dialog shows the texts of an offer.
        // Cancel then drops the offer before the dialog is closed.
        mouse.Drag(*Node<TradingDialog>("Goods").GetComponentInChildren<StorageItemWidget>(),
                   Node<TradingDialog>("Stock"));
        ExpectLegible("offer");
        mouse.Click(Node<TradingDialog>("Cancel"));
        Screens().Close<TradingDialog>();
    }

    void CheckInventory() {
        Screens().Show<InventoryScreen>();
        ExpectLegible("inventory");
        for (const ItemDef& item : Resolve<Definitions>()->ItemDefs) {
            // The slot that Give returns finds both the widget to click and the place to clear
            // afterwards. Without the clearing, going through all the items could fill the bag.
            const int slot = Give(item.Id);
            RunFrames(2);
            mouse.Click(*Node<InventoryScreen>("Items").Children()[slot]);
            ExpectLegible(item.Id);
            SharedLogicCommand::StorageModule::Clear("Inventory", slot);
        }
        Tap(Key::I);
    }

    void CheckDialogs() {
        for (const std::string hint : {"Introduction", "FirstDawn"}) {
            // The callbacks stay empty, since the dialog is only looked at and then hidden.
            TutorialDialog& dialog = *Screens().Show<TutorialDialog>(GuiScreenType::Dialog);
            dialog.Setup("tutorial/" + hint, {}, {}, {});
            ExpectLegible(hint);
            dialog.Hide();
        }
        for (const bool isWon : {true, false}) {
            Screens().Show<TowerDefenseLevelEndScreen>(GuiScreenType::Overlay)->Setup(isWon);
            ExpectLegible(isWon ? "won" : "lost");
            Screens().Close<TowerDefenseLevelEndScreen>();
        }
        // The lost card's advice for each state of the camp.
        Screens().Show<TowerDefenseLevelEndScreen>(GuiScreenType::Overlay)->Setup(false);
        for (const std::string key :
             {"FailHintUnguarded/Top", "FailHintUnguarded/Left", "FailHintUnguarded/Right",
              "FailHintUnguarded/Bottom", "FailHintStronger"}) {
            // Replaces the hint on a card that is already open, so the camp need not be brought
            // into each state that leads to it.
            Node<TowerDefenseLevelEndScreen>("Hint").GetComponent<LocalizerLabel>()->SetKey("ui/levelEnd/" +
                                                                                            key);
            ExpectLegible(key);
        }
        Screens().Close<TowerDefenseLevelEndScreen>();
        Screens().Show<RateUsScreen>(GuiScreenType::Dialog);
        ExpectLegible("rating");
        Screens().Close<RateUsScreen>();

        // The key opens the settings only if no other dialog is in the way, so the ones above must
        // be closed by now.
        Tap(Key::Escape);
        ExpectLegible("settings");
        Screens().Close(Screens().TopDialog()->Object());

        // Comes last, because the dialog that follows the death is left open.
        Hero().Die();
        ASSERT_TRUE(RunUntil([] { return Screens().TopDialog() != nullptr; }));
        ExpectLegible("gameOver");
    }
};

TEST_P(LocalesTest, EveryLabelOfTheMainScreensIsLegible) {
    // Enough wood to bring up the button on some of the building cards, whose text then gets
    // checked too.
    Give("Wood", 12);
    CheckMarkers();
    CheckNewPath();
    CheckTrading();
    CheckInventory();
    CheckDialogs();
}

// Russian appears twice, the second time in a wide and low window. Entries without a size use the
// default of Display.
constexpr Display Displays[] = {
    {"en_US"}, {"ru_RU"}, {"fr_FR"}, {"it_IT"}, {"de_DE"},
    {"es_ES"}, {"es_MX"}, {"ja_JP"}, {"ko_KR"}, {"pt_PT"},
    {"pt_BR"}, {"zh_CN"}, {"zh_TW"}, {"id_ID"}, {"ru_RU", {1680, 720}},
};

// The name generator goes through PrintTo above, so what that writes must be valid in a test name:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LocalesTest, testing::ValuesIn(Displays),
                         testing::PrintToStringParamName());

} // namespace
