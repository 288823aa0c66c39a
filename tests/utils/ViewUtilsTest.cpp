/*
 * Checks helpers that relate canvas rectangles, the pointer, floors and cameras, using real
 * layouts described as text. Tests on the canvas show or spawn a layout, run frames where
 * positions must settle, and compare areas in screen units. The first test needs no canvas and
 * works on plain numbers. The camera tests go from world to screen and back again, so both
 * directions have to agree.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/render/Camera.h"
#include "support/engine/TestMouse.h"
#include "utils/view/CameraUtils.h"
#include "utils/view/ComponentExtensions.h"
#include "utils/view/GUIUtils.h"
#include "utils/view/InputUtils.h"
#include "utils/view/PhysicsUtils.h"

namespace {

using testing::ElementsAre;

// Takes vectors of two or three components, as long as both sides have the same size.
MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 0.05f;
}

using ViewUtils = CanvasFixture;

TEST(GUIUtils, FindsTheSidesThatStickOutAndTheirAnchors) {
    using namespace GUIUtils;
    EXPECT_EQ(OverlapRect({1, 1}, {0, 0}, Box{{-2, -2}, {2, 2}}), 0);
    EXPECT_EQ(OverlapRect({1, 1}, {0, 0}, Box{{-0.5f, -0.5f}, {2, 2}}),
              RectKeyPoints::Right | RectKeyPoints::Bottom);
    EXPECT_EQ(OverlapRect({1, 1}, {0, 0}, Box{{-2, -2}, {1, 2}}), RectKeyPoints::Left);

    // The bits combine as one vertical (1 or 2) with one horizontal (4 or 8): 5 = 1 + 4 is the
    // corner (0, 1).
    const std::map<int, glm::vec2> anchors{{1, {0.5f, 1}}, {2, {0.5f, 0}}, {4, {0, 0.5f}}, {8, {1, 0.5f}},
                                           {5, {0, 1}},    {9, {1, 1}},    {6, {0, 0}},    {10, {1, 0}}};
    // Running to 31 also covers the empty mask, opposite sides such as 3 and 12, and the unused
    // bit 16, all of which have no anchor.
    for (int mask = 0; mask < 32; ++mask)
        EXPECT_EQ(KeyPointsMasksToAnchors(mask),
                  anchors.contains(mask) ? std::optional(anchors.at(mask)) : std::nullopt)
            << mask;
}

TEST_F(ViewUtils, AnOffsetShrinksNearABorder) {
    using namespace GUIUtils;
    // With the flag set, an offset that does not fit is cut to the room left and turned round. x
    // has 5 left to the border, so 10 becomes -5; y has 20 and keeps its 10.
    EXPECT_EQ(CalculateAdjustedOffset({5, 20}, {10, 10}, {0, 0}, true), glm::vec2(-5, 10));
    EXPECT_EQ(CalculateAdjustedOffset({0, 3}, {0, 0}, {0, 0}, false), glm::vec2(0));
    // Without the flag the offset is only cut: 96 + 4 = 100 and 48 + 2 = 50.
    EXPECT_EQ(AdjustPositionInScreen({96, 48}, {10, 10}, {100, 50}, false), glm::vec2(100, 50));

    Show(R"({"name": "Area", "rect": {"Anchor": "BottomLeft", "Size": [100, 100]}})");
    // x has 4 left to the edge at 100 and turns back to 96 - 4 = 92, while y gets its full 10.
    EXPECT_THAT(AdjustPositionInRect({96, 50}, {10, 10}, Get<UiRect>("Area"), true),
                IsNear(glm::vec2(92, 60)));
    // A point that already lies outside the rectangle is returned unchanged.
    EXPECT_EQ(AdjustPositionInRect({150, 50}, {10, 10}, Get<UiRect>("Area"), true), glm::vec2(150, 50));
}

TEST_F(ViewUtils, AFrameFitsAroundRectanglesOfOtherParents) {
    Show(R"({"name": "A", "scale": 2, "rect": {"Size": [100, 50]}},
            {"name": "B", "rect": {"Anchor": "BottomLeft", "Pos": [10, 20], "Size": [30, 30]}},
            {"scale": 0.5, "rect": {"Anchor": "TopRight", "Size": [300, 300]},
             "children": [{"name": "Frame", "rect": {}}]})");
    // The scale counts: 100 by 50 becomes 200 by 100 around the screen centre (960, 540).
    EXPECT_THAT(GUIUtils::RectToScreenSpace(Get<UiRect>("A")), Spans(860, 490, 1060, 590));
    // The frame's parent is half size and sits in another corner, so the joint area must be
    // converted into that parent's units.
    GUIUtils::Fit(Get<UiRect>("Frame"), std::array{&Get<UiRect>("A"), &Get<UiRect>("B")});
    RunFrames();
    EXPECT_THAT(AreaOf("Frame"), Spans(10, 20, 1060, 590));
}

TEST_F(ViewUtils, RectanglesAndLayoutsTakeOverEachOthersSettings) {
    Show(R"({"rect": {"Anchor": "Right", "Size": [500, 500]}, "children": [
               {"name": "Model", "rect": {"Anchor": "FillTop", "Margin": 10, "Pos": [0, -20], "Size": [0, 80]},
                "components": {"Row": {"Spacing": 7, "enabled": false}, "AlphaGroup": {}}}]},
            {"name": "Copy", "rect": {}, "components": {"Row": {}, "AlphaGroup": {}}})");
    ComponentExtensions::Mimic(Get<Row>("Copy"), Get<Row>("Model"));
    EXPECT_EQ(Get<Row>("Copy").Spacing(), 7);
    EXPECT_FALSE(Get<Row>("Copy").IsEnabled());
    // Not every component can be copied, and one that cannot must throw rather than do nothing.
    EXPECT_THROW(ComponentExtensions::Mimic(Get<AlphaGroup>("Copy"), Get<AlphaGroup>("Model")),
                 std::logic_error);

    // The copy has to move under the model's parent as well, since anchors and margins are
    // measured from the parent.
    ExtensionMethods::CopyFromRect(Get<UiRect>("Copy"), Get<UiRect>("Model"));
    RunFrames();
    EXPECT_EQ(Node("Copy").Parent(), Node("Model").Parent());
    EXPECT_EQ(AreaOf("Copy"), AreaOf("Model"));
}

TEST_F(ViewUtils, ThePointerFindsTheTopmostElementFirst) {
    Show(R"({"name": "Back", "image": {"Hit": true}, "rect": {"Size": [400, 400]}},
            {"name": "Front", "image": {"Hit": true}, "rect": {"Size": [100, 100]}})");
    const TestMouse mouse([this] { RunFrames(); });
    mouse.Press(Node("Front"));
    EXPECT_TRUE(InputUtils::PointerIsDown());
    // Front is later in the layout, so it is drawn above Back and listed first.
    EXPECT_THAT(GUIUtils::GetUIElements(InputUtils::PointerPosition()),
                ElementsAre(&Node("Front"), &Node("Back")));
    mouse.Release();
    EXPECT_FALSE(InputUtils::PointerIsDown());
    // Back covers only the middle 400 units, so the corner of the screen hits nothing.
    EXPECT_FALSE(GUIUtils::GetUIElement({5, 5}));
}

TEST_F(ViewUtils, APointSinksJustIntoTheNearerFloor) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10]}}})");
    Spawn(R"({"position": [0, 10.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10]}}})");
    RunFrames();
    // The lower box has its top at 0, 3 units away, and the upper one its underside at 10, 7 away.
    // The result lies 0.1 inside the nearer surface.
    EXPECT_THAT(PhysicsUtils::DetectFloor({1, 3, 0}, LayerMask::All(), 20), IsNear(glm::vec3(1, -0.1f, 0)));
    // From 8 the upper box is nearer, so the search has to look up as well as down.
    EXPECT_THAT(PhysicsUtils::DetectFloor({1, 8, 0}, LayerMask::All(), 20), IsNear(glm::vec3(1, 10.1f, 0)));
    // Both surfaces are more than 2 units away, so the point comes back as it was.
    EXPECT_EQ(PhysicsUtils::DetectFloor({1, 3, 0}, LayerMask::All(), 2), glm::vec3(1, 3, 0));
}

TEST_F(ViewUtils, APointOfTheWorldIsFoundAgainThroughAPictureOfIt) {
    const Camera& camera =
        Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0]})").AddComponent<Camera>();
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10]}}})");
    Show(R"({"name": "Picture", "scale": 2, "rect": {"Pos": [100, 0], "Size": [320, 180]}})");
    const UiRect& picture = Get<UiRect>("Picture");
    // The camera, 10 up and 10 back with a pitch of 45 degrees, looks straight at the origin,
    // which lands in the middle: half of 320 by 180, in the picture's own units before its scale.
    EXPECT_THAT(GUIUtils::WorldToRectPosition(camera, picture, {0, 0, 0}), IsNear(glm::vec2(160, 90)));

    const glm::vec3 spot(2, 0, -1);
    const glm::vec2 pixel = GUIUtils::WorldToScreenPosition(camera, picture, spot);
    // The picture's centre is at (960 + 100, 540). The spot is to the right of the origin and
    // nearer the camera, so it lies right of and below that centre.
    EXPECT_THAT(GUIUtils::WorldToScreenRect(camera, picture, spot, {0, 0, 0}),
                Spans(1060, pixel.y, pixel.x, 540));
    EXPECT_THAT(GUIUtils::RectToWorldPosition(picture, pixel, camera, 100), IsNear(spot));

    glm::vec3 origin, end;
    // An empty mask hits nothing, so the far end of the ray is returned, 100 units from its start.
    const glm::vec3 missed =
        GUIUtils::RectToWorldPosition(picture, pixel, camera, LayerMask(), origin, end, 100);
    EXPECT_EQ(missed, end);
    EXPECT_NEAR(glm::distance(origin, end), 100, 0.01);
}

TEST_F(ViewUtils, ACameraBlendsTheShortWayAndStopsAtTheEnds) {
    Camera& camera = Scene::CreateObject("Camera").AddComponent<Camera>();
    const CameraData from({0, 0, 0}, FromEuler({0, 10, 0}), 30);
    // From 10 to 350 degrees the short way is 20 degrees through 0, so halfway faces straight
    // ahead; the long way would face back.
    CameraUtils::Lerp(from, {{4, 0, 0}, FromEuler({0, 350, 0}), 50}, camera, 0.5f);
    EXPECT_EQ(camera.FieldOfView, 40);
    EXPECT_THAT(camera.Object().Position(), IsNear(glm::vec3(2, 0, 0)));
    EXPECT_THAT(camera.Object().Forward(), IsNear(Axis::Forward));

    // A factor of 2 counts as 1. The camera is both source and target here.
    CameraUtils::Lerp(camera, from, camera, 2);
    EXPECT_EQ(camera.FieldOfView, 30);
    EXPECT_THAT(camera.Object().Forward(), IsNear(from.rotation * Axis::Forward));
}

} // namespace
