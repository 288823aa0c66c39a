#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "units/damage/IDamageable.h"
#include "units/unit/ISkillTarget.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ActiveSkill;
class CapsuleCollider;
class Definitions;
class DesignContainer;
class Projectile;
class Rigidbody;
class Skill;
class UnitModelController;
class UnitMovementController;
struct AttackDef;
struct SkillDef;
struct UnitDef;

namespace Qel {

// A living thing of the world: the hero, a villager, a monster or a tower. It sits on the root of a
// base template and is made by Create from a definition row and a model. A subclass says where its
// numbers come from.
class Unit : public Component, public IDamageable, public ISkillTarget {
public:
    // In units/stats.
    class Property;
    class Resource;
    class Modifier;
    class PropertyModifier;
    class ResourceModifier;
    class PeriodicDamage;
    class PeriodicRestoration;
    // In units/unit/Attack.h and units/model/UnitAnimation.h.
    class Attack;
    struct Animation;

    using KeyPoints = UnitKeyPoints;
    using DamageProcessor = void (*)(const Unit& target, const Damage& incoming, Damage::Result& result);

    struct Events {
        // After every hit that was not stopped, the killing one included.
        static inline GlobalEvent<Unit&, const Damage&, const Damage::Result&> onTakesDamage;
        // The amount is a whole number above 0.
        static inline GlobalEvent<Unit&, const Resource&, float> onGainsResource;
        static inline GlobalEvent<Unit&, Modifier&> onModifierAdded;
        static inline GlobalEvent<ISkillTarget&, Projectile&> onHitByProjectile;
        static inline GlobalEvent<Unit&> onDies;
        // After onDies, with the source of the killing hit or null.
        static inline GlobalEvent<Unit&, Component*> onKilled;
    };

    // A unit has no team yet when it registers. It unregisters when its object is destroyed.
    static inline GlobalEvent<Unit&> onRegistred;
    static inline GlobalEvent<Unit&> onUnregistred;

    // Seconds for which a corpse lies.
    static constexpr float DecayTime = 5;

    // The unit is at level 0 until SetLevel. A missing template is logged and gives null.
    static Unit* Create(const Unit* baseTemplate, const UnitDef& def,
                        const UnitModelController* modelTemplate, ::Team* team, glm::vec3 position,
                        glm::quat rotation);

    // Living and dead, in order of creation. Loop over a copy if the loop may create units.
    static const std::vector<Unit*>& Instances();
    static std::vector<Unit*> GetUnitsInRange(glm::vec3 origin, float range);
    static bool AreaContains(glm::vec3 origin, float range, const Unit& unit);

    Unit();
    ~Unit() override;

    void Initialize(const UnitDef& def, const UnitModelController& modelTemplate);

    const UnitDef& Def() const { return *_def; }
    const std::string& Id() const;
    int Level() const { return _level; }
    // At least 1. Resources keep their fill.
    virtual void SetLevel(int level);

    ::Team* Team() const override { return _team.Get(); }
    ::Team* Owner() const { return _team.Get(); }
    void SetOwner(::Team* team);

    // Body

    UnitModelController& Model() const { return *_modelController; }
    // Null for a unit that never moves.
    UnitMovementController* MovementController() const { return _movementController.Get(); }
    CapsuleCollider* HitBox() const { return _hitbox.Get(); }
    ::Rigidbody* Rigidbody() const { return _body.Get(); }
    glm::vec3 Position() const { return Object().Position(); }

    SceneObject& Transform() const override { return Object(); }
    glm::vec3 TargetPoint() const override;
    ::Collider* Collider() const override;
    IDamageable& Damageable() override { return *this; }
    float Radius() const override;

    // Life and death

    bool IsAlive() const override { return _isAlive; }
    bool IsDead() const { return !_isAlive; }
    float DecayTimer() const { return _decayTimer; }
    Damage::Result TakeDamage(const Damage& damage) override;
    // Final, and harmless on a unit that is already dead.
    void Die();

    // Properties and resources

    const Property& moveSpeed() const { return *_moveSpeed; }
    const Property& acceleration() const { return *_acceleration; }
    const Property& deceleration() const { return *_deceleration; }
    const Property& attackSpeed() const { return *_attackSpeed; }
    // The totals of those four as they were last worked out, kept in the unit itself for the body and
    // the model, which read them at every step and frame.
    struct Speeds {
        float Move = 0;
        float Acceleration = 0;
        float Deceleration = 0;
        float Attack = 0;
    };
    const Speeds& CachedSpeeds() const { return _speeds; }
    std::vector<const Property*> Properties() const;
    // Null and -1 for what is not in the list.
    const Property* GetProperty(int index) const;
    int GetPropertyIndex(const Property& property) const;

    Resource& health() const { return *_health; }
    // What skills are paid from; null for a unit that has no such resource.
    Resource* supply() const { return _supply; }
    std::vector<Resource*> Resources() const;

    // True, and announced, when the gain rounds to 1 or more.
    bool AddResource(Resource& resource, float amount);

    template <typename R>
    bool AddResource(float amount) {
        for (const auto& resource : _resources) {
            if (R* match = dynamic_cast<R*>(resource.get()))
                return AddResource(*match, amount);
        }
        return false;
    }

    // Modifiers

    // What is shown on the model for all modifiers with one `visualsId`.
    struct ModifierVisuals {
        std::string id;
        std::vector<Ref<SceneObject>> effects;
        bool tintsBody = false;
    };

    const std::vector<std::shared_ptr<Modifier>>& Modifiers() const { return _modifiers; }
    const std::vector<ModifierVisuals>& ModifiersVisuals() const { return _modifiersVisuals; }
    std::shared_ptr<Modifier> AddModifier(std::shared_ptr<Modifier> modifier);
    std::shared_ptr<Modifier> RemoveModifier(std::shared_ptr<Modifier> modifier);
    void RemoveAllModifiers();
    // Call it after changing the value of a modifier that is in place.
    void OnModifiersChanged();

    // Attacks

    const std::vector<std::unique_ptr<Attack>>& Attacks() const { return _attacks; }
    // Null for a unit with nothing to fight with.
    const Attack* MainAttack() const { return _mainAttack; }
    const Attack* TryGetAttack(std::string_view id) const;
    bool HasAttack(std::string_view id) const { return TryGetAttack(id) != nullptr; }
    // False when the unit has an attack of that id already. The main attack stays.
    bool AddAttack(const AttackDef& def);
    void SwitchAttack(std::string_view id);
    // The first remaining attack takes the place of a removed main one.
    void RemoveAttack(std::string_view id);

    // Skills

    const std::vector<Skill*>& Skills() const { return _skills; }
    std::vector<ActiveSkill*> ActiveSkills() const;
    ActiveSkill* CurrentSkill() const { return _currentSkill; }
    bool IsCasting() const { return _currentSkill != nullptr; }
    // A skill calls this when it gains work for the coming frames: a cast, a cooldown, a charge to
    // refill. Until then, the unit updates none of its skills.
    void WakeSkills() { _skillsHaveWork = true; }

    // Null for an unknown id and, with a message, for a duplicate or a class that does not exist.
    Skill* AddSkill(std::string_view id);
    Skill* AddSkill(const SkillDef& def);
    void RemoveSkill(std::string_view id) { RemoveSkill(GetSkill(id)); }
    void RemoveSkill(Skill* skill);

    Skill* GetSkill(std::string_view id) const;
    bool HasSkill(std::string_view id) const { return GetSkill(id) != nullptr; }
    bool HasSkill(const SkillDef& def) const;

    // The first skill of this class or a class derived from it.
    template <typename T>
    T* GetSkill() const {
        for (Skill* skill : _skills) {
            if (T* match = dynamic_cast<T*>(skill))
                return match;
        }
        return nullptr;
    }

    // Whether the corpse is removed after DecayTime.
    bool doesDecay = true;
    bool isInvulnerable = false;

    static constexpr auto Fields(auto field) {
        using S = Unit;
        return std::tuple{field("DoesDecay", &S::doesDecay),
                          field("IsInvulnerable", &S::isInvulnerable),
                          field("InterraptByHit", &S::_interraptByHit),
                          field("HitBox", &S::_hitbox),
                          field("Body", &S::_body),
                          field("MovementController", &S::_movementController)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Definitions", &Unit::_definitions), field("Design", &Unit::_design)};
    }

private:
    void OnFrame() override;
    void OnFixedStep() override;

    // Works out every property anew, and copies the speeds.
    void CacheProperties();
    void CreateModel(const UnitModelController& modelTemplate);
    void CreateAttacks();
    void CreateSkills();
    void Decay(float delta);

    void Push(const Damage& damage);
    void Flinch();
    void GainResourcesFromHit(Unit& victim, const Damage& damage, const Damage::Result& result);

    void UpdateSkills(float delta);
    void UpdateResources(float delta);
    void WakeResources() { _resourcesHaveWork = true; }
    void UpdateModifiers(float delta);
    void CreateVisuals(const std::string& id);
    void DestroyVisuals(const ModifierVisuals& visuals);

    void OnSkillStateChanged(ActiveSkill& skill, bool isCasting);

    // What the frame, the physics step, the mind and the crowd read of every unit, together at the start
    // of its fields, ahead even of the protected ones, so that a unit with nothing new to do costs few lines
    // of memory. The rest follows.
    bool _isAlive = false;
    // A copy of the model's, which turns it on and off.
    bool _isStunned = false;
    // False while no skill and no resource has work in the frame. A skill wakes the unit when it gains
    // some, and a resource whenever it changes.
    bool _skillsHaveWork = true;
    bool _resourcesHaveWork = true;
    Speeds _speeds;
    ActiveSkill* _currentSkill = nullptr;
    Ref<UnitModelController> _modelController;
    Ref<UnitMovementController> _movementController;
    // The skills that have work at a physics step, or have not had one yet, in the order of `_skills`.
    // Leaving out the rest spares fetching each of them from memory at every step for nothing.
    std::vector<Skill*> _steppedSkills;
    std::vector<std::shared_ptr<Modifier>> _modifiers;
    Ref<::Team> _team;
    Ref<CapsuleCollider> _hitbox;
    std::vector<Skill*> _skills;
    std::vector<std::unique_ptr<Resource>> _resources;

    std::shared_ptr<DesignContainer> _design;
    const UnitDef* _def = nullptr;
    int _level = 0;
    // Whether a hit makes the unit flinch, and so ends its cast.
    bool _interraptByHit = false;
    float _decayTimer = 0;

    Ref<::Rigidbody> _body;

    std::vector<std::unique_ptr<Property>> _properties;
    std::vector<ModifierVisuals> _modifiersVisuals;

    std::vector<std::unique_ptr<Attack>> _attacks;
    const Attack* _mainAttack = nullptr;

    // Skills live below this child and go only with the unit, or through RemoveSkill.
    Ref<SceneObject> _skillsContainer;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The steps of Initialize that a subclass fills in, in the order they run.
    virtual void ResolveData() {}
    // A property comes after those it depends on. Also sets the four that every unit has.
    virtual std::vector<std::unique_ptr<Property>> CreateProperties() = 0;
    // Also sets `_health` and `_supply`.
    virtual std::vector<std::unique_ptr<Resource>> CreateResources() = 0;
    // Fills every resource.
    virtual void InitResources();
    virtual void InitOther() {}

    virtual std::span<const DamageProcessor> DamageProcessorsList() const;

    // Works out every property and resource anew. Resources keep their fill.
    void Recache();

    std::shared_ptr<Definitions> _definitions;
    const Property* _moveSpeed = nullptr;
    const Property* _acceleration = nullptr;
    const Property* _deceleration = nullptr;
    const Property* _attackSpeed = nullptr;
    Resource* _health = nullptr;
    Resource* _supply = nullptr;
};

} // namespace Qel
