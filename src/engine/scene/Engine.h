#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

// A part of the platform layer that runs once a frame at a fixed point of Engine::step
// (input dispatch, tweens, rendering). Systems are owned elsewhere and registered here.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void onFrame(float dt) = 0;
    // The world is being cleared (tests, quitting): drop everything that refers to nodes.
    virtual void onReset() {}
};

enum class Phase { Input, Tween, Render };

struct RoutineState;

// The world: every node, the frame loop and the game clock.
// One step(dt) runs, in order: main-thread queue, input, start calls, fixed updates, updates,
// routines and delayed calls, tweens, late updates, deferred destroys, a pending scene switch,
// then rendering.
class Engine {
  public:
    static Engine& get();
    // Destroys every node immediately (with callbacks) and restarts the clock: used by tests and
    // at shutdown. Registered systems and scenes stay.
    static void reset();

    void step(double dt);

    // --- time ---
    double time() const { return time_; }  // game time, advanced by dt * timeScale
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return deltaTime_; }  // this frame's scaled dt
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }  // 0 pauses the game's time
    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double s) { fixedStep_ = s > 0 ? s : 0.02; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // --- scene roots ---
    const std::vector<Node*>& roots() const { return roots_; }
    size_t nodeCount() const { return nodeCount_; }

    // --- systems ---
    void addSystem(Phase phase, FrameSystem* system);
    void removeSystem(FrameSystem* system);

    // Called with a description of every exception a callback let escape (it is caught and logged).
    std::function<void(const std::string&)> onUncaughtError;
    // Inside a catch block: logs the exception being handled as "where: what" and passes its
    // description to onUncaughtError.
    void reportCurrentException(std::string_view where);

    // --- quitting ---
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void clearQuit() { quitRequested_ = false; }
    // The exit code the run ends with; 0 unless something stopped the game (a start-up that
    // could not go on sets 2).
    void setExitCode(int code) { exitCode_ = code; }
    int exitCode() const { return exitCode_; }

    // Internal hooks used by Node, Component and the awaitables.
    Node* registerNode(std::unique_ptr<Node> n);
    void requestDestroy(Object* obj, float delay);
    void registerComponent(Component* c);
    RoutineId startRoutine(Component* owner, Routine routine);
    RoutineId delayCall(Component* owner, double seconds, std::function<void()> fn, bool realTime);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component* owner);
    void scheduleWait(RoutineState* st);  // an awaitable registered a wait on st
    void invoke(Component* owner, std::string_view name, double first, double interval,
                std::function<void()> fn);
    void cancelInvoke(const Component* owner, std::string_view name, bool all);
    bool isInvoking(const Component* owner, std::string_view name) const;
    void setRootIndex(Node* n, int index);
    void removeRoot(Node* n);

  private:
    Engine();
    void runStarts();
    void runFixedUpdates(double dt);
    void runUpdates(float dt);
    void runLateUpdates(float dt);
    void runRoutines();
    void runInvokes();
    void runDestroys();
    void runSystems(Phase phase, float dt);
    void destroyNow(Node* n);
    void destroyComponentNow(Component* c);
    void compactComponents();
    void destroyAll();

    double time_ = 0, unscaledTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double fixedStep_ = 0.02, fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    int exitCode_ = 0;

    std::vector<Node*> roots_;
    std::vector<std::unique_ptr<Node>> allNodes_;  // the store; Node::ownerIndex_ is its slot
    size_t nodeCount_ = 0;
    std::vector<Component*> components_;        // null where destroyed; compacted each frame
    std::vector<Ref<Component>> pendingStart_;  // weak: a queued component may go before it starts
    size_t deadComponents_ = 0;

    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> dueDestroys_;  // runDestroys' list, kept for its storage

    // Waiting routines by the order their waits were made: appended, so always sorted, and
    // kept in a vector so that a wait allocates nothing once the list has grown.
    std::vector<std::pair<uint64_t, RoutineState*>> waiting_;
    // The first wait made after seq.
    size_t waitAfter(uint64_t seq) const;
    void eraseWait(uint64_t seq);
    std::map<RoutineId, std::unique_ptr<RoutineState>> routines_;
    uint64_t nextWaitSeq_ = 1;
    RoutineId nextRoutineId_ = 1;
    RoutineState* resuming_ = nullptr;

    struct Invoke {
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string name;
        double at, interval;
        std::function<void()> fn;
        uint64_t seq;
        bool cancelled = false;
        int64_t madeInFrame = 0;
    };
    std::vector<Invoke> invokes_;
    uint64_t nextInvokeSeq_ = 1;

    std::vector<std::pair<Phase, FrameSystem*>> systems_;
    friend class SceneManager;
};

// Scenes by name. A builder creates the scene's nodes; loadScene takes effect at the end of the
// frame: every node not marked to survive is destroyed (with callbacks), then the builder runs.
class SceneManager {
  public:
    using Builder = std::function<void()>;
    static void registerScene(std::string_view name, Builder builder);
    static bool hasScene(std::string_view name);
    static void loadScene(std::string_view name);
    static const std::string& currentScene();
    static std::string_view pendingScene();
    // Runs a pending switch; Engine::step calls it after the deferred destroys.
    static void applyPending();
    static void clearForTests();
};

}  // namespace engine
