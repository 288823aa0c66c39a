/*
 * Reads the command line into the playtest's options, runs the playtest, and returns its result as
 * the exit code. An exception that gets as far as main is logged and gives 1.
 */
#include "base/Log.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

namespace {

// The parser keeps references to these fields and writes to them during parse, so the options must
// outlive it.
void DescribeOptions(CLI::App& parser, PlaytestOptions& options) {
    parser.add_option("--data-dir", options.DataFolder, "Where the save and the settings are kept")
        ->type_name("DIR")
        ->required();
    parser.add_option("--config", options.ConfigFile, "JSON to merge into the configuration")
        ->type_name("FILE");
    parser.add_option("--seed", options.Seed, "The same seed plays the same game")->type_name("N");
    parser.add_option("--nights", options.Nights, "Stop when so many more nights have ended")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    parser.add_option("--max-seconds", options.MaxSeconds, "Stop after so many seconds of the game")
        ->check(CLI::NonNegativeNumber)
        ->option_text("S");
    parser.add_option("--screenshots", options.ScreenshotFolder, "Where to put a picture of each screen")
        ->type_name("DIR");
    parser.add_flag("--idle", options.Style.StandsIdle, "The hero does nothing at all");
    parser.add_flag("--no-towers", options.Style.SkipsTowers, "The hero builds no tower");
    parser.add_flag("--novice", options.Style.IsNovice, "The hero does only what the hints say");
    parser.add_flag("--person", options.Style.IsPerson, "The novice, within a person's limits");
    parser.add_flag("--monkey", options.HasMonkey, "A monkey takes turns with the bot");
    parser.footer("With no limit given, it plays one night.");
}

} // namespace

int main(int argc, char** argv) {
    try {
        PlaytestOptions options;
        CLI::App parser("Boughkeep without a window, played by a bot as fast as the machine allows.");
        DescribeOptions(parser, options);
        try {
            parser.parse(argc, argv);
        } catch (const CLI::Success& help) {
            // A request for help arrives as an exception too. It is caught here, before the outer
            // handler could log it as an error; a real mistake in the arguments does go on to that
            // handler.
            return parser.exit(help);
        }
        // The default applies only when neither limit was given, so a limit in seconds is not cut
        // short by a night's end.
        if (!options.Nights && !options.MaxSeconds)
            options.Nights = 1;
        return Playtest(std::move(options)).Run();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
