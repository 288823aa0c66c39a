#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Button;
class Gui;
class RateUsButton;

// Asks for one to five stars and thanks the player; four or five also open the game's page. Only
// the first choice counts. Game time stands still under it, so it runs on real time.
class RateUsScreen : public Component {
public:
    enum class Phases { Main, Outro, Additional };

    // Either may be empty.
    void Setup(std::function<void()> onRateButtonClick, std::function<void()> onClose);

    Phases Phase() const { return _phase; }
    void SetPhase(Phases phase);

    void OnClickButton(RateUsButton& button);
    void OnClickExit();

    static constexpr auto Fields(auto field) {
        using S = RateUsScreen;
        return std::tuple{field("marketURL", &S::_marketUrl),
                          field("buttonExit", &S::_buttonExit),
                          field("bodyMain", &S::_bodyMain),
                          field("buttons", &S::_buttons),
                          field("bodyOutro", &S::_bodyOutro),
                          field("buttonFinish", &S::_buttonFinish),
                          field("durationPerItem", &S::_durationPerItem),
                          field("delayPerItem", &S::_delayPerItem)};
    }
    static constexpr auto Dependencies(auto field) { return std::tuple{field("_GUI", &RateUsScreen::_gui)}; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Finish();

    Ref<Gui> _gui;
    std::string _marketUrl;
    Ref<Button> _buttonExit;
    Ref<SceneObject> _bodyMain;
    std::vector<Ref<RateUsButton>> _buttons;
    Ref<SceneObject> _bodyOutro;
    Ref<Button> _buttonFinish;
    float _durationPerItem = 0.6f;
    float _delayPerItem = 0.15f;

    std::function<void()> _onRateButtonClick;
    std::function<void()> _onClose;
    Phases _phase = Phases::Main;
    // 0 until a star is chosen.
    size_t _rating = 0;
};
