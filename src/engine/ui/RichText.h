#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

std::u32string decodeUtf8(std::string_view utf8);  // invalid bytes become U+FFFD
std::string encodeUtf8(std::u32string_view text);

// A stretch of displayed characters in one colour.
struct TextRun {
    int start = 0;  // index into RichText::text
    int length = 0;
    Color color;
    bool tagged = false;  // coloured by a <color> tag rather than the text's own colour
    bool operator==(const TextRun&) const = default;
};

// The characters a text displays and their colours. Markup: <color=#RRGGBB> or
// <color=#RRGGBBAA> ... </color>, nestable; a tag that does not parse, or a </color> without an
// open colour, is shown as written; an unclosed colour lasts to the end.
struct RichText {
    std::u32string text;
    std::vector<TextRun> runs;  // cover text in order, no empty runs
};

RichText parseRichText(std::string_view utf8, Color base, bool markup = true);

}  // namespace engine
