/*
 * Paints the enabled cameras into one frame and shows it in the window, and makes pictures apart
 * from the frame: photographs, icons and portraits. Each picture takes the same path: a View, a
 * DrawList filled with what is to be seen, then the Painter, which is made on first use. It can
 * also run with no window; the scene still works then, but whatever needs the painter throws.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/draw/Painter.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelRecipe.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace {

constexpr int IconSamples = 4;
constexpr float IconMargin = 1.08f;
constexpr float PortraitFieldOfView = 20;

Global<RenderSystem*> current;

// The axes of an eye that looks back at a model which faces +z.
glm::quat FacingModel(float yaw, float pitch, float roll) {
    return FromEuler({pitch, 180 + yaw, roll});
}

glm::mat4 Pose(glm::vec3 position, glm::quat rotation) {
    glm::mat4 pose = glm::mat4_cast(rotation);
    pose[3] = glm::vec4(position, 1);
    return pose;
}

// Even light, from over the viewer's left shoulder.
DrawList StudioList(const View& view) {
    return {view, {.ToSun = glm::normalize(view.Up() * 0.7f - view.Right() * 0.45f - view.Forward() * 0.6f)}};
}

View IconView(const Mesh& mesh, const IconPose& pose) {
    const glm::quat rotation = FacingModel(pose.Yaw, pose.Pitch, pose.Roll);
    // Starting from opposite extremes lets the first vertex set both bounds. An empty mesh starts
    // at 0 instead, which gives it a size of 0 rather than a nonsensical one.
    glm::vec3 least(mesh.IsEmpty() ? 0 : std::numeric_limits<float>::max());
    glm::vec3 most = -least;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        const glm::vec3 seen = glm::inverse(rotation) * vertex.Position;
        least = glm::min(least, seen);
        most = glm::max(most, seen);
    }
    const glm::vec3 size = most - least;
    // The eye is centred on the model as seen from this angle, 1 in front of its nearest vertex.
    // The farthest is then size.z + 1 away, within the far plane at size.z + 2.
    const glm::vec3 eye = rotation * glm::vec3(glm::vec2(least + most) / 2.0f, least.z - 1);
    // Half the longer side, as the view is square: a model 2 wide and 1 high at zoom 1 gives 1.08.
    // The 0.01 keeps the view from shrinking to nothing for an empty mesh.
    const float reach = std::max({size.x, size.y, 0.01f}) / 2 * IconMargin / pose.Zoom;
    return View::Orthographic(Pose(eye, rotation), glm::vec2(reach), 0, size.z + 2);
}

float AspectOf(const RenderTarget& target) {
    const glm::vec2 size = target.Size();
    return size.x / size.y;
}

Bitmap ReadStraight(const RenderTarget& target) {
    target.Resolve();
    Bitmap picture = target.Read();
    picture.DivideByAlpha();
    return picture;
}

} // namespace

RenderSystem::RenderSystem(const std::optional<WindowOptions>& window, std::optional<RenderQuality> quality) {
    if (window) {
        _window = std::make_unique<Window>(*window);
        // A quality passed in wins; otherwise the window's driver decides. With no window, both
        // are left alone.
        _quality =
            quality.value_or(_window->IsSoftwareDriven() ? RenderQuality::ForSoftware() : RenderQuality());
        // Set here already, so that cameras have the right aspect before the first DispatchInput.
        Screen::SetSize(_window->Size());
    }
    *current = this;
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Instance() {
    if (!*current)
        throw std::logic_error("The engine is not running");
    return **current;
}

void RenderSystem::DispatchInput() {
    if (_window)
        Screen::SetSize(_window->Size());
}

void RenderSystem::Draw() {
    // Turning off drawing every frame stops only this path; Screenshot still draws a frame when
    // asked.
    if (!_window || !_drawsEveryFrame)
        return;
    DrawFrame();
    _window->Present(*_frame);
}

Painter& RenderSystem::GetPainter() {
    if (!_window)
        throw std::logic_error("Nothing can be drawn without a window");
    if (!_painter)
        _painter = std::make_unique<Painter>(_quality);
    return *_painter;
}

void RenderSystem::DrawFrame() {
    Painter& painter = GetPainter();
    // The frame is kept from one draw to the next and made anew only when the screen's size has
    // changed.
    if (!_frame || _frame->Size() != Screen::Size())
        _frame = std::make_unique<RenderTarget>(Screen::Size(), _quality.Samples);
    OnBeforeDraw.Raise();
    // The result is dropped on purpose: what was painted before the cameras, such as by
    // OnBeforeDraw, should not count towards this frame's statistics.
    painter.TakeStatistics();

    const std::vector<Camera*> cameras = Camera::All();
    // With no camera nothing else would clear the frame, and the last picture would stay under the
    // overlay.
    if (cameras.empty()) {
        _frame->Clear(Color::Black.Rgba());
        _frame->Resolve();
    }
    for (Camera* camera : cameras) {
        // The lowest camera clears even if its Clears is off, as there is only the previous frame
        // beneath it.
        PaintCamera(*camera, *_frame, camera == cameras.front());
        // Raised before the blur, so what a listener draws into the frame at this point is blurred
        // along with the rest.
        OnCameraDrawn.Raise(*camera);
        if (const BlurEffect* blur = camera->Object().GetComponent<BlurEffect>();
            blur && blur->IsEnabled() && blur->Size > 0)
            painter.Blur(*_frame, blur->Size, blur->Iterations);
    }
    _statistics = painter.TakeStatistics();
    OnOverlay.Raise();
}

void RenderSystem::PaintCamera(const Camera& camera, const RenderTarget& target, bool isFirst) {
    // The aspect comes from the target, not the screen, so a photograph of any shape is not
    // stretched.
    const View view = camera.GetView(AspectOf(target));
    DrawList list(view, Light::Gather(view, _quality.ShadowMapSide));
    for (Renderer* renderer : Renderer::All()) {
        if (camera.CullingMask.Contains(renderer->Object().Layer()))
            renderer->Submit(list);
    }

    // The first branch starts a new picture, on the fog's colour if the camera has no background.
    // The second adds to the one below, and a camera that has nothing to show is skipped there.
    if (camera.Clears || isFirst) {
        GetPainter().PaintShadows(list);
        target.Clear(camera.Background ? camera.Background->Rgba() : glm::vec4(list.GetLighting().Fog, 1));
        GetPainter().Paint(list);
        target.Resolve();
    } else if (!list.IsEmpty()) {
        // What lies under this camera has been resolved and drawn over, so it paints on the picture itself.
        GetPainter().PaintShadows(list);
        // Only depth is cleared. The colours beneath must stay, but their depth would hide things
        // that this camera draws on top.
        target.ClearPictureDepth();
        GetPainter().Paint(list);
    }
}

Bitmap RenderSystem::Screenshot() {
    DrawFrame();
    Bitmap picture = _frame->Read();
    // See-through drawing can leave alpha below 255, which would make holes in the saved picture.
    for (Bitmap::Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

Bitmap RenderSystem::Photograph(const Camera& camera, glm::ivec2 size, int samples) {
    // Called only for its exception, so that a missing window is reported before a target is made.
    GetPainter();
    const RenderTarget target(size, samples);
    PaintCamera(camera, target, true);
    return ReadStraight(target);
}

Bitmap RenderSystem::DrawIcon(const std::string& modelPath, int side) {
    Painter& painter = GetPainter();
    const std::shared_ptr<const Model> model = Model::Load(modelPath);
    // The model's recipe may set its own icon pose; if not, the default one serves.
    DrawList list = StudioList(IconView(*model->Whole(), model->Recipe().Icon.value_or(IconPose())));
    // In view only: an icon has no shadow pass, so marking the mesh as a caster would gain
    // nothing.
    list.AddMesh(*model->Whole(), glm::mat4(1), {}, {.InView = true});

    const RenderTarget target(glm::ivec2(side), IconSamples);
    target.Clear(Color::Clear.Rgba());
    painter.Paint(list);
    return ReadStraight(target);
}

void RenderSystem::DrawPortrait(const SceneObject& root, const RenderTarget& target,
                                const Portrait& portrait) {
    Painter& painter = GetPainter();
    const glm::quat rotation = root.Rotation() * FacingModel(portrait.Yaw, portrait.Pitch, 0);
    // The distance at which the height just fills the picture: 2 high at scale 1 gives 1 /
    // tan(10°), about 5.67. The near and far planes follow from it, at about 1.4 and 11.3.
    const float distance =
        portrait.Height * root.WorldScale().y / 2 / std::tan(glm::radians(PortraitFieldOfView / 2));
    const glm::vec3 eye = root.TransformPoint(portrait.Centre) - rotation * Axis::Forward * distance;
    DrawList list = StudioList(View::Perspective(Pose(eye, rotation), PortraitFieldOfView, AspectOf(target),
                                                 distance / 4, distance * 2));
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        // The search goes by the tree rather than by Renderer::All(), so switched-off renderers
        // have to be left out here.
        if (renderer->IsActiveAndEnabled())
            renderer->Submit(list);
    }

    target.Clear(Color::Clear.Rgba());
    painter.Paint(list);
    target.Resolve();
}
