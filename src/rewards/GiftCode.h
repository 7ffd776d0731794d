#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/services/HttpUtils.h"

// Gift codes, apart from their panel: which typed texts may be sent, the request to the
// gift-code service, and what its reply pays.
class GiftCode {
  public:
    static constexpr std::string_view kWrongCode = "Please enter the correct code";
    static constexpr std::string_view kPath = "/zubWeb/servlet/getCodeReward";
    // Longer codes are typing accidents or abuse; the service's codes are far shorter.
    static constexpr size_t kMaxCodeLength = 64;
    // A reply number is a few digits; anything much longer is not the service's answer.
    static constexpr size_t kMaxReplyLength = 32;

    // A developer code granting a large stock, empty unless a build sets one. Only a
    // development build honours it.
    static inline std::string developerGiftCode;

    struct Reward {
        int32_t id = 0;  // reward id it is shown as
        int32_t amount = 0;
    };

    // Not empty, not too long and without control characters.
    static bool canSend(std::string_view code);
    // Typed text that equals the developer code exactly, in a development build.
    static bool isDeveloperCode(std::string_view code);
    // Grants the developer stock, each change saved.
    static void grantDeveloperStock();

    // The service's address and the query of a code ("pf", "pkg", "code").
    static std::string serviceUrl();
    static HttpUtils::QueryMap query(std::string_view code);

    // The reward a reply pays: state 1, no "error", an optionally signed decimal number (white
    // space around it allowed) from 3 to 8, and no longer than kMaxReplyLength. None otherwise.
    static std::optional<Reward> rewardOf(int32_t state, std::string_view reply);
    // What is wrong with a reply that is no answer of the service at all (a failed request, a
    // text that is neither a number nor its word "error", an overlong text), for the log; none
    // for an answer, whether it pays or refuses the code.
    static std::optional<std::string> problemOf(int32_t state, std::string_view reply);
    // Adds the reward to the player without saving.
    static void grant(const Reward& reward);
};
