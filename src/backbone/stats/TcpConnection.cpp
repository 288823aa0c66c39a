/*
 * Resolves a host name and tries its addresses in turn on non-blocking sockets, so that connecting
 * can notice a stop request and writing can time out. The constructor either leaves one connected
 * socket, which the destructor closes, or throws the error of the last address tried.
 */
#include "backbone/stats/TcpConnection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace {

constexpr int StopCheckMilliseconds = 50;
constexpr int WriteTimeoutMilliseconds = 5000;

bool WaitFor(int socket, short events, int milliseconds) {
    pollfd watched{.fd = socket, .events = events};
    return poll(&watched, 1, milliseconds) > 0;
}

// 0, or the number of the error.
int Connect(int socket, const addrinfo& address, const std::stop_token& stop) {
    // A non-blocking connect normally reports EINPROGRESS. The socket turns writable once the
    // attempt has succeeded or failed, and SO_ERROR then tells which.
    if (connect(socket, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return errno;
    while (!WaitFor(socket, POLLOUT, StopCheckMilliseconds)) {
        if (stop.stop_requested())
            return ECANCELED;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

} // namespace

TcpConnection::TcpConnection(const std::string& host, int port, const std::stop_token& stop) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &first))
        throw std::runtime_error(gai_strerror(failure));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);

    int error = 0;
    for (const addrinfo* address = first; address; address = address->ai_next) {
        _socket = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        error = _socket < 0 ? errno : Connect(_socket, *address, stop);
        if (error == 0)
            return;
        // The destructor does not run when the constructor throws, so a failed socket has to be
        // closed here.
        if (_socket >= 0)
            close(_socket);
    }
    throw std::system_error(error, std::generic_category());
}

TcpConnection::~TcpConnection() {
    close(_socket);
}

bool TcpConnection::IsConnected() const {
    // poll also reports hang-ups and socket errors that were not asked for, so a broken connection
    // counts as closed too.
    return !WaitFor(_socket, POLLRDHUP, 0);
}

void TcpConnection::Write(std::string_view text) {
    while (!text.empty()) {
        // The kernel may take only a part: if 600 of 1000 bytes go, the loop sends the other 400.
        const ssize_t sent = send(_socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            text.remove_prefix(sent);
        else if (errno != EAGAIN)
            throw std::system_error(errno, std::generic_category());
        else if (!WaitFor(_socket, POLLOUT, WriteTimeoutMilliseconds))
            throw std::system_error(ETIMEDOUT, std::generic_category());
    }
}
