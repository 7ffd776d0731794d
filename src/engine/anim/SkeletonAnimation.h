#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The animations a skeleton offers. Read from a descriptor file under the data folder:
//   data/<dataPath>.xml:  <Skeleton> <Animation name="idle" duration="1.5"/> ... </Skeleton>
struct SkeletonData {
    std::string path;
    std::map<std::string, float, std::less<>> durations;  // seconds, by animation name

    // Cached per data folder; nullptr (logged) when the file is missing or not a descriptor.
    static std::shared_ptr<const SkeletonData> load(std::string_view path);
    // Parses a descriptor text; rows with problems are logged with file:line and left out.
    static std::shared_ptr<const SkeletonData> parse(std::string_view path, std::string_view text);
};

// A skeletal animation without bones: named animations with durations played on tracks, so that
// the game's timing and completion events behave as with the artist's animations.
//
// Each track has a current animation and a queue. A looping animation completes (fires the
// completion event) at the end of every loop; a one-shot animation completes once and stays the
// track's current animation until it is replaced or cleared. An animation the data does not know
// (or any animation when the data path is unknown) is logged and completes at the next update, so
// nothing waiting for it hangs.
class SkeletonAnimation : public Component {
  public:
    using CompleteListener = std::function<void(const std::string& animationName)>;

    static constexpr uint32_t kKind = kKindSkeleton;
    using KindType = SkeletonAnimation;
    SkeletonAnimation() { addKinds(kKind); }
    // A copy takes the configuration only: its tracks start from animationName and it has no
    // listeners, as a freshly loaded skeleton.
    SkeletonAnimation(const SkeletonAnimation& other);

    // --- configuration (template fields) ---
    std::string dataPath;       // "SpintAnimaton/..." descriptor; call initialize() after a change
    std::string animationName;  // set on track 0 by initialize() when not empty
    bool loop = false;          // whether that animation loops
    float timeScale = 1;        // multiplies the game's time
    Color color;                // tint; its alpha fades the skeleton

    // Loads the data again and starts over: tracks and completion listeners are cleared, then
    // animationName is set on track 0. Runs at awake unless something initialised it already.
    void initialize();
    void setDataPath(std::string_view path);  // dataPath = path, then initialize()
    bool initialized() const { return initialized_; }
    const SkeletonData* data() const { return data_.get(); }
    bool hasAnimation(std::string_view name) const;
    float animationDuration(std::string_view name) const;  // -1 when unknown

    // Replaces the track's current animation and empties its queue.
    void setAnimation(int track, std::string_view name, bool looping);
    // Queues an animation. delay > 0: seconds after the previous entry started; delay <= 0: after
    // the previous entry's duration plus delay. On an empty track: starts after delay seconds.
    void addAnimation(int track, std::string_view name, bool looping, float delay = 0);
    // Name of the track's current animation, empty when the track is clear.
    std::string currentAnimation(int track = 0) const;
    // The same without a copy; valid until the track changes.
    std::string_view currentAnimationName(int track = 0) const;
    bool isLooping(int track = 0) const;
    float trackTime(int track = 0) const;  // seconds the current animation has played
    void clearTrack(int track);
    void clearTracks();
    // Every track's current animation back to its start (its completion can fire again).
    void restart();

    Color getColor() const { return color; }
    void setColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    int addCompleteListener(CompleteListener listener);
    void removeCompleteListener(int id);
    void clearCompleteListeners();
    size_t completeListenerCount() const { return listeners_.size(); }

  protected:
    void awake() override;
    void update(float dt) override;

  private:
    struct Entry {
        std::string name;
        bool loop = false;
        bool known = false;
        float duration = 0;
        float delay = 0;    // seconds before it starts playing, once current
        float startAt = 0;  // queued: the previous entry's time at which this one takes over
        float time = 0;     // seconds since it became current (delay included)
        bool completed = false;
    };
    struct Track {
        std::unique_ptr<Entry> current;
        std::vector<Entry> queue;
        uint64_t version = 0;  // bumps on every change from outside the advance
    };

    Entry makeEntry(std::string_view name, bool looping) const;
    void warnUnknown(const std::string& name) const;
    Track& track(int index);
    const Entry* currentEntry(int index) const;
    void advanceTrack(int index, float dt);
    void fireComplete(const std::string& name);

    std::shared_ptr<const SkeletonData> data_;
    bool initialized_ = false;
    std::map<int, Track> tracks_;
    std::vector<int> trackScratch_;  // update's list of tracks, kept for its storage
    std::vector<std::pair<int, CompleteListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
