#pragma once

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"

namespace enginetest {

// An engine test that also counts the warnings the tweens log.
class TweenTest : public EngineTest {
  protected:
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

    testsupport::LogCapture warnings{engine::LogLevel::Warning};
};

}  // namespace enginetest
