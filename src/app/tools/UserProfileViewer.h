#pragma once

#include "core/protocol/UserProfile.h"
#include "engine/scene/Component.h"

#include <any>
#include <map>
#include <memory>
#include <vector>

class ISharedLogic;
class ISharedLogicModule;

// Lays out the player's live state for a debugger. It waits for the shared logic to be registered.
class UserProfileViewer : public Component {
public:
    std::shared_ptr<ISharedLogic> sharedLogic;

    // These three are copies, as of the last Refresh.
    S::UserProfile readonlyUserProfile;
    // Each module's state record, in the order of the modules.
    std::vector<std::any> modulesStates;
    // The names of the queries that each module offers.
    std::map<const ISharedLogicModule*, std::vector<std::string_view>> ModulesPublicMethods;

    void Refresh();

private:
    void OnStart() override { StartRoutine(FindSharedLogic()); }

    Routine FindSharedLogic();
};
