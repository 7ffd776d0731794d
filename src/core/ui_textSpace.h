#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

// Spreads the letters of the text beside it: after the text's mesh is built, every character
// of a line moves right by _textSpacing times its position in the line (the first one stays).
class ui_textSpace : public engine::Component, public engine::MeshModifier {
  public:
    ui_textSpace() : _textSpacing(1) {}

    float _textSpacing;

    void modifyMesh(engine::UiMesh& mesh) override;
};
