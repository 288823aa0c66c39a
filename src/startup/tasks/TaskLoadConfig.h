#pragma once

#include "app/tasks/Task.h"
#include "base/Ref.h"

#include <tuple>

class Config;
class UpdateProvider;
struct HttpTransfer;

// Merges the configuration server's settings for this version of the game into Config. It completes
// whatever happens, and at once in a debug build. No list contains it.
class TaskLoadConfig : public Task {
public:
    void Run() override;

    static constexpr auto Dependencies(auto field) {
        using S = TaskLoadConfig;
        return std::tuple{field("_config", &S::_config), field("_updateProvider", &S::_updateProvider)};
    }

private:
    void OnUpdate();
    void Merge() const;

    std::shared_ptr<Config> _config;
    Ref<UpdateProvider> _updateProvider;
    std::shared_ptr<HttpTransfer> _request;
};
