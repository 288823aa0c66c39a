/*
 * Looks up the shop's definition by its id on creation and logs an error when none exists.
 */
#include "units/items/Shop.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"

void Shop::OnCreate() {
    _def = Resolve<Definitions>()->ShopDefDict.Find(_defId);
    if (!_def)
        Log::Error("{}: there is no shop with the id '{}'", Describe(), _defId);
}
