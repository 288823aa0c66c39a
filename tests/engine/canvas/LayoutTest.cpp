/*
 * Checks where rectangles land on the screen, in pixels counted from the bottom left. The first
 * tests cover anchors, margins, window sizes and parents; the middle ones compare the joint
 * measure of GraphicsBounds with the area each rectangle reports for itself; the last cover rows,
 * columns and grids. Both suite names stand for the same fixture, whose screen makes a unit equal
 * a pixel until a test changes the size. Layouts settle when frames run, so most tests run frames
 * between a change and its check.
 */
#include "CanvasFixture.h"

#include "base/Json.h"
#include "engine/canvas/GraphicsBounds.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"

namespace {

using Rectangles = CanvasFixture;
using Layouts = CanvasFixture;

TEST_F(Rectangles, PresetsPlaceThemInTheirParent) {
    // Margins are read as left, top, right, bottom. At "TopRight" with a margin of 20, a width of
    // 200 runs from 1920 - 20 - 200 = 1700 to 1900. A size is added to the span of the anchors:
    // [0.5, 0, 1, 0.5] spans 960 to 1920 across, and -20 takes 10 off each side, giving 970 to
    // 1910.
    const std::pair<const char*, Box> cases[] = {
        {R"({})", {{0, 0}, {1920, 1080}}},
        {R"({"Size": [200, 100]})", {{860, 490}, {1060, 590}}},
        {R"({"Margin": [1, 2, 3, 4]})", {{1, 4}, {1917, 1078}}},
        {R"({"Anchor": "TopRight", "Margin": 20, "Size": [200, 100]})", {{1700, 960}, {1900, 1060}}},
        {R"({"Anchor": "BottomLeft", "Pivot": 0.5, "Pos": [300, 200], "Size": 100})",
         {{250, 150}, {350, 250}}},
        {R"({"Anchor": "FillTop", "Margin": [10, 0], "Size": [0, 80]})", {{10, 1000}, {1910, 1080}}},
        {R"({"Anchor": [0.5, 0, 1, 0.5], "Size": -20})", {{970, 10}, {1910, 530}}},
    };
    for (const auto& [rect, area] : cases) {
        const SceneObject& screen = Show(fmt::format(R"({{"rect": {}}})", rect));
        EXPECT_EQ(screen.Children()[0]->GetComponent<UiRect>()->ScreenArea(), area) << rect;
    }
}

TEST_F(Rectangles, FollowTheWindowMatchedByHeightEvenWhileHidden) {
    Show(R"({"name": "BareGroup", "children": [
        {"name": "Corner", "active": false, "rect": {"Anchor": "TopRight", "Size": [200, 100]}}]})");
    // The height halves, so the scale is 0.5 and the canvas becomes 720 / 0.5 = 1440 units wide.
    // The corner node's 200 by 100 units then take 100 by 50 pixels.
    Screen::SetSize({720, 540});
    RunFrames();
    // No frame runs between this and the checks, so the node must be in its right place as soon as
    // it is shown.
    Node("Corner").SetActive(true);

    EXPECT_EQ(canvas->GetComponent<UiRect>()->Size(), glm::vec2(1440, 1080));
    EXPECT_THAT(AreaOf("Corner"), Spans(620, 490, 720, 540));
}

TEST_F(Rectangles, MovingTheObjectMovesTheAnchoredPosition) {
    Show(R"({"name": "Marker", "rect": {"Anchor": "BottomLeft", "Size": 100}})");
    Node("Marker").SetPosition({300, 200, 0});
    EXPECT_EQ(Get<UiRect>("Marker").AnchoredPosition(), glm::vec2(300, 200));

    // With the height unchanged the scale stays 1 and only the width grows. The node must stay 300
    // from the left edge; a place remembered from the centre, which moves from 960 to 1200, would
    // be 240 off.
    Screen::SetSize({2400, 1080});
    RunFrames();
    EXPECT_THAT(AreaOf("Marker"), Spans(300, 200, 400, 300));
}

TEST_F(Rectangles, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    Show(R"({"name": "Tray", "rect": {"Size": 400}},
            {"name": "A", "rect": {"Anchor": "BottomLeft", "Pos": 10, "Size": 50}},
            {"name": "B", "rect": {"Anchor": "BottomLeft", "Pos": 10, "Size": 50}})");
    // The tray's bottom left corner is at (760, 340). Keep::World leaves A at 10 to 60 on the
    // screen, while Keep::Local leaves B 10 units from its new parent's corner, at (770, 350).
    Node("A").SetParent(&Node("Tray"), Keep::World);
    Node("B").SetParent(&Node("Tray"), Keep::Local);
    RunFrames();

    EXPECT_THAT(AreaOf("A"), Spans(10, 10, 60, 60));
    EXPECT_THAT(AreaOf("B"), Spans(770, 350, 820, 400));
}

// Measures both anew and as kept, which must agree: what is kept must hold for as long as it is given, and
// no longer. It is asked twice, so that the second gives what it kept.
class BothMeasures {
public:
    explicit BothMeasures(const SceneObject& root)
        : _anew(root), _kept(root, GraphicsBounds::Keeps::WhileStill) {}

    // Returns the fresh measure for the test to compare with AreaOf, so both ways of measuring are
    // tied to the rectangle's own answer. Nothing may change between the two questions to _kept,
    // as the second one checks the stored result.
    Box ScreenArea() {
        const Box area = _anew.ScreenArea();
        for (const char* when : {"as measured", "as kept"})
            EXPECT_EQ(_kept.ScreenArea(), area) << when;
        return area;
    }

private:
    GraphicsBounds _anew;
    GraphicsBounds _kept;
};

// Odd sizes, scales and places, in a window that scales the canvas, so that rounding in any other order
// shows: rectangles sized by their own, by their parent's and turned.
constexpr const char* OddMarker = R"({"name": "Marker", "rect": {"Anchor": "Center"}, "children": [
    {"name": "Pop", "rect": {"Anchor": "Center"}, "children": [
      {"name": "Bar", "rect": {"Anchor": "Center", "Pos": [0.3, 16.7], "Size": [104.1, 22.3]}, "image": {},
       "children": [{"name": "Fill", "rect": {"Margin": [-5.3, 2.1, 1.7, -0.9]}, "image": {}}]},
      {"name": "Tilted", "rect": {"Size": [40.7, 10.9]}, "image": {}},
      {"name": "Hidden", "active": false, "rect": {"Anchor": "BottomLeft", "Size": 90.1}, "image": {}}]}]})";

TEST_F(Rectangles, MeasuredTogetherEachGraphicLiesToTheBitWhereItsMatrixPutsIt) {
    // Scales the canvas by 768 / 1080, about 0.711, which has no exact binary form, so a different
    // order of multiplying can show in the last bits.
    Screen::SetSize({1366, 768});
    Show(OddMarker);
    Node("Pop").SetLocalScale({1.07f, 0.31f, 1});
    Node("Tilted").SetLocalRotation(glm::angleAxis(0.3f, Axis::Forward));
    BothMeasures bounds(Node("Marker"));
    const std::array names{"Bar", "Fill", "Tilted"};
    // The places are the origin, a fractional offset, and a tiny value beside a large one with
    // some depth.
    for (const glm::vec3 place : {glm::vec3(0), {-411.37f, 203.9f, 0}, {1e-3f, -7e3f, 2.5f}}) {
        for (const char* shown : names) {
            for (const char* each : names)
                Get<Image>(each).SetEnabled(each == shown);
            // Measured while the matrices below the canvas are out of date.
            Node("Marker").SetLocalPosition(place);
            EXPECT_EQ(bounds.ScreenArea(), AreaOf(shown)) << shown << " at " << place.x << ", " << place.y;
        }
    }
    // With the same graphics shown, only moved.
    Node("Pop").SetLocalScale({0.5f, 2.3f, 1});
    // The loop above leaves only Tilted enabled, so its area alone is expected.
    EXPECT_EQ(bounds.ScreenArea(), AreaOf("Tilted"));
}

// Below the depth to which a measure walks, a rectangle is measured on its own, as is one below a turned
// rectangle; a node after a deeper chain is measured from its own parent again. Each link lies a little off
// its parent, so that one measured from any other shows.
TEST_F(Rectangles, MeasuredTogetherAChainBeyondTheDeepestLiesWhereItsMatrixPutsIt) {
    std::string chain =
        R"({"name": "Link20", "rect": {"Pos": [1.3, -0.7], "Size": [30.1, 20.3]}, "image": {}})";
    // Builds from the inside out: each pass wraps the chain so far as the child of a new link, so
    // Link0 ends up outermost and Link20 deepest.
    for (int link = 19; link >= 0; --link) {
        // The remainder varies the offset from link to link: Link19 is moved by 1.3 across, Link18
        // by 0.3 and Link17 by 2.3.
        chain = fmt::format(
            R"({{"name": "Link{}", "rect": {{"Pos": [{}.3, 2.1], "Size": [40.7, 30.9]}}, "image": {{}}, "children": [{}]}})",
            link, link % 3, chain);
    }
    // After is listed behind the long chain and the turned node, so it is reached once both have
    // been walked.
    Show(fmt::format(R"({{"name": "Marker", "rect": {{"Anchor": "Center"}}, "children": [{},
        {{"name": "Turned", "rect": {{"Size": 20.3}}, "children": [
          {{"name": "OnTurned", "rect": {{"Pos": [7.1, 0.3], "Size": 9.7}}, "image": {{}}}}]}},
        {{"name": "After", "rect": {{"Pos": [-3.3, 5.1], "Size": 11.1}}, "image": {{}}}}]}})",
                     chain));
    // Every link below Link7 inherits this uneven scale, so the deep links depend on more than the
    // sum of their offsets.
    Node("Link7").SetLocalScale({1.07f, 0.93f, 1});
    Node("Turned").SetLocalRotation(glm::angleAxis(0.3f, Axis::Forward));
    BothMeasures bounds(Node("Marker"));
    for (const glm::vec3 place : {glm::vec3(0), {-411.37f, 203.9f, 0}}) {
        // Covers both ends of the chain, three neighbours deep inside it, the child of the turned
        // node and the node that follows.
        for (const char* shown : {"Link0", "Link14", "Link15", "Link16", "Link20", "OnTurned", "After"}) {
            for (Image* image : Node("Marker").GetComponentsInChildren<Image>())
                image->SetEnabled(image->Object().Name() == shown);
            Node("Marker").SetLocalPosition(place);
            EXPECT_EQ(bounds.ScreenArea(), AreaOf(shown)) << shown << " at " << place.x << ", " << place.y;
        }
    }
}

TEST_F(Rectangles, MeasuredTogetherOnlyTheGraphicsDrawnNowCount) {
    Show(OddMarker);
    BothMeasures bounds(Node("Marker"));
    const Box shown = AreaOf("Bar").Union(AreaOf("Fill")).Union(AreaOf("Tilted"));
    EXPECT_EQ(bounds.ScreenArea(), shown);

    Node("Hidden").SetActive(true);
    // Hidden has an enabled image all along; switching its object on is enough to widen the area,
    // and switching it off must narrow it again.
    EXPECT_EQ(bounds.ScreenArea(), shown.Union(AreaOf("Hidden")));
    Node("Hidden").SetActive(false);
    Get<Image>("Bar").SetEnabled(false);
    Get<Image>("Tilted").SetEnabled(false);
    EXPECT_EQ(bounds.ScreenArea(), AreaOf("Fill"));

    // Added after the first measure, and taken again.
    SceneObject& badge =
        Spawn(R"({"rect": {"Anchor": "TopRight", "Size": 300}, "image": {}})", &Node("Fill"));
    // The badge hangs below Fill, two levels under the node whose children were there at the first
    // measure, so the kept measure must notice additions deep in the tree.
    EXPECT_EQ(bounds.ScreenArea(), AreaOf("Fill").Union(badge.GetComponent<UiRect>()->ScreenArea()));
    Destroy(badge);
    RunFrames();
    EXPECT_EQ(bounds.ScreenArea(), AreaOf("Fill"));
    Get<Image>("Fill").SetEnabled(false);
    // With no graphic left to draw the result is an empty box, not the last area or a point at the
    // marker.
    EXPECT_TRUE(bounds.ScreenArea().IsEmpty());
}

TEST_F(Rectangles, MeasuredTogetherTheyFollowEveryChangeOfShape) {
    Show(R"({"name": "Panel", "rect": {"Margin": [100, 50]}, "children": [
        {"name": "Row", "rect": {"Anchor": "BottomLeft", "Size": [500, 100]}, "image": {}, "components": {"Row": {}},
         "children": [{"name": "A", "rect": {"Size": [100, 40]}},
                      {"name": "B", "rect": {"Size": [0, 60], "Grow": 1}, "image": {},
                       "children": [{"name": "Inside", "rect": {"Margin": [7.5, 5, 3.5, 4]}, "image": {}}]}]},
        {"name": "Side", "rect": {"Anchor": "FillTop", "Size": [-20, 30]}, "image": {}},
        {"name": "Column", "rect": {"Anchor": "TopLeft", "Size": [200, 0]}, "image": {},
         "components": {"Column": {}, "SizeFitter": {"Height": true}},
         "children": [{"rect": {"Size": [0, 40]}}, {"name": "Last", "rect": {"Size": [0, 30]}}]}]})");
    // The panel follows the canvas, and the row does not.
    BothMeasures bounds(Node("Panel"));
    BothMeasures rowBounds(Node("Row"));
    // One at a time, so that none hides another.
    const auto expectEach = [&](const std::string& when) {
        const std::array names{"Row", "B", "Inside", "Side", "Column"};
        for (const char* shown : names) {
            for (const char* each : names)
                Get<Image>(each).SetEnabled(each == shown);
            // The outer bounds must find the one enabled graphic wherever it lies in the panel.
            // The row's bounds see it only for Row, B and Inside, and must give an empty box for
            // Side and Column.
            EXPECT_EQ(bounds.ScreenArea(), AreaOf(shown)) << shown << " " << when;
            const bool inRow = Node(shown).IsSelfOrChildOf(Node("Row"));
            EXPECT_EQ(rowBounds.ScreenArea(), inRow ? AreaOf(shown) : Box{})
                << shown << " in the row " << when;
        }
    };
    // The changes are not undone, so each starts from the state the earlier ones left: after the
    // first, the rest run in the smaller window.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the window", [] { Screen::SetSize(glm::vec2(1366, 768)); }},
        {"a parent's size", [&] { Get<UiRect>("Row").SetSizeDelta(glm::vec2(700, 33.3f)); }},
        {"a cell", [&] { Node("A").SetActive(false); }},
        {"anchors",
         [&] { Get<UiRect>("Inside").SetAnchors(Anchors(glm::vec2(0.2f, 0.1f), glm::vec2(1.3f, 0.8f))); }},
        {"a pivot", [&] { Get<UiRect>("Side").SetPivot(glm::vec2(0.3f, 0.9f)); }},
        {"a fitted size", [&] { Node("Last").SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        // Measuring before the change fills what is kept, so that a stale result would show
        // afterwards.
        expectEach(std::string("before ") + change);
        make();
        RunFrames();
        expectEach(std::string("after ") + change);
    }
}

TEST_F(Rectangles, MistakesInATemplateAreLoadErrors) {
    // One mistake each: an unknown preset, three margins where one, two or four are used
    // elsewhere, an unknown style and a misspelt key. They must fail while the node is loaded and
    // not be passed over.
    for (const char* node : {R"({"rect": "Middle"})", R"({"rect": {"Margin": [1, 2, 3]}})",
                             R"({"label": {"Style": "Fancy"}})", R"({"image": {"Colour": "Gold"}})"})
        EXPECT_THROW(Spawn(node), JsonError) << node;
}

TEST_F(Layouts, ARowSharesSpareRoomAndFollowsItsChildren) {
    Show(R"({"name": "Row", "rect": {"Anchor": "BottomLeft", "Size": [500, 100]},
             "components": {"Row": {"Padding": 10, "Spacing": 20, "Align": "BottomLeft"}}, "children": [
        {"name": "A", "rect": {"Size": [100, 40]}},
        {"name": "B", "rect": {"Size": [0, 60], "Grow": 1}},
        {"name": "C", "rect": {"Size": [50, 40]}},
        {"name": "Badge", "rect": {"Anchor": "TopRight", "Size": 10, "IgnoreLayout": true}}]})");
    // The fixed parts are 20 of padding, 40 of spacing and 150 of width for A and C, so B grows to
    // 500 - 210 = 290, from 130 to 420. Badge ignores the layout and takes neither room nor a gap.
    EXPECT_THAT(AreaOf("B"), Spans(130, 10, 420, 70));
    EXPECT_THAT(AreaOf("C"), Spans(440, 10, 490, 50));
    EXPECT_THAT(AreaOf("Badge"), Spans(490, 90, 500, 100));

    Node("A").SetActive(false);
    RunFrames();
    // Both A's width and one gap are freed, so B now starts at the padding.
    EXPECT_THAT(AreaOf("B"), Spans(10, 10, 420, 70));

    Node("C").SetSiblingIndex(0);
    RunFrames();
    EXPECT_THAT(AreaOf("B"), Spans(80, 10, 490, 70));

    Node("C").SetParent(canvas);
    RunFrames();
    // C has left the row and B takes all 480 units between the paddings. C itself keeps its place
    // on the screen, as SetParent does here without being told what to keep.
    EXPECT_THAT(AreaOf("B"), Spans(10, 10, 490, 70));
    EXPECT_THAT(AreaOf("C"), Spans(10, 10, 60, 50));
}

TEST_F(Layouts, AFittedColumnGrowsWithTextThatWrapsInsideARow) {
    Show(R"({"name": "Panel", "rect": {"Anchor": "TopLeft", "Size": [400, 0]},
             "components": {"Column": {"Padding": 20, "Spacing": 10}, "SizeFitter": {"Height": true}}, "children": [
        {"components": {"Row": {}}, "children": [
            {"rect": {"Size": [60, 20]}}, {"name": "Text", "label": {"Text": "Oak", "Size": 40}}]},
        {"name": "Foot", "rect": {"Size": [0, 30]}}]})");
    // One line of text at size 40 is 50 high, so the panel needs 20 + 50 + 10 + 30 + 20 = 130.
    EXPECT_THAT(AreaOf("Panel"), Spans(0, 950, 400, 1080));

    Get<Label>("Text").SetText("Oak and ash and thorn");
    // Lays out at once instead of running a frame. The wrapped text must push Foot down as well,
    // so the effect has to reach the column above the text's own row.
    Get<UiRect>("Text").LayOutNow();
    EXPECT_THAT(AreaOf("Text"), Spans(80, 960, 380, 1060));
    EXPECT_THAT(AreaOf("Foot"), Spans(20, 920, 380, 950));
    // The label must wrap to a second line and keep its size, not shrink to fit into one.
    EXPECT_EQ(Get<Label>("Text").Placed().Size, 40);
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFitAndClosesGaps) {
    Show(R"({"name": "Grid", "rect": {"Anchor": "TopLeft", "Size": [320, 0]},
             "components": {"Grid": {"Cell": 100, "Spacing": 10}, "SizeFitter": {"Height": true}},
             "children": [{"name": "First", "rect": {}}, {"rect": {}}, {"rect": {}}]})");
    Instantiate(Node("First"), &Node("Grid")).SetName("Copy");
    RunFrames();
    // Three cells and two gaps take exactly 320, so the copy is the fourth cell and opens a second
    // row. The grid's height becomes 100 + 10 + 100 = 210.
    EXPECT_THAT(AreaOf("Copy"), Spans(0, 870, 100, 970));
    EXPECT_THAT(AreaOf("Grid"), Spans(0, 870, 320, 1080));

    Destroy(Node("First"));
    RunFrames();
    // With First gone the copy moves up to the third column, and the grid shrinks back to one row.
    EXPECT_THAT(AreaOf("Copy"), Spans(220, 980, 320, 1080));
    EXPECT_THAT(AreaOf("Grid"), Spans(0, 980, 320, 1080));
}

} // namespace
