/*
 * Turns the stored profile into the running shared logic and registers it with its modules. Inject
 * fills the fields, then LoadSharedLogic picks the saved profile or a default one, and the rest of
 * the task publishes the result. Failures while reading a save leave as one kind of exception, so
 * that no new game starts over it.
 */
#include "startup/tasks/TaskInitUserProfile.h"

#include "backbone/storage/Storage.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "core/sharedlogic/runtime/DefaultStateFactory.h"
#include "engine/platform/Device.h"
#include "formats/Serializer.h"
#include "rules/SharedLogicCore.h"

namespace {

std::runtime_error UnreadableSave(std::string_view reason) {
    return std::runtime_error(
        fmt::format("The saved game in {} cannot be read, and has been left as it is: {}",
                    Storage::DefaultPath().string(), reason));
}

} // namespace

void TaskInitUserProfile::Inject() {
    BuildUp(this);
}

void TaskInitUserProfile::AutoCompletedRun() {
    const std::shared_ptr<SharedLogicCore> sharedLogic = LoadSharedLogic();
    Container& container = ContainerHolder::Container();
    sharedLogic->OnLogMessage.Subscribe(&container,
                                        [](const std::string& message) { Log::Info("SL: {}", message); });

    // The same object under its class and its interface, so both lead to one state.
    container.RegisterInstance<SharedLogicCore>(sharedLogic);
    container.RegisterInstance<ISharedLogic>(sharedLogic);
    sharedLogic->RegisterModulesInContainer(container);
    *SharedLogicSettings::IsDebug = Device::IsEditor();
}

std::shared_ptr<SharedLogicCore> TaskInitUserProfile::LoadSharedLogic() const {
    // Stands outside the try block, so that its message is not wrapped a second time by the
    // handler.
    if (!_storage)
        throw UnreadableSave("the database does not open");

    // Covers setting aside, reading, deserializing and building the logic over the saved profile.
    // An empty optional is no error: it falls through to the new game below.
    try {
        if (_storage->UserProfileStatus() == ProfileStatus::WrongSignature) {
            Log::Warning("The saved game is damaged or was signed with another key. It has been moved to {}, "
                         "and a new game starts.",
                         _storage->SetAside().string());
        }
        if (const std::optional<Bytes> saved = _storage->UserProfile())
            return std::make_shared<SharedLogicCore>(Serializer::Deserialize<S::UserProfile>(*saved), _defs);
    } catch (const std::exception& error) {
        throw UnreadableSave(error.what());
    }

    // The backend, if there is one, assigns the real player id later.
    return std::make_shared<SharedLogicCore>(DefaultStateFactory().MakeDefaultState(Guid()), _defs);
}
