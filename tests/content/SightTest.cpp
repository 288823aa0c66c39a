/*
 * Boots the camp in an offscreen window and judges what a player can see of the hero and the mobs
 * that fight round the holy tree. A body's pixels are those that differ between a screenshot with
 * it and one without it. Each body is measured in the full scene, then again with the tree and all
 * markers hidden, which gives its whole shape. At least half of that shape must have shown, and
 * none of it may lie under the tree's card.
 */
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/HolyTreeMarker.h"
#include "support/engine/Screenshots.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"

#include "units/hero/HeroFixture.h"

#include <fmt/core.h>

namespace {

// The camp as a player sees it, judged by the pixels on the screen.
class SightTest : public HeroFixture {
protected:
    void Configure(EngineOptions& options) override {
        HeroFixture::Configure(options);
        // Set after the base call, so that this window stands over whatever the fixture chose.
        options.Window = WindowOptions{.Size = {1280, 720}, .Offscreen = true};
    }

    void SetUp() override {
        HeroFixture::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        BootCamp();
        // The cases add up to 33 seconds of running time (11 cases, 2 window sizes, 1.5 s each),
        // many of them with mobs close by, and the hero must live through them all.
        Hero().isInvulnerable = true;
    }

    // Each stops drawing what it drew, and gives back what it stopped, to be enabled again.
    static std::vector<Renderer*> Hide(const SceneObject& object) {
        std::vector<Renderer*> hidden = object.GetComponentsInChildren<Renderer>();
        // Those that were off already are dropped from the list, or Enable would later turn on
        // something that was never drawn.
        std::erase_if(hidden, [](const Renderer* renderer) { return !renderer->IsEnabled(); });
        for (Renderer* renderer : hidden)
            renderer->SetEnabled(false);
        return hidden;
    }
    static std::vector<Graphic*> HideMarkers() {
        std::vector<Graphic*> hidden = MarkerCanvas::Instance()->Object().GetComponentsInChildren<Graphic>();
        std::erase_if(hidden, [](const Graphic* graphic) { return !graphic->IsEnabled(); });
        for (Graphic* graphic : hidden)
            graphic->SetEnabled(false);
        return hidden;
    }
    // Takes the list from Hide or from HideMarkers, as both hold pointers to components.
    static void Enable(const auto& components) {
        for (Component* component : components)
            component->SetEnabled(true);
    }

    // The pixels of the body in the picture as it is now. Its shadow is left out.
    static std::vector<glm::ivec2> PixelsOf(const SceneObject& body) {
        // Shadows go off before the first picture. Otherwise a shadow would vanish together with
        // its body and be counted as part of it.
        const std::vector<ModelRenderer*> models = body.GetComponentsInChildren<ModelRenderer>();
        for (ModelRenderer* model : models)
            model->CastsShadow = false;
        // No frame is run between the two pictures, so nothing moves and hiding the body is the
        // only change.
        const Bitmap with = RenderSystem::Instance().Screenshot();
        const std::vector<Renderer*> hidden = Hide(body);
        const Bitmap without = RenderSystem::Instance().Screenshot();
        Enable(hidden);
        for (ModelRenderer* model : models)
            model->CastsShadow = true;

        std::vector<glm::ivec2> changed;
        for (int y = 0; y < with.Size().y; ++y) {
            for (int x = 0; x < with.Size().x; ++x) {
                // Signed numbers let a channel's difference fall below zero before abs is taken.
                // Alpha is cut off and does not count.
                const glm::ivec3 difference = glm::abs(glm::ivec3(glm::ivec4(with.At(x, y))) -
                                                       glm::ivec3(glm::ivec4(without.At(x, y))));
                // The sum over the three channels must pass 24: a change of 8 in each is ignored,
                // while 9, 8 and 8 make 25 and count.
                if (difference.r + difference.g + difference.b > 24)
                    changed.emplace_back(x, y);
            }
        }
        return changed;
    }

    // All that the tree's card draws; none while it is hidden.
    static std::optional<Box> TreeCard() {
        std::optional<Box> card;
        for (const HolyTreeMarkerWidget* widget : Scene::FindAll<HolyTreeMarkerWidget>()) {
            if (!widget->Visible())
                continue;
            for (const Graphic* graphic : widget->Object().GetComponentsInChildren<Graphic>()) {
                const Box area = graphic->Rect().ScreenArea();
                // The first area starts the box and later ones widen it. The result is one box
                // round the whole card, so gaps between its graphics count as card too.
                card = card ? card->Union(area) : area;
            }
        }
        return card;
    }
};

// Runs every case in a wide and in a tall window. The same six mobs serve throughout: a case moves
// those it needs to their sides of the tree and parks the rest far away.
TEST_F(SightTest, WhatStrikesTheTreeIsSeenFromAllRoundItAndTheCardLiesOnNoBody) {
    const SceneObject& tree = Resolve<TowerDefenseContainer>()->HolyTree()->Object();
    // Where the night's mobs stand to strike the tree: 2.4 to 2.6 m from its axis.
    constexpr float Strike = 2.5f;
    // The factor is the cosine of 45 degrees: 2.5 * 0.7071 is about 1.77 along each axis, which
    // keeps the slanting places 2.5 m from the axis as well.
    constexpr float Aslant = Strike * 0.7071f;
    const glm::vec3 sides[] = {{0, 0, Strike},  {Aslant, 0, Aslant}, {Strike, 0, 0},
                               {0, 0, -Strike}, {-Strike, 0, 0},     {-Aslant, 0, Aslant}};
    // The values index both sides and mobs, so their order must be that of the array above. North
    // is +z and east is +x.
    enum Side { N, NE, E, S, W, NW };
    std::vector<SceneObject*> mobs;
    for (const glm::vec3 side : sides) {
        // The place is given as an offset from the hero, hence the subtraction.
        SceneObject& mob = Place("Grunt", "NightMobs", tree.Position() + side - Hero().Position()).Object();
        // The direction from the mob to the tree is -side. quatLookAt needs it at unit length.
        mob.SetRotation(glm::quatLookAt(glm::normalize(-side), glm::vec3(0, 1, 0)));
        mobs.push_back(&mob);
    }

    // The hero at his start spot and all round the tree. With no mob within his reach he looks at the
    // tree, and its card shows.
    struct Case {
        const char* name;
        // An offset from the tree, not a place in the world.
        glm::vec3 hero;
        std::vector<Side> mobs;
        bool card;
    };
    // In "start" the southern mob stands 2.5 m from the hero, so no card is expected. In
    // "start-far-side" the nearest is about 7 m away, and the card must show.
    const Case cases[] = {{"start", {0, 0, -5}, {N, NE, E, S, W, NW}, false},
                          {"start-far-side", {0, 0, -5}, {N, NE, NW}, true},
                          {"far-south", {0, 0, -6.8f}, {N, NE, NW}, true},
                          {"east", {5, 0, 0}, {W, NW}, true},
                          {"west", {-5, 0, 0.8f}, {NE, E}, true},
                          {"north", {0, 0, 5}, {S}, true},
                          {"trunk", {-1.5f, 0, -1.5f}, {N, NE, E, S, W, NW}, false},
                          {"trunk-north", {1.5f, 0, 1.5f}, {N, NE, E, S, W, NW}, false},
                          {"alone-trunk", {0, 0, -2}, {}, true},
                          {"alone-trunk-north", {0, 0, 2}, {}, true},
                          {"alone-trunk-east", {2, 0, 0.5f}, {}, true}};
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(600, 1000)}) {
        RenderSystem::Instance().GetWindow()->Resize(size);
        for (const Case& each : cases) {
            for (size_t i = 0; i < mobs.size(); ++i) {
                const bool there = std::ranges::count(each.mobs, static_cast<Side>(i)) > 0;
                // Absent mobs stand 3 m apart, so that they do not pile up: the third goes to x =
                // 66, z = 60 from the tree.
                mobs[i]->SetPosition(tree.Position() + (there ? sides[i] : glm::vec3(60 + 3.f * i, 0, 60)));
            }
            Hero().Object().SetPosition(tree.Position() + each.hero);
            // The game gets time to react to the new places; the card is looked at only
            // afterwards.
            RunSeconds(1.5);
            const std::string at = fmt::format("{} at {}x{}", each.name, size.x, size.y);
            TakeScreenshot(fmt::format("tree-fight-{}-{}x{}", each.name, size.x, size.y));
            const std::optional<Box> card = TreeCard();
            EXPECT_EQ(card.has_value(), each.card) << at;

            // The hero must come first, as the messages below call body 0 the hero.
            std::vector<const SceneObject*> bodies{&Hero().Object()};
            for (const Side side : each.mobs)
                bodies.push_back(mobs[side]);
            // Counted while tree and markers are still drawn; seen[i] belongs to bodies[i].
            std::vector<size_t> seen;
            for (const SceneObject* body : bodies)
                seen.push_back(PixelsOf(*body).size());
            // As it would show with nothing in front of it.
            const std::vector<Renderer*> scenery = Hide(tree);
            // The other mobs stay visible. What one body hides of another is thus missing from
            // both counts and is not blamed on the scenery.
            const std::vector<Graphic*> markers = HideMarkers();
            for (size_t i = 0; i < bodies.size(); ++i) {
                const std::vector<glm::ivec2> whole = PixelsOf(*bodies[i]);
                const std::string what = (i == 0 ? "the hero" : "a mob") + std::string(", ") + at;
                // The division rounds down: of 101 pixels, 50 must have been seen.
                EXPECT_GE(seen[i], whole.size() / 2) << "Half of " << what << " is hidden";
                // Uses the whole shape, so the card may not lie even over a part that the tree
                // hides. The card's box was taken before the markers went off.
                const auto covered = std::ranges::count_if(
                    whole, [&](glm::ivec2 pixel) { return card && card->Contains(pixel); });
                EXPECT_EQ(covered, 0) << "The card covers " << what;
            }
            // The next case needs the tree and the markers back, or it would compare a bare scene
            // with itself.
            Enable(scenery);
            Enable(markers);
        }
    }
}

} // namespace
