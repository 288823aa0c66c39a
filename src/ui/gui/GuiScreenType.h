#pragma once

#include <string_view>

// The kind of a screen, which decides what it is drawn above and how it is reused. There are only
// these eleven.
struct GuiScreenType {
    static constexpr int Step = 100;

    int Order;
    std::string_view Name;
    // Showing it while it is visible makes a second one.
    bool AllowDuplicates;
    // It takes part in the history of GoBack.
    bool Stackable;

    static const GuiScreenType Background, Screen, InBattleScreen, Permanent, Overlay, Loading, Dialog,
        Achievement, ConnectionStatusOverlay, ServerMessageOverlay, Tooltip;

    bool operator==(const GuiScreenType& other) const { return Order == other.Order; }
    auto operator<=>(const GuiScreenType& other) const { return Order <=> other.Order; }
};

inline constexpr GuiScreenType GuiScreenType::Background{1 * Step, "Background", true, false};
inline constexpr GuiScreenType GuiScreenType::Screen{2 * Step, "Screen", false, true};
inline constexpr GuiScreenType GuiScreenType::InBattleScreen{3 * Step, "InBattleScreen", true, false};
inline constexpr GuiScreenType GuiScreenType::Permanent{4 * Step, "Permanent", true, false};
inline constexpr GuiScreenType GuiScreenType::Overlay{5 * Step, "Overlay", false, false};
inline constexpr GuiScreenType GuiScreenType::Loading{6 * Step, "Loading", false, false};
inline constexpr GuiScreenType GuiScreenType::Dialog{7 * Step, "Dialog", true, false};
inline constexpr GuiScreenType GuiScreenType::Achievement{8 * Step, "Achievement", true, false};
inline constexpr GuiScreenType GuiScreenType::ConnectionStatusOverlay{9 * Step, "ConnectionStatusOverlay",
                                                                      true, false};
inline constexpr GuiScreenType GuiScreenType::ServerMessageOverlay{10 * Step, "ServerMessageOverlay", true,
                                                                   false};
inline constexpr GuiScreenType GuiScreenType::Tooltip{11 * Step, "Tooltip", false, false};
