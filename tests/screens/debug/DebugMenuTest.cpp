/*
 * Checks the tabs that a sample component registers with the debug menu, and the scaling of what
 * they draw. Each test draws a tab by index onto a canvas page and then inspects the labels and
 * images created there. The order of registration therefore matters: tab 0 echoes keys, 1 throws,
 * 2 shows a picture and 3 a hundred lines.
 */
#include "screens/debug/DebugMenu.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/input/Input.h"
#include "screens/debug/DebugGui.h"
#include "support/game/GameTest.h"

namespace {

using namespace DebugMenu;

class DebugTabs : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample = &Spawn(R"({"components": {"DebugMenuTest": {"_texture": "Heart"}}})");
        page = &Spawn(R"({"template": "Prefabs/UI/Kit/Canvas", "components": {"Column": {}}})");
    }

    static const std::vector<DebugMenuController::Tab>& Tabs() {
        return DebugMenuController::Instance().Tabs();
    }
    void Draw(size_t tab) { DebugGui::Draw(*page, Tabs().at(tab).OnDrawCallback); }

    // Runs frames after drawing, so that the layout has given the image its size before it is
    // measured.
    glm::vec2 PictureSize() {
        Draw(2);
        RunFrames();
        return page->GetComponentInChildren<Image>()->Rect().Size();
    }

    SceneObject* sample = nullptr;
    SceneObject* page = nullptr;
};

TEST_F(DebugTabs, ATakenNameKeepsItsTabUntilItsOwnerGoes) {
    SceneObject& second = Spawn(R"({"components": {"DebugMenuTest": {}}})");
    EXPECT_EQ(Tabs().size(), 4);
    DestroyImmediately(second);
    // The second component brought names already taken and owns no tab, so its end must not remove
    // those of the first.
    EXPECT_EQ(Tabs().size(), 4);
    DestroyImmediately(*sample);
    EXPECT_TRUE(Tabs().empty());

    DestroyImmediately(DebugMenuController::Instance().Object());
    // Asking for the instance after its object was destroyed has to yield a controller again.
    EXPECT_EQ(DebugMenuController::Instance().Object().Name(), "DebugMenuController");
}

TEST_F(DebugTabs, TheSampleTabsDrawOnACanvas) {
    for (const Key key : {Key::H, Key::X, Key::Left, Key::Digit2}) {
        Input::Post(ButtonEvent{key, true});
        RunFrames();
        // Drawn after each key, because the text builds up from one draw to the next.
        Draw(0);
    }
    EXPECT_EQ(page->GetComponentInChildren<Label>()->Text(), "h2_");
    EXPECT_THAT([&] { Draw(1); }, testing::ThrowsMessage<std::exception>("Test message!"));

    Draw(3);
    RunFrames();
    const std::vector<Label*> lines = page->GetComponentsInChildren<Label>();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines[99]->Text(), "99");
    // Positions grow upwards, so a later line has the smaller y.
    EXPECT_LT(lines[1]->Object().Position().y, lines[0]->Object().Position().y);
    EXPECT_FALSE(lines[99]->Overflows());
}

TEST_F(DebugTabs, TheScalerEnlargesWhatIsDrawnBetweenBeginAndEnd) {
    GUIScaler::Initialize(2);
    GUIScaler::Begin();
    EXPECT_EQ(PictureSize(), glm::vec2(200));
    GUIScaler::End();
    EXPECT_EQ(PictureSize(), glm::vec2(100));
}

TEST_F(DebugTabs, OnlyTheFirstScaleCountsAndASmallOneIsNone) {
    GUIScaler::Initialize(1.05f);
    GUIScaler::Initialize(2);
    GUIScaler::Begin();
    // With the second factor in force this would be 200. The first call fixed the scale, and 1.05
    // is treated as no scaling.
    EXPECT_EQ(PictureSize(), glm::vec2(100));
}

} // namespace
