/*
 * Carries HTTP requests over libcurl's multi interface, without threads of its own. Send wraps
 * each request in an Exchange and gives the caller a shared transfer; nothing moves until Poll is
 * called. Poll drops the exchanges that nobody waits for, lets the library work, then hands over
 * the finished answers. An Exchange holds its transfer weakly, so the caller's letting go is what
 * cancels the request.
 */
#include "base/Parse.h"
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <functional>
#include <list>

namespace {

// No answer that the game expects comes near it.
constexpr size_t LargestBody = 64 << 20;

// One request inside the library. It keeps the answer to itself until that is whole.
class Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer)
        : _multi(multi), _request(std::move(request)), _transfer(std::move(transfer)) {
        // The library is given pointers to this object, its error buffer and its request body, so
        // an Exchange must stay at one address until its handle is cleaned up.
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps the library from using signals for its timeouts, which would affect the whole
        // process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Servers on this machine are reached directly even when the environment names a proxy.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // 2.5 seconds becomes 2500; 0 means no limit to the library too.
        Set(CURLOPT_TIMEOUT_MS, long(_request.Timeout * 1000));
        Set(CURLOPT_ERRORBUFFER, _error);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Exchange::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        _request.Body ? PreparePost() : PrepareGet();
        Set(CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }

    ~Exchange() {
        // The handle has to leave the multi handle before it is cleaned up, and the header list
        // has to last as long as the handle that uses it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* Handle() const { return _easy; }

    // True when the caller has let go or aborted, and also once Finish has delivered, so one test
    // clears out both kinds.
    bool IsUnwanted() const {
        const auto transfer = _transfer.lock();
        return !transfer || transfer->IsDone();
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _answer.Status = int(status);
        _answer.State = HttpState::Finished;
        // A failure replaces the whole answer, so a status or part of a body that had already
        // arrived is dropped. The error buffer has the more detailed text but may be empty.
        if (result != CURLE_OK)
            _answer = {.State = HttpState::Failed, .Error = *_error ? _error : curl_easy_strerror(result)};
        if (const auto transfer = _transfer.lock())
            *transfer = std::move(_answer);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }
    void AddHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    void PrepareGet() {
        AddHeader("Cache-Control: no-cache");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
    }

    void PreparePost() {
        const Bytes& body = *_request.Body;
        AddHeader("Content-Type: " + _request.ContentType);
        // The explicit size lets a body contain zero bytes; without it the library would measure
        // the data as a C string.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        // Given no data at all, the library would read the body from standard input.
        Set(CURLOPT_POSTFIELDS, body.empty() ? "" : AsText(body).data());
    }

    static size_t ReceiveBody(char* data, size_t, size_t size, void* exchange) {
        Bytes& body = static_cast<Exchange*>(exchange)->_answer.Body;
        // Returning fewer bytes than were offered makes the library stop with a write error, so an
        // answer that is too large ends as Failed.
        if (body.size() + size > LargestBody)
            return 0;
        body.insert(body.end(), data, data + size);
        return size;
    }

    static size_t ReceiveHeader(char* data, size_t, size_t size, void* exchange) {
        // "HTTP/1.1 404 Not Found"
        if (const std::string_view line(data, size); line.starts_with("HTTP/")) {
            // In the example the second space is at 12, and trimming what follows leaves "Not
            // Found". With no second space, as in "HTTP/2 200", find gives npos, which min turns
            // into size, so the message is empty. After a redirect the last status line wins.
            const size_t message = std::min(line.find(' ', line.find(' ') + 1), size);
            static_cast<Exchange*>(exchange)->_answer.StatusMessage = Trim(line.substr(message));
        }
        return size;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    char _error[CURL_ERROR_SIZE] = {};
    HttpRequest _request;
    HttpTransfer _answer;
    std::weak_ptr<HttpTransfer> _transfer;
};

class NetworkClient final : public HttpClient {
public:
    NetworkClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }

    ~NetworkClient() override {
        // Each exchange detaches itself from the multi handle, so they must go before it does.
        // Left to the member's own destructor, that would happen too late.
        _exchanges.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    std::shared_ptr<HttpTransfer> Send(HttpRequest request) override {
        auto transfer = std::make_shared<HttpTransfer>();
        _exchanges.emplace_back(_multi, std::move(request), transfer);
        return transfer;
    }

    void Poll() override {
        _exchanges.remove_if(std::mem_fn(&Exchange::IsUnwanted));

        // A round reads only so much of an answer, and the next poll is a whole frame away.
        constexpr int MostRounds = 16;
        // Starting at 1 forces a first round. After that the wait, with a timeout of 0, only
        // counts the sockets that are ready, and the loop ends when there are none.
        int ready = _exchanges.empty() ? 0 : 1;
        for (int round = 0, running = 0; round < MostRounds && ready > 0; ++round) {
            curl_multi_perform(_multi, &running);
            curl_multi_wait(_multi, nullptr, 0, 0, &ready);
        }

        int queued = 0;
        // The search finds its exchange because exchanges leave the list only at the start of a
        // poll. Finish leaves the handle attached, and the next poll removes it.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &queued))
            std::ranges::find(_exchanges, message->easy_handle, &Exchange::Handle)
                ->Finish(message->data.result);
    }

private:
    CURLM* _multi;
    // A list builds each exchange in place and does not move it when others come or go.
    std::list<Exchange> _exchanges;
};

} // namespace

std::shared_ptr<HttpClient> Http::MakeNetworkClient() {
    return std::make_shared<NetworkClient>();
}
