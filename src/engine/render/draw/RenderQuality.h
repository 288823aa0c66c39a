#pragma once

#include <cstddef>

// How much the picture may cost.
struct RenderQuality {
    int Samples = 4;
    int ShadowMapSide = 2048;
    // Hands work over in small lots, so that a software driver fills pixels while it still places vertices.
    bool DrawsInLots = false;

    // What the processor can draw in time when there is no graphics card.
    static RenderQuality ForSoftware() { return {.Samples = 1, .ShadowMapSide = 1024, .DrawsInLots = true}; }
};

struct RenderStatistics {
    int DrawCalls = 0;
    size_t Triangles = 0;
};
