#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/SpriteLook.h"

#include <deque>

// A ribbon along the way that its object has come, narrowing and fading towards the tail.
class TrailRenderer : public Renderer {
public:
    SpriteLook Look;
    // How many seconds of the way it shows.
    float Time = 0.3f;
    float Width = 0.2f;
    // Lies level instead of facing the camera.
    bool Flat = false;

    bool IsEmitting() const { return _emitting; }
    // What has been laid still fades in its own time.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    size_t PointCount() const { return _points.size(); }

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = TrailRenderer;
        return std::tuple_cat(Renderer::Fields(field),
                              std::tuple{field("Look", &S::Look), field("Time", &S::Time),
                                         field("Width", &S::Width), field("Flat", &S::Flat),
                                         field("Emitting", &S::_emitting)});
    }

protected:
    void OnDisable() override;

private:
    struct Point {
        glm::vec3 Position;
        double Born;
        // False for the first point after a pause.
        bool JoinsPrevious;
    };

    void OnLateFrame() override;
    // The points from `first` up to `end`, laid without a pause.
    void SubmitStretch(DrawList& list, size_t first, size_t end) const;

    bool _emitting = true;
    bool _wasEmitting = false;
    std::deque<Point> _points;
};
