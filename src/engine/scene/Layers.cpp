/*
 * Translates layer names into numbers and masks, a layer's number being its position in the
 * "Engine/Layers" list.
 */
#include "engine/scene/Layers.h"

#include "engine/resources/Resources.h"

#include <algorithm>

std::optional<int> FindLayer(std::string_view name) {
    const auto names = Resources::LoadAsset<std::vector<std::string>>("Engine/Layers");
    if (!names)
        return std::nullopt;
    const auto layer = std::ranges::find(*names, name) - names->begin();
    // A name not found gives the list's size, which fails this test. With 40 names, one at
    // position 35 fails too, since the limit is 32.
    return layer < std::min<int>(LayerCount, names->size()) ? std::optional<int>(layer) : std::nullopt;
}

int ReadLayer(JsonView json) {
    const std::optional<int> layer = FindLayer(json.AsString());
    if (!layer)
        json.Fail("unknown layer " + json.Text());
    return *layer;
}

void ReadJson(JsonView json, LayerMask& mask) {
    if (json.IsString() && json.AsString() == "All") {
        mask = LayerMask::All();
        return;
    }
    // Drops the previous mask, so an empty array means no layers.
    mask = {};
    for (const JsonView name : json.Elements())
        mask = mask | LayerMask::Only(ReadLayer(name));
}
