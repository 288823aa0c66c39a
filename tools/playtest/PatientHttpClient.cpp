/*
 * Forwards requests to the wrapped client and blocks in Poll until all those sent since the last
 * poll are done, or two real seconds have passed. Unfinished transfers are then no longer waited
 * for.
 */
#include "playtest/PatientHttpClient.h"

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

std::shared_ptr<HttpTransfer> PatientHttpClient::Send(HttpRequest request) {
    return _sent.emplace_back(_network->Send(std::move(request)));
}

void PatientHttpClient::Poll() {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    _network->Poll();
    while (!std::ranges::all_of(_sent, &HttpTransfer::IsDone) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200us);
        _network->Poll();
    }
    _sent.clear();
}
