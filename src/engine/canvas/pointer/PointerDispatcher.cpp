/*
 * Follows fingers from press to release and calls the handler components that are concerned. The
 * objects that will hear of the hold, the click and the drag are chosen when the press begins, and
 * later movement does not choose them anew. The one change on the way is that the hold ends early
 * once another object starts to be dragged. Wheel notches have no such memory and go to whatever
 * lies under the mouse at that moment.
 */
#include "engine/canvas/pointer/PointerDispatcher.h"

#include "base/Log.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

// Gives references, not plain pointers, because a handler may destroy or disable one that comes
// later in the list. Send therefore tests each again just before its call.
template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.push_back(component);
    }
    return handlers;
}

template <typename Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

template <typename Handler, typename Parameter, typename Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object)
        return;
    for (const Ref<Component>& component : HandlersOn<Handler>(*object)) {
        try {
            if (component && component->IsActiveAndEnabled())
                (dynamic_cast<Handler&>(*component).*method)(argument);
        } catch (...) {
            // An exception stops neither the remaining handlers nor the dispatch. The handler may
            // have destroyed the object itself, hence the second text.
            Log::CurrentException(object ? object->Path() : "a pointer event");
        }
    }
}

} // namespace

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            _presses[touch.FingerId] = Begin(touch);
            continue;
        }
        const auto press = _presses.find(touch.FingerId);
        // A finger whose start was not seen here has no press to continue.
        if (press == _presses.end())
            continue;
        // Moving comes before ending, so a last jump past the threshold still counts as a drag and
        // not as a click.
        Move(press->second, touch.Position);
        if (touch.IsOver()) {
            End(press->second, touch.Phase == TouchPhase::Ended);
            _presses.erase(press);
        }
    }

    if (const glm::vec2 notches = Input::WheelDelta(); notches != glm::vec2(0))
        Send(Nearest<IWheelHandler>(Pointer::ObjectAt(Input::MousePosition())), &IWheelHandler::OnWheel,
             notches);
}

PointerDispatcher::Press PointerDispatcher::Begin(const Touch& touch) {
    SceneObject* top = Pointer::ObjectAt(touch.Position);
    Press press{{touch.FingerId, touch.Position, touch.Position, top},
                Nearest<IPressHandler>(top),
                Nearest<IClickHandler>(top),
                Nearest<IDragHandler>(top)};
    Send(press.Held, &IPressHandler::OnPointerDown, press.Event);
    return press;
}

void PointerDispatcher::Move(Press& press, glm::vec2 position) {
    // The position is stored even if nothing can be dragged, since End looks for the click there.
    if (std::exchange(press.Event.Position, position) == position || !press.Dragged)
        return;
    if (!press.IsDragging) {
        if (glm::distance(position, press.Event.PressPosition) < Pointer::DragThreshold)
            return;
        press.IsDragging = true;
        // Emptying Held keeps End from sending a second OnPointerUp, as Send ignores a null
        // object.
        if (press.Held != press.Dragged)
            Send(std::exchange(press.Held, nullptr), &IPressHandler::OnPointerUp, press.Event);
        Send(press.Dragged, &IDragHandler::OnDragBegin, press.Event);
    }
    Send(press.Dragged, &IDragHandler::OnDragMove, press.Event);
}

void PointerDispatcher::End(const Press& press, bool mayClick) {
    // Settled before OnPointerUp goes out, since its handler may change what lies under the
    // pointer.
    const bool isClick = mayClick && !press.IsDragging && press.Clicked &&
                         press.Clicked == Nearest<IClickHandler>(Pointer::ObjectAt(press.Event.Position));
    Send(press.Held, &IPressHandler::OnPointerUp, press.Event);
    if (isClick)
        Send(press.Clicked, &IClickHandler::OnPointerClick, press.Event);
    if (press.IsDragging)
        Send(press.Dragged, &IDragHandler::OnDragEnd, press.Event);
}
