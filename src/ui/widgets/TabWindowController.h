/*
 * Holds the list of tabs, each a button with its panel, and the button now selected. The entries
 * and the two colours are exposed through Fields, while the selection is set by OnClickButton
 * alone. UpdateLayout derives colours and visible panels from that state.
 */
#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <vector>

class Button;

// Buttons that switch between panels. It needs a default entry to start.
class TabWindowController : public Component {
public:
    struct Entry {
        Ref<Button> button;
        Ref<SceneObject> content;
        bool isDefault = false;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("button", &Entry::button), field("content", &Entry::content),
                              field("isDefault", &Entry::isDefault)};
        }
    };

    // Throws when no entry is the default.
    Button& DefaultButton() const;
    // Choosing the selected button again does nothing, not even a new layout.
    void OnClickButton(Button& button);
    void UpdateLayout() const;

    static constexpr auto Fields(auto field) {
        using S = TabWindowController;
        return std::tuple{field("colorSelected", &S::_colorSelected),
                          field("colorGeneric", &S::_colorGeneric), field("entries", &S::_entries)};
    }

private:
    void OnStart() override;
    void OnDestroy() override;

    Color _colorSelected = Color::Yellow;
    Color _colorGeneric = Color::White;
    std::vector<Entry> _entries;
    // Empty until a tab is selected, so a layout done before OnStart would hide the panels.
    Ref<Button> _selectedButton;
};
