#pragma once

#include <functional>
#include <string>
#include <string_view>

// What a message box says and does. The texts are already localised; any action may be empty.
struct GenericMessageBoxDef {
    static constexpr std::string_view DefaultTemplateName = "GenericMessageBoxScreen";

    std::string Caption;
    std::string Description;
    // The name of one of the template's sprites.
    std::string Icon;
    // A button with no label is hidden.
    std::string ButtonALabel;
    std::string ButtonBLabel;
    std::function<void()> ButtonAAction;
    std::function<void()> ButtonBAction;
    std::function<void()> TapAnywhereAction;
    std::string Template{DefaultTemplateName};
    // A button or a tap hides the box before its action runs.
    bool AutoHide = true;
    // Shows the player's id, for the support desk.
    bool ShowIdentity = false;
    // Closing the box quits the game.
    bool CantClose = false;
};
