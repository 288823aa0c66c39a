/*
 * Makes a steep launch from a level direction: with factor 10, (1, 0, 0) becomes (1, 10, 0) before
 * normalizing.
 */
#include "units/items/ItemToss.h"

#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"

void ItemToss::Apply(PickableItem& item, glm::vec3 outward) const {
    item.Launch(Normalized(outward + Axis::Up * ForceUpFactor), ForceValue);
    item.Model().Object().SetLocalScale(glm::vec3(0));
    item.Model().ScaleAnimated(1, ScaleDuration);
}
