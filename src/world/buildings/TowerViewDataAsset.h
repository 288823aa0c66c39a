#pragma once

#include "base/Ref.h"
#include "engine/render/model/Model.h"

#include <string>
#include <vector>

class UnitAIController;
class UnitModelController;

// What stands on a plot, for each kind of tower.
class TowerViewDataAsset {
public:
    // The masonry under the unit at one level.
    struct Body {
        ModelAsset Model;
        // Added to the view's offset for the unit.
        float Height = 0;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("Model", &Body::Model), field("Height", &Body::Height)};
        }
    };

    struct TowerModel {
        // Of the building.
        std::string DefId;
        std::string UnitDefId;
        Ref<UnitModelController> ModelTemplate;
        Ref<UnitAIController> AiControllerTemplate;
        // From level 1 on; the last serves for all higher levels.
        std::vector<Body> Bodies;

        static constexpr auto Fields(auto field) {
            using S = TowerModel;
            return std::tuple{field("DefId", &S::DefId), field("UnitDefId", &S::UnitDefId),
                              field("ModelTemplate", &S::ModelTemplate),
                              field("AiControllerTemplate", &S::AiControllerTemplate),
                              field("Bodies", &S::Bodies)};
        }
    };

    // The default model, with a warning, for a building that has none of its own.
    const TowerModel& GetModel(const std::string& defId) const;

    static constexpr auto Fields(auto field) {
        using S = TowerViewDataAsset;
        return std::tuple{field("TowersData", &S::_towersData), field("DefaultModel", &S::_defaultModel)};
    }

private:
    std::vector<TowerModel> _towersData;
    TowerModel _defaultModel;
};
