/*
 * Shows a text in which two phrases act as links, and opens the matching page when one is tapped.
 * awake keeps the plain text, puts colour tags around the phrases for display and listens for
 * vertex changes. Such a change, enabling the component or a new pixels-per-unit value makes the
 * clickable areas stale; refreshLinks then lays out the plain text again, rebuilds the areas and
 * moves the underline images onto them. It is called every late update and again before a tap is
 * matched, so taps are tested against current areas.
 */
#include "lobby/UI_Notice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Nodes.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/template/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "player/IOSBrige.h"

namespace {

engine::Registrar<UI_Notice> reg("UI_Notice", [](auto& t) {
    t.field("mContext", &UI_Notice::mContext).field("mAcceptButton", &UI_Notice::mAcceptButton);
});

constexpr const char* kSiteSetting = "webSiteUrl";
constexpr const char* kSiteDefault = "https://www.cardhall-bingo.com";

// Besides ASCII white space this covers the no-break and ideographic spaces and the Unicode line
// and paragraph separators, so none of them widens a link at its ends.
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' ||
           c == U'\u3000' || c == U'\u2028' || c == U'\u2029';
}

// The tolerance grows with the larger value and has a tiny floor for values near zero: 100 and
// 100.00005 count as equal, 100 and 100.001 do not.
bool approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
}

// "<color=#206FC4>" for the link colour.
std::string colourPrefix() {
    static const char* digits = "0123456789ABCDEF";
    std::string prefix = "<color=#";
    const engine::Color c = UI_Notice::LinkColor;
    for (float channel : {c.r, c.g, c.b}) {
        // Rounding matters because the channels are fractions of 255: 111 / 255 must come back as
        // 111, written 6F, and cutting off the decimals could give 110.
        const int v = static_cast<int>(std::lround(channel * 255));
        prefix += digits[(v >> 4) & 15];
        prefix += digits[v & 15];
    }
    prefix += '>';
    return prefix;
}

std::string replaceAll(std::string text, std::string_view what, const std::string& with) {
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Continues behind the inserted text. The replacement contains the searched phrase itself,
        // so searching from the same place would find it again without end.
        at += with.size();
    }
    return text;
}

}  // namespace

std::string UI_Notice::TermsUrl() {
    // The path brings its own leading slash, so the stored address is expected to end without one.
    return engine::Settings::getString(kSiteSetting, kSiteDefault) + "/terms-of-service/";
}

std::string UI_Notice::PrivacyUrl() {
    return engine::Settings::getString(kSiteSetting, kSiteDefault) + "/privacy-policy/";
}

UI_Notice* UI_Notice::showDialog(engine::Node* parent) {
    return nodes::openWindow<UI_Notice>(kTemplate, parent);
}

void UI_Notice::awake() {
    node()->setAsLastSibling();
    engine::Text* text = mContext.get();
    if (!text) {
        engine::Log::error("the notice has no text");
        return;
    }
    // Taken before the tags go in. The link areas are computed from this copy, where character
    // positions are not shifted by tag characters.
    mPlainText = text->text;
    text->richText = true;
    text->raycastTarget = true;
    const std::string prefix = colourPrefix();
    auto coloured = [&prefix](std::string_view label) {
        std::string out = prefix;
        out += label;
        out += "</color>";
        return out;
    };
    // The order of the two replacements does not matter, as neither phrase occurs in the other or
    // in the tags.
    std::string shown = replaceAll(mPlainText, TermsLabel, coloured(TermsLabel));
    shown = replaceAll(shown, PrivacyLabel, coloured(PrivacyLabel));
    text->setText(shown);
    engine::Ref<UI_Notice> self(this);
    // The listener only sets a flag, so several changes before the next refresh cost one rebuild.
    // The setText above is not heard, but mLinksDirty starts out true.
    vertexListener_ = text->onDirtyVertices.add([self] {
        if (self) self->mLinksDirty = true;
    });
    if (engine::Button* accept = mAcceptButton.get())
        closeListener_ = accept->onClick.add([self] {
            if (self) self->close();
        });
}

void UI_Notice::lateUpdate(float) {
    refreshLinks();
}

void UI_Notice::addRegions(std::vector<LinkRegion>& out, const engine::TextLayout& layout,
                           std::u32string_view label, const std::string& url, float u,
                           engine::Vec2 offset) {
    // An empty label would be found at every position without moving the search forward, and the
    // loop would not end.
    if (label.empty()) return;
    // Only this many characters have positions; limiting the ranges to it keeps indexes inside the
    // array when chars holds more.
    const int laidOut = static_cast<int>(layout.characters.size());
    const std::u32string_view all(layout.chars);
    for (size_t found = all.find(label); found != std::u32string_view::npos;
         found = all.find(label, found + label.size())) {
        const int a = static_cast<int>(found);
        const int e = a + static_cast<int>(label.size());
        // Cuts the phrase at line breaks. "Terms of Service" found at 10 has a = 10 and e = 26; if
        // the second line starts at 19, the first line gets 10 to 18, trimmed to 17 because 18 is
        // a space, and the second gets 19 to 25.
        for (size_t li = 0; li < layout.lines.size(); ++li) {
            const engine::TextLineInfo& line = layout.lines[li];
            const int s = line.startChar;
            const int n = li + 1 < layout.lines.size() ? layout.lines[li + 1].startChar : laidOut;
            int first = std::max(s, a);
            int last = std::min({e, n, laidOut});  // exclusive
            while (first < last && isBlank(layout.characters[first].ch)) ++first;
            int lastChar = last - 1;
            while (lastChar >= first && isBlank(layout.characters[lastChar].ch)) --lastChar;
            // Lines the phrase does not touch end up with an empty range and drop out here, as do
            // pieces made only of blanks.
            if (lastChar < first) continue;
            const float x0 = layout.characters[first].cursor.x;
            const float x1 =
                layout.characters[lastChar].cursor.x + layout.characters[lastChar].width;
            if (!(x0 < x1)) continue;
            // The y axis points up and topY is the line's upper edge: topY 40 and height 20 with u
            // = 1 and no offset give an area from 20 to 40.
            const float bottom = offset.y + (line.topY - line.height) * u;
            const float top = offset.y + line.topY * u;
            out.push_back({{offset.x + x0 * u, bottom, (x1 - x0) * u, top - bottom}, url});
        }
    }
}

void UI_Notice::refreshLinks() {
    engine::Text* text = mContext.get();
    if (!text) return;
    const float ppu = text->pixelsPerUnit();
    // The pixel density is compared as well as the flag, since a change of it alters the layout
    // and the snapping even when no vertex change was reported.
    if (!mLinksDirty && approximately(ppu, mLayoutPixelsPerUnit)) return;
    mLinksDirty = false;
    mLayoutPixelsPerUnit = ppu;
    mLinkRegions.clear();
    engine::TextSettings settings = text->settings();
    engine::RectTransform* rt = text->rectTransform();
    const engine::Rect area = rt ? rt->rect() : engine::Rect{};
    const engine::TextLayout layout = engine::layoutText(mPlainText, settings, area);
    if (!layout.mesh.vertices.empty()) {
        // The layout is in the element's own units already; only the pixel snapping of the
        // drawn text is left to match.
        const float u = 1;
        // Measures how far pixel snapping moves the first vertex and shifts every area by the same
        // amount: a vertex at x 10.3 snapped to 10.5 gives an offset of 0.2.
        const engine::Vec2 firstVertex = layout.mesh.vertices.front().position.xy() * u;
        const engine::Vec2 offset = text->pixelAdjustPoint(firstVertex) - firstVertex;
        addRegions(mLinkRegions, layout, engine::decodeUtf8(TermsLabel), TermsUrl(), u, offset);
        addRegions(mLinkRegions, layout, engine::decodeUtf8(PrivacyLabel), PrivacyUrl(), u, offset);
    }
    // Also called when no areas were found, so that underlines from an earlier layout are hidden.
    updateUnderlines();
}

// Fills the pool up to the wanted index and reuses its images in later layouts. Can return null if
// a pooled image has been destroyed, which the caller checks.
engine::Image* UI_Notice::underline(size_t index) {
    while (mUnderlines.size() <= index) {
        engine::Node* line = engine::Node::create("LinkUnderline", mContext->node());
        line->setLocalPosition({0, 0, 0});
        line->addComponent<engine::RectTransform>();
        auto* image = line->addComponent<engine::Image>();
        image->color = LinkColor;
        // The lines lie over the text and must not catch the taps meant for it.
        image->raycastTarget = false;
        mUnderlines.emplace_back(image);
    }
    return mUnderlines[index].get();
}

void UI_Notice::updateUnderlines() {
    engine::Text* text = mContext.get();
    if (!text) return;
    // Thickness follows the font size but stays at least 1: size 40 gives 2.6, size 10 would give
    // 0.65 and is raised to 1.
    const float t = std::max(static_cast<float>(text->fontSize) * 0.065f, 1.f);
    const engine::Vec2 pivot =
        text->rectTransform() ? text->rectTransform()->pivot : engine::Vec2{0.5f, 0.5f};
    for (size_t i = 0; i < mLinkRegions.size(); ++i) {
        engine::Image* image = underline(i);
        if (!image) continue;
        image->node()->setActive(true);
        engine::RectTransform* rt = image->rectTransform();
        const engine::Rect& b = mLinkRegions[i].bounds;
        // Anchoring at the text's pivot, the origin of its local space, lets the area's
        // coordinates be used unchanged.
        rt->anchorMin = rt->anchorMax = pivot;
        rt->pivot = {0, 1};
        // With the pivot at the top left, the line's upper edge goes t above the area's bottom, so
        // it fills b.y to b.y + t and stays within the area.
        rt->setAnchoredPosition({b.x, b.y + t});
        rt->sizeDelta = {b.w, t};
    }
    for (size_t i = mLinkRegions.size(); i < mUnderlines.size(); ++i)
        if (engine::Image* image = mUnderlines[i].get()) image->node()->setActive(false);
}

std::string UI_Notice::linkAt(engine::Vec2 local) {
    engine::Text* text = mContext.get();
    engine::RectTransform* rt = text ? text->rectTransform() : nullptr;
    if (!rt || !rt->rect().contains(local)) return {};
    // The text may have changed since the last late update, so the areas are brought up to date
    // before the point is compared.
    refreshLinks();
    for (const LinkRegion& r : mLinkRegions)
        if (r.bounds.contains(local)) return r.url;
    return {};
}

void UI_Notice::pointerClick(engine::PointerEventData& e) {
    if (e.button != 0) return;
    engine::Text* text = mContext.get();
    engine::Vec2 local;
    if (!text ||
        !engine::screenPointToLocalPointInRectangle(text->rectTransform(), e.position, local))
        return;
    const std::string url = linkAt(local);
    if (url.empty()) return;
    // On an iPhone the page goes through IOSBrige; elsewhere the host opens it, and a failure is
    // only logged.
    if (engine::Host::native().isIPhone())
        IOSBrige::requestToWeb(url);
    else if (!engine::Host::native().openUrl(url))
        engine::Log::warning("the notice could not open " + url);
}

void UI_Notice::close() {
    // Hidden first, so the notice disappears at once whenever the destruction itself takes effect.
    node()->setActive(false);
    node()->destroy();
}

void UI_Notice::onDestroy() {
    // The listeners belong to the text and the button, so they are removed here; each is tested
    // because it may have been destroyed before the notice.
    if (engine::Text* text = mContext.get()) text->onDirtyVertices.remove(vertexListener_);
    if (engine::Button* accept = mAcceptButton.get()) accept->onClick.remove(closeListener_);
}
