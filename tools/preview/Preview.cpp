/*
 * Renders pictures of models, templates, icons or a whole scene in an engine with an offscreen
 * window. Render takes one of two paths: a named scene is staged and shot once, while a list of
 * paths becomes cells pasted into a sheet. In a sheet each subject is created, measured, framed by
 * its bounds, shot in every pose and from every side asked for, and destroyed before the next.
 * Both paths share one camera and one light setup, so the order of staging, lighting and shooting
 * matters.
 */
#include "Preview.h"

#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/terrain/GroundRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneGraph.h"
#include "startup/Launch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

// The engine's fixed clock and the loop in Stage both use this step, so the seconds asked for are
// seconds of engine time.
constexpr float FrameSeconds = 1.0f / 30;
constexpr int Samples = 4;
// Also the number of columns in a sheet of clips, so that each clip fills a row.
constexpr int PosesPerClip = 8;
constexpr float SheetFieldOfView = 22;
constexpr Color Moonlight{0.49f, 0.61f, 1};
constexpr float MoonIntensity = 0.75f;
constexpr Bitmap::Pixel IconBackground{233, 208, 160, 255};

EngineOptions OffscreenEngine(const PreviewOptions& options) {
    EngineOptions engine{.ContentFolders = options.ContentFolders,
                         .Clock = std::make_shared<FixedClock>(FrameSeconds)};
    engine.ContentFolders.push_back(Resources::DefaultFolder());
    engine.Window = WindowOptions{.Size = {64, 64}, .Offscreen = true};
    engine.Quality = RenderQuality();
    engine.RegisterComponents = Launch::RegisterComponents;
    return engine;
}

// Tells a model from a template by the keys at the root of its JSON. A missing resource throws
// here, before RenderCells tries to load it as either.
bool IsModel(const std::string& path) {
    const JsonDocument* document = Resources::LoadJson(path);
    if (!document)
        throw std::runtime_error("There is no resource " + path);
    const JsonView root = document->Root();
    return root.Find("shapes") || root.Find("parts") || root.Find("base");
}

std::vector<std::string> WithFoldersListed(const std::vector<std::string>& paths) {
    std::vector<std::string> listed;
    for (const std::string& path : paths) {
        // A trailing slash marks a folder, and is cut off before the folder is listed. Any other
        // path stands for itself.
        const auto found =
            path.ends_with('/') ? Resources::List(path.substr(0, path.size() - 1)) : std::vector{path};
        listed.insert(listed.end(), found.begin(), found.end());
    }
    return listed;
}

// The models of a subject as one mesh, to measure it by.
Mesh Outline(const SceneObject& subject) {
    Mesh outline;
    for (const ModelRenderer* renderer : subject.GetComponentsInChildren<ModelRenderer>()) {
        // Each model is brought into world space, so parts set apart from one another are measured
        // where they stand.
        if (renderer->GetModel())
            outline.Append(*renderer->GetModel()->Whole(), renderer->Object().WorldMatrix());
    }
    return outline;
}

Bitmap OnBackground(Bitmap icon) {
    // Mixes by alpha and leaves the result opaque: alpha 0 gives the background, 255 the icon's
    // own colour.
    for (Bitmap::Pixel& pixel : icon.Pixels())
        pixel = glm::vec4(glm::mix(glm::vec3(IconBackground), glm::vec3(pixel), pixel.a / 255.0f), 255);
    return icon;
}

} // namespace

// The engine is made from the stored options, and the camera needs the engine's scene. Members are
// initialised in the order of their declaration, so the class must declare them in this order.
Preview::Preview(PreviewOptions options)
    : _options(std::move(options)), _engine(OffscreenEngine(_options)),
      _camera(&Scene::CreateObject("Preview camera").AddComponent<Camera>()) {
    // Pictures are taken on request, so the frames that Stage runs need not be drawn.
    RenderSystem::Instance().SetDrawsEveryFrame(false);
    _camera->Far = 600;
}

Bitmap Preview::Render() {
    return _options.Scene.empty() ? RenderSheet() : RenderScene();
}

Bitmap Preview::RenderScene() {
    const SceneObject* scene = Resources::LoadTemplate(_options.Scene);
    if (!scene)
        throw std::runtime_error("There is no scene " + _options.Scene);
    Stage(*scene);
    // Must follow Stage, so that a directional light belonging to the scene is found and no second
    // sun is added.
    AddSun();
    const float distance = _options.Distance.value_or(24);
    // A distance that was asked for may lie beyond the scene's shadows and fog. At 60, shadows
    // reach at least 120, and a fog range starting at 20 is moved out by 40 to start at the
    // subject. Fog that already starts farther off stays as it is.
    if (_options.Distance) {
        for (Light* light : Scene::FindAll<Light>()) {
            light->ShadowDistance = std::max(light->ShadowDistance, 2 * distance);
            light->FogRange += std::max(distance - light->FogRange.x, 0.0f);
        }
    }
    return Shoot(_options.At, _options.Yaw.value_or(0), _options.Pitch.value_or(50), distance,
                 _options.Size.value_or(glm::ivec2(1280, 720)));
}

Bitmap Preview::RenderSheet() {
    AddSun();
    auto& lawn = Scene::CreateObject("Lawn").AddComponent<GroundRenderer>();
    lawn.Size = {100, 100};
    _camera->FieldOfView = SheetFieldOfView;

    const glm::ivec2 size = _options.Size.value_or(glm::ivec2(_options.Icons ? 128 : 320));
    std::vector<Bitmap> cells;
    for (const std::string& path : WithFoldersListed(_options.Paths))
        std::ranges::move(RenderCells(path, size), std::back_inserter(cells));

    const int count = static_cast<int>(cells.size());
    // Makes the sheet wider than high: 10 cells give sqrt(16) = 4 columns and, rounding up, 3
    // rows. The upper bound is at least 1, since clamp needs bounds in order even when there are
    // no cells.
    int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(1.6 * count))), 1, std::max(count, 1));
    if (_options.Turntable)
        columns = 4;
    else if (!_options.Clips.empty())
        columns = PosesPerClip;
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(size * glm::ivec2(columns, rows), IconBackground);
    // Rows are filled from the highest index down: with 4 columns and 3 rows, cell 0 goes to
    // column 0 of row 2, and cell 9 to column 1 of row 0.
    for (int i = 0; i < count; ++i)
        sheet.Paste(cells[i], size * glm::ivec2(i % columns, rows - 1 - i / columns));
    return sheet;
}

std::vector<Bitmap> Preview::RenderCells(const std::string& path, glm::ivec2 size) {
    if (_options.Icons) {
        fmt::print("{}\n", path);
        return {OnBackground(RenderSystem::Instance().DrawIcon(path, size.y))};
    }

    const bool isModel = IsModel(path);
    SceneObject& subject = isModel ? Scene::CreateObject(path) : Stage(*Resources::LoadTemplate(path));
    if (isModel)
        subject.AddComponent<ModelRenderer>().SetModel(Model::Load(path));
    const Mesh outline = Outline(subject);
    const glm::vec3 extent = outline.Most() - outline.Least();
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", path, outline.TriangleCount(), extent.x,
               extent.y, extent.z);

    // What reaches well below its origin, as a sword does, is lifted out of the lawn.
    BoundingSphere bounds = outline.IsEmpty() ? BoundingSphere{{0, 1, 0}, 2} : outline.Bounds();
    // The threshold is 12% of the height: a sword 1 m long reaching 0.8 m down is raised by 0.8,
    // while a base sunk 0.05 m stays in the ground. The outline was measured before the move, so
    // the centre of the bounds is raised to match.
    const float lift = -outline.Least().y > 0.12f * extent.y ? -outline.Least().y : 0;
    subject.SetPosition(subject.Position() + Axis::Up * lift);
    bounds.Centre.y += lift;

    // The distance at which the bounding sphere about fills the view: half of 22 degrees has a
    // tangent of 0.194, so a radius of 1 gives about 5.1.
    const float distance =
        _options.Distance.value_or(bounds.Radius / std::tan(glm::radians(SheetFieldOfView / 2)));
    // Scales with the distance, so that small subjects seen from close by are not clipped.
    _camera->Near = distance / 20;
    std::vector<Bitmap> cells;
    ForEachPose(subject, [&] {
        for (int side = 0; side < (_options.Turntable ? 4 : 1); ++side) {
            const float yaw = 180 + _options.Yaw.value_or(30) + 90 * static_cast<float>(side);
            // The light turns with the camera, 45 degrees round from it, so all sides of a
            // turntable are lit alike.
            Scene::Find<Light>()->Object().SetRotation(FromEuler({52, yaw + 45, 0}));
            cells.push_back(Shoot(bounds.Centre, yaw, _options.Pitch.value_or(28), distance, size));
        }
    });
    // Removed at once, or it would still stand in the next subject's picture.
    DestroyImmediately(subject);
    return cells;
}

void Preview::ForEachPose(SceneObject& subject, const std::function<void()>& show) const {
    // Without clips the subject is shown once, as it was built.
    if (_options.Clips.empty())
        return show();

    const JsonDocument* document = Resources::LoadJson(_options.ClipSet);
    if (!document)
        throw std::runtime_error("There is no set of clips " + _options.ClipSet);
    ClipSet clips;
    ReadJson(document->Root(), clips);

    const Rig rig(subject, clips, 1);
    std::vector<PartPose> poses(clips.Parts().size());
    for (const std::string& name : _options.Clips) {
        const AnimationClip* clip = clips.Find(name);
        if (!clip)
            throw std::runtime_error("There is no clip " + name);
        for (int pose = 0; pose < PosesPerClip; ++pose) {
            // Samples at 0, 0.125 and so on up to 0.875. The end is left out, as in a looping clip
            // it would repeat the start. Without the cast, integer division would give 0 each
            // time.
            clip->Sample(static_cast<float>(pose) / PosesPerClip, poses);
            rig.Show(poses);
            show();
        }
    }
}

SceneObject& Preview::Stage(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = SceneGraph::Clone(original);
    // Works on a copy, before it is instantiated, so the template is left whole and no discarded
    // behaviour gets to run. Only renderers and lights stay, on inactive objects too.
    for (Component* component : copy->ComponentsInChildren(Search::IncludeInactive)) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(component); particles && _options.Scene.empty())
            particles->PlayOnEnable = true;
        if (!dynamic_cast<Renderer*>(component) && !dynamic_cast<Light*>(component))
            SceneGraph::Discard(*component);
    }
    SceneObject& staged = Instantiate(*copy);
    // Lets effects develop before the picture: 0.05 seconds take two frames, and 0 takes none.
    for (float time = 0; time < _options.Seconds; time += FrameSeconds)
        _engine.RunFrame();
    return staged;
}

void Preview::AddSun() {
    const std::vector<Light*> lights = Scene::FindAll<Light>();
    const auto found = std::ranges::find(lights, LightType::Directional, &Light::Type);
    // An existing directional light keeps its own angle; only a newly made one is turned. Night
    // recolours either.
    Light& sun = found != lights.end() ? **found : Scene::CreateObject("Sun").AddComponent<Light>();
    if (found == lights.end())
        sun.Object().SetRotation(FromEuler({52, 55, 0}));
    if (_options.Night) {
        sun.Color = Moonlight;
        sun.Intensity = MoonIntensity;
    }
}

Bitmap Preview::Shoot(glm::vec3 target, float yaw, float pitch, float distance, glm::ivec2 size) {
    SceneObject& eye = _camera->Object();
    eye.SetRotation(FromEuler({pitch, yaw, 0}));
    // Steps back along the view from the target, so the rotation must be set first.
    eye.SetPosition(target - eye.Forward() * distance);
    return RenderSystem::Instance().Photograph(*_camera, size, Samples);
}
