#pragma once

#include "engine/audio/Audio.h"
#include "units/model/UnitAnimation.h"

#include <map>

class Animator;
class DamageAreaController;
class Renderer;
class WeaponModelController;

// The root of a unit's model. It drives the animator, relays the timed events of an action to the
// unit's skills, knows the model's key points and shows the weapon in its hand.
class UnitModelController final : public Component {
public:
    using Action = Qel::Unit::Animation::Action;
    using State = Qel::Unit::Animation::State;

    static constexpr float ActionAnimSpeedMin = 0.33f;
    static constexpr float ActionAnimSpeedMedian = 1;
    static constexpr float ActionAnimSpeedMax = 2;

    // The rate at which actions play at an attack speed.
    static float AttackSpeedToAnimSpeed(float attackSpeed);

    // The unit calls this every frame, alive or dead.
    void OnUpdate(const Qel::Unit& unit);

    // Requests. Those for an action are false when the model has no animator.

    bool RequestAction(Action::Tags tag);
    bool RequestAction(Action::Tags tag, int variation);
    void RequestState(State::Tags state);
    bool RequestStateIfHasVariation(State::Tags state);
    // Records the state without switching to it; a request for it is ignored from then on.
    void ForceSetState(State::Tags state);
    void SetCanExitAction(bool canExit);

    // Key points

    // The bone, null when the model lacks it. `Origin` and `None` are the model itself.
    SceneObject* GetPoint(UnitKeyPoints key) const;
    // A missing chest, overhead or projectile origin is guessed; another missing bone gives (-1, -1, -1).
    glm::vec3 GetPosition(UnitKeyPoints key) const;

    // Weapon

    WeaponModelController* WeaponModel() const { return _weaponModel.Get(); }
    // Replaces the weapon shown. A null template is logged and leaves the hand empty.
    void DisplayWeapon(const WeaponModelController* weaponTemplate);
    void ClearWeapon();
    void EnableWeaponTrail();
    void DisableWeaponTrail();

    ::Animator* Animator() const { return _animator.Get(); }
    ::DamageAreaController* DamageAreaController() const { return _damageAreaController.Get(); }
    const std::vector<Ref<Renderer>>& BodyRenderers() const { return _bodyRenderers; }
    // True while the hit animation plays.
    bool IsStuned() const { return _isStuned; }

    const std::string& AttackMissDefaultSound() const { return _attackMissDefaultSound; }
    const std::string& AttackHitDefaultSound() const { return _attackHitDefaultSound; }
    const std::string& DeathSound() const { return _deathSound; }

    Action::Meta& GetActionMeta(Action::Tags tag);
    // A tag that has no meta of its own gives the standing one.
    State::Meta& GetStateMeta(State::Tags tag);
    // Null when the last action had no variation to play.
    const Action::Variation* CurrentActionVariationMeta() const { return _currentActionVariationMeta; }

    // For the behaviours on the animator's states

    // Each picks the variation to play next and remembers it; -1 when there is none to pick.
    int ChooseActionVariation(Action::Tags tag);
    int ChooseStateVariation(State::Tags tag);

    void OnActionStarts(Action::Tags tag, int index);
    void OnActionUpdates(float normalizedTime);
    void OnActionEnds();
    void StopActionSound();
    void OnStateStarts(State::Tags tag);
    void OnStateEnds(State::Tags tag);
    void OnStunEnter() { SetStunned(true); }
    void OnStunExit() { SetStunned(false); }

    Event<> onActionStarts;
    Event<> onCast;
    Event<float> onAddForce;
    Event<> onActionEnds;
    // With the new value of IsStuned.
    Event<bool> onStunChanged;

    static constexpr auto Fields(auto field) {
        using S = UnitModelController;
        return std::tuple{field("Animator", &S::_animator),
                          field("Standing", &S::_standing),
                          field("Moving", &S::_moving),
                          field("Acting", &S::_acting),
                          field("Dying", &S::_dying),
                          field("Hitting", &S::_hitting),
                          field("Melee", &S::_melee),
                          field("Range", &S::_range),
                          field("Special", &S::_special),
                          field("Spell", &S::_spell),
                          field("Channel", &S::_channel),
                          field("Work", &S::_work),
                          field("DefaultMoveSpeed", &S::_defaultMoveSpeed),
                          field("DefaultMeleeSpeed", &S::_defaultMeleeSpeed),
                          field("BodyRenderers", &S::_bodyRenderers),
                          field("ProjectileOrigin", &S::_projectileOrigin),
                          field("HandRight", &S::_handRight),
                          field("HandLeft", &S::_handLeft),
                          field("LegRight", &S::_legRight),
                          field("LegLeft", &S::_legLeft),
                          field("Chest", &S::_chest),
                          field("Head", &S::_head),
                          field("Overhead", &S::_overhead),
                          field("WeaponContainer", &S::_weaponContainer),
                          field("WeaponModel", &S::_weaponModel),
                          field("DamageArea", &S::_damageAreaController),
                          field("AttackMissDefaultSound", &S::_attackMissDefaultSound),
                          field("AttackHitDefaultSound", &S::_attackHitDefaultSound),
                          field("DeathSound", &S::_deathSound)};
    }

    static constexpr auto Methods(auto method) {
        using S = UnitModelController;
        return std::tuple{method("EnableWeaponTrail", &S::EnableWeaponTrail),
                          method("DisableWeaponTrail", &S::DisableWeaponTrail)};
    }

private:
    struct PendingEvent {
        enum class Kind { Cast, AddForce, Sound };

        Kind What;
        float Timestamp;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnTimeScaleChanged(float timeScale);

    void UpdateMovement(const Qel::Unit& unit);
    void SetStunned(bool isStunned);
    void Fire(PendingEvent::Kind kind, const Action::Variation& variation);

    Ref<::Animator> _animator;
    // The move speed and the attack speed at which the clips play at their normal rate. Beside the
    // animator, as every frame reads all three.
    float _defaultMoveSpeed = 5;
    float _defaultMeleeSpeed = 1;
    State::VariableMeta _standing;
    State::GenericMeta _moving;
    State::GenericMeta _acting;
    State::VariableMeta _dying;
    State::VariableMeta _hitting;
    Action::Meta _melee;
    Action::Meta _range;
    Action::Meta _special;
    Action::Meta _spell;
    Action::Meta _channel;
    Action::Meta _work;

    std::vector<Ref<Renderer>> _bodyRenderers;
    Ref<SceneObject> _projectileOrigin;
    Ref<SceneObject> _handRight;
    Ref<SceneObject> _handLeft;
    Ref<SceneObject> _legRight;
    Ref<SceneObject> _legLeft;
    Ref<SceneObject> _chest;
    Ref<SceneObject> _head;
    Ref<SceneObject> _overhead;
    Ref<SceneObject> _weaponContainer;
    Ref<WeaponModelController> _weaponModel;
    Ref<::DamageAreaController> _damageAreaController;

    std::string _attackMissDefaultSound;
    std::string _attackHitDefaultSound;
    std::string _deathSound;

    State::Tags _state = State::Tags::Stand;
    bool _isStuned = false;
    // From the request for an action until the animator has entered it.
    bool _isActionRequested = false;
    bool _overrideVariation = false;
    int _variationIndex = 0;
    const Action::Variation* _currentActionVariationMeta = nullptr;
    std::vector<PendingEvent> _eventStack;
    Sound _soundEffect;
    std::map<State::Tags, Sound> _stateSounds;
};
