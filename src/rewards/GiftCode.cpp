/*
 * Checks a typed gift code, builds the request for it and turns the reply into a reward. Nothing
 * here sends or waits: the caller passes the query on and hands back the state and text it
 * received. A reply goes through rewardOf first; when that gives nothing, problemOf tells a
 * refused code from a reply that makes no sense. Both read numbers through the same strict parser,
 * so they agree on what counts as an answer.
 */
#include "rewards/GiftCode.h"

#include <charconv>

#include "engine/base/Excerpt.h"
#include "engine/host/Host.h"
#include "player/PlayerData.h"
#include "player/services/ServiceHosts.h"
#include "rewards/ItemIndex.h"

namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a whole number or nothing: " +5 " gives 5, while "5x", "+-5" and an empty text give none.
// The sign is taken off by hand because std::from_chars doesn't accept a plus.
std::optional<int64_t> decimal(std::string_view s) {
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Eighteen digits always fit in an int64_t, so neither the parse nor the negation can
    // overflow. Asking for a digit first stops from_chars from taking a second minus sign.
    if (s.empty() || s.size() > 18 || s.front() < '0' || s.front() > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

bool GiftCode::canSend(std::string_view code) {
    if (code.empty() || code.size() > kMaxCodeLength) return false;
    for (char c : code)
        if (isControl(static_cast<unsigned char>(c))) return false;
    return true;
}

bool GiftCode::isDeveloperCode(std::string_view code) {
#ifdef NDEBUG
    (void)code;
    return false;
#else
    return !developerGiftCode.empty() && code == developerGiftCode;
#endif
}

void GiftCode::grantDeveloperStock() {
    PlayerData::addMoney(999999, true);
    PlayerData::addChip(999999, true);
    PlayerData::addExp(10000000, true);
}

std::string GiftCode::serviceUrl() {
    return ServiceHosts::giftCode() + std::string(kPath);
}

HttpUtils::QueryMap GiftCode::query(std::string_view code) {
    HttpUtils::QueryMap q;
    const engine::NativeHost& host = engine::Host::native();
    // A host that is neither Android nor iPhone, such as a desktop, asks as "android".
    q.add("pf", host.isAndroid() || !host.isIPhone() ? "android" : "ios");
    q.add("pkg", ServiceHosts::appId());
    q.add("code", std::string(code));
    return q;
}

std::optional<GiftCode::Reward> GiftCode::rewardOf(int32_t state, std::string_view reply) {
    if (state != 1 || reply.size() > kMaxReplyLength) return std::nullopt;
    if (reply.find("error") != std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> n = decimal(reply);
    if (!n) return std::nullopt;
    // The number names a fixed reward and is not an amount: "5" pays 20000 Money. Numbers outside
    // the cases, such as 9 or -3, parse well but pay nothing.
    switch (*n) {
        case 3:
            return Reward{Money, 1000};
        case 4:
            return Reward{Chip, 500};
        case 5:
            return Reward{Money, 20000};
        case 6:
            return Reward{Chip, 10000};
        case 7:
            return Reward{Daub, 10};
        case 8:
            return Reward{Ticket, 10};
        default:
            return std::nullopt;
    }
}

std::optional<std::string> GiftCode::problemOf(int32_t state, std::string_view reply) {
    if (state != 1) return "gift code request failed: " + engine::excerpt(reply);
    // A number that pays nothing is still an answer, so "9" is no problem to log, while an empty
    // or overlong reply is.
    if (reply.size() <= kMaxReplyLength &&
        (reply.find("error") != std::string_view::npos || decimal(reply)))
        return std::nullopt;
    return "gift code reply not understood: \"" + engine::excerpt(reply) + "\"";
}

// The false arguments leave the saving to the caller, which has to save afterwards. Ids other than
// these four are ignored.
void GiftCode::grant(const Reward& reward) {
    switch (reward.id) {
        case Money:
            PlayerData::addMoney(reward.amount, false);
            break;
        case Chip:
            PlayerData::addChip(reward.amount, false);
            break;
        case Daub:
            PlayerData::addTipTimes(reward.amount, false);
            break;
        case Ticket:
            PlayerData::addTicket(reward.amount, false);
            break;
        default:
            break;
    }
}
