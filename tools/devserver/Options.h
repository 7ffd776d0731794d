#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A calendar date as the date service answers it.
struct Date {
    int year = 0;
    unsigned month = 0;  // 1 to 12
    unsigned day = 0;
};

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::filesystem::path dir;
    std::optional<Date> date;  // absent: the server's own clock
    int64_t fans = 0;
    std::map<std::string, std::string, std::less<>> giftCodes;  // code -> reply text
    size_t maxUploadBytes = size_t{8} << 20;
    int64_t requestTimeoutMs = 10'000;  // for the whole of one request, reply included
    bool help = false;
};

// The command line, or nothing with *error set.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);

// "CODE=REPLY" lines; blank lines and lines starting with "#" are skipped.
bool parseGiftCodes(std::string_view text, std::map<std::string, std::string, std::less<>>& out,
                    std::string* error);

// 127.0.0.0/8, ::1, an IPv4-mapped loopback address or "localhost".
bool isLoopbackHost(std::string_view host);

std::string usage();

}  // namespace devserver
