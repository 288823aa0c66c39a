#pragma once

#include "engine/scene/Component.h"

// On a root object, which it keeps across scene loads. When Space is pressed it saves what the main camera
// sees as a PNG file in the working directory, named after the local date and time.
class Screenshoter : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("_width", &Screenshoter::_width), field("_height", &Screenshoter::_height)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine Capture();

    int _width = 1920;
    int _height = 1080;
};
