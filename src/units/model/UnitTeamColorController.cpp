/*
 * Looks the team up in the model's own list of colours, where the first match wins, and tints each
 * listed renderer.
 */
#include "units/model/UnitTeamColorController.h"

#include "engine/render/Renderer.h"

#include <algorithm>

void UnitTeamColorController::SetTeamColor(Team::TeamColors teamColor) {
    const auto meta = std::ranges::find(_teamColorsMetas, teamColor, &TeamColorMeta::id);
    if (meta == _teamColorsMetas.end())
        return;
    for (const Ref<Renderer>& renderer : _teamColoredRenderers)
        renderer->SetTint(meta->material);
}
