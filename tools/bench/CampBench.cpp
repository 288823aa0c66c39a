// The whole game in the shipped camp: how long it takes to start, and what a frame of a crowded night costs.

#include "app/cameras/OccluderFader.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "screens/markers/MarkerCanvas.h"
#include "startup/Launch.h"
#include "startup/SceneManagerService.h"
#include "support/AllocationCount.h"
#include "support/base/TemporaryFolder.h"
#include "units/damage/Team.h"
#include "units/unit/GameUnit.h"
#include "world/ai/controllers/AIControllers.h"
#include "world/buildings/TowerEntity.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"
#include "world/spawning/UnitsSpawner.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FramesPerSecond = 60;
// Long enough for the mobs to march past the towers and lay siege to the tree.
constexpr int NightSeconds = 20;
// More than any shipped night has on the field at once.
constexpr int MobsOfABusyNight = 60;
constexpr int MobLevel = 12;
constexpr std::array MobKinds{"Runner", "Grunt", "Runner", "Grunt", "Brute"};

const WindowOptions HiddenWindow{.Size = {1280, 720}, .Offscreen = true};

// The game of a new player who has seen the tutorial, before its first frame.
class NewGame {
public:
    NewGame(std::optional<WindowOptions> window, int framesPerSecond)
        : _engine({.Clock = std::make_shared<FixedClock>(1.0 / framesPerSecond),
                   .Seed = 1,
                   .Platform = {.DataFolder = _folder.Path(), .Language = SystemLanguage::English},
                   .Window = std::move(window),
                   .RegisterComponents = Launch::RegisterComponents}) {
        Log::SetLowestPrinted(LogType::Warning);
        for (const std::string_view step : {"TutorialIntroduction", "TutorialFirstDawn"})
            Preferences::SetInt(step, 1);
        Launch::Begin();
    }

    void RunFrame() { _engine.RunFrame(); }

    // Up to and with the first frame that has the hero in it.
    void EnterCamp() {
        for (int frame = 0; !FindHero(); ++frame) {
            if (frame == 10 * FramesPerSecond)
                throw std::runtime_error("The camp does not load");
            RunFrame();
        }
    }

private:
    TemporaryFolder _folder;
    Engine _engine;
};

// The last night, with every tower built and a steady number of mobs: the fallen are replaced at the
// gates. Neither the tree nor the hero can die, as that would end it.
class EndlessNight : public Tracked {
public:
    explicit EndlessNight(int mobCount) : _mobCount(mobCount) {
        for (TowerEntity* tower : Scene::FindAll<TowerEntity>())
            tower->BuildForce();
        FindHero()->isInvulnerable = true;
        TowerDefenseEvents::OnHolyTreeTakeDamage.Subscribe(this, [](HolyTree& tree) { tree.Revive(); });

        TowerDefenseService& nights = *Resolve<TowerDefenseService>();
        nights.StartLevel(nights.MaxLevel(), 0);
        while (_spawned < mobCount)
            SpawnMob(Random::Range(0.f, 1.f));
    }

    void ReplaceTheFallen() {
        const auto isLivingMob = [&](const Qel::Unit* unit) {
            return unit->IsAlive() && unit->Team() == _team;
        };
        for (auto mobs = std::ranges::count_if(Qel::Unit::Instances(), isLivingMob); mobs < _mobCount; ++mobs)
            SpawnMob(0);
    }

private:
    // `progress` runs from 0 at the gate to 1 at the last point of the path.
    void SpawnMob(float progress) {
        const auto& paths = Resolve<TowerDefenseContainer>()->PathDatas();
        const auto& [id, gate, points] = paths[_spawned % paths.size()];
        const float legs = progress * static_cast<float>(points.size());
        const size_t next = std::min(static_cast<size_t>(legs), points.size() - 1);
        const glm::vec3 from = next == 0 ? gate->Object().Position() : points[next - 1]->Position();
        const glm::vec3 aside{Random::Range(-2.f, 2.f), 0, Random::Range(-2.f, 2.f)};
        const glm::vec3 place = glm::mix(from, points[next]->Position(), glm::fract(legs)) + aside;

        const std::string_view kind = MobKinds[_spawned++ % MobKinds.size()];
        const TD_AIController* mind = Resolve<IResourceLoaderService>()->LoadResource<TD_AIController>(
            ResourcePath::AI::GetAITemplatePath("NightMobAI"));
        Qel::Unit* mob =
            Resolve<UnitsCreationService>()->CreateUnit(kind, _team, MobLevel, mind, place, NoRotation);
        mob->Object().GetComponentInChildren<TD_AIController>()->PathPointsDestinationParameters.PathPoints =
            {points.begin() + static_cast<ptrdiff_t>(next), points.end()};
    }

    Team* _team = Resolve<ITeamsProvider>()->GetTeamWithName("NightMobs");
    int _mobCount;
    int _spawned = 0;
};

// What keeps the fight in sight: the scenery that fades between the camera and the fight, and the markers
// that settle off the HUD and each other. Without them the game plays the same, only less clearly.
void SetSightKeepers(bool on) {
    for (OccluderFader* fader : Scene::FindAll<OccluderFader>())
        fader->SetEnabled(on);
    if (MarkerCanvas* canvas = MarkerCanvas::Instance())
        canvas->Settles = on;
}

// A frame of the night, and how many blocks it takes from the heap.
void RunNight(benchmark::State& state, bool keepInSight) {
    NewGame game(std::nullopt, FramesPerSecond);
    game.EnterCamp();
    EndlessNight night(static_cast<int>(state.range()));
    SetSightKeepers(keepInSight);
    uint64_t allocations = 0;
    for (auto _ : state) {
        night.ReplaceTheFallen();
        const uint64_t before = AllocationCount();
        game.RunFrame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void Night(benchmark::State& state) {
    RunNight(state, true);
}
BENCHMARK(Night)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(NightSeconds* FramesPerSecond)
    ->Unit(benchmark::kMillisecond);

// The same, with no scenery faded and the markers left where they fall: what keeping the fight in sight
// costs.
void PlainNight(benchmark::State& state) {
    RunNight(state, false);
}
BENCHMARK(PlainNight)
    ->Name("Night/Plain")
    ->Arg(200)
    ->Arg(800)
    ->Iterations(NightSeconds* FramesPerSecond)
    ->Unit(benchmark::kMillisecond);

void DrawnNight(benchmark::State& state) {
    NewGame game(HiddenWindow, FramesPerSecond / 2);
    game.EnterCamp();
    EndlessNight night(MobsOfABusyNight);
    // Darkness falls, and the driver compiles the shaders that lamps need.
    for (int frame = 0; frame < 150; ++frame)
        game.RunFrame();

    RenderStatistics most;
    for (auto _ : state) {
        night.ReplaceTheFallen();
        game.RunFrame();
        const RenderStatistics& frame = RenderSystem::Instance().Statistics();
        most = {std::max(most.DrawCalls, frame.DrawCalls), std::max(most.Triangles, frame.Triangles)};
    }
    state.counters["drawCalls"] = most.DrawCalls;
    state.counters["triangles"] = static_cast<double>(most.Triangles);
    if (const char* folder = std::getenv("BOUGHKEEP_SCREENSHOTS"))
        RenderSystem::Instance().Screenshot().WritePng(std::filesystem::path(folder) / "FrameCamp.png");
}
BENCHMARK(DrawnNight)
    ->Name("Frame/Camp")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Run it alone: after another benchmark it finds the driver loaded.
void StartUp(benchmark::State& state) {
    std::optional<NewGame> game;
    for (auto _ : state)
        game.emplace(HiddenWindow, FramesPerSecond).RunFrame();
}
BENCHMARK(StartUp)->Name("Start/FirstFrame")->Iterations(1)->Unit(benchmark::kMillisecond);

// From the last frame of the title, which stays for a set time, to the second of the camp.
void LoadCamp(benchmark::State& state) {
    NewGame game(HiddenWindow, FramesPerSecond);
    for (auto _ : state) {
        std::chrono::steady_clock::time_point start;
        do {
            start = std::chrono::steady_clock::now();
            game.RunFrame();
        } while (!Resolve<SceneManagerService>()->IsGameScene());
        game.EnterCamp();
        game.RunFrame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(LoadCamp)->Name("Start/Camp")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
