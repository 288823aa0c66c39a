/*
 * Runs a blocking host lookup on another thread and polls for its end from OnFrame. TestHost makes
 * an object for each request, and that object destroys itself once the answer is in.
 */
#include "utils/waiting/DnsResolverTest.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"

#include <netdb.h>

namespace {

std::optional<std::string> LookUp(const std::string& hostName) {
    addrinfo* addresses = nullptr;
    if (const int error = getaddrinfo(hostName.c_str(), nullptr, nullptr, &addresses))
        return gai_strerror(error);
    freeaddrinfo(addresses);
    return std::nullopt;
}

} // namespace

void DnsResolverTest::TestHost(std::string hostName, std::function<void(bool)> onResult) {
    SceneObject& object = Scene::CreateObject("DnsResolverTest");
    // The fields are filled in after the component is added, so this relies on OnStart running
    // later.
    DnsResolverTest& probe = object.AddComponent<DnsResolverTest>();
    probe._uri = std::move(hostName);
    probe._onResult = std::move(onResult);
    Scene::MakePersistent(object);
}

void DnsResolverTest::OnStart() {
    // The async policy matters: a deferred task would never report ready to the poll in OnFrame.
    _lookUp = std::async(std::launch::async, LookUp, _uri);
}

void DnsResolverTest::OnFrame() {
    if (_lookUp.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Destroy(Object());
    const std::optional<std::string> error = _lookUp.get();
    if (error)
        Log::Error("Cannot resolve {}: {}", _uri, *error);
    if (_onResult)
        _onResult(!error);
}

void DnsResolverTest::OnDisable() {
    // The future is not valid before OnStart or after get, and waiting on it then would be
    // undefined.
    if (_lookUp.valid())
        _lookUp.wait();
}
