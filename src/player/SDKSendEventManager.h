#pragma once

#include <string_view>

// Named events of the first attribution service, each with one value.
class SDKSendEventManager {
  public:
    // "af_login" with "af_achievement_id" = "1".
    static void AFLoginEvent();
    // afEvents with "af_level" = param.
    static void AFLevelUpEvent(std::string_view afEvents, std::string_view param);
    static void AFLevelAchievedEvent(std::string_view afEvents, std::string_view param);
    // afEvents with "af_quantity" = param.
    static void AFRoundEvent(std::string_view afEvents, std::string_view param);
    // "af_video_5" with "af_video" = "5".
    static void AFVideoCountEvent();
};
