#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

// The identity under which the profile keeps an object's state. An object placed without one gets a new
// GUID at every load, and so never keeps its progress.
class GuidContainer final : public Component {
public:
    const std::string& GuidId();
    void SetGuidId(std::string id) { _guidId = std::move(id); }
    void GenerateId();
    // Whether another object of the scene has the same GUID.
    bool CheckAlreadyExistGuid() const;

    static constexpr auto Fields(auto field) { return std::tuple{field("GuidId", &GuidContainer::_guidId)}; }

private:
    void OnCreate() override { GuidId(); }

    std::optional<std::string> _guidId;
};
