#pragma once

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace LogUtils {

// A line with the frame's number in front, for finding out what happens in which order.
inline void FrameLog(std::string_view message) {
    Log::Info("{} >> {}", Time::FrameCount(), message);
}

} // namespace LogUtils
