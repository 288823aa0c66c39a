#pragma once

enum class TimeType { Game, Pause, System };

// Makes the time scale the product of independent factors, so that ending a pause does not also
// end a slow motion.
namespace TimeSwitcher {

void SetTimescale(TimeType id, float scale);
// Throws std::out_of_range for a factor that was never set.
float GetTimescale(TimeType id);

} // namespace TimeSwitcher
