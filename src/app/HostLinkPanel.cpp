/*
 * Shows a link cut to the height of its text field while url_ keeps the whole address for copying.
 * show() stores the address before fitting it, and the status line first asks for a copy, then
 * tells how the copy went.
 */
#include "app/HostLinkPanel.h"

#include "engine/sdl/Clipboard.h"
#include "engine/template/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
engine::Registrar<HostLinkPanel> reg("HostLinkPanel", [](auto& t) {
    t.field("mUrl", &HostLinkPanel::mUrl)
        .field("mStatus", &HostLinkPanel::mStatus)
        .handler("keyCopy", &HostLinkPanel::keyCopy)
        .handler("keyClose", &HostLinkPanel::keyClose);
});

constexpr const char* kAsk = "Copy it and open it in a browser.";
constexpr const char* kCopied = "Copied: paste it into a browser.";
constexpr const char* kNoClipboard = "No clipboard here: type it into a browser.";

void setText(const engine::Ref<engine::Text>& t, std::string_view s) {
    if (engine::Text* text = t.get()) text->setText(s);
}
}  // namespace

std::function<bool(std::string_view)> HostLinkPanel::copier = engine::copyToClipboard;

void HostLinkPanel::show(std::string_view url) {
    url_ = std::string(url);
    showFitted();
    setText(mStatus, kAsk);
}

void HostLinkPanel::showFitted() {
    engine::Text* t = mUrl.get();
    if (!t) return;
    const float room = t->rectTransform()->rect().h;
    // Measuring changes the label: each probe leaves its own text in place.
    auto fits = [t, room](const std::string& shown) {
        t->setText(shown);
        return t->preferredHeight() <= room;
    };
    if (fits(url_)) return;
    // The longest beginning that fits with its "...".
    size_t lo = 0, hi = url_.size();
    // lo is the longest length known to fit and hi the longest still possible. Rounding mid up
    // guarantees progress: with lo 3 and hi 4, mid is 4, whereas rounding down would repeat 3
    // forever.
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(url_.substr(0, mid) + "..."))
            lo = mid;
        else
            hi = mid - 1;
    }
    // Set once more, because the last probe may have been one that did not fit.
    t->setText(url_.substr(0, lo) + "...");
}

void HostLinkPanel::keyCopy() {
    // An empty copier counts as having no clipboard.
    const bool copied = copier && copier(url_);
    setText(mStatus, copied ? kCopied : kNoClipboard);
}

void HostLinkPanel::keyClose() {
    node()->destroy();
}
