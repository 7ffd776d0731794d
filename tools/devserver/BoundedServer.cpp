/*
 * Serves each accepted socket through a stream that carries a single deadline.
 * process_and_close_socket fixes the deadline once, and process_request then reads the request and
 * writes the reply through DeadlineStream. Its socket reads and writes first go through wait; when
 * the time is up wait returns false, the stream reports -1 and the library gives the request up.
 */
#include "BoundedServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devserver {

namespace {

using Clock = std::chrono::steady_clock;

// For a family other than IPv4 or IPv6, ip becomes empty and port keeps its value.
void addressOf(const sockaddr_storage& addr, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(addr);
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        port = ntohs(a.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(addr);
        inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
        port = ntohs(a.sin6_port);
    }
    ip = text;
}

// A connection whose every read and write must end by one deadline.
class DeadlineStream : public httplib::Stream {
  public:
    DeadlineStream(int fd, Clock::time_point deadline) : fd_(fd), deadline_(deadline) {}

    // Bytes already in buffer_ come first: poll sees just what is still in the socket and could
    // wait for data that has been taken out.
    bool is_readable() const override { return pos_ < len_ || wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        // The library reads the request line and headers a byte at a time.
        if (pos_ == len_) {
            if (!wait(POLLIN)) return -1;
            const ssize_t n = ::recv(fd_, buffer_, sizeof buffer_, 0);
            if (n <= 0) return n;
            pos_ = 0;
            len_ = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, len_ - pos_);
        std::memcpy(ptr, buffer_ + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        size_t done = 0;
        while (done < size) {
            if (!wait(POLLOUT)) return -1;
            // Without MSG_NOSIGNAL, sending to a client that has gone would raise SIGPIPE, which
            // by default ends the whole process.
            const ssize_t n = ::send(fd_, ptr + done, size - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return -1;
            done += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            addressOf(addr, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            addressOf(addr, ip, port);
    }

    socket_t socket() const override { return fd_; }

  private:
    // Until fd is ready for events or the deadline passes.
    bool wait(short events) const {
        for (;;) {
            // Worked out anew on each pass, so an interrupted poll does not start the time again.
            // The cast drops fractions: with 0.7 ms left the count is 0 and the wait is over.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, events, 0};
            const int rc = ::poll(&p, 1, static_cast<int>(left.count()));
            if (rc < 0 && errno == EINTR) continue;
            // A hang-up or socket error counts as ready, so that the recv or send that follows
            // reports it.
            return rc > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
        }
    }

    int fd_;
    Clock::time_point deadline_;
    char buffer_[4096];
    size_t pos_ = 0;
    size_t len_ = 0;
};

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t sock) {
    bool ok = false;
    {
        // The limit runs from here, and many small reads share it instead of each getting a new
        // one.
        DeadlineStream stream(sock, Clock::now() + requestLimit_);
        bool closed = false;
        // The true tells the library to close after this request, so no second one is read from
        // the connection.
        ok = process_request(stream, true, closed, nullptr);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace devserver
