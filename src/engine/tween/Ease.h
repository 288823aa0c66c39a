#pragma once

// How progress follows time. The three flashes are a single flash, which is a straight line.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    Flash,
    InFlash,
    OutFlash,
};

// The progress at a time from 0 to 1. Every ease starts at exactly 0 and ends at exactly 1.
float Evaluate(Ease ease, float time);
