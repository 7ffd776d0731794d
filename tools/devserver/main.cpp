// The game's web services on this machine, for local play and for the tests: the date, the
// cloud backup, the fan count and the gift codes, over plain HTTP on a loopback address.

#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "BackupStore.h"
#include "BoundedServer.h"
#include "Options.h"
#include "Services.h"

namespace {

// SIGINT and SIGTERM stop the server from a thread of their own, outside any signal handler.
void stopOnSignals(httplib::Server& server) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any other thread exists
    std::thread([set, &server] {
        int sig = 0;
        sigwait(&set, &sig);
        server.stop();
    }).detach();
}

std::string urlHost(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        devserver::parseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "devserver: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << devserver::usage();
        return 0;
    }
    devserver::BackupStore store(options->dir);
    if (!store.open(&error)) {
        std::cerr << "devserver: " << error << "\n";
        return 1;
    }
    signal(SIGPIPE, SIG_IGN);

    devserver::BoundedServer server(std::chrono::milliseconds(options->requestTimeoutMs));
    stopOnSignals(server);

    int port = options->port;
    const bool bound = port == 0 ? (port = server.bind_to_any_port(options->host)) > 0
                                 : server.bind_to_port(options->host, port);
    if (!bound) {
        std::cerr << "devserver: cannot listen on " << options->host << ":" << options->port
                  << "\n";
        return 1;
    }
    devserver::Services services(*options, store);
    services.install(server, port);
    std::cout << "listening on http://" << urlHost(options->host) << ":" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
