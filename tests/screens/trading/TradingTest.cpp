/*
 * Drives the trading dialog with a simulated mouse in an offscreen window, and checks the bag, the
 * trader's storage and what the dialog shows. A test fills the bag, opens the dialog for a trader,
 * and drags an item from one of its lists to the other, which either starts an offer to confirm or
 * cancel, or brings up a refusal. Nodes are looked up through the dialog that is open at that
 * moment, so the helpers for slots, offers and refusals work only between Open and the closing of
 * the dialog.
 */
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/RenderSystem.h"
#include "rules/storage/StorageModule.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/trading/TradingDialog.h"
#include "support/engine/Screenshots.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"
#include "ui/widgets/DefaultDialog.h"
#include "units/items/InventoryManager.h"
#include "units/items/TraderManager.h"
#include "units/unit/GameUnit.h"

namespace {

class TradingTest : public GameTest {
protected:
    void Configure(EngineOptions& options) override {
        GameTest::Configure(options);
        options.Window = WindowOptions{.Size = {1280, 720}, .Offscreen = true};
    }

    void SetUp() override {
        GameTest::SetUp();
        // The comma is part of both strings, so the item goes on with its other fields after the
        // new one.
        Amend("Definitions/Items", R"("Id": "Brick",)", R"("Id": "Brick", "SellOnlyFullStack": true,)");
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        BootCamp();
    }

    static Gui& Screens() { return *Resolve<Gui>(); }
    // Takes a name or a path such as "Preview/Counter". Both lookups are dereferenced unchecked,
    // so the dialog must be open and the node must exist.
    static SceneObject& Node(std::string_view name) {
        return *Screens().Get<TradingDialog>()->Object().FindDescendant(name);
    }

    // The id names both the trader and its storage, which is why a test can empty a slot of
    // "Grocer" directly. Each call spawns another trader with 30 slots.
    void Open(const std::string& traderId) {
        SceneObject& trader =
            Spawn(R"({"components": {"TraderManager": {"StorageCapacity": 30, "StorageId": ")" + traderId +
                  "\"}}}");
        Screens().Hide<UserControllsOverlay>();
        Screens()
            .Show<TradingDialog>(GuiScreenType::Overlay)
            ->Setup(trader.GetComponent<TraderManager>(), Resolve<InventoryManager>().Get());
        RunFrames(3);
    }

    // Gives the first filled slot with the item. It throws instead of returning null, so that a
    // missing item fails the test under its own name; the restocking test counts on that.
    static StorageItemWidget& SlotOf(std::string_view list, std::string_view itemId) {
        for (StorageItemWidget* slot : Node(list).GetComponent<StorageView>()->Widgets()) {
            if (!slot->IsEmpty() && slot->ItemData().id == itemId)
                return *slot;
        }
        throw std::runtime_error("No slot holds " + std::string(itemId));
    }

    // "Goods" lists what the player has and "Stock" what the trader has, so the direction of the
    // drag decides between selling and buying.
    void OfferToSell(std::string_view itemId) { Carry(SlotOf("Goods", itemId), Node("Stock")); }
    void OfferToBuy(std::string_view itemId) { Carry(SlotOf("Stock", itemId), Node("Goods")); }
    void Carry(ScreenPlace from, ScreenPlace to) {
        mouse.Drag(from, to);
        RunSeconds(0.4);
    }

    void Press(ScreenPlace button) {
        mouse.Click(button);
        RunSeconds(0.4);
    }

    // The blackout has to stay for as long as the message does and to go with it. If no message is
    // there, the assertion leaves only this helper, and the calling test runs on.
    void ExpectRefusal(const std::string& key) {
        const DefaultDialog* message = Screens().Get<DefaultDialog>();
        ASSERT_TRUE(message) << key;
        EXPECT_EQ(message->Description(), Resolve<ILocalization>()->Get(key));
        EXPECT_TRUE(Node("Blackout").IsActive());
        Press(message->ButtonB());
        EXPECT_FALSE(Screens().Get<DefaultDialog>());
        EXPECT_FALSE(Node("Blackout").IsActive());
    }
};

TEST_F(TradingTest, SellsTheChosenAmountAndBuysWithTheProceeds) {
    Give("Plank", 20);
    Open("Grocer");
    mouse.Click(SlotOf("Stock", "Bread"));
    TakeScreenshot("trading");

    OfferToSell("Plank");
    Node("Amount").GetComponent<Slider>()->SetValue(15);
    RunFrames();
    TakeScreenshot("trading-offer");
    Press(Node("Confirm"));
    // The price is asked of the rules for the same 15 planks, so the test holds whatever the
    // definitions charge. Of 20 planks, 5 are left.
    const int earned = Resolve<TradingModule>()->GetItemSellPrice("Plank", "Grocer", 15)->front().Amount;
    EXPECT_EQ(CountInBag("Plank"), 5);
    EXPECT_EQ(CountInBag("Coin"), earned);
    EXPECT_FALSE(Node("Blackout").IsActive());

    OfferToBuy("Stone");
    Press(Node("Cancel"));
    EXPECT_EQ(CountInBag("Stone"), 0);

    // The slider is not touched, so a single piece is bought. This offer follows one confirmed and
    // one cancelled, and neither may have any effect on it.
    OfferToBuy("Wood");
    Press(Node("Confirm"));
    EXPECT_EQ(CountInBag("Wood"), 1);
    EXPECT_EQ(CountInBag("Plank"), 5) << "An earlier offer was confirmed again";
    EXPECT_LT(CountInBag("Coin"), earned);

    Press(Node("CloseButton"));
    EXPECT_TRUE(Screens().IsScreenActive<UserControllsOverlay>());
    Give("Coin", 1000);
    Open("Armourer");
    OfferToBuy("IronSword");
    // There is no amount to choose for the sword, so the slider is hidden.
    EXPECT_FALSE(Node("Amount").IsActive());
    Press(Node("Confirm"));
    EXPECT_EQ(CountInBag("IronSword"), 1);

    OfferToSell("Plank");
    // Pulls the slider 400 to the right, which has to take it from one plank to all five that the
    // first sale left.
    mouse.Drag(Node("Amount"), ScreenPlace(Node("Amount")).Point + glm::vec2(400, 0));
    Press(Node("Confirm"));
    EXPECT_EQ(CountInBag("Plank"), 0);
}

TEST_F(TradingTest, TheOfferShowsFromTheStartTheAmountOnTheSliderAndWhatItCosts) {
    Give("Plank", 7);
    Give("Brick", 99);
    Open("Grocer");
    // The preview's stack and its first price.
    const auto shown = [] {
        const auto textOf = [](std::string_view path) { return Node(path).GetComponent<Label>()->Text(); };
        return textOf("Preview/Counter") + " for " + textOf("Preview/Price/First/Amount");
    };
    const TradingModule& trading = *Resolve<TradingModule>();
    // The text expected for a sale. The amount is passed on to the rules, so the price shown must
    // be that of the whole amount and not of one piece.
    const auto sale = [&](const char* itemId, int amount) {
        return std::to_string(amount) + " for " +
               std::to_string(trading.GetItemSellPrice(itemId, "Grocer", amount)->front().Amount);
    };

    OfferToSell("Plank");
    EXPECT_EQ(shown(), sale("Plank", 1));
    TakeScreenshot("trading-offer-first");
    // No frame runs between this and the check, so the preview has to follow the slider at once.
    Node("Amount").GetComponent<Slider>()->SetValue(6);
    EXPECT_EQ(shown(), sale("Plank", 6));
    Press(Node("Cancel"));

    OfferToBuy("Bread");
    EXPECT_EQ(shown(),
              "1 for " + std::to_string(trading.GetItemBuyPrice("Bread", "Grocer", 1)->front().Amount));
    Press(Node("Cancel"));

    OfferToSell("Brick");
    // A brick sells by the full stack alone, so its offer opens at 99 instead of 1, and the price
    // is marked with "(F)".
    EXPECT_EQ(shown(), sale("Brick", 99) + "(F)");
}

TEST_F(TradingTest, EveryRefusalIsExplainedOrLiftsTheBlackout) {
    // One coin is too little for the sword, yet enough to have something to drag when coins are
    // offered for sale.
    Give("Coin", 1);
    Open("Armourer");
    OfferToSell("Coin");
    ExpectRefusal("trading/coinSellError");
    OfferToBuy("Coin");
    ExpectRefusal("trading/coinBuyError");
    OfferToBuy("IronSword");
    Press(Node("Confirm"));
    ExpectRefusal("trading/playerNotEnoughMoneyError");

    // The goods vanish while the offer is open.
    Give("Wood", 5);
    OfferToSell("Wood");
    // The coin came first and lies in slot 0, so the wood is in slot 1. No message is expected
    // here, only that the blackout does not stay behind.
    SharedLogicCommand::StorageModule::Clear("Inventory", 1);
    Press(Node("Confirm"));
    EXPECT_FALSE(Node("Blackout").IsActive());

    // With the coin gone too, wood fills the whole bag. Selling one piece leaves four in its slot,
    // so there is no free slot for the coins earned.
    SharedLogicCommand::StorageModule::Clear("Inventory", 0);
    for (int slot = 0; slot < Resolve<InventoryManager>()->StorageCapacity(); ++slot)
        Give("Wood", 5);
    OfferToSell("Wood");
    Press(Node("Confirm"));
    ExpectRefusal("trading/playerNotEnoughPlaceError");
}

TEST_F(TradingTest, WhatSellsOnlyByTheFullStackGoesWholeOrNotAtAll) {
    // One brick short of the full stack of 99.
    const int slot = Give("Brick", 98);
    Open("Grocer");
    OfferToSell("Brick");
    ExpectRefusal("trading/stackError");

    SharedLogicCommand::StorageModule::Clear("Inventory", slot);
    Give("Brick", 99);
    OfferToSell("Brick");
    EXPECT_FALSE(Node("Amount").IsActive());
    EXPECT_THAT(
        Node("Offer").GetComponentInChildren<CostWidget>()->Object().GetComponentInChildren<Label>()->Text(),
        testing::EndsWith("(F)"));
    Press(Node("Confirm"));
    EXPECT_EQ(CountInBag("Brick"), 0);
}

TEST_F(TradingTest, AWatchedVideoRestocksTheTrader) {
    Open("Grocer");
    // The slot is noted while the bread is still there, since SlotOf throws once it has been
    // cleared.
    const int slot = SlotOf("Stock", "Bread").SlotIndex();
    const auto isSoldOut = [slot] { return Resolve<StorageModule>()->IsEmpty("Grocer", slot); };
    SharedLogicCommand::StorageModule::Clear("Grocer", slot);

    ASSERT_TRUE(RunUntil([] { return Node("Restock").GetComponent<Button>()->Interactable; }));
    Press(Node("Restock"));
    // The press alone brings nothing: the slot is still empty here and fills only later.
    EXPECT_TRUE(isSoldOut());
    EXPECT_TRUE(RunUntil([&] { return !isSoldOut(); }));
    EXPECT_NO_THROW(SlotOf("Stock", "Bread"));
}

TEST_F(TradingTest, TheHerosDeathClosesTheDialogAndItsMessage) {
    Open("Grocer");
    OfferToBuy("Coin");
    // A Ref turns false when its object is gone, so the last check tells that the message itself
    // was destroyed. Buying coins is refused, which is what brings the message up.
    const Ref<DefaultDialog> message = Screens().Get<DefaultDialog>();
    ASSERT_TRUE(message);

    FindHero()->Die();
    ASSERT_TRUE(RunUntil([] { return Screens().AnyVisibleDialog(); }));
    RunFrames();
    EXPECT_FALSE(Screens().Get<TradingDialog>());
    EXPECT_FALSE(message);
}

} // namespace
