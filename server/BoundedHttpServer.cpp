#include "server/BoundedHttpServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// How long a connection that ends after a refusal goes on reading away what the client still sends.
constexpr auto kLinger = std::chrono::seconds(1);
// How often a connection waiting for its next request looks whether the server is stopping.
constexpr auto kStopCheck = std::chrono::milliseconds(50);

// Waits at most `wait` for the socket to be ready for `events`; a failed socket counts as ready, so that
// the read or write that follows reports the failure.
bool Ready(socket_t sock, short events, Clock::duration wait) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(wait, Clock::duration::zero()));
    pollfd entry{sock, events, 0};
    int result;
    do {
        result = ::poll(&entry, 1, static_cast<int>(std::min<long long>(ms.count(), INT_MAX)));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

// One connection's socket. Its read buffer lasts as long as the connection, so the bytes of a pipelined
// next request stay for that request.
class ConnectionStream final : public httplib::Stream {
  public:
    ConnectionStream(socket_t sock, const ConnectionLimits& limits, Clock::duration readTimeout,
                     Clock::duration writeTimeout)
        : sock_(sock), limits_(limits), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    void BeginRequest() {
        readDeadline_ = Clock::now() + limits_.requestDeadline;
        writeDeadline_.reset();
        taken_ = 0;
    }
    void CloseAfterReply() { closeAfterReply_ = true; }
    // After a request that could not be read whole, what follows on the connection is no request.
    [[nodiscard]] bool ClosesAfterReply() const { return closeAfterReply_ || failed_; }
    [[nodiscard]] bool HasBuffered() const { return start_ < end_; }

    bool is_readable() const override { return HasBuffered() || Ready(sock_, POLLIN, ReadWait()); }
    bool is_writable() const override { return Ready(sock_, POLLOUT, WriteWait()); }

    ssize_t read(char* ptr, size_t size) override {
        if (failed_ || taken_ >= limits_.maxRequestBytes) return Fail();
        if (!HasBuffered()) {
            if (Clock::now() >= readDeadline_ || !Ready(sock_, POLLIN, ReadWait())) return Fail();
            ssize_t received;
            do {
                received = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) {
                failed_ = true;
                return received;
            }
            start_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t n = std::min({size, end_ - start_, limits_.maxRequestBytes - taken_});
        std::memcpy(ptr, buffer_.data() + start_, n);
        start_ += n;
        taken_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!writeDeadline_) writeDeadline_ = Clock::now() + limits_.requestDeadline;
        if (Clock::now() >= *writeDeadline_ || !Ready(sock_, POLLOUT, WriteWait())) return -1;
        ssize_t sent;
        do {
            sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return sock_; }

  private:
    ssize_t Fail() {
        failed_ = true;
        return -1;
    }
    [[nodiscard]] Clock::duration ReadWait() const {
        return std::min<Clock::duration>(readTimeout_, readDeadline_ - Clock::now());
    }
    [[nodiscard]] Clock::duration WriteWait() const {
        return writeDeadline_ ? std::min<Clock::duration>(writeTimeout_, *writeDeadline_ - Clock::now())
                              : writeTimeout_;
    }
    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if ((peer ? ::getpeername(sock_, raw, &length) : ::getsockname(sock_, raw, &length)) != 0) return;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (::getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                          NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t sock_;
    const ConnectionLimits& limits_;
    Clock::duration readTimeout_;
    Clock::duration writeTimeout_;
    Clock::time_point readDeadline_;
    std::optional<Clock::time_point> writeDeadline_;
    std::size_t taken_ = 0;  // bytes of the current request handed to the library
    bool failed_ = false;
    bool closeAfterReply_ = false;
    std::array<char, 4096> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

// The connection the calling worker serves: the logger, which sees each reply, reaches it through this.
thread_local ConnectionStream* current = nullptr;

// Stops sending, then reads away for a moment what the client may still be sending: closing with bytes
// unread would reset the connection, and the client could lose the reply before reading it.
void LingeringClose(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + kLinger;
    std::array<char, 4096> sink{};
    while (Clock::now() < until && Ready(sock, POLLIN, until - Clock::now())) {
        if (::recv(sock, sink.data(), sink.size(), 0) <= 0) break;
    }
    ::close(sock);
}

Clock::duration Duration(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

BoundedHttpServer::BoundedHttpServer(ConnectionLimits limits) : limits_(limits) {
    set_logger([](const httplib::Request&, const httplib::Response& res) {
        if (current && res.get_header_value("Connection") == "close") current->CloseAfterReply();
    });
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, limits_, Duration(read_timeout_sec_, read_timeout_usec_),
                            Duration(write_timeout_sec_, write_timeout_usec_));
    const auto awaitRequest = [&] {
        const auto until = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        while (svr_sock_ != INVALID_SOCKET) {
            const auto left = until - Clock::now();
            if (left <= Clock::duration::zero()) return false;
            if (Ready(sock, POLLIN, std::min<Clock::duration>(left, kStopCheck))) return true;
        }
        return false;
    };
    current = &stream;
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.HasBuffered() && !awaitRequest()) break;
        stream.BeginRequest();
        bool connectionClosed = false;
        served = process_request(stream, left == 1, connectionClosed, nullptr);
        if (!served || connectionClosed || stream.ClosesAfterReply()) break;
    }
    current = nullptr;
    if (stream.ClosesAfterReply()) {
        LingeringClose(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return served;
}

}  // namespace server
