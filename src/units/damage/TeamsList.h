#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

class Team;

// The teams on this object's children, by the children's names. Of two equal names the first counts.
class TeamsList final : public Component {
public:
    // Null for an unknown name.
    Team* Find(std::string_view name) const;

    std::map<std::string, Ref<Team>, std::less<>> teams;

private:
    void OnCreate() override;
};
