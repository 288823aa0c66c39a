#include "screens/markers/MarkerCanvas.h"

#include "app/scene/HeroProvider.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "screens/markers/HudArea.h"
#include "screens/markers/MarkerResourcesCache.h"
#include "screens/markers/MarkerService.h"
#include "screens/markers/MarkerWidget.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"
#include "utils/maths/MathUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>

namespace {

Global<Ref<MarkerCanvas>> markerCanvas;

constexpr float Gap = 8;     // canvas units kept between a marker and what it keeps off
constexpr int MostMoves = 3; // in a row, each off the first thing that the last left it on

Box Moved(const Box& box, glm::vec2 by) {
    return {box.Min + by, box.Max + by};
}

// Along one axis, what brings the span from `min` to `max` inside the one from `from` to `to` if it fits.
// This and the next are inline, as the search asks them of every try.
inline float IntoSpan(float min, float max, float from, float to) {
    if (max - min > to - from)
        return 0;
    if (min < from)
        return from - min;
    return max > to ? to - max : 0;
}

// What brings the box inside the screen, along the sides on which it fits.
inline glm::vec2 IntoScreen(const Box& box, const Box& screen) {
    return {IntoSpan(box.Min.x, box.Max.x, screen.Min.x, screen.Max.x),
            IntoSpan(box.Min.y, box.Max.y, screen.Min.y, screen.Max.y)};
}

// The shortest move, of a few steps, that leaves the box on the screen and on none of the obstacles, where
// `firstHit` tells the first obstacle that a box lies on. Each step takes it off one obstacle to one of the
// four sides. Without one, it is only brought onto the screen.
template <typename FirstHit>
glm::vec2 ShortestWayOut(const Box& box, const FirstHit& firstHit, const Box& screen) {
    // Each try that lies on something leads to four in the next step.
    constexpr size_t MostTries = ((size_t{1} << (2 * (MostMoves + 1))) - 1) / 3;
    // All tries, one step after another. A move is tried once only: again it would lead where it led
    // before, and to nothing shorter. Moves are told apart by their bits, which are quicker to compare: one
    // that differs from an earlier only in the sign of a zero is tried again, and leads where that led.
    std::array<glm::vec2, MostTries> tries;
    const auto isTried = [&](glm::vec2 move, size_t count) {
        return std::ranges::any_of(std::span(tries).first(count), [&](glm::vec2 each) {
            return std::bit_cast<uint64_t>(each) == std::bit_cast<uint64_t>(move);
        });
    };
    const glm::vec2 onScreen = IntoScreen(box, screen);
    tries[0] = onScreen;
    size_t count = 1;
    std::optional<glm::vec2> best;
    float bestLength = 0;
    const auto isShorter = [&](glm::vec2 move) { return !best || glm::length(move) < bestLength; };
    size_t stepBegin = 0;
    for (int step = 0; step <= MostMoves && stepBegin < count; ++step) {
        const size_t stepEnd = count;
        for (const glm::vec2 move : std::span(tries).subspan(stepBegin, stepEnd - stepBegin)) {
            // A try of the last step leads no further, so one that is no shorter than the best is not looked
            // at. The best only grows shorter.
            if (step == MostMoves && !isShorter(move))
                continue;
            const Box moved = Moved(box, move);
            const Box* hit = firstHit(moved);
            if (!hit) {
                if (isShorter(move)) {
                    best = move;
                    bestLength = glm::length(move);
                }
                continue;
            }
            if (step == MostMoves)
                continue;
            for (const glm::vec2 aside :
                 {glm::vec2(hit->Min.x - moved.Max.x, 0), glm::vec2(hit->Max.x - moved.Min.x, 0),
                  glm::vec2(0, hit->Min.y - moved.Max.y), glm::vec2(0, hit->Max.y - moved.Min.y)}) {
                const glm::vec2 next = move + aside;
                const glm::vec2 onward = next + IntoScreen(Moved(box, next), screen);
                if (step + 1 == MostMoves && !isShorter(onward))
                    continue;
                if (!isTried(onward, count))
                    tries[count++] = onward;
            }
        }
        stepBegin = stepEnd;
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
        if (const auto extent = renderer ? renderer->BodyExtent() : std::nullopt)
            return BodyBox(camera, extent->Feet, {extent->Width, glm::distance(extent->Feet, extent->Top)});
    }
    return std::nullopt;
}

Box Grown(const Box& box, float by) {
    return box.Inset({-by, -by, -by, -by});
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
    if (const int64_t frame = Time::FrameCount(); std::exchange(_settledFrame, frame) != frame) {
        _window = UiRect::Of(Object()).ScreenArea();
        _screen = _window.Inset({gap, gap, gap, gap});
        _keptOff.Clear(_screen);
        HudArea::ListShown(_hud);
        for (const Box& area : _hud)
            _keptOff.Add(Grown(area, gap), _keptOff.KindOf(typeid(HudArea)));
    }
    // Brought onto the edge, a bar would stand there for a foe that is nowhere to be seen.
    const Box footprint = widget.DrawnArea();
    if (footprint.IsEmpty() || (!widget.ComesIntoSight() && !footprint.Overlaps(_window)))
        return;

    const size_t kind = _keptOff.KindOf(typeid(widget));
    const std::optional<size_t> passed = widget.OverlapsItsKind() ? std::optional(kind) : std::nullopt;
    _fight.clear();
    if (widget.ClearsTheFight())
        ListFight(widget);
    const auto firstHit = [&](const Box& box) -> const Box* {
        if (const Box* kept = _keptOff.FirstHit(box, passed))
            return kept;
        const auto fighter =
            std::ranges::find_if(_fight, [&](const Box& each) { return each.Overlaps(box); });
        return fighter != _fight.end() ? &*fighter : nullptr;
    };
    const glm::vec2 move = ShortestWayOut(footprint, firstHit, _screen);
    // From the parent's world: the widget's own would be worked out only to go out of date with the move.
    if (move != glm::vec2(0))
        widget.Object().SetPosition(widget.Object().PositionFromParent() + glm::vec3(move, 0));
    _keptOff.Add(Grown(Moved(footprint, move), gap / 2), kind);
}

void MarkerCanvas::ListFight(const MarkerWidget& widget) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Game::Unit* hero = FindHero();
    if (hero)
        _fight.push_back(BodyBox(*camera, hero->Position(), _heroSize));
    const MarkerProvider* provider = widget.Provider();
    if (!provider)
        return;
    for (const Qel::Unit* unit : Qel::Unit::Instances()) {
        if (unit == hero || !unit->IsAlive() ||
            MathUtils::DistanceXZ(unit->Position(), provider->Object().Position()) > _fightRadius)
            continue;
        if (const std::optional<Box> box = UnitBox(*camera, *unit))
            _fight.push_back(*box);
    }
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
