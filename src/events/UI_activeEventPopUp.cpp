/*
 * Announces an active event in a pop-up and leads to that event's window. showDialog() opens it,
 * showPopUp() fits the banner and button text to the event kind and slides the panel in, and
 * enter() opens the window belonging to the kind. Both buttons end in closePanel(), which slides
 * the panel out, runs the close callback and destroys the node. The kind number selects the
 * picture, layout, analytics names and target window alike.
 */
#include "events/UI_activeEventPopUp.h"

#include <string>

#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "events/ActiveEventManager.h"
#include "events/UI_tradePanel.h"
#include "events/ui_collection.h"
#include "events/ui_collectionPet.h"
#include "player/NativeMethd.h"

static engine::Registrar<UI_activeEventPopUp> registerActiveEventPopUp("UI_activeEventPopUp");

UI_activeEventPopUp* UI_activeEventPopUp::showDialog(int TYPE) {
    auto* window = nodes::openWindow<UI_activeEventPopUp>(kTemplate);
    if (!window) return nullptr;
    window->showPopUp(TYPE);
    // Set after showPopUp(), which gets the kind as an argument. The tap handlers read m_type only
    // when they run.
    window->m_type = TYPE;
    return window;
}

namespace {

const PartList kParts("UI_activeEventPopUp", UI_activeEventPopUp::kTemplate, "",
                      {"Canvas/Panel", "Canvas/Panel/bg", "Canvas/Panel/bg/giftImg",
                       "Canvas/Panel/bg/enter_Btn", "Canvas/Panel/bg/enter_Btn/txt",
                       "Canvas/Panel/bg/btnExit"});

// The number a kind's pop-up names itself by in its analytics events; 0 for none.
int eventNumber(int kind) {
    switch (kind) {
        case 0:
            return 2;
        case 1:
        case 4:
            return 3;
        case 2:
        case 6:
            return 4;
        case 3:
            return 5;
        case 9:
        case 10:
        case 11:
            return kind;
        default:
            return 0;
    }
}

// Kind 1 with "show" gives "autowindow_event3_show". A kind without a number gives an empty name,
// which showPopUp() and closePanel() take as nothing to send.
std::string eventName(int kind, const char* what) {
    const int n = eventNumber(kind);
    return n ? "autowindow_event" + std::to_string(n) + "_" + what : std::string();
}

}  // namespace

// The collection album's pop-up sends no show event.
std::string UI_activeEventPopUp::showEvent(int kind) {
    return kind == 3 ? std::string() : eventName(kind, "show");
}
std::string UI_activeEventPopUp::tapEvent(int kind) {
    return eventName(kind, "tap");
}
std::string UI_activeEventPopUp::closeEvent(int kind) {
    return eventName(kind, "close");
}

void UI_activeEventPopUp::showPopUp(int type) {
    if (const std::string name = showEvent(type); !name.empty())
        NativeMethd::onEvent(name, "param,1");
    m_root = kParts.at(node(), "Canvas/Panel/bg");
    engine::Node* root = m_root.get();
    if (!root) return;
    if (auto* banner = kParts.comp<engine::Image>(node(), "Canvas/Panel/bg/giftImg")) {
        const auto* ui = GameData::mActiveEventUIData.find(type);
        if (ui && *ui) banner->setSprite((*ui)->m_popIcon);
        // Must follow setSprite() and precede the reading of sizeDelta, because the 0.67 scaling
        // below starts from the new picture's own size. A picture 300 wide ends up about 201 wide.
        banner->setNativeSize();
        auto* rt = banner->rectTransform();
        const engine::Vec2 size = rt->sizeDelta;
        if (type == 2 || type == 3 || type == 6) {
            nodes::setText(kParts.at(node(), "Canvas/Panel/bg/enter_Btn/txt"), "", "Start Now!");
            rt->sizeDelta = {size.x * 0.67f, size.y * 0.67f};
        } else if (type == 9 || type == 10 || type == 11) {
            rt->setAnchoredPosition({35, 0});
            rt->sizeDelta = {size.x * 0.67f, size.y * 0.67f};
        }
    }
    nodes::onTap(kParts.at(node(), "Canvas/Panel/bg/enter_Btn"), "", [this] { enter(); });
    nodes::onTap(kParts.at(node(), "Canvas/Panel/bg/btnExit"), "", [this] { closePanel(); });
    if (auto* backdrop = kParts.comp<engine::Image>(node(), "Canvas/Panel"))
        engine::Tweens::fade(backdrop, 0.7f, 0.5f);
    engine::Tweens::moveLocalY(root, 0.f, 0.5f).setEase(engine::Ease::OutBack);
}

// Looks the event up again at the tap, as it may have ended while the pop-up was open. Without an
// event no window opens, but the pop-up still closes.
void UI_activeEventPopUp::enter() {
    if (closing_) return;
    const ActiveEvent* event = ActiveEventManager::getActiveEvent(m_type);
    // An album whose rounds could not be read stays closed (the lobby logged why).
    if (ActiveEventManager::isAlbumKind(m_type) && GameData::mCollectionActivityData.empty())
        event = nullptr;
    bool opened = false;
    if (event) {
        switch (m_type) {
            case 0:
            case 2:
            case 6:
            case 9:
            case 10:
            case 11:
                opened = UI_tradePanel::showDialog(*event) != nullptr;
                break;
            case 1:
            case 4:
                opened = ui_collectionPet::ShowView(event->m_id) != nullptr;
                break;
            case 3:
                opened = ui_collection::ShowView(event->dataid) != nullptr;
                break;
            default:
                break;
        }
    }
    // Sent only if a window really opened. The kinds that can open one all have an event number,
    // so the name isn't empty here.
    if (opened) NativeMethd::onEvent(tapEvent(m_type), "param,1");
    closePanel();
}

// The closing flag makes this run once and also blocks enter() during the slide out.
void UI_activeEventPopUp::closePanel() {
    if (closing_) return;
    closing_ = true;
    if (const std::string name = closeEvent(m_type); !name.empty())
        NativeMethd::onEvent(name, "param,1");
    engine::Node* root = m_root.get();
    if (auto* backdrop = root ? kParts.comp<engine::Image>(node(), "Canvas/Panel") : nullptr)
        engine::Tweens::fade(backdrop, 0.f, 0.5f);
    engine::Ref<UI_activeEventPopUp> self(this);
    auto finish = [self] {
        if (!self) return;
        // The callback runs before the node is destroyed, while the pop-up's members still exist.
        if (self->mCloseCallBack) self->mCloseCallBack();
        self->node()->destroy();
    };
    // Without a panel there is no tween to wait for, so the callback and the destruction follow at
    // once.
    if (root)
        engine::Tweens::moveLocalY(root, 500.f, 0.5f)
            .setEase(engine::Ease::InBack)
            .onComplete(finish);
    else
        finish();
}
