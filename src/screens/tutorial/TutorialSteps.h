#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

class TowerDefenseService;

// A hint that is shown once on this device. A step that is done removes its object from the scene.
class TutorialStep : public Component {
public:
    // After the step's delay. The step is gone by the time the action runs, which may be empty.
    void Show(std::function<void()> onButtonPressed);

    bool IsFinished() const;
    void Finish();
    void ResetState() const;

    static constexpr auto Fields(auto field) {
        using S = TutorialStep;
        return std::tuple{field("_descriptionKey", &S::_descriptionKey),
                          field("_storyteller", &S::_storyteller),
                          field("_tutorialSprite", &S::_tutorialSprite), field("_stepKey", &S::_stepKey),
                          field("_showDelay", &S::_showDelay)};
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void OnFinished();

    // The scene's objects start before the camp's services are loaded; this follows once they are.
    virtual void Watch(TowerDefenseService& /*nights*/) {}

private:
    Routine AwaitService();
    Routine ShowWithDelay(std::function<void()> onButtonPressed);

    std::string _descriptionKey = "TutorialStep";
    SpriteRef _storyteller;
    SpriteRef _tutorialSprite;
    // The preference that says it is done.
    std::string _stepKey = "TutorialStep";
    float _showDelay = 0;
};

// Shown when the hero first comes near the Holy Tree; its button starts the night. It counts as
// done if a night starts before that.
class TutorialStepIntroduction : public TutorialStep {
public:
    static void StartLevel();

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(
            TutorialStep::Fields(field),
            std::tuple{field("_targetDistance", &TutorialStepIntroduction::_targetDistance)});
    }

private:
    void Watch(TowerDefenseService& nights) override;
    void OnFrame() override;

    bool IsHeroNearTree() const;

    float _targetDistance = 7;
    bool _isTriggered = false;
};

// Shown after the first night that the player wins.
class TutorialStepFinishedWave : public TutorialStep {
    void Watch(TowerDefenseService& nights) override;
};
