#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The terms and privacy notice the title opens on every start. "Terms of Service" and "Privacy
// Notice" in its text are coloured and underlined links, one clickable area per text line a
// phrase touches, computed from the text's own layout; accepting closes and destroys it.
class UI_Notice : public engine::Component, public engine::PointerClickHandler {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Notice";
    static constexpr std::string_view TermsLabel = "Terms of Service";
    static constexpr std::string_view PrivacyLabel = "Privacy Notice";
    static constexpr engine::Color LinkColor{32 / 255.f, 111 / 255.f, 196 / 255.f, 1};

    struct LinkRegion {
        engine::Rect bounds;  // in the text element's local space
        std::string url;
    };

    engine::Ref<engine::Text> mContext;
    engine::Ref<engine::Button> mAcceptButton;
    std::string mPlainText;
    std::vector<LinkRegion> mLinkRegions;
    std::vector<engine::Ref<engine::Image>> mUnderlines;
    bool mLinksDirty = true;
    float mLayoutPixelsPerUnit = 0;

    // The pages of the game's web site (its address is the setting "webSiteUrl").
    static std::string TermsUrl();
    static std::string PrivacyUrl();

    static UI_Notice* showDialog(engine::Node* parent);

    // The areas of every occurrence of label in a layout of the plain text: one per line the
    // occurrence touches, white space at either end left out, scaled by u and moved by offset.
    static void addRegions(std::vector<LinkRegion>& out, const engine::TextLayout& layout,
                           std::u32string_view label, const std::string& url, float u,
                           engine::Vec2 offset);
    // The url of the first area holding the local point of the text; empty for none.
    std::string linkAt(engine::Vec2 local);
    void refreshLinks();
    void close();

    void pointerClick(engine::PointerEventData& e) override;

  protected:
    void awake() override;
    void onEnable() override { mLinksDirty = true; }
    void lateUpdate(float dt) override;
    void onDestroy() override;

  private:
    void updateUnderlines();
    engine::Image* underline(size_t index);

    int vertexListener_ = 0;
    int closeListener_ = 0;
};
