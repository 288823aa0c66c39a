#pragma once

#include "core/protocol/CommandBatch.h"
#include "core/protocol/CommandContainer.h"
#include "core/sharedlogic/codecs/CommandCode.h"
#include "formats/Serializer.h"
#include "rules/CommandRecords.h"
#include "rules/SharedLogicCore.h"
#include "rules/storage/StorageModuleState.h"
#include "support/logic/SampleDefinitions.h"

S::UserProfile NewProfile(const Guid& playerId = {});

// One player's shared logic, driven as the client drives it: by serialised commands, each followed by its
// deferred events. It stops the device's clock, which from then on moves only by Wait.
class Playthrough : public Tracked {
public:
    explicit Playthrough(std::shared_ptr<Definitions> definitions = SampleDefinitions(),
                         S::UserProfile profile = NewProfile());

    SharedLogicCore& Logic() { return *_logic; }
    // Valid until the next restart.
    template <class M>
    M& Module() {
        return *_logic->GetModule<M>();
    }

    template <class Record>
    CommandResult Run(const Record& record) {
        return Run(CommandCode::Of<Record>, Serializer::Serialize(record));
    }
    CommandResult Run(int32_t commandId, Bytes arguments);
    // For the command that answers yes or no.
    template <class Record>
    bool Ask(const Record& record) {
        return ResultAs<bool>(Run(record));
    }
    const std::vector<Command>& CommandLog() const { return _commandLog; }

    // The events delivered since the last call, each as its name and arguments: "onSlotChanged bag 0".
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    DateTime Now() const { return _now; }
    void Wait(TimeSpan time);

    // Saves the profile and builds the logic anew from those bytes.
    void Restart();
    // The same, with another state saved for one module.
    template <class State>
    void Load(const std::string& moduleName, const State& state) {
        S::UserProfile profile = SavedProfile();
        (*profile.ModulesDict)[moduleName] = Serializer::Serialize(state);
        Start(std::move(profile));
    }
    template <class State>
    State Saved(const std::string& moduleName) {
        return Serializer::Deserialize<State>(*(*SavedProfile().ModulesDict)[moduleName]);
    }

    // Makes the storage hold exactly these slots, and forgets all events so far.
    void Fill(const std::string& storageId, const std::vector<StorageSlotState>& slots);
    std::vector<StorageSlotState> SlotsOf(const std::string& storageId);

private:
    S::UserProfile SavedProfile();
    void Start(S::UserProfile profile);
    void RecordEvents();

    std::shared_ptr<Definitions> _definitions;
    std::unique_ptr<SharedLogicCore> _logic;
    std::vector<Command> _commandLog;
    std::vector<std::string> _events;
    DateTime _now{2024, 5, 1};
};
