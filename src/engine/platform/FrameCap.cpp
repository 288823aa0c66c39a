/*
 * Spaces the ends of frames by a deadline that moves on one period, or to now if that has passed.
 */
#include "engine/platform/FrameCap.h"

#include "engine/platform/Device.h"

#include <algorithm>
#include <thread>

void FrameCap::EndFrame() {
    using namespace std::chrono;
    const int framesPerSecond = Device::TargetFrameRate();
    if (framesPerSecond <= 0)
        return;
    _due = std::max(_due + nanoseconds(1s) / framesPerSecond, steady_clock::now());
    std::this_thread::sleep_until(_due);
}
