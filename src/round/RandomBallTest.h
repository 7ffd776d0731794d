#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "round/DrawSimulation.h"

namespace engine {
class Text;
}

// Developer tool of a scene of its own: plays mTestNum rounds of the draw with a perfect player
// against the rivals and reports how many bingos a round gives and how many balls it lasts, per
// round and as a summary in the debug log and in the scene's texts. It changes no player data.
class RandomBallTest : public engine::Component {
  public:
    static constexpr int kRounds = 500;

    int mMaxB = 15, mMaxI = 30, mMaxN = 45, mMaxG = 60, mMaxO = 75;
    int mAfterClickNum = 999;
    int mTestNum = kRounds;
    int mBoardNum = 1;
    int mFightLevel = 0;
    int configId = 1;
    bool mDebugLog = true;  // the per-round lines and the summary in the debug log

    // Counts of the rounds played so far.
    SimulationSummary mSummary;
    SimulatedRound mLastRound;
    std::string mLastSummary;  // the two summary lines of the last run

    // Plays the rounds again from fresh counts (the scene's button).
    void oneceMore();
    // Plays every round left; the scene start runs it.
    void startSimulation();

  protected:
    void start() override;

  private:
    bool buildSimulation();
    void showRound();
    void showLastCard();
    engine::Text* text(const std::string& name) const;
    void debugLine(const std::string& line) const;

    engine::Node* mParents = nullptr;
    std::unique_ptr<DrawSimulation> simulation_;
};
