/*
 * Runs real libcurl transfers against a local server to check that an exception thrown in a
 * callback ends that transfer with an error code and leaves its text for the caller. Both
 * callbacks do their work inside guardedCurlCallback and share one Sink, which tells them whether
 * to throw and collects the body and the failure text. The tests exist only when cpp-httplib is
 * available.
 */
#include "engine/net/CurlCallback.h"

#include <gtest/gtest.h>

#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)

#include <curl/curl.h>
#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

// What one callback does with the bytes libcurl hands it.
struct Sink {
    bool throwInHeader = false;
    bool throwInBody = false;
    std::string failure;
    std::string body;
};

// libcurl is a C library, so no exception may pass through it; with noexcept one that got out of
// the guard would end the program.
size_t header(char*, size_t size, size_t count, void* user) noexcept {
    auto* s = static_cast<Sink*>(user);
    return engine::guardedCurlCallback(s->failure, [&] {
        if (s->throwInHeader) throw std::runtime_error("header store full");
        // libcurl takes any count other than the one it offered as a failure and stops with
        // CURLE_WRITE_ERROR.
        return size * count;
    });
}

size_t body(char* data, size_t size, size_t count, void* user) noexcept {
    auto* s = static_cast<Sink*>(user);
    return engine::guardedCurlCallback(s->failure, [&]() -> size_t {
        // An int is not a std::exception and has no what(), so this reaches the guard's fallback
        // text, "unknown error".
        if (s->throwInBody) throw 42;
        s->body.append(data, size * count);
        return size * count;
    });
}

}  // namespace

TEST(CurlCallbackTest, AThrowingCallbackFailsItsTransferInsteadOfUnwindingThroughLibcurl) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("reply", "text/plain");
    });
    // Binding first makes the port number known before the server thread starts.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });

    struct Case {
        bool inHeader, inBody;
        CURLcode code;
        const char* failure;
    };
    const Case cases[] = {
        {false, false, CURLE_OK, ""},
        {true, false, CURLE_WRITE_ERROR, "header store full"},
        {false, true, CURLE_WRITE_ERROR, "unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        Sink sink{c.inHeader, c.inBody, {}, {}};
        CURL* e = curl_easy_init();
        ASSERT_NE(e, nullptr);
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROXY, "");  // loopback only, whatever the shell names
        curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
        // Bounds the test should a transfer get stuck.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 5000L);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &header);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &sink);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &body);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
        EXPECT_EQ(curl_easy_perform(e), c.code);
        curl_easy_cleanup(e);
        EXPECT_EQ(sink.failure, c.failure);
        // Empty in both failing cases: the header error stops the transfer before the body, and
        // the body callback throws before it appends.
        EXPECT_EQ(sink.body, c.code == CURLE_OK ? "reply" : "");
    }
    // Ends the listening loop, without which join() would not return.
    server.stop();
    thread.join();
}

#endif
