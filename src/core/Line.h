#pragma once

// One line of a text mesh as a range of the vertex stream (six stream vertices per character).
class Line {
  public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + 6 * length - 1),
          _vertexCount(6 * length) {}

    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

  private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};
