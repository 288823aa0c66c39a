#pragma once

#include "base/Event.h"
#include "engine/EngineSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "engine/render/draw/RenderQuality.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

class Camera;
class Painter;
class SceneObject;

// How a portrait shows its model, in the model's own space. With no yaw it is seen from the front.
struct Portrait {
    glm::vec3 Centre{0, 1, 0};
    // The metres that fit from top to bottom.
    float Height = 2.4f;
    float Yaw = 20;
    float Pitch = 10;
};

// Draws the scene's cameras into the window, if there is one. Everything that draws throws
// std::logic_error when there is none.
class RenderSystem final : public EngineSystem {
public:
    // With no quality given, it suits the driver.
    RenderSystem(const std::optional<WindowOptions>& window, std::optional<RenderQuality> quality);
    ~RenderSystem() override;

    static RenderSystem& Instance();

    // These are raised only for frames that are drawn. The first is the moment for off-screen work. In the
    // other two the frame is bound, to be drawn over: after each camera, before its blur, and after all.
    Event<> OnBeforeDraw;
    Event<Camera&> OnCameraDrawn;
    Event<> OnOverlay;

    bool CanDraw() const { return _window != nullptr; }
    // Null if there is none.
    Window* GetWindow() const { return _window.get(); }
    // Without this, frames are drawn only for Screenshot, which is all that a bot needs.
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }

    // Draws the scene as it is now, with all that lies over it.
    Bitmap Screenshot();
    // What one camera sees of the world, at any size, with straight alpha.
    Bitmap Photograph(const Camera& camera, glm::ivec2 size, int samples = 1);
    // A model that fills a clear square, posed as its file asks, with straight alpha.
    Bitmap DrawIcon(const std::string& modelPath, int side);
    // All that is active in and below `root`, on any layer, over a clear background; multiplied by alpha.
    void DrawPortrait(const SceneObject& root, const RenderTarget& target, const Portrait& portrait);

    // Of the last frame that was drawn.
    const RenderStatistics& Statistics() const { return _statistics; }
    // For handlers of OnOverlay, to add what they have drawn in this frame.
    void CountDrawCalls(int count) { _statistics.DrawCalls += count; }

    void DispatchInput() override;
    void Draw() override;

private:
    Painter& GetPainter();
    void DrawFrame();
    void PaintCamera(const Camera& camera, const RenderTarget& target, bool isFirst);

    std::unique_ptr<Window> _window;
    RenderQuality _quality;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<RenderTarget> _frame;
    RenderStatistics _statistics;
    bool _drawsEveryFrame = true;
};
