#pragma once

#include "app/tasks/RoutineTask.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <deque>

class AlphaGroup;
class ExpirienceBar;
class ExpirienceManager;
class ExpirienceModule;
class GUICollectingAnimator;
class IHeroProvider;
class Label;
class MainCameraProvider;
class UiRect;

namespace Game::UI {

// Slides the experience bar onto the HUD for as long as it has a gain to show. Each gain becomes a few
// tasks in a queue, so that one which arrives during another's animation follows it.
class ExpiriencePanel final : public Component {
public:
    // Shows the profile as it is now, out of sight.
    void Setup();

    static constexpr auto Fields(auto field) {
        using S = ExpiriencePanel;
        return std::tuple{field("labelNewLevel", &S::_labelNewLevel),
                          field("bar", &S::_bar),
                          field("fillDurationNormalized", &S::_fillDurationNormalized),
                          field("levelUpDuration", &S::_levelUpDuration),
                          field("collectingAnimator", &S::_collectingAnimator),
                          field("interItemDelayMax", &S::_interItemDelayMax),
                          field("interItemDelayMin", &S::_interItemDelayMin),
                          field("interItemDelayRandom", &S::_interItemDelayRandom),
                          field("expPointTemplate", &S::_expPointTemplate),
                          field("expPointsMax", &S::_expPointsMax),
                          field("expPointsMin", &S::_expPointsMin),
                          field("barGroup", &S::_barGroup),
                          field("anchorPosHidden", &S::_anchorPosHidden),
                          field("anchorPosVisible", &S::_anchorPosVisible),
                          field("popUpDuration", &S::_popUpDuration)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = ExpiriencePanel;
        return std::tuple{field("CameraProvider", &S::_cameraProvider),
                          field("HeroProvider", &S::_heroProvider),
                          field("ExpirienceModule", &S::_expirienceModule),
                          field("ExpirienceManager", &S::_expirienceManager)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnHeroGainsExp(int value, SceneObject* source);
    void FlyPoints(int value, const SceneObject& source);
    Routine Collect(int count, glm::vec2 screenPosition, float interItemDelay);
    void OnAnimatorFinishSequence(UiRect& item);
    void QueueProgress(int level, int exp);

    template <typename Task, typename... Arguments>
    void Queue(Arguments&&... arguments) {
        _tasks.push_back(std::make_unique<Task>(std::forward<Arguments>(arguments)...));
    }
    void UpdateTasks();
    void ClearTasks();
    void UpdateVisibility();

    const std::string& HeroId() const;
    int CostOf(int level) const;

    Ref<Label> _labelNewLevel;
    Ref<ExpirienceBar> _bar;
    // Seconds for a whole bar.
    float _fillDurationNormalized = 0.8f;
    float _levelUpDuration = 1;
    Ref<GUICollectingAnimator> _collectingAnimator;
    // The larger the gain, the more points fly and the shorter the seconds between them.
    float _interItemDelayMax = 1.2f;
    float _interItemDelayMin = 0.5f;
    float _interItemDelayRandom = 0.3f;
    Ref<UiRect> _expPointTemplate;
    int _expPointsMax = 5;
    int _expPointsMin = 1;
    Ref<AlphaGroup> _barGroup;
    glm::vec2 _anchorPosHidden{0};
    glm::vec2 _anchorPosVisible{0};
    float _popUpDuration = 1;

    Ref<MainCameraProvider> _cameraProvider;
    Ref<IHeroProvider> _heroProvider;
    std::shared_ptr<ExpirienceModule> _expirienceModule;
    Ref<ExpirienceManager> _expirienceManager;

    // The level that the bar will show once the queue has run.
    int _lastLevel = 0;
    bool _skipSetupOnEnable = true;
    bool _isVisible = false;
    Tween _collectTargetScaleTween;
    Tween _barPosTween;
    Tween _barAlphaTween;
    RoutineHandle _collectRoutine;
    std::unique_ptr<RoutineTask> _currentTask;
    std::deque<std::unique_ptr<RoutineTask>> _tasks;
};

} // namespace Game::UI
