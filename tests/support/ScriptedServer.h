#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace testsupport {

// A stand-in for a web service that misbehaves: an HTTP server on 127.0.0.1 and a free port, in
// its own thread, answering every GET and POST with the status and body the test sets.
class ScriptedServer {
  public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    bool running() const;
    std::string url() const;  // "http://127.0.0.1:PORT"
    void answer(int status, std::string body);
    // A reply that claims claimedLength bytes, sends body and drops the connection.
    void answerCutShort(std::string body, size_t claimedLength);
    int requests() const;  // requests answered so far

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
