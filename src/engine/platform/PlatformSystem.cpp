/*
 * Holds the running engine's platform options in one global, which the constructor fills and other
 * platform code reads through Options().
 */
#include "engine/platform/PlatformSystem.h"

#include "base/Global.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"

namespace {

Global<PlatformOptions> currentOptions;

} // namespace

PlatformOptions& PlatformSystem::Options() {
    return *currentOptions;
}

PlatformSystem::PlatformSystem(PlatformOptions options) {
    Options() = std::move(options);
}

void PlatformSystem::PollInput() {
    if (Options().Http)
        Options().Http->Poll();
}

void PlatformSystem::EndFrame() {
    Preferences::Save();
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request) {
    if (const std::shared_ptr<HttpClient>& client = PlatformSystem::Options().Http)
        return client->Send(std::move(request));
    // This transfer is already done, so a caller that waits for IsDone needs no special case.
    return std::make_shared<HttpTransfer>(
        HttpTransfer{.State = HttpState::Failed, .Error = "There is no network"});
}
