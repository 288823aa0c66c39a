#pragma once

#include "app/tasks/Task.h"

#include <tuple>

class Definitions;
class IStorage;
class RequestQueue;
class SharedLogicCore;

// Builds the shared logic over the saved profile, or over a new one, and registers its modules.
// A save is never overwritten: one with a wrong signature is set aside, and one that cannot be read
// is left as it is and ends start-up with an exception that names the file.
class TaskInitUserProfile : public AutoCompletedTask {
public:
    void Inject() override;

    static constexpr auto Dependencies(auto field) {
        using S = TaskInitUserProfile;
        return std::tuple{field("_storage", &S::_storage), field("_defs", &S::_defs),
                          field("_requestQueue", &S::_requestQueue)};
    }

private:
    void AutoCompletedRun() override;

    std::shared_ptr<SharedLogicCore> LoadSharedLogic() const;

    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<Definitions> _defs;
    // Asking for it creates it, which applies stored definitions before the modules read them.
    std::shared_ptr<RequestQueue> _requestQueue;
};
