/*
 * Makes units, keeps the list of them and drives each one through its frames and physics steps.
 * Create copies a base template, and Initialize then builds properties, resources, model, attacks
 * and skills before the unit is listed and announced. From then on OnFrame updates skills,
 * resources and modifiers while the unit lives and counts down its decay once it is dead, and
 * OnFixedStep runs skills and movement. Two flags let a frame pass over skills and resources that
 * have nothing to do.
 */
#include "units/unit/Unit.h"

#include "app/resources/DesignContainer.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "units/damage/Team.h"
#include "units/model/UnitModelController.h"
#include "units/skills/Skill.h"
#include "units/stats/Modifier.h"
#include "units/stats/Resource.h"
#include "units/unit/Attack.h"
#include "units/unit/UnitMovementController.h"
#include "units/unit/UnitTime.h"

#include <algorithm>

// A unit's making, registry and frame. Its other sides are in UnitDamage.cpp, UnitStats.cpp and
// UnitAbilities.cpp.

namespace Qel {
namespace {

Global<std::vector<Unit*>> instances;

} // namespace

Unit* Unit::Create(const Unit* baseTemplate, const UnitDef& def, const UnitModelController* modelTemplate,
                   ::Team* team, glm::vec3 position, glm::quat rotation) {
    if (!baseTemplate || !modelTemplate) {
        // When both templates are missing, the message names the base template.
        Log::Error("Cannot create the unit '{}': its {} is missing", def.Id,
                   baseTemplate ? "model" : "base template");
        return nullptr;
    }

    Unit& unit = Instantiate(*baseTemplate, position, rotation);
    unit.Initialize(def, *modelTemplate);
    // The team comes after Initialize, so no step in there may count on one.
    unit.SetOwner(team);
    return &unit;
}

const std::vector<Unit*>& Unit::Instances() {
    return *instances;
}

std::vector<Unit*> Unit::GetUnitsInRange(glm::vec3 origin, float range) {
    std::vector<Unit*> found;
    // Corpses are found too, as is a unit that stands at the origin itself.
    for (Unit* unit : Instances()) {
        if (AreaContains(origin, range, *unit))
            found.push_back(unit);
    }
    return found;
}

bool Unit::AreaContains(glm::vec3 origin, float range, const Unit& unit) {
    // Squares are compared to save a root. With a range of 5, a unit 3 along one axis and 4 along
    // another gives 25 <= 25 and is inside. The distance runs to the unit's position, so its
    // radius adds nothing.
    return SqrMagnitude(unit.Position() - origin) <= range * range;
}

Unit::Unit() = default;
Unit::~Unit() = default;

void Unit::Initialize(const UnitDef& def, const UnitModelController& modelTemplate) {
    if (!_definitions)
        throw std::logic_error("A unit needs an active object, and the definitions in the container");

    _def = &def;
    ResolveData();
    _isAlive = true;

    _properties = CreateProperties();
    // Properties get their totals before any resource is made and cached, and the resources get
    // their maximum before InitResources fills them.
    CacheProperties();
    _resources = CreateResources();
    for (const auto& resource : _resources)
        resource->Cache(false);

    CreateModel(modelTemplate);
    CreateAttacks();
    CreateSkills();
    if (_movementController)
        _movementController->Init(*this, def.BodySize, def.PhysicsMass);
    InitResources();
    InitOther();

    // Listed first and announced second, so a listener already finds the unit in Instances().
    instances->push_back(this);
    onRegistred.Raise(*this);
}

void Unit::CreateModel(const UnitModelController& modelTemplate) {
    _modelController = &Instantiate(modelTemplate, &Object());
    SceneObject& model = _modelController->Object();
    model.SetLocalPosition(glm::vec3(0));
    model.SetLocalRotation(NoRotation);
    model.SetName("Model");
    _modelController->onStunChanged.Subscribe(this, [this](bool isStunned) { _isStunned = isStunned; });
}

const std::string& Unit::Id() const {
    return _def->Id;
}

void Unit::SetLevel(int level) {
    _level = std::max(level, 1);
    Recache();
}

void Unit::SetOwner(::Team* team) {
    _team = team;
}

glm::vec3 Unit::TargetPoint() const {
    return Model().GetPosition(KeyPoints::Chest);
}

::Collider* Unit::Collider() const {
    return _hitbox.Get();
}

float Unit::Radius() const {
    return _hitbox->Radius();
}

void Unit::OnCreate() {
    BuildUp(this);
}

void Unit::OnStart() {
    // The event is shared by all units, so this handler also hears of hits in which the unit has
    // no part.
    Events::onTakesDamage.Subscribe(this, &Unit::GainResourcesFromHit);
}

void Unit::OnDestroy() {
    // A unit that never got through Initialize is not in the list, so it leaves without an event.
    if (std::erase(*instances, this) > 0)
        onUnregistred.Raise(*this);
}

void Unit::OnFrame() {
    // There is no model until Initialize has made one.
    if (!_modelController)
        return;

    const float delta = UnitTime::FrameDelta();
    if (_isAlive) {
        UpdateSkills(delta);
        UpdateResources(delta);
        UpdateModifiers(delta);
    } else if (doesDecay) {
        Decay(delta);
    }
    _modelController->OnUpdate(*this);
}

void Unit::OnFixedStep() {
    if (!_isAlive)
        return;

    const float delta = UnitTime::StepDelta();
    // By index, since a skill may add or remove skills.
    for (size_t index = 0; index < _steppedSkills.size(); ++index)
        _steppedSkills[index]->OnFixedUpdate(delta);
    // Skills leave the list only after the loop, so that no index shifts and no skill misses its
    // step.
    std::erase_if(_steppedSkills, [](const Skill* skill) { return skill->SkipsSteps(); });

    if (!_movementController)
        return;
    // Movement comes after the skills and so acts on what they changed in this step. A stunned
    // unit is stopped anew at each step.
    if (_isStunned)
        _movementController->StopImmediate();
    else
        _movementController->OnUpdate(delta);
}

void Unit::UpdateSkills(float delta) {
    if (!_skillsHaveWork)
        return;

    // A skill that gains work while the others update wakes the unit again.
    _skillsHaveWork = false;
    // By index, since a skill may add or remove skills.
    for (size_t index = 0; index < _skills.size(); ++index)
        _skillsHaveWork |= _skills[index]->Update(delta);
}

void Unit::UpdateResources(float delta) {
    if (!_resourcesHaveWork)
        return;

    // Cleared before the loop, so that a wake-up during an update holds for the next frame. One
    // resource not at rest keeps all of them updating.
    _resourcesHaveWork = false;
    for (const auto& resource : _resources) {
        resource->Update(delta);
        _resourcesHaveWork |= !resource->IsAtRest();
    }
}

void Unit::Decay(float delta) {
    // Only frames spent dead count. At 0.25 seconds a frame, the twentieth reaches the 5 seconds
    // and destroys the object.
    _decayTimer += delta;
    if (_decayTimer >= DecayTime)
        Destroy(Object());
}

} // namespace Qel
