#pragma once

#include "engine/scene/Component.h"

#include <future>
#include <optional>

// Finds out on a worker thread whether a host name resolves, reports on the main thread, and
// removes itself.
class DnsResolverTest : public Component {
public:
    static void TestHost(std::string hostName, std::function<void(bool resolved)> onResult);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    std::string _uri;
    std::function<void(bool)> _onResult;
    std::future<std::optional<std::string>> _lookUp; // gives the error, if there was one
};
