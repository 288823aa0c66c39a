/*
 * Finds one team's attitude towards another in its own list.
 */
#include "units/damage/Team.h"

float Team::GetAttitude(const Team* team) const {
    for (const TeamAttitude& entry : _attitudes) {
        if (team && entry.Team == team)
            return entry.Attitude;
    }
    return 0;
}
