#include "engine/base/Xml.h"

#include <algorithm>

namespace engine {

namespace {

bool sameName(const pugi::char_t* a, std::string_view b) {
    return std::string_view(a) == b;
}

std::vector<size_t> lineStartsOf(std::string_view text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

int lineAt(const std::vector<size_t>& starts, ptrdiff_t offset) {
    if (offset < 0 || starts.empty()) return 0;
    auto it = std::upper_bound(starts.begin(), starts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - starts.begin());
}

}  // namespace

// ---- XmlElement ----

std::string_view XmlElement::name() const {
    return node_.name();
}

XmlElement XmlElement::child(std::string_view name) const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && sameName(c.name(), name)) return {c, lineStarts_};
    }
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && sameName(c.name(), name))
            out.push_back({c, lineStarts_});
    }
    return out;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) out.push_back({c, lineStarts_});
    }
    return out;
}

pugi::xml_attribute XmlElement::findAttribute(std::string_view name) const {
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute()) {
        if (sameName(a.name(), name)) return a;
    }
    return {};
}

bool XmlElement::hasAttribute(std::string_view name) const {
    return static_cast<bool>(findAttribute(name));
}

std::optional<std::string_view> XmlElement::attribute(std::string_view name) const {
    pugi::xml_attribute a = findAttribute(name);
    if (!a) return std::nullopt;
    return std::string_view(a.value());
}

std::string XmlElement::attributeOr(std::string_view name, std::string_view fallback) const {
    return std::string(attribute(name).value_or(fallback));
}

std::vector<std::pair<std::string_view, std::string_view>> XmlElement::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute()) {
        out.emplace_back(a.name(), a.value());
    }
    return out;
}

std::string_view XmlElement::text() const {
    return node_.text().get();
}

int XmlElement::line() const {
    if (!node_ || lineStarts_ == nullptr) return 0;
    return lineAt(*lineStarts_, node_.offset_debug());
}

// ---- XmlDocument ----

struct XmlDocument::Impl {
    pugi::xml_document doc;
    std::vector<size_t> lineStarts;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::parse(std::string_view text, std::string* error) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->lineStarts = lineStartsOf(text);
    pugi::xml_parse_result result =
        impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (result && !impl_->doc.document_element()) {
        // pugixml accepts an empty text; a document without an element is useless to us.
        result.status = pugi::status_no_document_element;
        result.offset = 0;
    }
    if (!result) {
        if (error) {
            *error = "line " +
                     std::to_string(std::max(1, lineAt(impl_->lineStarts, result.offset))) + ": " +
                     result.description();
        }
        impl_->doc.reset();
        impl_->lineStarts.clear();
        return false;
    }
    if (error) error->clear();
    return true;
}

XmlElement XmlDocument::root() const {
    if (!impl_) return {};
    pugi::xml_node el = impl_->doc.document_element();
    if (!el) return {};
    return {el, &impl_->lineStarts};
}

XmlElement XmlDocument::root(std::string_view name) const {
    XmlElement r = root();
    if (r && r.name() == name) return r;
    return {};
}

}  // namespace engine
