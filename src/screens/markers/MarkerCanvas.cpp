#include "screens/markers/MarkerCanvas.h"

#include "app/scene/HeroProvider.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Model.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "screens/markers/HudArea.h"
#include "screens/markers/MarkerResourcesCache.h"
#include "screens/markers/MarkerService.h"
#include "screens/markers/MarkerWidget.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

Global<Ref<MarkerCanvas>> markerCanvas;

constexpr float Gap = 8;     // canvas units kept between a marker and what it keeps off
constexpr int MostMoves = 3; // in a row, each off the first thing that the last left it on

bool Overlap(const Box& a, const Box& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Box Moved(const Box& box, glm::vec2 by) {
    return {box.Min + by, box.Max + by};
}

Box Grown(const Box& box, float by) {
    return {box.Min - by, box.Max + by};
}

// What brings the box inside the screen, along the sides on which it fits.
glm::vec2 IntoScreen(const Box& box, const Box& screen) {
    glm::vec2 by{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (box.Max[axis] - box.Min[axis] > screen.Max[axis] - screen.Min[axis])
            continue;
        if (box.Min[axis] < screen.Min[axis])
            by[axis] = screen.Min[axis] - box.Min[axis];
        else if (box.Max[axis] > screen.Max[axis])
            by[axis] = screen.Max[axis] - box.Max[axis];
    }
    return by;
}

const Box* FirstHit(const Box& box, const std::vector<Box>& obstacles) {
    const auto hit = std::ranges::find_if(obstacles, [&](const Box& each) { return Overlap(box, each); });
    return hit != obstacles.end() ? &*hit : nullptr;
}

// The shortest move, of a few steps, that leaves the box on the screen and on none of the obstacles. Each
// step takes it off one obstacle to one of the four sides. Without one, it is only brought onto the screen.
glm::vec2 ShortestWayOut(const Box& box, const std::vector<Box>& obstacles, const Box& screen) {
    const glm::vec2 onScreen = IntoScreen(box, screen);
    std::vector<glm::vec2> tries{onScreen};
    std::optional<glm::vec2> best;
    for (int step = 0; step <= MostMoves && !tries.empty(); ++step) {
        std::vector<glm::vec2> further;
        for (const glm::vec2 move : tries) {
            const Box moved = Moved(box, move);
            const Box* hit = FirstHit(moved, obstacles);
            if (!hit) {
                if (!best || glm::length(move) < glm::length(*best))
                    best = move;
                continue;
            }
            if (step == MostMoves)
                continue;
            for (const glm::vec2 aside :
                 {glm::vec2(hit->Min.x - moved.Max.x, 0), glm::vec2(hit->Max.x - moved.Min.x, 0),
                  glm::vec2(0, hit->Min.y - moved.Max.y), glm::vec2(0, hit->Max.y - moved.Min.y)}) {
                const glm::vec2 next = move + aside;
                further.push_back(next + IntoScreen(Moved(box, next), screen));
            }
        }
        tries = std::move(further);
    }
    return best.value_or(onScreen);
}

// A body's box on the screen: from its feet to its height, as wide as it is across the view.
Box BodyBox(const Camera& camera, glm::vec3 feet, glm::vec2 size) {
    const glm::vec3 aside = camera.Object().Right() * (size.x / 2);
    const glm::vec3 up(0, size.y, 0);
    Box box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3 corner : {feet - aside, feet + aside, feet + up - aside, feet + up + aside}) {
        const glm::vec2 point = camera.WorldToScreenPoint(corner);
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

// From the bounds of its model; none while it shows no model.
std::optional<Box> UnitBox(const Camera& camera, const Qel::Unit& unit) {
    for (const Ref<Renderer>& body : unit.Model().BodyRenderers()) {
        const auto* renderer = dynamic_cast<const ModelRenderer*>(body.Get());
        if (!renderer || !renderer->GetModel())
            continue;
        const Mesh& whole = *renderer->GetModel()->Whole();
        const SceneObject& object = renderer->Object();
        const glm::vec3 feet = object.TransformPoint({0, whole.Least().y, 0});
        const float height = glm::distance(feet, object.TransformPoint({0, whole.Most().y, 0}));
        const float width = (whole.Most().x - whole.Least().x) * object.WorldScale().x;
        return BodyBox(camera, feet, {width, height});
    }
    return std::nullopt;
}

float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

} // namespace

MarkerCanvas* MarkerCanvas::Instance() {
    return markerCanvas->Get();
}

void MarkerCanvas::TryRegisterProviders(std::span<const Ref<MarkerProvider>> providers) {
    for (const Ref<MarkerProvider>& provider : providers)
        TryRegisterProvider(*provider);
}

void MarkerCanvas::TryRegisterProvider(MarkerProvider& provider) {
    std::erase_if(_markerProviders, [](const Ref<MarkerProvider>& known) { return !known; });
    if (!CheckCompatability(provider) ||
        std::ranges::count(_markerProviders, &provider, &Ref<MarkerProvider>::Get) > 0)
        return;

    _markerProviders.emplace_back(&provider);
    provider.OnVisibilityChanged.Subscribe(this, &MarkerCanvas::OnProviderVisibilityChanged);
    OnProviderVisibilityChanged(provider);
}

void MarkerCanvas::UnregisterProvider(MarkerProvider& provider) {
    std::erase(_markerProviders, &provider);
    provider.OnVisibilityChanged.Unsubscribe(this, &MarkerCanvas::OnProviderVisibilityChanged);
}

MarkerWidget* MarkerCanvas::GetMarker(std::type_index widgetType) {
    for (const Ref<MarkerWidget>& pooled : _markerWidgets) {
        MarkerWidget& widget = *pooled;
        if (!widget.Object().IsActive() && widgetType == typeid(widget))
            return &widget;
    }
    return AddMarker(widgetType);
}

MarkerWidget* MarkerCanvas::AddMarker(std::type_index widgetType) {
    const MarkerWidget* widgetTemplate = MarkerResourcesCache::GetMarker(widgetType);
    if (!widgetTemplate) {
        const ComponentType* type = FindComponentType(widgetType);
        Log::Error("{} has no template of {}", MarkerResourcesCache::MarkerWidgetPath,
                   type ? type->Name : widgetType.name());
        return nullptr;
    }

    MarkerWidget& widget = Instantiate(*widgetTemplate, &Object());
    widget.Object().SetLocalScale(glm::vec3(1));
    _markerWidgets.emplace_back(&widget);
    return &widget;
}

void MarkerCanvas::Settle(MarkerWidget& widget) {
    if (!Settles)
        return;
    const float gap = Gap * Object().WorldScale().x;
    if (std::exchange(_settledFrame, Time::FrameCount()) != Time::FrameCount()) {
        _settled.clear();
        _hud.clear();
        for (const Box& area : HudArea::Shown())
            _hud.push_back(Grown(area, gap));
    }
    const Box footprint = HudArea::DrawnArea(widget.Object());
    if (footprint.IsEmpty())
        return;

    const Box screen = UiRect::Of(Object()).ScreenArea().Inset({gap, gap, gap, gap});
    const glm::vec2 move = ShortestWayOut(footprint, ObstaclesFor(widget), screen);
    widget.Object().SetPosition(widget.Object().Position() + glm::vec3(move, 0));
    _settled.push_back({Moved(footprint, move), typeid(widget)});
}

std::vector<Box> MarkerCanvas::ObstaclesFor(const MarkerWidget& widget) {
    const float gap = Gap * Object().WorldScale().x;
    std::vector<Box> obstacles = _hud;
    for (const Settled& other : _settled) {
        if (!(widget.OverlapsItsKind() && other.Kind == typeid(widget)))
            obstacles.push_back(Grown(other.Area, gap / 2));
    }

    const Camera* camera = Camera::Main();
    if (!widget.ClearsTheFight() || !camera)
        return obstacles;
    const Game::Unit* hero = FindHero();
    if (hero)
        obstacles.push_back(BodyBox(*camera, hero->Position(), _heroSize));
    const MarkerProvider* provider = widget.Provider();
    if (!provider)
        return obstacles;
    for (const Qel::Unit* unit : Qel::Unit::Instances()) {
        if (unit == hero || !unit->IsAlive() ||
            GroundDistance(unit->Position(), provider->Object().Position()) > _fightRadius)
            continue;
        if (const std::optional<Box> box = UnitBox(*camera, *unit))
            obstacles.push_back(*box);
    }
    return obstacles;
}

void MarkerCanvas::OnCreate() {
    if (*markerCanvas) {
        Destroy(*this);
        return;
    }
    *markerCanvas = this;
    BuildUp(this);
}

void MarkerCanvas::OnEnable() {
    if (_markerService)
        _markerService->RegisterCanvas(*this);
}

void MarkerCanvas::OnDisable() {
    if (_markerService)
        _markerService->UnregisterCanvas(*this);
}

void MarkerCanvas::OnProviderVisibilityChanged(MarkerProvider& provider) {
    if (!provider.Visible())
        return;
    if (MarkerWidget* widget = GetMarker(provider.RequiredMarkerType()))
        widget->AssignProvider(provider);
}
