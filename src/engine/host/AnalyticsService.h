#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named texts in the order given.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// The analytics service and the two attribution services behind one seam.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void init(std::string_view appId, std::string_view channel) = 0;
    virtual void event(std::string_view name, double value, const TextPairs& params) = 0;
    virtual void pauseSession() = 0;
    // First attribution service: a named event with texts.
    virtual void attributionEvent(std::string_view name, const TextPairs& values) = 0;
    // Second attribution service: a bare six-character event token.
    virtual void attributionToken(std::string_view token) = 0;
};

}  // namespace engine
