#pragma once

#include "engine/scene/Layers.h"

namespace BitMask {

// Here `layerBits` is a bit pattern too, not a layer's number.
constexpr bool ContainsLayer(int mask, int layerBits) {
    return (mask & layerBits) != 0;
}

// Layer numbers wrap round at 32.
constexpr bool ContainsLayer(LayerMask mask, int layer) {
    return mask.Contains(layer & (LayerCount - 1));
}

} // namespace BitMask
