/*
 * Reads insets from one, two or four numbers and fails on any other count.
 */
#include "engine/canvas/Box.h"

#include "base/JsonFields.h"

void ReadJson(JsonView json, Insets& insets) {
    const auto n = json.IsNumber() ? std::vector{json.AsFloat()} : FromJson<std::vector<float>>(json);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4)
        json.Fail("expected one, two or four numbers");
    // The indices wrap round: [8, 4] gives 8, 4, 8, 4.
    insets = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}
