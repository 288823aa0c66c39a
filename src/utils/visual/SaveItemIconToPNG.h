#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <vector>

// Shows its models one after another, a frame each, and saves what the main camera sees of each in the
// data folder.
class SaveItemIconToPNG : public Component {
public:
    static void MakeSquarePngFromOurVirtualThingy(int w, int h, const std::string& modelName);
    static std::filesystem::path OurTempSquareImageLocation(const std::string& modelName);
    void HideAllModels() const;

    static constexpr auto Fields(auto field) {
        using S = SaveItemIconToPNG;
        return std::tuple{field("_models", &S::_models), field("_width", &S::_width),
                          field("_height", &S::_height)};
    }

private:
    void OnStart() override { StartRoutine(PhotographAll()); }

    Routine PhotographAll();

    std::vector<Ref<SceneObject>> _models;
    int _width = 512;
    int _height = 400;
};
