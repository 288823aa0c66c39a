/*
 * Declares the debug screen's handlers, its inspector-style field list and the services it needs.
 * Fields ties each scene reference to a lookup name, and Dependencies does the same for the GUI
 * and the table of level definitions. The click and slider handlers are const because they leave
 * this component's own members as they are.
 */
#pragma once

#include "engine/scene/Component.h"

#include <memory>

// Forward declarations are enough here, as the members hold these types only through Ref and
// shared_ptr.
class Button;
class Gui;
class Slider;
struct TDLevelDef;
template <class Row>
class DefTable;

// Lets a tester start any night, clear the running one, and move the stored progress without playing.
class TowerDefenseToolsDebugScreen final : public Component {
public:
    void OnStartLevelClick() const;
    void OnClearLevelClick() const;
    // These two leave a running night alone.
    void OnCompleteSubLevelClick() const;
    void OnFailSubLevelClick() const;
    void OnClickExit() const;
    void OnLevelSliderValueChanged(float value) const;
    // The highest level has no next one, and is not offered.
    void SetupLevelSlider() const;

    // The names given to field are spelled apart from the members, "_LevelSlider" against
    // _levelSlider, so renaming a member must leave its string alone.
    static constexpr auto Fields(auto field) {
        using S = TowerDefenseToolsDebugScreen;
        return std::tuple{field("_LevelSlider", &S::_levelSlider),
                          field("_SubLevelSlider", &S::_subLevelSlider),
                          field("_SubLevelSliderObj", &S::_subLevelSliderObj),
                          field("_StartLevelButton", &S::_startLevelButton),
                          field("_ClearLevelButton", &S::_clearLevelButton),
                          field("_CompleteSubLevelButton", &S::_completeSubLevelButton),
                          field("_FailSubLevelButton", &S::_failSubLevelButton),
                          field("_ButtonExit", &S::_buttonExit)};
    }

    // These references are listed apart from Fields because they are services and data, not
    // objects of the screen.
    static constexpr auto Dependencies(auto field) {
        using S = TowerDefenseToolsDebugScreen;
        return std::tuple{field("_GUI", &S::_gui), field("_TdLevelDefs", &S::_tdLevelDefs)};
    }

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Gui> _gui;
    // The pointee is const, so the screen can read the level definitions but not change them.
    std::shared_ptr<const DefTable<TDLevelDef>> _tdLevelDefs;

    Ref<Slider> _levelSlider;
    Ref<Slider> _subLevelSlider;
    Ref<SceneObject> _subLevelSliderObj;
    Ref<Button> _startLevelButton;
    Ref<Button> _clearLevelButton;
    Ref<Button> _completeSubLevelButton;
    Ref<Button> _failSubLevelButton;
    Ref<Button> _buttonExit;
};
