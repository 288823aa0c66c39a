#pragma once

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Camera;
class SceneObject;

struct PreviewOptions {
    // Models, templates, and folders of them (ending in '/').
    std::vector<std::string> Paths;
    std::string Scene;
    std::vector<std::filesystem::path> ContentFolders;

    // A set of clips, and those of them that each template is shown in, a row of poses for each.
    std::string ClipSet;
    std::vector<std::string> Clips;

    bool Icons = false;
    bool Turntable = false;
    bool Night = false;
    // Of the scene's picture, or of one cell of a sheet.
    std::optional<glm::ivec2> Size;
    glm::vec3 At{0};
    std::optional<float> Yaw, Pitch, Distance;
    // How long particles and trails run before the picture is taken.
    float Seconds = 0.3f;
};

// Pictures of content. Only what draws is kept of a template, so none of the game needs to be running.
class Preview {
public:
    explicit Preview(PreviewOptions options);

    Bitmap Render();

private:
    Bitmap RenderScene();
    Bitmap RenderSheet();
    std::vector<Bitmap> RenderCells(const std::string& path, glm::ivec2 size);
    // Calls `show` once in each pose that the options ask for; without clips, once as the subject is.
    void ForEachPose(SceneObject& subject, const std::function<void()>& show) const;
    SceneObject& Stage(const SceneObject& original);
    void AddSun();
    Bitmap Shoot(glm::vec3 target, float yaw, float pitch, float distance, glm::ivec2 size);

    PreviewOptions _options;
    Engine _engine;
    Camera* _camera;
};
