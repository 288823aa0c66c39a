#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class JsonView;

// Each scene object is on one of 32 layers, by which cameras and physics choose what they see.
// "Engine/Layers" lists their names; layer 0 is "Default".
constexpr int LayerCount = 32;

std::optional<int> FindLayer(std::string_view name);
// The layer that a JSON text names.
int ReadLayer(JsonView json);

// A set of layers. In JSON: an array of their names, or "All".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return Bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadJson(JsonView json, LayerMask& mask);
