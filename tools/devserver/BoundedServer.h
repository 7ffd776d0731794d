#pragma once

#include <httplib.h>

#include <chrono>

namespace devserver {

// An HTTP server that gives each connection one request and a fixed time for all of it: the
// request line, the headers, the body and the reply. A client that trickles its request (or
// never reads the reply) loses its connection when the time is up instead of holding one of the
// server's threads for ever.
class BoundedServer : public httplib::Server {
  public:
    explicit BoundedServer(std::chrono::milliseconds requestLimit) : requestLimit_(requestLimit) {}

  private:
    // Called by the library for every accepted connection.
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds requestLimit_;
};

}  // namespace devserver
