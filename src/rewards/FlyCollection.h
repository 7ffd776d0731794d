#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// Collecting currency as a screen shows it: tokens, as many as the amount deserves, burst out of
// the element, drop, then fly to a target point and vanish together.
class FlyCollection : public engine::Component {
  public:
    int maxIcon = 10;
    int minIcon = 3;
    int maxCurrency = 50;  // currency per maxIcon tokens; positive
    float range = 120;
    float timeToBoom = 0.4f;
    float timeToFall = 0.6f;
    float timeToCollect = 0.8f;
    engine::Ref<engine::Node> prefab;  // "spine_gold" beside the parent
    engine::Ref<engine::Node> pos;     // "Title/chipBg/icon" under the parent
    engine::RoutineId ani = 0;
    engine::Ref<engine::Node> parentOfCurrency;

    engine::Vec3 startPos() const { return startPos_; }
    void setStartPos(engine::Vec3 p) { startPos_ = p; }
    bool isPlaying() const { return ani != 0; }

    // The tokens of an amount: whole multiples of maxCurrency times maxIcon, at most maxIcon,
    // at least minIcon (the minimum wins).
    int tokenCount(int count) const;

    void clickBtn();
    void BoombToCollectCurrency(int count, engine::Vec3 to);
    void StopAni();
    void BoomCoin();
    void CreateParent();
    engine::Node* CreateCurrencyObj();

  protected:
    void start() override;

  private:
    engine::Routine effect(int n, engine::Vec3 to);
    std::vector<engine::Node*> liveTokens() const;
    engine::Vec3 startPos_{};
};
