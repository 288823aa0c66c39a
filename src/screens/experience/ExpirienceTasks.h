#pragma once

#include "app/tasks/RoutineTask.h"
#include "engine/tween/Tween.h"

class ExpirienceBar;
class GUICollectingAnimator;
class Label;

// The steps in which the HUD shows a gain of experience. They run on the panel, in game time.
namespace Game::UI {

// Waits for flying points to arrive. Those that arrive while it is still queued count too.
class WaitCollectTask final : public RoutineTask {
public:
    WaitCollectTask(Component& panel, GUICollectingAnimator& animator, int targetCount);

private:
    ::Routine Routine() override;

    int _targetCount;
    int _counter = 0;
};

// What every step that draws is given.
struct DisplayStage {
    Component& Panel;
    ExpirienceBar& Bar;
    float Duration;
};

class DisplayTask : public RoutineTask {
protected:
    explicit DisplayTask(const DisplayStage& stage);

    Ref<ExpirienceBar> _bar;
    float _duration;
};

// Fills to a value. The duration is that of a whole bar.
class DisplayFillGenericTask final : public DisplayTask {
public:
    DisplayFillGenericTask(const DisplayStage& stage, int expFinal, int expMax)
        : DisplayTask(stage), _expFinal(expFinal), _expMax(expMax) {}

private:
    ::Routine Routine() override;

    int _expFinal;
    int _expMax;
};

// Fills to the end, in the whole duration however far that is.
class DisplayFillFullTask final : public DisplayTask {
public:
    DisplayFillFullTask(const DisplayStage& stage, int expMax) : DisplayTask(stage), _expMax(expMax) {}

private:
    ::Routine Routine() override;

    int _expMax;
};

// A step that flashes the label of a new level.
class DisplayLevelTask : public DisplayTask {
public:
    void Kill() override;

protected:
    DisplayLevelTask(const DisplayStage& stage, Label& label);

    void CreateLabelTweens();

private:
    Ref<Label> _label;
    Tween _labelScaleTween;
    Tween _labelAlphaSequence;
};

class DisplayLevelUpGeneric final : public DisplayLevelTask {
public:
    DisplayLevelUpGeneric(const DisplayStage& stage, Label& label, int levelCurrent, int expMaxNext)
        : DisplayLevelTask(stage, label), _levelCurrent(levelCurrent), _expMaxNext(expMaxNext) {}

private:
    ::Routine Routine() override;

    int _levelCurrent;
    int _expMaxNext;
};

class DisplayLevelUpMax final : public DisplayLevelTask {
public:
    DisplayLevelUpMax(const DisplayStage& stage, Label& label) : DisplayLevelTask(stage, label) {}

private:
    ::Routine Routine() override;
};

// `exp` as a share of `expMax`; 0 for a level that costs nothing.
float ExpirienceShare(int exp, int expMax);

void SetLabelAlpha(Label& label, float alpha);

} // namespace Game::UI
