/*
 * Turns a JSON value into anchors. A string is looked up among the strips first and then read as
 * an alignment; any other value is read as four numbers.
 */
#include "engine/canvas/Anchors.h"

#include "base/JsonFields.h"
#include "engine/canvas/Alignment.h"

namespace {

constexpr std::array<std::pair<std::string_view, Anchors>, 7> Strips{{
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
}};

Anchors Preset(JsonView json) {
    for (const auto& [name, anchors] : Strips) {
        if (name == json.AsString())
            return anchors;
    }
    // An alignment gives a single point, so Min equals Max and the rectangle does not stretch with
    // its parent.
    return Anchors::At(FractionsOf(FromJson<Alignment>(json)));
}

} // namespace

void ReadJson(JsonView json, Anchors& anchors) {
    if (json.IsString()) {
        anchors = Preset(json);
        return;
    }
    const auto n = FromJson<std::array<float, 4>>(json);
    anchors = {{n[0], n[1]}, {n[2], n[3]}};
}
