/*
 * Keeps one tab selected and shows its panel. A click goes to OnClickButton, which stores the
 * button and has UpdateLayout recolour the buttons and switch the panels. OnStart selects the
 * default tab by the same path before it listens for clicks.
 */
#include "ui/widgets/TabWindowController.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

Button& TabWindowController::DefaultButton() const {
    // If several entries are marked, the first in the list wins.
    const auto entry = std::ranges::find_if(_entries, &Entry::isDefault);
    if (entry == _entries.end())
        throw std::logic_error("No tab is the default");
    return *entry->button;
}

void TabWindowController::OnClickButton(Button& button) {
    if (_selectedButton == &button)
        return;
    _selectedButton = &button;
    UpdateLayout();
}

void TabWindowController::UpdateLayout() const {
    for (const Entry& entry : _entries) {
        const bool isSelected = entry.button == _selectedButton;
        // A button without an Image keeps its look, but its panel still switches.
        if (Image* image = entry.button->Object().GetComponent<Image>())
            image->SetColor(isSelected ? _colorSelected : _colorGeneric);
        entry.content->SetActive(isSelected);
    }
}

void TabWindowController::OnStart() {
    // With nothing selected yet, this passes the check for a repeated click and lays out all the
    // tabs.
    OnClickButton(DefaultButton());
    for (const Entry& entry : _entries)
        entry.button->OnClick.Subscribe(this, [this, button = entry.button] { OnClickButton(*button); });
}

void TabWindowController::OnDestroy() {
    for (const Entry& entry : _entries) {
        if (entry.button)
            entry.button->OnClick.Clear();
    }
}
