/*
 * Evaluates the event rows against the device clock and the player's data and keeps the result in
 * static state. A row's text parameters pass through wholeNumber and date into the rule functions,
 * whose verdicts add events to the slot registry or remove them. The current event is then picked
 * from that registry, so it is as fresh as the last updateActiveEvent. A parameter that cannot be
 * read closes its row with one logged warning and leaves the other rows alone.
 */
#include "events/ActiveEventManager.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "player/PlayerData.h"

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// days is 64 bits wide, so the product in ticks does not overflow an int; a negative count goes
// back in time.
engine::DateTime plusDays(engine::DateTime from, long long days) {
    return from + engine::TimeSpan(days * engine::TimeSpan::TicksPerDay);
}

}  // namespace

void ActiveEventManager::init() {
    m_eventDic = &GameData::mActiveEventData;
    updateActiveEvent();
}

void ActiveEventManager::clear() {
    m_eventDic = nullptr;
    loopEventDic.clear();
    m_onlineEvent.clear();
    freeSlots_.clear();
    warned_.clear();
    curActive = -1;
}

const ActiveEventData* ActiveEventManager::row(int id) {
    if (!m_eventDic) return nullptr;
    const auto* found = m_eventDic->find(id);
    return found && *found ? found->get() : nullptr;
}

const ActiveEvent* ActiveEventManager::getActiveEvent(int eventId) {
    // Freed slots stay in the deque as empty optionals and are skipped. The returned pointer aims
    // into the registry and holds until that event is removed or the registry is cleared.
    for (const auto& slot : m_onlineEvent)
        if (slot && slot->first == eventId) return &slot->second;
    return nullptr;
}

void ActiveEventManager::addActiveEvent(int type, const ActiveEvent& activeEvent) {
    if (getActiveEvent(type)) return;
    if (freeSlots_.empty()) {
        m_onlineEvent.emplace_back(std::in_place, type, activeEvent);
    } else {
        // The slot taken here also sets the event's place in the scan, which decides ties in
        // chooseCurrent.
        m_onlineEvent[freeSlots_.back()].emplace(type, activeEvent);
        freeSlots_.pop_back();
    }
}

void ActiveEventManager::removeActiveEvent(int type) {
    for (size_t i = 0; i < m_onlineEvent.size(); ++i)
        if (m_onlineEvent[i] && m_onlineEvent[i]->first == type) {
            // The slot is emptied, not erased: erasing from a deque would invalidate pointers to
            // the other records.
            m_onlineEvent[i].reset();
            freeSlots_.push_back(i);
            return;
        }
}

void ActiveEventManager::updateActiveEvent() {
    if (!m_eventDic) m_eventDic = &GameData::mActiveEventData;
    loopEventDic.clear();
    for (const auto& [id, r] : *m_eventDic)
        if (r && r->m_openType == Open_Loop) loopEventDic.emplace_back(id, r.get());

    for (const auto& [id, r] : *m_eventDic) {
        if (!r) continue;
        if (isOpen(*r)) {
            // An event is filed under its kind, not its row id, so while one row holds a kind, a
            // second open row of that kind changes nothing.
            addActiveEvent(r->m_dataId,
                           ActiveEvent(r->m_id, r->m_markRange[0], r->m_markRange[1], r->m_openType,
                                       true, r->m_openLevel, r->m_dataId));
        } else if (const ActiveEvent* e = getActiveEvent(r->m_dataId); e && e->m_id == r->m_id) {
            // A closed row removes the event only if it opened it. With rows 5 and 9 of one kind,
            // 5 open and 9 closed, row 9 must not take away the event of row 5.
            removeActiveEvent(r->m_dataId);
        }
    }

    const int chosen = chooseCurrent();
    if (chosen < 0) {
        // No event on: the progress stays with the event it belongs to, and is reset only when
        // another event becomes current, so a clock set back or a gap between two events loses
        // no pieces.
        curActive = -1;
        return;
    }
    // chosen was just read from the registry, so the lookup cannot give nullptr.
    const ActiveEvent& event = *getActiveEvent(chosen);
    if (PlayerData::setPreActiveEvent(chosen, chosen)) {
        // The time goes under the row id, where the level rule and closeTimeOf look for it. When
        // setPreActiveEvent returns false, neither the time nor the file is written, so a repeated
        // evaluation does not restart the count of days.
        PlayerData::setActiveTime(event.m_id);
        PlayerData::saveToFile();
    }
    curActive = chosen;
}

const ActiveEvent* ActiveEventManager::enterLobby() {
    updateActiveEvent();
    const ActiveEvent* event = getActiveEvent(curActive);
    if (!event || !isAlbumKind(curActive)) return event;
    // The album store holds exactly this event's rounds; a page that cannot be read leaves
    // the album closed for this entry and the lobby as it is.
    CollectionActivityDataMap rounds;
    std::string error;
    if (!zub::Common::GameLoader::ParserCollectionActivityData(rounds, event->dataid, &error) ||
        rounds.empty()) {
        engine::Log::warning("the album of event kind " + std::to_string(event->dataid) +
                             " cannot be read: " + (error.empty() ? "no rounds" : error));
        // Rounds of an earlier event must not stay behind. curActive still names the event,
        // although the caller gets nullptr.
        GameData::mCollectionActivityData.clear();
        return nullptr;
    }
    GameData::mCollectionActivityData = std::move(rounds);
    return event;
}

int ActiveEventManager::chooseCurrent() {
    // A priority value of 999 or more is never chosen. The strict comparison leaves a tie with the
    // earlier slot: values 5, 2, 2 choose the second.
    int best = 999;
    int chosen = -1;
    for (const auto& slot : m_onlineEvent)
        if (slot && slot->second.openlevel < best) {
            best = slot->second.openlevel;
            chosen = slot->first;
        }
    return chosen;
}

bool ActiveEventManager::isOpen(const ActiveEventData& r) {
    switch (r.m_openType) {
        case Open_Level:
            return isOpenByPlayerLevel(r);
        case Open_Time:
            return isOpenByDateTime(r);
        case Open_AfterAcitve:
            return isOpenByActiveEvent(r);
        case Open_Loop:
            return IsOpenByOpenTime(r);
        default:
            return false;
    }
}

// ---- the rules

bool ActiveEventManager::isOpenByPlayerLevel(const ActiveEventData& r) {
    const auto level = wholeNumber(r, 0);
    const auto days = wholeNumber(r, 1);
    if (!level || !days || PlayerData::mLevel < *level) return false;
    // The activation time is kept under the row's own id.
    const engine::DateTime activated = PlayerData::getActiveTime(r.m_id);
    // Without an activation time the level alone opens the row; the count of days starts once the
    // event has become current.
    if (activated == engine::DateTime::minValue()) return true;
    // Activated at day 10 with 7 days, the row is open until just before day 17, the end that
    // closeTimeOf gives.
    return plusDays(engine::Clock::now(), -*days) < activated;
}

bool ActiveEventManager::isOpenByDateTime(const ActiveEventData& r) {
    const auto from = date(r, 0);
    const auto to = date(r, 1);
    if (!from || !to) return false;
    const engine::DateTime now = engine::Clock::now();
    // The end instant itself is outside, and a row that follows this one opens at exactly that
    // instant.
    return now >= *from && now < *to;
}

bool ActiveEventManager::isOpenByActiveEvent(const ActiveEventData& r) {
    // The preceding row need not be open or registered; its end date is enough.
    const auto end = precedingEnd(r);
    const auto days = wholeNumber(r, 1);
    if (!end || !days) return false;
    const engine::DateTime now = engine::Clock::now();
    return now >= *end && plusDays(now, -*days) <= *end;
}

bool ActiveEventManager::IsOpenByOpenTime(const ActiveEventData& r) {
    const auto turn = loopTurn(r);
    if (!turn || turn->length <= 0) return false;
    const long long d =
        (engine::Clock::now() - turn->start).ticks() / engine::TimeSpan::TicksPerDay;
    // With three loop rows of 7 days, day 45 lies in the turn that starts at day 42 and is open;
    // day 50 has the same turn, which ended at 49, and is closed.
    return turn->first <= d && d < turn->first + turn->length;
}

std::optional<ActiveEventManager::LoopTurn> ActiveEventManager::loopTurn(const ActiveEventData& r) {
    const auto start = date(r, 0);
    const auto length = wholeNumber(r, 1);
    if (!start || !length) return std::nullopt;
    const engine::DateTime now = engine::Clock::now();
    // This also keeps d from going negative: division truncates towards zero, so the last hours
    // before the start would count as day 0.
    if (now < *start) return std::nullopt;
    long long n = 0;
    if (m_eventDic)
        for (const auto& [id, other] : *m_eventDic)
            if (other && other->m_openType == Open_Loop) ++n;
    const long long d = (now - *start).ticks() / engine::TimeSpan::TicksPerDay;
    // One cycle gives each loop row a turn of this row's length. Three rows of 7 days make 21; on
    // day 45, k is 45 / 21 = 2 and the turn begins at day 42.
    const long long cycle = n * *length;
    // The cycle is 0 for a length of 0 or when no table is set; the test avoids a division by
    // zero.
    const long long k = cycle > 0 ? d / cycle : 0;
    return LoopTurn{*start, *length, k * cycle};
}

std::optional<engine::DateTime> ActiveEventManager::precedingEnd(const ActiveEventData& r) {
    const auto before = wholeNumber(r, 0);
    if (!before) return std::nullopt;
    const ActiveEventData* preceding = row(*before);
    if (!preceding) {
        warnOnce(r, "names no row " + std::to_string(*before));
        return std::nullopt;
    }
    if (preceding->m_openType != Open_Time) {
        // Only a dated row has an end date to follow.
        warnOnce(r, "follows row " + std::to_string(*before) + ", which has no end date");
        return std::nullopt;
    }
    return date(*preceding, 1);
}

engine::DateTime ActiveEventManager::closeTimeOf(const ActiveEventData& r) {
    const engine::DateTime none = engine::DateTime::minValue();
    switch (r.m_openType) {
        case Open_Loop: {
            const auto turn = loopTurn(r);
            // This is the end of the latest turn, which may already lie in the past when the row
            // is between two turns.
            return turn ? plusDays(turn->start, turn->first + turn->length) : none;
        }
        case Open_AfterAcitve: {
            const auto end = precedingEnd(r);
            const auto days = wholeNumber(r, 1);
            return end && days ? plusDays(*end, *days) : none;
        }
        case Open_Time:
            return date(r, 1).value_or(none);
        default: {
            const engine::DateTime activated = PlayerData::getActiveTime(r.m_id);
            const auto days = wholeNumber(r, 1);
            return activated == none || !days ? none : plusDays(activated, *days);
        }
    }
}

// ---- reading a row's parameters

std::optional<int> ActiveEventManager::wholeNumber(const ActiveEventData& r, int part) {
    const std::string_view text = trimmed(r.m_switchTime[static_cast<size_t>(part)]);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text: "7" passes, while "7 days", "-7", an empty text
    // and a value too large for int are refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
        warnOnce(r, "has no whole number in \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return value;
}

std::optional<engine::DateTime> ActiveEventManager::date(const ActiveEventData& r, int part) {
    const std::string& text = r.m_switchTime[static_cast<size_t>(part)];
    auto when = engine::DateTime::parse(text);
    if (!when) warnOnce(r, "has no date in \"" + text + "\"");
    return when;
}

void ActiveEventManager::warnOnce(const ActiveEventData& r, const std::string& what) {
    // The set holds row ids, so a row logs its first problem and stays silent about later ones
    // until clear().
    if (!warned_.insert(r.m_id).second) return;
    engine::Log::warning("event row " + std::to_string(r.m_id) + " stays closed: it " + what);
}
