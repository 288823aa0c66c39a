/*
 * Starts the game: reads the command line, opens the platform pieces, builds the engine and runs
 * it until it ends with an exit code. The options are written straight into Arguments, which Play
 * then only reads. A standard exception that gets out of these steps is logged and turned into
 * exit code 1.
 */
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/audio/SoundDevice.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/render/RenderSystem.h"
#include "startup/DataFolderLock.h"
#include "startup/Launch.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

constexpr const char* Title = "Boughkeep";

struct Arguments {
    std::filesystem::path DataFolder = Device::DefaultDataFolder();
    std::filesystem::path ConfigFile;
    WindowOptions Window{.Title = Title};
};

void DescribeOptions(CLI::App& parser, Arguments& arguments) {
    const auto setSize = [&](std::array<int, 2> size) { arguments.Window.Size = {size[0], size[1]}; };
    parser.add_option("--data-dir", arguments.DataFolder, "Where the save and the settings are kept")
        ->type_name("DIR");
    parser.add_option("--config", arguments.ConfigFile, "JSON to merge into the configuration")
        ->type_name("FILE");
    // For 1280x720 the text is split at the x, each half is checked against 240 to 8192, and
    // setSize receives {1280, 720}.
    parser.add_option_function<std::array<int, 2>>("--size", setSize, "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192))
        ->option_text("WxH");
    parser.add_flag("--fullscreen", arguments.Window.Fullscreen, "Fill the screen");
}

int Play(const Arguments& arguments) {
    // Declared first and so destroyed last: the engine is gone before the lock is.
    const DataFolderLock lock(arguments.DataFolder);
    const std::shared_ptr<SoundDevice> speakers = SoundDevice::OpenDefault();
    Engine engine({
        .Seed = std::random_device()(),
        .Platform = {.DataFolder = arguments.DataFolder,
                     .Http = Http::MakeNetworkClient(),
                     .OpenUrl = Device::OpenInBrowser},
        .Window = arguments.Window,
        .Speakers = speakers,
        .RegisterComponents = Launch::RegisterComponents,
    });
    if (!speakers)
        Log::Info("There is no sound device; the game will be silent");
    Launch::Begin(arguments.ConfigFile);

    const int exitCode = engine.Run();
    if (!Application::QuitReason().empty())
        RenderSystem::Instance().GetWindow()->ShowErrorBox(Application::QuitReason());
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Arguments arguments;
        CLI::App parser("Chop, mine, trade and build by day. Keep the Holy Tree alive by night.");
        DescribeOptions(parser, arguments);
        try {
            // A request for help arrives as an exception too, but as a Success: exit prints the
            // text and gives 0. A wrong option is another kind of error and goes on to the outer
            // handler.
            parser.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return parser.exit(help);
        }
        return Play(arguments);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
