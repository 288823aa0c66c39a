#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"

class HolyTree;

enum class TDLevelStatus { Completed, TreeDead, InProgress };

constexpr auto EnumNames(TDLevelStatus) {
    using enum TDLevelStatus;
    return NameTable<TDLevelStatus>(
        {{Completed, "Completed"}, {TreeDead, "TreeDead"}, {InProgress, "InProgress"}});
}

namespace TowerDefenseEvents {

inline GlobalEvent<HolyTree&> OnHolyTreeDie;
// Before the death is noticed, so the health may be below 0.
inline GlobalEvent<HolyTree&> OnHolyTreeTakeDamage;
// Only for a level that has waves.
inline GlobalEvent<> OnLevelStart;
inline GlobalEvent<TDLevelStatus> OnLevelEnd;

} // namespace TowerDefenseEvents
