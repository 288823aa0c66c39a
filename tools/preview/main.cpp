/*
 * Turns the command line into a PreviewOptions, has Preview render it once and writes the
 * resulting bitmap as a PNG.
 */
#include "Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>

int main(int argc, char** argv) try {
    PreviewOptions options;
    std::filesystem::path output = "preview.png";
    // Size and point are parsed into arrays, which fix how many numbers each option takes, and
    // become glm vectors after parsing.
    std::optional<std::array<int, 2>> size;
    std::array<float, 3> at{};

    CLI::App app(
        "Renders models, templates or a scene to a PNG. The cells of a sheet are listed in reading order.");
    // Exactly one of the two must be given: paths together with --scene, or neither, is a parse
    // error.
    auto* subject = app.add_option_group("subject")->require_option(1);
    subject->add_option("paths", options.Paths, "Models, templates, or folders of them ending in /");
    subject->add_option("--scene", options.Scene, "A scene or a template, seen as in the game");
    app.add_option("-o,--output", output, "The PNG file");
    // Takes one folder per use, or a vector option would also swallow the paths after it: in
    // "--content a/ b/", b/ stays a subject.
    app.add_option("--content", options.ContentFolders, "A further content folder")->allow_extra_args(false);
    auto* clipSet = app.add_option("--clips", options.ClipSet, "The set of clips that --play takes from");
    app.add_option("--play", options.Clips, "Clips to pose templates in, a row for each")
        ->delimiter(',')
        ->needs(clipSet);
    app.add_flag("--icons", options.Icons, "Draw models as their icons");
    app.add_flag("--turntable", options.Turntable, "Show each from four sides");
    app.add_flag("--night", options.Night, "By moonlight");
    // "640x480" splits into 640 and 480, and the range is checked on each number.
    app.add_option("--size", size, "WxH of the picture, or of one cell")
        ->delimiter('x')
        ->check(CLI::Range(1, 4096));
    app.add_option("--at", at, "X,Y,Z to look at in a scene")->delimiter(',');
    app.add_option("--yaw", options.Yaw, "Degrees round the subject");
    app.add_option("--pitch", options.Pitch, "Degrees above the subject");
    app.add_option("--distance", options.Distance, "Metres from the subject");
    app.add_option("--seconds", options.Seconds, "How long effects run first");
    // Returns from main here on --help or bad arguments, before an engine exists.
    CLI11_PARSE(app, argc, argv);

    options.At = {at[0], at[1], at[2]};
    if (size)
        options.Size = glm::ivec2((*size)[0], (*size)[1]);
    Preview(std::move(options)).Render().WritePng(output);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
