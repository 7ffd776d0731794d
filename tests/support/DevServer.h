#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The real local services (tools/devserver) in a child process, on 127.0.0.1 and a free port,
// keeping its backups in a fresh temporary folder. Stopped and the folder removed on
// destruction.
class DevServer {
  public:
    explicit DevServer(const std::vector<std::string>& extraArgs = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& dir() const { return dir_; }
    const std::string& error() const { return error_; }

    // Runs the devserver with args to its end; its exit status (or -1) and what it printed.
    static int runToEnd(const std::vector<std::string>& args, std::string* output,
                        std::chrono::milliseconds limit = std::chrono::seconds(10));

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path dir_;
    std::string error_;
};

// Steps engine frames (dt 1/64) until done() holds or the real-time limit passes; true when it
// held. For tests waiting on real network replies.
bool stepUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
