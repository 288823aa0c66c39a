#pragma once

#include "engine/maths/Color.h"
#include "units/damage/Team.h"

class Renderer;

// Paints the tinted shapes of some parts of a model in a team's colour.
class UnitTeamColorController final : public Component {
public:
    struct TeamColorMeta {
        Team::TeamColors id = Team::TeamColors::Blue;
        Color material;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("Id", &TeamColorMeta::id), field("Material", &TeamColorMeta::material)};
        }
    };

    // A colour that the model has no paint for changes nothing.
    void SetTeamColor(Team::TeamColors teamColor);

    static constexpr auto Fields(auto field) {
        using S = UnitTeamColorController;
        return std::tuple{field("TeamColoredRenderers", &S::_teamColoredRenderers),
                          field("TeamColorsMetas", &S::_teamColorsMetas)};
    }

private:
    std::vector<Ref<Renderer>> _teamColoredRenderers;
    std::vector<TeamColorMeta> _teamColorsMetas;
};
