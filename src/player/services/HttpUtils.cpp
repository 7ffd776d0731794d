/*
 * Turns GETs, uploads and downloads into engine HTTP requests and reduces each result to a state
 * and data for the caller's callback. An operation builds its address first, then gives
 * HttpClient::fetch a handler that owns the callback and judges the reply. The GETs go by the
 * result's own ok test, while uploads and downloads demand status 200 exactly and share the
 * failure text and the log line. A GET without a callback is logged and sends nothing; an upload
 * or download runs without one.
 */
#include "player/services/HttpUtils.h"

#include <utility>

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace {

using engine::HttpResult;

constexpr const char* kUploadField = "gamedata";

engine::QueryFields fieldsOf(const HttpUtils::QueryMap& map) {
    return engine::QueryFields(map.begin(), map.end());
}

// A routine that ends at once: what a request that cannot be sent turns into.
engine::Routine nothing() {
    co_return;
}

// Network and HTTP errors only; a 200 reply that is refused for another reason has none.
bool transportOrHttpError(const HttpResult& r) {
    // An error text counts even beside status 200, and a 204 is refused like a 404.
    return !r.error.empty() || r.status != 200;
}

// Why a reply is refused by the rule above (another 2xx status included).
std::string failureOf(const HttpResult& r) {
    return r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
}

void logFailure(std::string_view what, const std::string& url, const HttpResult& r) {
    // The log gets an excerpt of the reason; the callbacks are handed the full text.
    engine::Log::debug(std::string(what) + " " + url + " failed: " + engine::excerpt(failureOf(r)));
}

void finishUpload(const HttpUtils::httpCallBackWithBuffer& callback, const std::string& url,
                  const HttpResult& r) {
    if (!transportOrHttpError(r)) {
        // The body goes out twice, as bytes and as text, so the caller can read the service's
        // answer either way.
        if (callback) callback(1, r.body, r.text());
        return;
    }
    logFailure("upload to", url, r);
    if (callback) callback(0, {}, failureOf(r));
}

void finishDownload(const HttpUtils::httpCallBackWithBuffer& callback, const std::string& url,
                    const HttpResult& r) {
    // This test comes first because a failed request may lack a Content-Length too, and would
    // otherwise be taken for the answer that there is no file.
    if (transportOrHttpError(r)) {
        logFailure("download from", url, r);
        if (callback) callback(0, {}, failureOf(r));
        return;
    }
    if (r.contentLength < 0) {
        // The service answers in text when there is no file.
        engine::Log::debug("download from " + url + ": no file: " + engine::excerpt(r.body));
        if (callback) callback(0, {}, r.text());
        return;
    }
    // A negative length has returned above, so the cast keeps the value. A body cut short, say 900
    // bytes against a declared 1000, ends here as a failure and is not passed on as a file.
    if (static_cast<uint64_t>(r.contentLength) != r.body.size()) {
        const std::string why = "the reply's " + std::to_string(r.body.size()) +
                                " bytes do not match its Content-Length " +
                                std::to_string(r.contentLength);
        engine::Log::debug("download from " + url + ": " + why);
        if (callback) callback(0, {}, why);
        return;
    }
    if (callback) callback(1, r.body, "success");
}

}  // namespace

std::string HttpUtils::getAddress(std::string_view url, const QueryMap& get) {
    std::string address(url);
    if (!get.empty()) {
        address += '?';
        address += engine::buildQuery(fieldsOf(get));
    }
    return address;
}

std::string HttpUtils::formAddress(std::string_view url, const QueryMap& param) {
    return std::string(url) + "?" + engine::buildQuery(fieldsOf(param));
}

engine::Routine HttpUtils::GET(std::string url, httpCallBack callback) {
    return GET(std::move(url), QueryMap{}, std::move(callback));
}

engine::Routine HttpUtils::GET(std::string url, const QueryMap& get, httpCallBack callback) {
    // Tested before anything is sent, because the reply handler calls the callback without a test
    // and an empty std::function throws when called.
    if (!callback) {
        engine::Log::error("HttpUtils::GET without a callback: " + url);
        return nothing();
    }
    engine::HttpRequest request = engine::HttpRequest::get(getAddress(url, get));
    // This overload alone sets a limit; the byte overload below sends the request as it was built.
    request.maxBodyBytes = kMaxTextReplyBytes;
    return engine::HttpClient::fetch(std::move(request),
                                     [callback = std::move(callback)](const HttpResult& r) {
                                         if (r.ok())
                                             callback(1, r.text());
                                         else
                                             callback(0, r.failureText());
                                     });
}

engine::Routine HttpUtils::GET(std::string url, const QueryMap& get,
                               httpCallBackWithBuffer callback) {
    if (!callback) {
        engine::Log::error("HttpUtils::GET without a callback: " + url);
        return nothing();
    }
    return engine::HttpClient::fetch(engine::HttpRequest::get(getAddress(url, get)),
                                     [callback = std::move(callback)](const HttpResult& r) {
                                         if (r.ok())
                                             callback(1, r.body, "success");
                                         else
                                             callback(0, {}, r.failureText());
                                     });
}

engine::Routine HttpUtils::uploadFile(std::string url, const QueryMap& param,
                                      std::vector<uint8_t> filebuf, std::string filename,
                                      httpCallBackWithBuffer callback) {
    // The function is no coroutine itself, so this line runs at the call. That matters because
    // param is a reference that may be gone when the routine runs; the handler keeps its own copy
    // of the address for the log.
    std::string address = formAddress(url, param);
    auto request = engine::HttpRequest::postFile(address, kUploadField, std::move(filename),
                                                 std::move(filebuf));
    return engine::HttpClient::fetch(
        std::move(request), [callback = std::move(callback), address](const HttpResult& r) {
            finishUpload(callback, address, r);
        });
}

engine::Routine HttpUtils::DownLoadFile(std::string url, const QueryMap& param,
                                        httpCallBackWithBuffer callback) {
    std::string address = formAddress(url, param);
    // The fields travel in the address, so the posted form can stay empty. The handler owns its
    // callback and address, as in uploadFile.
    return engine::HttpClient::fetch(
        engine::HttpRequest::postEmptyForm(address),
        [callback = std::move(callback), address](const HttpResult& r) {
            finishDownload(callback, address, r);
        });
}
