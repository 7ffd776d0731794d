/*
 * Runs the devserver as a child process for tests, reading its stdout through a pipe while its
 * stderr goes to a log file. The constructor and runToEnd take the same path: a fresh folder,
 * spawn, readUntil, then waitWithDeadline to collect the exit. The constructor reads just the
 * first line and leaves the child running until the destructor, while runToEnd reads to the end of
 * the pipe and collects the child before it returns. stepUntil stands apart and steps engine
 * frames on the calling thread.
 */
#include "support/DevServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/scene/Engine.h"

extern char** environ;

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

const char* devserverPath() {
#ifdef BINGO_DEVSERVER
    return BINGO_DEVSERVER;
#else
    return "";
#endif
}

// Starts the devserver with stdout on a pipe and stderr into logFile; -1 on failure.
pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& logFile,
            int& readEnd, std::string& error) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 puts on stdout stays
    // open there.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<std::string> argv{devserverPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // These pointers lead into argv's strings, so argv must be complete before they are taken and
    // outlive the posix_spawn call.
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read would never report the end of the child's output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = "cannot start " + argv[0];
        return -1;
    }
    readEnd = fds[0];
    return pid;
}

// Everything the child writes until it closes the pipe, or until the deadline.
std::string readUntil(int fd, Clock::time_point deadline,
                      const std::function<bool(const std::string&)>& enough) {
    std::string out;
    char buffer[512];
    while (!enough(out)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make poll wait without limit. The cast truncates, so 0.9 ms
        // left counts as 0 and ends the loop.
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

// Gives the exit status, or -1 when a signal ended the child, waitpid failed or the deadline
// passed. With a deadline already past, the child is killed at once.
int waitWithDeadline(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    while (Clock::now() < deadline) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    // Collects the killed child so that it does not stay a zombie.
    waitpid(pid, &status, 0);
    return -1;
}

std::filesystem::path freshDir() {
    static std::atomic<unsigned> counter{0};
    // The process id separates test programs running at once, the counter the folders within one.
    auto dir = std::filesystem::temp_directory_path() /
               ("bingo-devserver-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

DevServer::DevServer(const std::vector<std::string>& extraArgs) : dir_(freshDir()) {
    std::vector<std::string> args{"--host", "127.0.0.1", "--port",
                                  "0",      "--dir",     (dir_ / "backups").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int fd = -1;
    pid_ = spawn(args, dir_ / "devserver.log", fd, error_);
    if (pid_ < 0) return;
    const std::string prefix = "listening on http://127.0.0.1:";
    const std::string out = readUntil(fd, Clock::now() + std::chrono::seconds(10),
                                      [](const std::string& s) { return s.find('\n') != s.npos; });
    close(fd);
    if (out.rfind(prefix, 0) == 0) port_ = std::atoi(out.c_str() + prefix.size());
    if (port_ <= 0) error_ = "the devserver did not report its port: \"" + out + "\"";
}

DevServer::~DevServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // The child must have ended before its folder is removed.
        waitWithDeadline(pid_, Clock::now() + std::chrono::seconds(5));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

int DevServer::runToEnd(const std::vector<std::string>& args, std::string* output,
                        std::chrono::milliseconds limit) {
    const std::filesystem::path dir = freshDir();
    int fd = -1;
    std::string error;
    const pid_t pid = spawn(args, dir / "stderr.log", fd, error);
    if (pid < 0) return -1;
    const auto deadline = Clock::now() + limit;
    // Reading and waiting share one deadline, so time spent here shortens the wait below.
    const std::string out = readUntil(fd, deadline, [](const std::string&) { return false; });
    close(fd);
    const int status = waitWithDeadline(pid, deadline);
    if (output) {
        std::ifstream log(dir / "stderr.log", std::ios::binary);
        std::ostringstream err;
        err << log.rdbuf();
        *output = out + err.str();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}

bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds without a step,
    // even with a limit of zero.
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        engine::Engine::get().step(1.0 / 64);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
