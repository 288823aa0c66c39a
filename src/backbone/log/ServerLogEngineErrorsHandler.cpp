/*
 * Subscribes to the game's log, keeps the texts of errors and exceptions in _pack, and sends them
 * from a routine. PostForever empties the pack as it posts, so a text goes out once and a failed
 * post is not repeated. ServerLog brings the component into being when Config asks for it.
 */
#include "backbone/log/ServerLogEngineErrorsHandler.h"

#include "backbone/Config.h"
#include "backbone/log/ServerLog.h"
#include "base/JsonFields.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/platform/Http.h"

namespace {

// Real seconds, so that a silent server does not pile up connections.
constexpr float PostTimeout = 30;

} // namespace

void ServerLogEngineErrorsHandler::OnStart() {
    BuildUp(this);
    // The name is read once, so SetGameName has to come before this to have an effect here.
    _pack.Game = ServerLog::GameName();
    Log::onMessage.Subscribe(this, [this](LogType type, std::string_view text) {
        if (type == LogType::Error || type == LogType::Exception)
            _pack.Errors.emplace_back(text);
    });
    StartRoutine(PostForever());
}

Routine ServerLogEngineErrorsHandler::PostForever() {
    for (;;) {
        co_await Seconds(1);
        std::erase_if(_posts, [](const std::shared_ptr<HttpTransfer>& post) { return post->IsDone(); });
        if (_pack.Errors.empty())
            continue;

        Bytes body = ToBytes(ToJson(_pack));
        _pack.Errors.clear();
        _posts.push_back(Http::Send(
            {_config->LogServer + "CountLogError.ashx", std::move(body), "application/json", PostTimeout}));
    }
}
