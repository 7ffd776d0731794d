#include "core/ui_textSpace.h"

#include <string>
#include <vector>

#include "core/Line.h"
#include "engine/template/Registry.h"
#include "engine/ui/Text.h"

static engine::Registrar<ui_textSpace> reg("ui_textSpace", [](auto& t) {
    t.field("_textSpacing", &ui_textSpace::_textSpacing);
});

namespace {

// The lines of the displayed text. Every line but the last counts its line feed, which has a
// quad of its own; a single line counts one character more than it has, and the stream bound
// in modifyMesh skips the surplus.
std::vector<Line> splitLines(const std::u32string& chars) {
    std::vector<int> lengths{0};
    for (char32_t ch : chars) {
        if (ch == U'\n')
            lengths.push_back(0);
        else
            ++lengths.back();
    }
    std::vector<Line> lines;
    lines.reserve(lengths.size());
    int n = static_cast<int>(lengths.size());
    for (int i = 0; i < n; ++i) {
        int start = i == 0 ? 0 : lines.back().EndVertexIndex() + 1;
        bool last = i == n - 1 && n > 1;
        lines.emplace_back(start, lengths[static_cast<size_t>(i)] + (last ? 0 : 1));
    }
    return lines;
}

}  // namespace

// Stream vertices 0, 1, 2 and 4 of a character are its quad's vertices 0 to 3; 3 and 5 repeat
// 2 and 0, so moving the four quad vertices moves the whole character.
void ui_textSpace::modifyMesh(engine::UiMesh& mesh) {
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    auto* text = getComponent<engine::Text>();
    if (!text) return;
    std::vector<engine::UiVertex> stream = mesh.stream();
    const int streamSize = static_cast<int>(stream.size());
    const int quadVertices = static_cast<int>(mesh.vertices.size());
    for (const Line& line : splitLines(text->layout().chars)) {
        for (int v = line.StartVertexIndex() + 6; v <= line.EndVertexIndex(); ++v) {
            if (v < 0 || v >= streamSize) continue;
            int k = (v - line.StartVertexIndex()) / 6;
            engine::UiVertex& sv = stream[static_cast<size_t>(v)];
            sv.position.x += _textSpacing * static_cast<float>(k);
            int corner = v % 6;
            int quad = -1;
            if (corner < 3)
                quad = (v / 6) * 4 + corner;
            else if (corner == 4)
                quad = (v / 6) * 4 + 3;
            if (quad >= 0 && quad < quadVertices) mesh.vertices[static_cast<size_t>(quad)] = sv;
        }
    }
}
