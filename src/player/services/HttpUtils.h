#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

// The game's only way to the network. Each operation returns a timed routine that sends
// nothing until the caller starts it on one of its own components, and that dies with that
// component (its reply is then dropped). Completions run on the main thread with state 1 for
// success and 0 for failure. A reply with an HTTP status outside 200 to 299 is a failure,
// whatever its body. Query keys and values are percent-encoded.
class HttpUtils {
  public:
    using httpCallBack = std::function<void(int32_t state, const std::string& data)>;
    using httpCallBackWithBuffer = std::function<void(
        int32_t state, const std::vector<uint8_t>& data, const std::string& msg)>;
    // Query fields, sent in the order they were added.
    using QueryMap = engine::OrderedMap<std::string, std::string>;

    // The services answer a text GET with a short line; a longer reply is refused, not held.
    static constexpr size_t kMaxTextReplyBytes = size_t{64} << 10;

    // Text GET: (1, body) or (0, error text), the body at most kMaxTextReplyBytes.
    static engine::Routine GET(std::string url, const QueryMap& get, httpCallBack callback);
    static engine::Routine GET(std::string url, httpCallBack callback);
    // Byte GET: (1, body, "success") or (0, no data, error text).
    static engine::Routine GET(std::string url, const QueryMap& get,
                               httpCallBackWithBuffer callback);
    // Multipart POST with the one file part "gamedata": status 200 gives (1, body, body text).
    static engine::Routine uploadFile(std::string url, const QueryMap& param,
                                      std::vector<uint8_t> filebuf, std::string filename,
                                      httpCallBackWithBuffer callback = {});
    // POST of an empty form; a file comes back only with status 200 and a "Content-Length"
    // that the body matches. Status 200 without that header gives (0, no data, body text).
    static engine::Routine DownLoadFile(std::string url, const QueryMap& param,
                                        httpCallBackWithBuffer callback = {});

    // url, then "?" and the fields when there are any.
    static std::string getAddress(std::string_view url, const QueryMap& get);
    // url, "?" and the fields: always the "?", even without fields.
    static std::string formAddress(std::string_view url, const QueryMap& param);
};
