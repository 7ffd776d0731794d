#include "engine/base/Xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Compares without measuring a first: most names differ in their first character.
bool sameName(const pugi::char_t* a, std::string_view b) {
    for (char c : b) {
        if (*a != c) return false;
        ++a;
    }
    return *a == '\0';
}

std::vector<size_t> lineStartsOf(std::string_view text) {
    std::vector<size_t> starts{0};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p != end;) {
        const auto* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (nl == nullptr) break;
        p = nl + 1;
        starts.push_back(static_cast<size_t>(p - begin));
    }
    return starts;
}

int lineAt(const std::vector<size_t>& starts, ptrdiff_t offset) {
    if (offset < 0 || starts.empty()) return 0;
    auto it = std::upper_bound(starts.begin(), starts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - starts.begin());
}

// pugixml reads texts that XML 1.0 calls not well-formed (a bare "&", an attribute written twice,
// an undefined entity kept literally, text after the root ...), so libxml2, a conforming parser,
// checks every text first. Without document handlers it builds nothing, which keeps the check
// at about a third of the table load. A document type declaration is refused as well: pugixml
// would not expand the entities it declares.
class WellFormedness {
  public:
    // Empty when the text is well-formed, else "line L, column C: reason".
    static std::string check(std::string_view text) {
        if (text.empty()) return "line 1, column 1: no element found";
        if (text.size() > static_cast<size_t>(INT_MAX)) return "line 1, column 1: text too large";
        xmlInitParser();  // once; later calls return at once
        std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctxt(
            xmlCreateMemoryParserCtxt(text.data(), static_cast<int>(text.size())),
            &xmlFreeParserCtxt);
        if (!ctxt) return "line 1, column 1: out of memory";
        WellFormedness state;
        xmlSAXHandler& sax = *ctxt->sax;
        sax = xmlSAXHandler{};
        sax.initialized = XML_SAX2_MAGIC;
        sax.serror = &WellFormedness::onError;
        sax.internalSubset = &WellFormedness::onDoctype;
        ctxt->userData = ctxt.get();
        ctxt->_private = &state;
        xmlCtxtUseOptions(ctxt.get(), XML_PARSE_NONET);
        xmlParseDocument(ctxt.get());
        if (state.doctype_) state.reason_ = "document type declarations are not accepted";
        if (ctxt->wellFormed && !state.doctype_) return {};
        if (state.reason_.empty()) state.reason_ = "not well-formed";
        return "line " + std::to_string(std::max(1, state.line_)) + ", column " +
               std::to_string(std::max(1, state.column_)) + ": " + state.reason_;
    }

  private:
    static WellFormedness& of(void* ctxt) {
        return *static_cast<WellFormedness*>(static_cast<xmlParserCtxt*>(ctxt)->_private);
    }

    // The first error is the one to report; namespace rules are no part of XML 1.0.
    static void onError(void* ctxt, xmlErrorPtr error) {
        WellFormedness& me = of(ctxt);
        if (!me.reason_.empty() || error == nullptr || error->level < XML_ERR_ERROR ||
            error->domain == XML_FROM_NAMESPACE)
            return;
        me.line_ = error->line;
        me.column_ = error->int2;
        std::string_view message = error->message ? error->message : "not well-formed";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.remove_suffix(1);
        me.reason_ = message;
    }

    static void onDoctype(void* ctxt, const xmlChar*, const xmlChar*, const xmlChar*) {
        WellFormedness& me = of(ctxt);
        me.doctype_ = true;
        me.line_ = xmlSAX2GetLineNumber(ctxt);
        me.column_ = xmlSAX2GetColumnNumber(ctxt);
        xmlStopParser(static_cast<xmlParserCtxt*>(ctxt));
    }

    std::string reason_;
    int line_ = 0;
    int column_ = 0;
    bool doctype_ = false;
};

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

XmlElement XmlElement::parent() const {
    const pugi::xml_node p = node_.parent();
    if (p.type() != pugi::node_element) return {};
    return {p, lineStarts_};
}

XmlElement XmlElement::firstChild(std::string_view name) const {
    return child(name);
}

XmlElement XmlElement::nextSibling(std::string_view name) const {
    for (pugi::xml_node s = node_.next_sibling(); s; s = s.next_sibling()) {
        if (s.type() == pugi::node_element && sameName(s.name(), name)) return {s, lineStarts_};
    }
    return {};
}

int XmlElement::positionAmongNamesakes() const {
    if (!node_) return 0;
    int position = 1;
    for (pugi::xml_node s = node_.previous_sibling(); s; s = s.previous_sibling())
        if (s.type() == pugi::node_element && std::strcmp(s.name(), node_.name()) == 0) ++position;
    return position;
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
    // Readers mostly ask for the attributes in the order they are written: start after the one
    // found last, then wrap around.
    const pugi::xml_attribute start = next_ ? next_ : node_.first_attribute();
    pugi::xml_attribute found;
    for (pugi::xml_attribute a = start; a && !found; a = a.next_attribute())
        if (sameName(a.name(), name)) found = a;
    for (pugi::xml_attribute a = node_.first_attribute(); a != start && !found;
         a = a.next_attribute())
        if (sameName(a.name(), name)) found = a;
    if (found) next_ = found.next_attribute();
    return found;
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
    std::string text;  // what a document parsed in place points into
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::parse(std::string_view text, std::string* error) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    const bool ok = load(text, false, error);
    impl_->text.clear();  // only now: the text may have been a part of the old one
    return ok;
}

bool XmlDocument::parseInPlace(std::string text, std::string* error) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->doc.reset();  // the old document may point into the old text
    impl_->text = std::move(text);
    return load(impl_->text, true, error);
}

bool XmlDocument::load(std::string_view text, bool inPlace, std::string* error) {
    std::string reason = WellFormedness::check(text);
    if (reason.empty()) {
        impl_->lineStarts = lineStartsOf(text);
        // In place, pugixml writes the names and values it decodes into the kept text itself.
        const pugi::xml_parse_result result =
            inPlace ? impl_->doc.load_buffer_inplace(impl_->text.data(), impl_->text.size(),
                                                     pugi::parse_default, pugi::encoding_auto)
                    : impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default,
                                             pugi::encoding_auto);
        if (result && impl_->doc.document_element()) {
            if (error) error->clear();
            return true;
        }
        // Not expected after the check above; reported the same way all the same.
        const ptrdiff_t offset = result ? 0 : result.offset;
        const int line = std::max(1, lineAt(impl_->lineStarts, offset));
        const auto column = static_cast<size_t>(std::max<ptrdiff_t>(0, offset)) -
                            impl_->lineStarts[static_cast<size_t>(line - 1)] + 1;
        reason = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                 (result ? "no document element" : result.description());
    }
    if (error) *error = reason;
    impl_->doc.reset();
    impl_->lineStarts.clear();
    impl_->text.clear();
    return false;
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
