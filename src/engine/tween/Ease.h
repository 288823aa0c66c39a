#pragma once

#include "base/EnumNames.h"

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

constexpr auto EnumNames(Ease) {
    using enum Ease;
    return NameTable<Ease>({{Linear, "Linear"},
                            {InSine, "InSine"},
                            {OutSine, "OutSine"},
                            {InOutSine, "InOutSine"},
                            {InQuad, "InQuad"},
                            {OutQuad, "OutQuad"},
                            {InOutQuad, "InOutQuad"},
                            {InCubic, "InCubic"},
                            {OutCubic, "OutCubic"},
                            {InOutCubic, "InOutCubic"},
                            {InQuart, "InQuart"},
                            {OutQuart, "OutQuart"},
                            {InOutQuart, "InOutQuart"},
                            {InExpo, "InExpo"},
                            {OutExpo, "OutExpo"},
                            {InOutExpo, "InOutExpo"},
                            {Flash, "Flash"},
                            {InFlash, "InFlash"},
                            {OutFlash, "OutFlash"}});
}

// The progress at a time from 0 to 1. Every ease starts at exactly 0 and ends at exactly 1.
float Evaluate(Ease ease, float time);
