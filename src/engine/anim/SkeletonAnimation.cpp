/*
 * Plays named, timed animations on numbered tracks and reports their completion, with no pose or
 * geometry involved. Durations come from an XML descriptor, cached for the process and shared
 * read-only between components. setAnimation and addAnimation turn a name into an Entry that is
 * either a track's current one or queued behind it; update then scales the frame time and advances
 * each track, firing listeners and promoting queued entries. Listeners may change the tracks while
 * they run, so the advance looks its track up again after firing and compares version counters.
 * Playback calls initialise the component on demand, before awake if need be.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Xml.h"
#include "engine/template/Registry.h"

namespace engine {

namespace {

Registrar<SkeletonAnimation> registration("SkeletonAnimation", [](auto& t) {
    // These are the same five fields the copy constructor copies; a new configuration field has to
    // be added in both places.
    t.field("dataPath", &SkeletonAnimation::dataPath)
        .field("animationName", &SkeletonAnimation::animationName)
        .field("loop", &SkeletonAnimation::loop)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .field("color", &SkeletonAnimation::color);
});

// Keyed by data folder and path, so tests that switch folders never see stale data.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& dataCache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

std::string where(std::string_view path, int line) {
    return std::string(path) + ".xml:" + std::to_string(line);
}

constexpr int kMaxStepsPerFrame = 64;  // queued entries that may take over in one update

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view path,
                                                        std::string_view text) {
    // Text that does not parse or has the wrong root gives nullptr, whereas a bad row costs only
    // that row and the rest still load.
    XmlDocument doc;
    std::string error;
    if (!doc.parse(text, &error)) {
        Log::error("skeleton data " + std::string(path) + ".xml: " + error);
        return nullptr;
    }
    XmlElement root = doc.root("Skeleton");
    if (!root) {
        Log::error("skeleton data " + std::string(path) +
                   ".xml: the root element is not <Skeleton>");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->path = path;
    for (const XmlElement& a : root.children("Animation")) {
        std::string name = a.attributeOr("name", "");
        double duration = -1;
        if (name.empty()) {
            Log::error(where(path, a.line()) + ": an animation without a name");
        } else if (!culture::parseDouble(a.attributeOr("duration", ""), duration) ||
                   !(duration >= 0) || !std::isfinite(duration)) {
            Log::error(where(path, a.line()) + ": animation \"" + name +
                       "\" needs a duration of 0 seconds or more");
        } else if (!data->durations.emplace(name, static_cast<float>(duration)).second) {
            Log::error(where(path, a.line()) + ": animation \"" + name + "\" is listed twice");
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view path) {
    if (path.empty()) return nullptr;
    std::string key = Resources::dataDir().string() + '\n' + std::string(path);
    auto& cache = dataCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (std::optional<std::string> text = Resources::loadFile(std::string(path) + ".xml"))
        data = parse(path, *text);
    else
        Log::warning("skeleton data \"" + std::string(path) + "\" not found");
    // A null result is cached too, so a missing or malformed file is read and logged once per key,
    // not on every load.
    cache.emplace(std::move(key), data);
    return data;
}

// Tracks hold unique_ptr entries and cannot be copied member by member. The members not listed
// keep their defaults, so initialized_ is false and the copy loads its own data on awake or first
// playback.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      dataPath(other.dataPath),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale),
      color(other.color) {}

void SkeletonAnimation::awake() {
    // A playback call may have initialised the component already; doing it again here would throw
    // away the tracks it set.
    if (!initialized_) initialize();
}

void SkeletonAnimation::initialize() {
    // Set before anything else because setAnimation below calls initialize while this is false,
    // which would recurse without end.
    initialized_ = true;
    data_ = SkeletonData::load(dataPath);
    // addCompleteListener does not initialise, so listeners added before the first initialisation
    // are dropped here.
    listeners_.clear();
    clearTracks();
    if (!animationName.empty()) setAnimation(0, animationName, loop);
}

void SkeletonAnimation::setDataPath(std::string_view path) {
    dataPath = path;
    initialize();
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const {
    return data_ && data_->durations.find(name) != data_->durations.end();
}

float SkeletonAnimation::animationDuration(std::string_view name) const {
    if (!data_) return -1;
    auto it = data_->durations.find(name);
    return it == data_->durations.end() ? -1.f : it->second;
}

SkeletonAnimation::Entry SkeletonAnimation::makeEntry(std::string_view name, bool looping) const {
    Entry e;
    e.name = name;
    e.loop = looping;
    float d = animationDuration(name);
    // animationDuration returns -1 for a missing name or missing data, so a listed duration of 0
    // still counts as known.
    e.known = d >= 0;
    e.duration = e.known ? d : 0;
    if (!e.known) warnUnknown(e.name);
    return e;
}

void SkeletonAnimation::warnUnknown(const std::string& name) const {
    // Once per data and name: a completion listener may replay it every frame.
    static std::set<std::string, std::less<>> warned;
    if (!warned.insert(dataPath + '\n' + name).second) return;
    std::string owner = node() ? node()->name() : std::string("?");
    if (dataPath.empty())
        Log::warning("skeleton on \"" + owner + "\" has no data; \"" + name +
                     "\" completes at once");
    else
        Log::warning("skeleton on \"" + owner + "\": no animation \"" + name + "\" in \"" +
                     dataPath + "\"; it completes at once");
}

SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    // Creates an empty track on first use; the read-only queries go through currentEntry, which
    // never adds one.
    return tracks_[index];
}

const SkeletonAnimation::Entry* SkeletonAnimation::currentEntry(int index) const {
    auto it = tracks_.find(index);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimation::setAnimation(int trackIndex, std::string_view name, bool looping) {
    if (!initialized_) initialize();
    Track& t = track(trackIndex);
    t.current = std::make_unique<Entry>(makeEntry(name, looping));
    t.queue.clear();
    // Tells an advance in progress that a listener replaced the entry it was working on.
    ++t.version;
}

void SkeletonAnimation::addAnimation(int trackIndex, std::string_view name, bool looping,
                                     float delay) {
    if (!initialized_) initialize();
    Track& t = track(trackIndex);
    Entry e = makeEntry(name, looping);
    // Timing is relative to the last queued entry, or to the current one when the queue is empty.
    const Entry* prev = !t.queue.empty() ? &t.queue.back() : t.current.get();
    if (!prev) {
        e.delay = std::max(0.f, delay);
        t.current = std::make_unique<Entry>(std::move(e));
        ++t.version;
        return;
    }
    // After a 1.5 s entry without delay of its own, delay 0 gives 1.5, delay -0.5 gives 1.0 and
    // delay 2 gives 2.0. Queued entries have a delay field of 0, as only an entry put on an empty
    // track gets one.
    float start = delay > 0 ? delay : prev->delay + prev->duration + delay;
    e.startAt = std::max(0.f, start);
    // The version stays as it is, so an entry queued by a completion listener can still take over
    // within the same update.
    t.queue.push_back(std::move(e));
}

std::string SkeletonAnimation::currentAnimation(int trackIndex) const {
    const Entry* e = currentEntry(trackIndex);
    return e ? e->name : std::string();
}

std::string_view SkeletonAnimation::currentAnimationName(int trackIndex) const {
    const Entry* e = currentEntry(trackIndex);
    return e ? std::string_view(e->name) : std::string_view();
}

bool SkeletonAnimation::isLooping(int trackIndex) const {
    const Entry* e = currentEntry(trackIndex);
    return e && e->loop;
}

float SkeletonAnimation::trackTime(int trackIndex) const {
    const Entry* e = currentEntry(trackIndex);
    // Not wrapped at the duration: a 1.5 s loop that has run for 4 s reports 4. It stays 0 while
    // the initial delay runs.
    return e ? std::max(0.f, e->time - e->delay) : 0.f;
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    // The track stays in the map, which keeps the loops over tracks_ valid and lets its version go
    // on counting; a recreated track would start again at 0 and could match an older version.
    it->second.current.reset();
    it->second.queue.clear();
    ++it->second.version;
}

void SkeletonAnimation::clearTracks() {
    for (auto& [index, t] : tracks_) clearTrack(index);
}

// Queued entries are kept, and since their startAt is measured on the current entry's time, they
// wait their full span again.
void SkeletonAnimation::restart() {
    for (auto& [index, t] : tracks_) {
        if (!t.current) continue;
        t.current->time = 0;
        t.current->completed = false;
        ++t.version;
    }
}

int SkeletonAnimation::addCompleteListener(CompleteListener listener) {
    // Ids are not reused, so fireComplete can tell a removed listener from one added later.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SkeletonAnimation::removeCompleteListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SkeletonAnimation::clearCompleteListeners() {
    listeners_.clear();
}

void SkeletonAnimation::fireComplete(const std::string& name) {
    // Listeners may add, remove or clear listeners; one removed meanwhile is not called.
    auto snapshot = listeners_;
    // Iterating over the copy keeps each function alive even if it removes itself. Listeners added
    // during the loop are first called at the next completion.
    for (auto& [id, fn] : snapshot) {
        bool still = false;
        for (auto& l : listeners_) still = still || l.first == id;
        if (still && fn) fn(name);
    }
}

void SkeletonAnimation::update(float dt) {
    // A zero, negative or NaN timeScale freezes time, yet tracks are still advanced by 0, so an
    // unknown animation completes even then.
    float scaled = dt * (timeScale > 0 ? timeScale : 0);
    // The tracks as they stand: a completion listener may add or clear some. The list's storage
    // is kept between frames, so that a steady frame allocates nothing.
    std::vector<int> indices = std::move(trackScratch_);
    indices.clear();
    for (auto& [index, t] : tracks_) indices.push_back(index);
    for (int index : indices) advanceTrack(index, scaled);
    trackScratch_ = std::move(indices);
}

void SkeletonAnimation::advanceTrack(int index, float dt) {
    float remaining = dt;
    // Each pass runs the current entry up to its switch point and hands the rest of the time to
    // the next. The bound ends the loop when a listener keeps queuing animations of no length,
    // each of which would take over at once.
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        auto it = tracks_.find(index);
        if (it == tracks_.end() || !it->second.current) return;
        Track& t = it->second;
        Entry& e = *t.current;
        // With time 1.3, startAt 1.5 and 0.5 s remaining, this entry uses 0.2 and its successor
        // gets 0.3. With nothing queued the infinite distance lets the entry use all of it.
        float toSwitch = t.queue.empty() ? std::numeric_limits<float>::infinity()
                                         : std::max(0.f, t.queue.front().startAt - e.time);
        float used = std::min(remaining, toSwitch);
        float before = e.time;
        e.time += used;
        remaining -= used;

        bool fire = false;
        // Entries without a length complete once, even if looping and without waiting for their
        // delay. Taking them here also keeps a zero duration out of the divisions below.
        if (!e.known || e.duration <= 0) {
            fire = !e.completed;
            e.completed = true;
        } else {
            float a = std::max(0.f, before - e.delay), b = std::max(0.f, e.time - e.delay);
            if (e.loop) {
                // Fires when the number of finished loops grows: with a duration of 1.5, going
                // from 1.4 to 1.6 raises it from 0 to 1.
                fire = std::floor(b / e.duration) > std::floor(a / e.duration);
            } else if (!e.completed && b >= e.duration) {
                fire = e.completed = true;
            }
        }
        if (fire) {
            uint64_t version = t.version;
            // Copied because a listener may replace or clear the entry, which would leave e
            // dangling during the calls.
            std::string name = e.name;
            fireComplete(name);
            // A listener that changed this track has taken it over for this frame.
            auto again = tracks_.find(index);
            if (again == tracks_.end() || again->second.version != version) return;
        }
        // An unchanged version means the track was neither cleared nor replaced, so it exists and
        // current is not null. The queue may have grown, so it is read afresh.
        Track& now = tracks_.find(index)->second;
        if (now.queue.empty() || now.current->time < now.queue.front().startAt) return;
        // The new entry starts at time 0 and the next pass gives it the remaining time.
        now.current = std::make_unique<Entry>(std::move(now.queue.front()));
        now.queue.erase(now.queue.begin());
    }
}

}  // namespace engine
