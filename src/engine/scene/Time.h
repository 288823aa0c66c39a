#pragma once

#include <cstdint>

class IClock;

// Game time, in seconds. Scaled time follows the time scale and stands still at 0; unscaled time does not.
namespace Time {

constexpr float FixedDeltaTime = 1.0f / 60;

// Scaled time since the last frame; during a fixed step, the length of the step.
float DeltaTime();
float UnscaledDeltaTime();

// Since the start of the game, as of the beginning of this frame.
double Now();
double UnscaledNow();

// Read from the clock at this very moment: no two readings are the same.
double RealTimeSinceStartup();

// 1 during the first frame.
int64_t FrameCount();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// For the frame loop.
void UseClock(IClock& clock);
// Moves on to the next frame and returns the number of fixed steps that are due in it.
int BeginFrame();
void SetInFixedStep(bool inFixedStep);

} // namespace Time
