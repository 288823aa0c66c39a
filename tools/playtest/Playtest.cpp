/*
 * Runs the game frame by frame with a bot, and sometimes a monkey, at the controls, until a limit,
 * a refusal or a quit ends it. Each round runs a frame, lets the album look and then chooses who
 * plays. At the end the progress is flushed to the backend, the calendar closed and the summary
 * printed. Errors counted by the report decide the exit code.
 */
#include "playtest/Playtest.h"

#include "backbone/commands/CommandProcessor.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Time.h"
#include "playtest/PatientHttpClient.h"
#include "startup/Launch.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double FrameSeconds = 1.0 / 30;
constexpr glm::ivec2 ScreenSize{1280, 720};
constexpr auto BackendPatience = 10s;
// Many times what a day and its night take.
constexpr double LongestWaitForDawn = 30 * 60;

// Nothing is left to the machine, so that a seed plays the same game everywhere.
EngineOptions EngineOptionsFor(const PlaytestOptions& playtest) {
    EngineOptions options{
        .Clock = std::make_shared<FixedClock>(FrameSeconds),
        .Seed = playtest.Seed,
        .Platform = {.DataFolder = playtest.DataFolder,
                     .Http = std::make_shared<PatientHttpClient>(Http::MakeNetworkClient()),
                     .Language = SystemLanguage::English,
                     .Reachability = NetworkReachability::ViaLocalNetwork},
        .Quality = RenderQuality(),
        .RegisterComponents = Launch::RegisterComponents,
    };
    if (!playtest.ScreenshotFolder.empty())
        options.Window = WindowOptions{.Size = ScreenSize, .Offscreen = true};
    return options;
}

} // namespace

// Members are built in the order of their declaration: the options first, as the others read them,
// then the lock, so that the data folder is held before the engine starts and until after it is
// gone.
Playtest::Playtest(PlaytestOptions options)
    : _options(std::move(options)), _lock(_options.DataFolder), _engine(EngineOptionsFor(_options)),
      _calendar(_options.DataFolder), _album(_options.ScreenshotFolder), _bot(_options.Style),
      _monkey(_options.Seed) {
    Screen::SetSize(ScreenSize);
    RenderSystem::Instance().SetDrawsEveryFrame(false);
    Launch::Begin(_options.ConfigFile);
}

int Playtest::Run() {
    // The limits are checked after the frame, so even a limit of 0 seconds plays one.
    do {
        RunFrame();
        _album.Look();
        Play();
    } while (ShouldGoOn());

    _bot.DropErrand();
    // Read before the save, so that the frames spent waiting for the backend are not counted.
    const double gameSeconds = Time::UnscaledNow();
    SaveAndAwaitBackend();
    // This has to follow the last frame, since RunFrame may write a moment that lies ahead.
    _calendar.Close();
    _report.PrintSummary(gameSeconds);
    return _report.Errors() == 0 ? Application::ExitCode() : 1;
}

void Playtest::Play() {
    if (_options.HasMonkey && _monkey.WantsTurn()) {
        // The bot lets go first, so that the two do not work the controls together.
        _bot.DropErrand();
        _monkey.TakeTurn();
    }
    if (!_monkey.IsPlaying())
        _bot.Think();
}

void Playtest::RunFrame() {
    _calendar.Reserve();
    _engine.RunFrame();
}

bool Playtest::ShouldGoOn() const {
    if (Application::IsQuitting() || _report.WasRefused())
        return false;
    if (_options.MaxSeconds && Time::UnscaledNow() >= *_options.MaxSeconds)
        return false;
    if (_options.Nights && _report.NightsEnded() >= *_options.Nights)
        return false;
    if (_report.SecondsSinceDawn() < LongestWaitForDawn)
        return true;
    // Logged as an error, which the report counts, so a stuck game makes the run return 1.
    Log::Error("Playtest: the game is stuck, no night has ended in {} seconds", LongestWaitForDawn);
    return false;
}

void Playtest::SaveAndAwaitBackend() {
    if (!ContainerHolder::Container().IsRegistred<ISharedLogic>())
        return;

    // With the world standing still, no new commands come up.
    Time::SetScale(0);
    CommandProcessor& commands = CommandProcessor::Instance();
    const auto deadline = std::chrono::steady_clock::now() + BackendPatience;
    // Flushes before the first check and again after each frame, until no request is in progress.
    // The deadline is in real time, and the sleep keeps the frames from outrunning the server.
    for (commands.FlushNow(); !commands.NoRequestInProgress() && !_report.WasRefused(); commands.FlushNow()) {
        if (std::chrono::steady_clock::now() > deadline)
            return Log::Warning("Playtest: the backend has not answered the last batch");
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        RunFrame();
    }
}
