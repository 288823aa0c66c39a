/*
 * Each press of the key starts a routine that renders the main camera at the configured size and
 * writes the result under a name made from the clock.
 */
#include "app/tools/Screenshoter.h"

#include "base/Parse.h"
#include "base/UtcClock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int Samples = 4;

// Such as "2031-04-17_12-05-09.png".
std::string FileName() {
    const std::string moment = DeviceClock::UtcNow().ToLocalTime().ToString();
    // Drops fractions of a second and the zone mark; with neither present, the whole text stays.
    const std::string toTheSecond = moment.substr(0, moment.find_first_of(".Z"));
    // Windows does not allow colons in file names.
    return ReplaceAll(ReplaceAll(toTheSecond, "T", "_"), ":", "-") + ".png";
}

} // namespace

void Screenshoter::OnCreate() {
    if (!Object().Parent())
        Scene::MakePersistent(Object());
}

void Screenshoter::OnFrame() {
    if (Input::WentDown(Key::Space))
        StartRoutine(Capture());
}

Routine Screenshoter::Capture() {
    co_await EndOfFrame();
    const Ref<Camera> camera = Camera::Main();
    Bitmap picture = RenderSystem::Instance().Photograph(*camera, {_width, _height}, Samples);
    // Forces full opacity, so that alpha left by rendering does not show as transparency in the
    // PNG.
    for (Bitmap::Pixel& pixel : picture.Pixels())
        pixel.w = UINT8_MAX;
    picture.WritePng(FileName());
}
