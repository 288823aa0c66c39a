#pragma once

#include <cstddef>

// How much the picture may cost.
struct RenderQuality {
    int Samples = 4;
    int ShadowMapSide = 2048;
    bool SoftShadows = true;

    // What the processor can draw in time when there is no graphics card.
    static RenderQuality ForSoftware() { return {.Samples = 1, .ShadowMapSide = 1024, .SoftShadows = false}; }
};

struct RenderStatistics {
    int DrawCalls = 0;
    size_t Triangles = 0;
};
