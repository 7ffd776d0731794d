#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "BackupStore.h"
#include "Options.h"

namespace httplib {
class Server;
}

namespace devserver {

// The four services the game talks to, on one server: the date, the cloud backup (query,
// upload, download), the fan count and the gift codes.
class Services {
  public:
    Services(const Options& options, BackupStore& store) : options_(options), store_(store) {}

    // The routes, for a server bound to the options' host and this port.
    void install(httplib::Server& server, int port);

    // Whether a request's Host names this server: its own address or "localhost", with its
    // port. Anything else may be a web page that rebound its name to a loopback address.
    static bool servedHere(std::string_view hostHeader, std::string_view host, int port);

    // The date reply "year,month-from-0,day" for the caller's offset from UTC; empty when the
    // offset is not a plausible one.
    std::string dateReply(std::string_view offsetMill) const;

    // Base64 of the MD5 of accountId followed by game, without "/" and "\".
    static std::string accountHash(std::string_view accountId, std::string_view game);
    // The save length (i64), that many bytes, then a 7-bit-length-prefixed text, and nothing
    // after it.
    static bool wellFormedBlob(std::string_view blob);

    // The reply to a gift code: its reply the first time, "error" for an unknown code and for a
    // code already redeemed while this server runs.
    std::string redeem(const std::string& code);

  private:
    const Options& options_;
    BackupStore& store_;
    std::mutex redeemedLock_;
    std::set<std::string, std::less<>> redeemed_;
};

}  // namespace devserver
