#pragma once

#include <string>
#include <string_view>

// Event tokens of the second attribution service: six lower-case letters and digits each, one
// per milestone. They are configuration, not logic, so they can be replaced for another build.
struct AttributionTokens {
    static inline std::string videoRequest = "r4vq8d";  // every rewarded-video request
    static inline std::string video5 = "v5wt2k";        // the fifth rewarded video in total
    static inline std::string secondCity = "c2nx7h";    // the second city unlocks
    static inline std::string round10 = "g10r3p";       // the tenth round starts
    static inline std::string titleTap = "t4pgo6";      // the title's tap to continue
    static inline std::string signInDay1 = "t3wn8e";    // the sign-in claims of days 1, 2, 7
    static inline std::string signInDay2 = "h9pj2r";
    static inline std::string signInDay7 = "z5gk1f";
    // One per attributed level (2, 4, 5, 7, 10, 12, 15, 20 and 25).
    static inline std::string level2 = "l2ka9s";
    static inline std::string level4 = "l4mz3e";
    static inline std::string level5 = "l5qp7w";
    static inline std::string level7 = "l7cd2u";
    static inline std::string level10 = "l10xbn";
    static inline std::string level12 = "l12fgy";
    static inline std::string level15 = "l15hvt";
    static inline std::string level20 = "l20rjm";
    static inline std::string level25 = "l25won";

    // The token of a milestone named "level_<n>", "second_city" or "video_5"; empty for any
    // other name.
    static std::string_view milestone(std::string_view name);
    // Sends the token to the attribution service; an empty token sends nothing.
    static void send(std::string_view token);
};
