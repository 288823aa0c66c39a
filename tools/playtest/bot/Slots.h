#pragma once

#include "base/Ref.h"
#include "engine/scene/Routine.h"

#include <string>

class SceneObject;
class StorageItemWidget;

// The item slots of the inventory and trading screens.
namespace Slots {

// The part of the screen that shows a storage, and one slot of it.
const SceneObject& ViewOf(const SceneObject& screen, const std::string& storageId);
StorageItemWidget& Find(const SceneObject& screen, const std::string& storageId, int slot);

// Scrolls the slot into view, and drags its item onto the middle of the target.
Routine DragOnto(Ref<StorageItemWidget> slot, Ref<const SceneObject> target);

} // namespace Slots
