/*
 * Tests how the time scale is settled from visible dialogs, requests made by source objects and a
 * default. ScaleAfter lets time pass and then reads the engine's scale.
 */
#include "app/scene/TimeController.h"

#include "engine/scene/Time.h"
#include "support/game/UiTest.h"
#include "ui/widgets/DefaultDialog.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

namespace {

class GameTime : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        controller = &Place<TimeController>(R"({"components": {"TimeController": {}}})");
        RunSeconds(1);
    }

    float ScaleAfter(double seconds) {
        RunSeconds(seconds);
        return Time::Scale();
    }

    static constexpr double OneFrame = 1.0 / 60;
    Ref<TimeController> controller;
};

TEST_F(GameTime, StandsStillWhileADialogIsVisibleUnlessRequested) {
    std::vector<float> changes;
    TimeController::onTimeScaleChanged.Subscribe(controller.Get(),
                                                 [&](float scale) { changes.push_back(scale); });
    gui->Show<DefaultDialog>(GuiScreenType::Dialog);
    EXPECT_EQ(ScaleAfter(OneFrame), 0);

    // A request outranks the dialog's standstill; once it is withdrawn the dialog counts again.
    controller->RequireScale({.source = &controller->Object(), .value = 0.5f});
    EXPECT_EQ(ScaleAfter(OneFrame), 0.5f);
    controller->UnrequireScale(&controller->Object());
    EXPECT_EQ(ScaleAfter(1), 0);

    gui->Close<DefaultDialog>();
    EXPECT_EQ(ScaleAfter(OneFrame), 1);
    EXPECT_THAT(changes, ElementsAre(0, 0.5f, 0, 1));
}

TEST_F(GameTime, FollowsTheLowestRequestAndBlendsOnWhenItLapses) {
    SceneObject& soft = Scene::CreateObject("Soft");
    SceneObject& hard = Scene::CreateObject("Hard");
    controller->RequireScale({.source = &soft, .value = 0.1f});
    // Takes the place of the earlier request from the same source, or 0.1 would be the lowest.
    controller->RequireScale({.source = &soft, .value = 0.5f, .soft = true, .releaseOnDisabled = true});
    controller->RequireScale({.source = &hard, .value = 0.2f});
    // This request did not set releaseOnDisabled, so its 0.2 holds while the object is inactive
    // and lapses when it is destroyed.
    hard.SetActive(false);
    EXPECT_EQ(ScaleAfter(OneFrame), 0.2f);

    Destroy(hard);
    EXPECT_THAT(ScaleAfter(0.2), AllOf(Gt(0.2f), Lt(0.5f)));
    EXPECT_EQ(ScaleAfter(3), 0.5f);
    soft.SetActive(false);
    EXPECT_EQ(ScaleAfter(3), 1);
}

TEST_F(GameTime, ABlendReachesAStandstillAndLeavesIt) {
    // The scale stops at 0 for a default of -1, and later reads 2 for a default of 3. A blend on
    // scaled time could not leave 0, since that time stands still there.
    controller->SetDefaultScale(-1);
    EXPECT_EQ(ScaleAfter(0.6), 0);
    controller->SetDefaultScale(3);
    EXPECT_EQ(ScaleAfter(0.6), 2);
}

} // namespace
