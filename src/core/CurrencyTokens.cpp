/*
 * Builds animated coin or chip tokens from one shared template and throws them out on random
 * courses.
 */
#include "core/CurrencyTokens.h"

#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"

namespace currency_tokens {

engine::Node* spawn(engine::Node* parent, bool coin, std::string_view animation) {
    engine::Node* token = engine::Templates::instantiate(kTemplate, parent);
    if (!token) return nullptr;
    token->setActive(true);
    // A template without this component still gives a token; the animation is just not set.
    if (auto* anim = token->getComponent<engine::SkeletonAnimation>())
        anim->setAnimation(0, animation, true);
    if (auto* img = token->getComponent<engine::Image>())
        img->setSprite(coin ? kCoinSprite : kChipSprite);
    return token;
}

void throwOut(engine::Node* token) {
    // The sideways speed may go either way, while the upward speed starts at 0, so no token is
    // launched downwards.
    const engine::Vec2 v{static_cast<float>(engine::Random::range(-600, 600)),
                         static_cast<float>(engine::Random::range(0, 1300))};
    freeDropInUI::create(token, {0, -2200}, {-9999, -420}, v, 0);
}

}  // namespace currency_tokens
