// What a busy frame costs at 1280 x 720: 400 shadowed models of about 150 triangles, on a meadow, under a
// HUD.

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// The crowd is a square of Side by Side creatures, 400 in all, shared out evenly among the kinds:
// 50 of each.
constexpr int Side = 20;
constexpr int Kinds = 8;
constexpr int HudPanels = 16;

constexpr const char* Stage = R"({"children": [
    {"tag": "MainCamera", "position": [0, 24, -20], "rotation": [50, 0, 0], "components": {"Camera": {}}},
    {"rotation": [52, 55, 0], "components": {"Light": {}}},
    {"components": {"GroundRenderer": {"Marks": [{"Points": [[-30, 0], [0, 5], [30, -5]]}]}}},
    {"name": "Hud", "components": {"Canvas": {}, "CanvasScaler": {}, "Grid": {"Cell": [220, 120]}}}]})";

constexpr const char* Creature = R"({"model": {"parts": [
    {"name": "Body", "at": [0, 0.8, 0], "shapes": [{"box": [0.6, 0.7, 0.4], "bevel": 0.1, "color": "blue"}], "parts": [
        {"name": "Head", "at": [0, 0.6, 0], "shapes": [{"ball": 0.55, "sides": 7, "color": "skin"}]},
        {"name": "ArmL", "at": [-0.4, 0, 0], "mirror": true, "shapes": [{"cylinder": [0.18, 0.6], "color": "skin"}]},
        {"name": "LegL", "at": [-0.15, -0.55, 0], "mirror": true, "shapes": [{"box": [0.2, 0.5], "color": "bark"}]}]}]}})";

constexpr const char* Panel = R"({"image": "Panel", "children": [{"label": "Wave 12 / 20"}]})";

// Returns an original to copy from. The fields are read once the whole tree stands, and before
// anyone copies it.
std::unique_ptr<SceneObject> Build(const char* json) {
    const JsonDocument document(json, "bench");
    TemplateLoader loader;
    std::unique_ptr<SceneObject> built = loader.BuildTree(document.Root(), "Bench");
    loader.ReadFields();
    return built;
}

void DrawCrowd(benchmark::State& state, RenderQuality quality) {
    Engine engine({.Clock = std::make_shared<FixedClock>(1.0 / 30),
                   .Window = WindowOptions{.Offscreen = true},
                   .Quality = quality});
    // The original lives only to the end of this statement; the copy stays in the scene, and `hud`
    // points into that copy.
    SceneObject* hud = Instantiate(*Build(Stage)).FindChild("Hud");
    for (int i = 0; i < HudPanels; ++i)
        Instantiate(*Build(Panel), hud);
    for (int kind = 0; kind < Kinds; ++kind) {
        // Each kind is built from the JSON anew, though all look alike, and its creatures are
        // copies of that one original. Kind 3 takes cells 3, 11, 19 and so on up to 395, so
        // neighbours in a row are of different kinds.
        const std::unique_ptr<SceneObject> creature = Build(Creature);
        for (int i = kind; i < Side * Side; i += Kinds) {
            // Cells run from -10 to 9 both ways, which centres the crowd. For i = 25 the cell is
            // (5, 1) - 10 = (-5, -9), and the creature stands at x = -7.5, z = -9.
            const glm::ivec2 cell = glm::ivec2(i % Side, i / Side) - Side / 2;
            Instantiate(*creature, glm::vec3(cell.x * 1.5f, 0, cell.y), NoRotation);
        }
    }

    // One frame before the timing, so work done only the first time is not counted.
    engine.RunFrame();
    for (auto _ : state)
        engine.RunFrame();
    // Read after the loop, so the counters describe the last frame alone and not a sum.
    const RenderStatistics& statistics = RenderSystem::Instance().Statistics();
    state.counters["drawCalls"] = statistics.DrawCalls;
    state.counters["triangles"] = static_cast<double>(statistics.Triangles);
}

// Both captures draw the same scene and differ only in quality. They go by wall-clock time, so
// time spent waiting or on other threads counts too.
BENCHMARK_CAPTURE(DrawCrowd, Software, RenderQuality::ForSoftware())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawCrowd, Full, RenderQuality())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
