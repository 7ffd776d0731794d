#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlDocument;

// Cheap handle to an element; valid while its document lives.
class XmlElement {
  public:
    XmlElement() = default;

    explicit operator bool() const { return !node_.empty(); }
    std::string_view name() const;

    XmlElement child(std::string_view name) const;  // first direct child of that name
    XmlElement parent() const;                      // empty at the document element
    // The first and the next element sibling of that name, for a walk that builds no list.
    XmlElement firstChild(std::string_view name) const;
    XmlElement nextSibling(std::string_view name) const;
    // 1 for the first child of its parent with its name, 2 for the second, ...
    int positionAmongNamesakes() const;
    std::vector<XmlElement> children(std::string_view name) const;  // document order
    std::vector<XmlElement> children() const;                       // all element children

    bool hasAttribute(std::string_view name) const;
    std::optional<std::string_view> attribute(std::string_view name) const;
    std::string attributeOr(std::string_view name, std::string_view fallback) const;
    std::vector<std::pair<std::string_view, std::string_view>> attributes() const;

    std::string_view text() const;
    int line() const;  // 1-based line in the source text if known, else 0

    bool operator==(const XmlElement& other) const { return node_ == other.node_; }

    pugi::xml_node node() const { return node_; }

  private:
    friend class XmlDocument;
    XmlElement(pugi::xml_node node, const std::vector<size_t>* lineStarts)
        : node_(node), lineStarts_(lineStarts) {}

    pugi::xml_attribute findAttribute(std::string_view name) const;

    pugi::xml_node node_;
    const std::vector<size_t>* lineStarts_ = nullptr;
    mutable pugi::xml_attribute next_;  // where the next attribute lookup starts
};

class XmlDocument {
  public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces any earlier content. Only a well-formed XML 1.0 text without a document type
    // declaration is read. On failure the document is empty and error gets
    // "line N, column M: <reason>".
    bool parse(std::string_view text, std::string* error = nullptr);
    // The same for a text the document may keep: it is parsed where it lies, not copied.
    bool parseInPlace(std::string text, std::string* error = nullptr);

    XmlElement root() const;  // document element
    XmlElement root(
        std::string_view name) const;  // document element if it has this name, else empty

  private:
    struct Impl;
    bool load(std::string_view text, bool inPlace, std::string* error);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
