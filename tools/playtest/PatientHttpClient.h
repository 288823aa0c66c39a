#pragma once

#include "engine/platform/Http.h"

// Holds the game up for a moment after each request. The fixed clock runs far ahead of real time, and
// the game would otherwise give up on a server that answers in a few milliseconds.
class PatientHttpClient final : public HttpClient {
public:
    explicit PatientHttpClient(std::shared_ptr<HttpClient> network) : _network(std::move(network)) {}

    std::shared_ptr<HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

private:
    std::shared_ptr<HttpClient> _network;
    // Sent since the last poll.
    std::vector<std::shared_ptr<HttpTransfer>> _sent;
};
