/*
 * Answers the game's HTTP requests with short text replies or stored backup bytes. install() hooks
 * everything onto the server: a Host check runs ahead of routing, then route handlers pull their
 * parameters through param() and accountOf() and answer through reply(). Backup requests are
 * turned into an AccountKey and handed to the store, uploads passing the name and layout checks
 * first. Options are read by reference and not changed here; the set of redeemed codes is the
 * state this class itself changes while serving, and it has its own lock.
 */
#include "Services.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>

#include "engine/base/Ascii.h"
#include "engine/base/Excerpt.h"

namespace devserver {

namespace {

// 86,400,000 ms; dateReply accepts both ends, so exactly plus or minus one day still passes.
constexpr int64_t kMaxOffsetMs = int64_t{24} * 3600 * 1000;

void reply(httplib::Response& res, int status, std::string_view text) {
    res.status = status;
    res.set_content(std::string(text), "text/plain; charset=utf-8");
}

// The whole text has to be the number: "12x" stops early and fails the end check, " 12" and "+12"
// fail at the first character, and a value too large for T sets ec.
template <class T>
std::optional<T> number(std::string_view text) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Keeps an absent parameter apart from one sent empty, which get_param_value alone would not.
std::optional<std::string> param(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    return req.get_param_value(name);
}

// The account fields every backup request starts with; nothing when one is missing or empty.
std::optional<AccountKey> accountOf(const httplib::Request& req) {
    // Must be present but may be empty, and does not become part of the key: requests differing
    // just in this value reach the same backup.
    const auto platom = param(req, "platom");
    const auto type = param(req, "accountType");
    const auto id = param(req, "accountid");
    const auto game = param(req, "game");
    if (!platom || !type || !id || !game || type->empty() || id->empty() || game->empty())
        return std::nullopt;
    return AccountKey{*type, *id, *game};
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, with
// "." whatever the locale.
std::string formatSeconds(double seconds) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    return ec == std::errc() ? std::string(text, end) : "0";
}

double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Reads a 7-bit-encoded length (at most five bytes) at pos; nothing when it is cut off or too
// long.
std::optional<uint64_t> read7BitLength(std::string_view data, size_t& pos) {
    // Low seven bits come first, and a set high bit means another byte follows: 0x96 0x01 gives 22
    // + (1 << 7) = 150. On success pos is left just past the last length byte.
    uint64_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (pos >= data.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(data[pos++]);
        value |= uint64_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

// An exception_ptr cannot be inspected directly, so it is rethrown here to reach what(); a null
// one or a type outside std::exception falls through to the fixed text.
std::string whatOf(const std::exception_ptr& ep) {
    try {
        if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

bool Services::servedHere(std::string_view hostHeader, std::string_view host, int port) {
    std::string name(host);
    // An IPv6 address is bracketed in a Host header, so "::1" on port 8080 is compared as
    // "[::1]:8080".
    if (name.find(':') != std::string::npos) name = '[' + name + ']';
    const std::string portText = std::to_string(port);
    // For "LOCALHOST:8080" and port 8080, the length is 9 + 1 + 4 = 14, index 9 holds ":" and the
    // end matches. The length is tested first, which keeps the index and substr below in range. A
    // bare name passes on port 80 alone.
    for (const std::string_view served : {std::string_view(name), std::string_view("localhost")}) {
        // A client leaves out the port it need not name.
        const bool samePort = hostHeader.size() == served.size()
                                  ? port == 80
                                  : hostHeader.size() == served.size() + 1 + portText.size() &&
                                        hostHeader[served.size()] == ':' &&
                                        hostHeader.ends_with(portText);
        if (samePort && engine::equalsIgnoreCase(hostHeader.substr(0, served.size()), served))
            return true;
    }
    return false;
}

std::string Services::accountHash(std::string_view accountId, std::string_view game) {
    const std::string text = std::string(accountId) + std::string(game);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
    unsigned char encoded[64];
    // MD5 yields 16 bytes, encoded as 24 characters plus a terminating NUL, so 64 is enough. A
    // 64-byte digest would need 89.
    const int n = EVP_EncodeBlock(encoded, digest, static_cast<int>(len));
    std::string out;
    // The result can be shorter than 24 characters. The upload route also expects it as a file
    // name, which these two separators would split.
    for (int i = 0; i < n; ++i)
        if (encoded[i] != '/' && encoded[i] != '\\') out += static_cast<char>(encoded[i]);
    return out;
}

bool Services::wellFormedBlob(std::string_view blob) {
    if (blob.size() < 8) return false;
    uint64_t saveLength = 0;
    // Little-endian: the loop starts at the highest byte, so 05 followed by seven zero bytes gives
    // 5.
    for (int i = 7; i >= 0; --i) saveLength = (saveLength << 8) | static_cast<uint8_t>(blob[i]);
    // Subtracting from the size, known to be at least 8, cannot wrap, whereas adding 8 to a huge
    // saveLength could.
    if (saveLength > blob.size() - 8) return false;  // also rejects a negative i64
    size_t pos = 8 + static_cast<size_t>(saveLength);
    const auto textLength = read7BitLength(blob, pos);
    // pos has moved past the length bytes by now. With a 5-byte save and a 3-byte text, the blob
    // is 17 bytes, pos goes from 13 to 14, and 17 - 14 = 3 matches.
    return textLength && *textLength == blob.size() - pos;
}

std::string Services::dateReply(std::string_view offsetMill) const {
    const auto offset = number<int64_t>(offsetMill);
    if (!offset || *offset < -kMaxOffsetMs || *offset > kMaxOffsetMs) return {};
    int year = 0;
    unsigned month = 0, day = 0;
    // A configured date is sent unshifted, yet the offset must still have parsed and been in
    // range.
    if (options_.date) {
        year = options_.date->year;
        month = options_.date->month;
        day = options_.date->day;
    } else {
        using namespace std::chrono;
        // Shifting before flooring to days gives the caller's calendar day: 23:30 UTC on 31
        // January with 3600000 becomes 1 February, sent as month 1, day 1.
        const auto local = system_clock::now() + milliseconds(*offset);
        const year_month_day ymd{floor<days>(local)};
        year = static_cast<int>(ymd.year());
        month = static_cast<unsigned>(ymd.month());
        day = static_cast<unsigned>(ymd.day());
    }
    return std::to_string(year) + "," + std::to_string(month - 1) + "," + std::to_string(day);
}

// The handlers capture this, so the object, its options and its store must outlive serving. The
// port is copied into the Host check, so it must be the one actually bound, not the 0 that asks
// for any free port.
void Services::install(httplib::Server& server, int port) {
    // Leaves room for the form's own lines around the file.
    server.set_payload_max_length(options_.maxUploadBytes + 64 * 1024);

    // Before any body is read.
    server.set_pre_routing_handler(
        [this, port](const httplib::Request& req, httplib::Response& res) {
            if (servedHere(req.get_header_value("Host"), options_.host, port))
                return httplib::Server::HandlerResponse::Unhandled;
            reply(res, 403, "error");
            return httplib::Server::HandlerResponse::Handled;
        });

    // What went wrong stays in this log; the client learns only that it did.
    server.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::cerr << "devserver: " << req.method << " " << engine::excerpt(req.path)
                      << " failed: " << engine::excerpt(whatOf(ep), 400) << std::endl;
            // Drops headers or body a handler had set before it threw.
            res = httplib::Response();
            reply(res, 500, "error");
        });

    server.Get("/FileServerTest/servlet/getServerTime", [this](const httplib::Request& req,
                                                               httplib::Response& res) {
        const auto offset = param(req, "offsetMill");
        const auto format = param(req, "retFormet");
        // A missing retFormet compares unequal to "YMD", and a rejected offset also yields an
        // empty string, so both end in the 400 below.
        const std::string date = offset && format == "YMD" ? dateReply(*offset) : std::string();
        if (date.empty()) return reply(res, 400, "error");
        reply(res, 200, date);
    });

    server.Get("/zubWeb/servlet/GameBackUpData",
               [this](const httplib::Request& req, httplib::Response& res) {
                   const auto account = accountOf(req);
                   if (!account) return reply(res, 400, "error0");
                   const auto info = store_.info(*account);
                   // Having no backup is a normal answer with status 200; 400 is kept for
                   // incomplete account fields.
                   if (!info) return reply(res, 200, "null");
                   reply(res, 200,
                         "playTime=" + std::to_string(info->playTime) +
                             "|saveTime=" + formatSeconds(info->saveTime));
               });

    server.Post(
        "/zubWeb/servlet/UploadFile", [this](const httplib::Request& req, httplib::Response& res) {
            const auto account = accountOf(req);
            const auto md5 = param(req, "md5");
            // The empty fallback does not parse, so a missing playTime is refused just like a
            // malformed one.
            const auto playTime = number<int64_t>(param(req, "playTime").value_or(""));
            if (!account || !md5 || !param(req, "playerName") || !param(req, "appversion") ||
                !playTime || *playTime < 0 || !req.has_file("gamedata"))
                return reply(res, 400, "error1");
            const httplib::MultipartFormData file = req.get_file_value("gamedata");
            // The server's limit covers the whole body with 64 KiB to spare, so a file slightly
            // over maxUploadBytes can still get this far.
            if (file.content.size() > options_.maxUploadBytes) return reply(res, 413, "error1");
            // The md5 parameter is derived from the account id and game, not from the file's
            // bytes; the file's name must repeat it.
            if (*md5 != accountHash(account->id, account->game) || file.filename != *md5 + ".dat" ||
                !wellFormedBlob(file.content))
                return reply(res, 400, "error1");
            std::string error;
            // The save time comes from this machine's clock, not from the client.
            if (!store_.put(*account, file.content, {*playTime, nowSeconds()}, &error)) {
                std::cerr << "devserver: " << error << std::endl;
                return reply(res, 500, "error");
            }
            reply(res, 200, "success");
        });

    server.Post("/zubWeb/servlet/DownLoadUpFile",
                [this](const httplib::Request& req, httplib::Response& res) {
                    const auto account = accountOf(req);
                    if (!account) return reply(res, 400, "error0");
                    if (auto blob = store_.blob(*account)) {
                        res.status = 200;
                        res.set_content(std::move(*blob), "application/octet-stream");
                        return;
                    }
                    // No file: a text reply without a length, as the service answers it.
                    res.status = 200;
                    res.set_chunked_content_provider("text/plain; charset=utf-8",
                                                     [](size_t, httplib::DataSink& sink) {
                                                         sink.write("null", 4);
                                                         // Ends the chunked body; without it the provider
                                                         // would be called again and send "null" repeatedly.
                                                         sink.done();
                                                         return true;
                                                     });
                });

    server.Get("/zubWeb/servlet/ActivityNumber",
               [this](const httplib::Request& req, httplib::Response& res) {
                   // Parameter names are case-sensitive: this route wants "Platom", while the
                   // backup routes read "platom".
                   if (!param(req, "Platom") || !param(req, "game"))
                       return reply(res, 400, "error");
                   reply(res, 200, "fansNum=" + std::to_string(options_.fans));
               });

    server.Get("/zubWeb/servlet/getCodeReward",
               [this](const httplib::Request& req, httplib::Response& res) {
                   const auto code = param(req, "code");
                   if (!param(req, "pf") || !param(req, "pkg") || !code)
                       return reply(res, 400, "error");
                   // A refused code still gets status 200; the text "error" is what tells it
                   // apart.
                   reply(res, 200, redeem(*code));
               });

    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::cerr << "devserver: " << engine::excerpt(req.method) << " "
                  << engine::excerpt(req.path) << " -> " << res.status << std::endl;
    });
}

std::string Services::redeem(const std::string& code) {
    const auto it = options_.giftCodes.find(code);
    if (it == options_.giftCodes.end()) return "error";
    // Requests may run on several threads. insert() tests and marks in one step under the lock, so
    // of two simultaneous requests for one code a single one gets the reply text. The lookup above
    // needs no lock because the code table is not modified here.
    std::lock_guard<std::mutex> hold(redeemedLock_);
    return redeemed_.insert(code).second ? it->second : "error";
}

}  // namespace devserver
