#pragma once

#include "engine/scene/Component.h"
#include "units/damage/Damage.h"

#include <string>

class BreakableObjectEntity;
class ChopAnimation;
class FallingTreeAnimation;

// Shakes a tree at each blow, fells it when it breaks and leaves a stump until it renews. It switches the
// capsule collider of its own object.
class TreeView final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = TreeView;
        return std::tuple{field("BreakableObject", &S::_breakableObject),
                          field("TreeObject", &S::_treeObject),
                          field("StumpObject", &S::_stumpObject),
                          field("FallingAnimation", &S::_fallingAnimation),
                          field("ChopAnimation", &S::_chopAnimation),
                          field("DisableAfterFallTime", &S::_disableAfterFallTime),
                          field("ChopSoundEffect", &S::_chopSoundEffect),
                          field("FallingSoundEffect", &S::_fallingSoundEffect)};
    }

private:
    void OnCreate() override;

    void OnFirstSetup();
    void OnRefresh();
    void OnTakeDamage(const Damage::Result& result);
    void OnOnCompleteFallingAnimation();

    void ShowFoot();
    void ShowTrunk();
    Routine ClearTrunkAway();

    Ref<BreakableObjectEntity> _breakableObject;
    Ref<SceneObject> _treeObject;
    Ref<SceneObject> _stumpObject;
    Ref<FallingTreeAnimation> _fallingAnimation;
    Ref<ChopAnimation> _chopAnimation;
    // Seconds for which the fallen trunk lies.
    float _disableAfterFallTime = 0;
    std::string _chopSoundEffect;
    std::string _fallingSoundEffect;
};
