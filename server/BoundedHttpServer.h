#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

struct ConnectionLimits {
    // Time to receive one request whole, however steadily its bytes trickle in; its reply gets as long again.
    std::chrono::milliseconds requestDeadline{0};
    // Bytes one request may take from the connection: request line, headers and body together.
    std::size_t maxRequestBytes = 0;
};

// The library's server with its connections held to bounds it does not keep itself: its read timeout is
// reset by every byte and it reads a line of any length, so one slow or endless request would hold a worker
// and its memory for as long as the client likes. Here a request that outruns its deadline or its byte
// allowance fails, and so does its connection.
//
// A reply that says "Connection: close" also ends its connection, as HTTP means it to: whatever the client
// sent past a refused request (an unread body, say) is never read as a request of its own.
class BoundedHttpServer : public httplib::Server {
  public:
    explicit BoundedHttpServer(ConnectionLimits limits);

  private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
};

}  // namespace server
