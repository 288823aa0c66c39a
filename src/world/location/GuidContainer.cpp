/*
 * Creates the GUID only when none is set: GuidId(), which OnCreate() calls, keeps an existing one,
 * whereas GenerateId() overwrites whatever was there.
 */
#include "world/location/GuidContainer.h"

#include "base/Guid.h"
#include "engine/scene/Scene.h"

#include <algorithm>

const std::string& GuidContainer::GuidId() {
    if (!_guidId)
        GenerateId();
    return *_guidId;
}

void GuidContainer::GenerateId() {
    _guidId = Guid::NewGuid().ToString();
}

bool GuidContainer::CheckAlreadyExistGuid() const {
    return std::ranges::any_of(Scene::FindAll<GuidContainer>(), [this](const GuidContainer* other) {
        return other != this && other->_guidId == _guidId;
    });
}
