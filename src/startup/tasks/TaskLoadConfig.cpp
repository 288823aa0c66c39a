/*
 * Fetches settings over HTTP and merges them into the shared Config. Run sends the request and
 * subscribes OnUpdate, which polls once per update until the transfer is done.
 */
#include "startup/tasks/TaskLoadConfig.h"

#include "backbone/Config.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "utils/UpdateProvider.h"

void TaskLoadConfig::Run() {
    BuildUp(this);
    if (Device::IsEditor() || Device::IsDebugBuild()) {
        Complete();
        return;
    }

    // Nothing is put between the two parts, so the base URL has to end with its own separator.
    const std::string address = _config->ConfigOverrideBaseURL + Device::GameVersion() + ".json";
    Log::Info("Request config: {}", address);
    _request = Http::Send({.Url = address});
    _updateProvider->OnUpdate.Subscribe(this, &TaskLoadConfig::OnUpdate);
}

void TaskLoadConfig::OnUpdate() {
    if (!_request->IsDone())
        return;
    if (_request->State == HttpState::Finished)
        Merge();
    else
        Log::Info("Can't load config from server - using default");
    // Unsubscribed before completing, so that no later update reaches a task that has ended.
    _updateProvider->OnUpdate.Unsubscribe(this, &TaskLoadConfig::OnUpdate);
    Complete();
}

void TaskLoadConfig::Merge() const {
    try {
        _config->MergeWith(std::string(_request->Body.begin(), _request->Body.end()));
    } catch (const JsonError&) {
        Log::Info("Unable to merge config. Using default.");
    }
}
