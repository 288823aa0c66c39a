#pragma once

#include "engine/audio/Recipe.h"
#include "engine/scene/Component.h"

// Gives Audio its sound groups and playlists. Its object outlives scene loads.
class SoundManager : public Component {
public:
    std::vector<SoundGroup> Groups;
    std::vector<Playlist> Playlists;
    // A placed sound is at full volume up to the first distance from the listener, and silent from the
    // second.
    float NearDistance = 20;
    float FarDistance = 45;

    static constexpr auto Fields(auto field) {
        using S = SoundManager;
        return std::tuple{field("Groups", &S::Groups), field("Playlists", &S::Playlists),
                          field("NearDistance", &S::NearDistance), field("FarDistance", &S::FarDistance)};
    }

protected:
    void OnCreate() override;
};
