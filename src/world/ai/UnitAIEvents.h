#pragma once

#include "base/Event.h"

class ISkillTarget;
namespace Qel {
class Unit;
}

namespace UnitAIEvents {

// Also when the unit turns from one target to another, for which no loss is raised.
inline GlobalEvent<Qel::Unit&, ISkillTarget&> OnUnitFindTarget;
inline GlobalEvent<Qel::Unit&, ISkillTarget&> OnUnitLostTarget;

} // namespace UnitAIEvents
