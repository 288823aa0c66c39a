/*
 * Loads the shared theme on first use and keeps it, refusing one without a text style, so that
 * DefaultTextStyle can take the first entry unchecked.
 */
#include "engine/canvas/Theme.h"

#include "base/Global.h"
#include "engine/resources/Resources.h"

namespace {

Global<std::shared_ptr<const Theme>> current;

} // namespace

const Theme& Theme::Current() {
    if (!*current)
        *current = Resources::LoadAsset<Theme>("Engine/Theme");
    if (!*current || (*current)->TextStyles.empty())
        throw std::runtime_error("Engine/Theme is missing or has no text style");
    return **current;
}

const TextStyle& Theme::DefaultTextStyle() const {
    return TextStyles.begin()->second;
}
