#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Screen.h"
#include "support/engine/EngineTest.h"

#include <fmt/core.h>

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.Min.x, box.Min.y, box.Max.x, box.Max.y);
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
    return glm::distance(glm::vec4(arg.Min, arg.Max), glm::vec4(left, bottom, right, top)) < 0.05f;
}

// A canvas on a screen of the reference size, so that a unit is a pixel.
class CanvasFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize({1920, 1080});
        canvas = &Spawn(R"({"template": "Prefabs/UI/Kit/Canvas"})");
    }

    // Takes the nodes of a "children" list, puts them on the canvas and runs a frame.
    SceneObject& Show(std::string_view nodes) {
        SceneObject& screen = Spawn(fmt::format(R"({{"rect": {{}}, "children": [{}]}})", nodes), canvas);
        RunFrames();
        return screen;
    }

    SceneObject& Node(std::string_view name) const { return *Ref<SceneObject>(canvas->FindDescendant(name)); }
    Box AreaOf(std::string_view name) const { return Get<UiRect>(name).ScreenArea(); }

    template <typename T>
    T& Get(std::string_view name) const {
        return *Ref<T>(Node(name).GetComponent<T>());
    }

    SceneObject* canvas = nullptr;
};
