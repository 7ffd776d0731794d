#pragma once

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace enginetest {

// An engine test that also counts the warnings the tweens log.
class TweenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        listener_ = engine::Log::addListener([this](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Log::removeListener(listener_);
        EngineTest::TearDown();
    }
    double now() const { return engine::Engine::get().time(); }

    // A float property with a setter that counts its calls.
    struct Prop {
        float value = 0;
        int sets = 0;
        engine::Tweens::Getter<float> get() {
            return [this] { return value; };
        }
        engine::Tweens::Setter<float> set() {
            return [this](float v) {
                value = v;
                ++sets;
            };
        }
    };

    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

}  // namespace enginetest
