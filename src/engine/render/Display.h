#pragma once

// The physical screen.
namespace Display {

// Dots an inch; 0 if that is not known, as with no window.
float Density();

} // namespace Display
