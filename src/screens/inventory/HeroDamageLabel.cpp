/*
 * Works out the hero's damage afresh at each call and writes it to the label, adding up his basic
 * attacks and his attack power.
 */
#include "screens/inventory/HeroDamageLabel.h"

#include "app/scene/HeroProvider.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/TraitDefs.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/localization/ILocalization.h"
#include "units/skills/ActiveSkill.h"
#include "units/stats/Property.h"
#include "units/unit/GameUnit.h"

void HeroDamageLabel::UpdateLabel() const {
    Game::Unit* hero = _heroProvider ? _heroProvider->Hero() : nullptr;
    if (!hero)
        return;

    float damage = 0;
    for (const ActiveSkill* skill : hero->ActiveSkills()) {
        const auto* cast = dynamic_cast<const Skill::IDamageCast*>(skill);
        // Other skills are left out, even those that deal damage.
        if (cast && skill->CommonDef().Class == "BasicAttack")
            damage += Skill::CreateDamage(*cast, *hero, hero->MainAttack()).value;
    }
    _label->SetText(_localization->Format("inventoryScreen/DamageLabel/Damage",
                                          RoundToInt(damage + hero->attackPower().Total())));
}

void HeroDamageLabel::OnEnable() {
    BuildUp(this);
}
