#pragma once

#include "engine/scene/Component.h"

#include <string>

class BreakableObjectEntity;
class ChopAnimation;
class Collider;

// Shakes a rock at each blow, and hides it while it is broken. Its own object stays active all the
// while, or the rock could never renew.
class RockView final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = RockView;
        return std::tuple{field("BreakableObject", &S::_breakableObject), field("View", &S::_view),
                          field("Collider", &S::_collider), field("ChopSoundEffect", &S::_chopSoundEffect),
                          field("DestroySoundEffect", &S::_destroySoundEffect)};
    }

private:
    void OnCreate() override;

    void ShowState();
    void OnTakeDamage();
    void OnBroken();

    Ref<BreakableObjectEntity> _breakableObject;
    Ref<SceneObject> _view;
    Ref<Collider> _collider;
    std::string _chopSoundEffect;
    std::string _destroySoundEffect;
    Ref<ChopAnimation> _chopAnimation;
};
