/*
 * Runs an httplib server on its own thread and answers from a script kept in Impl. The test's
 * thread sets status, body and claimed through answer or answerCutShort, and Impl::reply reads
 * them while serving, so both sides hold Impl::mutex. A setting stays in force for later requests
 * until another call replaces it.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace testsupport {

struct ScriptedServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    int status = 200;
    std::string body;
    size_t claimed = 0;  // nonzero: the reply is cut short after body
    std::atomic<int> requests{0};

    void reply(const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.status = status;
        ++requests;
        if (claimed > 0) {
            // The length announced is claimed, but the provider hands over just body: with claimed
            // 100 and a 10-byte body the client gets 10 bytes and then a closed connection. The
            // provider runs after reply has released the lock, so it carries its own copy of body.
            res.set_content_provider(claimed, "text/plain",
                                     [part = body](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(part.data(), part.size());
                                         return false;  // the connection drops here
                                     });
            return;
        }
        if (!body.empty()) res.set_content(body, "text/plain");
    }
};

ScriptedServer::ScriptedServer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    auto reply = [&s](const httplib::Request& req, httplib::Response& res) { s.reply(req, res); };
    s.server.Get(".*", reply);
    s.server.Post(".*", reply);
    s.server.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    s.port = s.server.bind_to_any_port("127.0.0.1");
    // With no port bound no thread is started, which is why the destructor asks joinable first.
    if (s.port <= 0) return;
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!s.server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScriptedServer::~ScriptedServer() {
    // stop makes listen_after_bind return, and the join then waits for that. The thread uses Impl
    // by reference, so it must end before impl_ is destroyed.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

bool ScriptedServer::running() const {
    return impl_->port > 0 && impl_->server.is_running();
}

std::string ScriptedServer::url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void ScriptedServer::answer(int status, std::string body) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = status;
    impl_->body = std::move(body);
    // Zero ends an earlier answerCutShort, whose claimed length would otherwise still apply.
    impl_->claimed = 0;
}

void ScriptedServer::answerCutShort(std::string body, size_t claimedLength) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = 200;
    impl_->body = std::move(body);
    impl_->claimed = claimedLength;
}

int ScriptedServer::requests() const {
    return impl_->requests;
}

}  // namespace testsupport
