#pragma once

#include "backbone/log/LogMessage.h"
#include "engine/scene/Component.h"

class Config;
struct HttpTransfer;

// Gathers the errors of the game's own log and posts them to the log server once a second, to be counted.
class ServerLogEngineErrorsHandler : public Component {
public:
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_config", &ServerLogEngineErrorsHandler::_config)};
    }

protected:
    void OnStart() override;

private:
    Routine PostForever();

    Ref<const Config> _config;
    LogErrorsPack _pack;
    // Nobody looks at the answers, but a post that is let go of is aborted.
    std::vector<std::shared_ptr<HttpTransfer>> _posts;
};
