/*
 * Walks through the models in one routine: it hides them all, shows one, waits a frame, then
 * writes the main camera's view to a PNG named after that model.
 */
#include "utils/visual/SaveItemIconToPNG.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

void SaveItemIconToPNG::MakeSquarePngFromOurVirtualThingy(int w, int h, const std::string& modelName) {
    const Ref<Camera> camera = Camera::Main();
    RenderSystem::Instance().Photograph(*camera, {w, h}).WritePng(OurTempSquareImageLocation(modelName));
}

std::filesystem::path SaveItemIconToPNG::OurTempSquareImageLocation(const std::string& modelName) {
    return fmt::format("{}/{}.png", Device::DataFolder().string(), modelName);
}

void SaveItemIconToPNG::HideAllModels() const {
    for (const Ref<SceneObject>& model : _models)
        model->SetActive(false);
}

Routine SaveItemIconToPNG::PhotographAll() {
    for (const Ref<SceneObject>& model : _models) {
        // Hiding every model first keeps the previous one out of this picture. The last model
        // stays visible when the routine ends.
        HideAllModels();
        model->SetActive(true);
        co_await NextFrame();
        MakeSquarePngFromOurVirtualThingy(_width, _height, model->Name());
    }
}
