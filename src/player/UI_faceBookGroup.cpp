/*
 * Drops an invitation panel in from above, answers its two buttons and lifts it out again.
 * showDialog builds the window and returns it, so that the opener can set callBack; start finds
 * the parts, wires the buttons and plays the entrance. close plays the exit, destroys the window
 * and only then runs callBack.
 */
#include "player/UI_faceBookGroup.h"

#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "player/FaceBookUtils.h"
#include "player/PlayerData.h"
#include "player/SocialWindowTweens.h"

static engine::Registrar<UI_faceBookGroup> registerFaceBookGroup("UI_faceBookGroup");

namespace {

constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_faceBookGroup";
constexpr float kDropHeight = 600;

// From the window's top node.
const PartList kParts("UI_faceBookGroup", kTemplate, "",
                      {"Canvas/Panel/Bg", "Canvas/Panel/Bg/btn_fb", "Canvas/Panel/Bg/btn_close"});

engine::Image* dimmerOf(engine::Node* root) {
    return root && root->parent() ? root->parent()->getComponent<engine::Image>() : nullptr;
}

}  // namespace

UI_faceBookGroup* UI_faceBookGroup::showDialog() {
    engine::Node* node = engine::Templates::instantiate(kTemplate);
    UI_faceBookGroup* window = node ? node->getComponent<UI_faceBookGroup>() : nullptr;
    // A node without the component is destroyed here, so a failed open leaves nothing on screen.
    if (!window) {
        engine::Log::error(std::string("cannot open ") + kTemplate);
        if (node) node->destroy();
    }
    return window;
}

void UI_faceBookGroup::start() {
    root = kParts.at(node(), "Canvas/Panel/Bg");
    if (!root) return;
    openBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_fb");
    closeBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_close");

    // The place is read before the panel is lifted: with a local y of 20 it starts at 620, drops
    // to 20, and close sends it to 1220 from the same restY_.
    const engine::Vec3 place = root->localPosition();
    restY_ = place.y;
    root->setLocalPosition({place.x, place.y + kDropHeight, place.z});
    engine::Tweens::moveLocalY(root.get(), restY_, 0.5f).setEase(engine::Ease::OutBack);
    if (engine::Image* dimmer = dimmerOf(root.get()))
        social_tweens::fadeGraphic(dimmer, 0.6f, 0.3f);

    if (openBtn) openBtn->onClick.add([this] { openGroup(); });
    if (closeBtn) closeBtn->onClick.add([this] { close(); });
}

void UI_faceBookGroup::openGroup() {
    FaceBookUtils::OpenFBGroup();
    // Kept by the next save.
    if (!PlayerData::openedFbGroup) PlayerData::openedFbGroup = true;
}

void UI_faceBookGroup::close() {
    // A second press during the exit is ignored, so callBack runs once at most.
    if (closing_ || !root) return;
    closing_ = true;
    if (engine::Image* dimmer = dimmerOf(root.get())) social_tweens::fadeGraphic(dimmer, 0, 0.3f);
    engine::Ref<UI_faceBookGroup> self(this);
    engine::Tweens::moveLocalY(root.get(), restY_ + 2 * kDropHeight, 0.5f)
        .setEase(engine::Ease::InBack)
        .onComplete([self] {
            if (!self) return;
            // Copied out first, since destroying the node takes the member with it.
            std::function<void()> callback = self->callBack;
            self->node()->destroy();
            if (callback) callback();
        });
}
