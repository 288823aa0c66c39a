/*
 * Lets an explicit setting, even false, win before any press, click or drag handler is looked up.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/canvas/pointer/PointerHandlers.h"

bool Graphic::TakesHits() const {
    if (_takesHits)
        return *_takesHits;
    const SceneObject& object = Object();
    return object.GetComponent<IPressHandler>() || object.GetComponent<IClickHandler>() ||
           object.GetComponent<IDragHandler>();
}
