#pragma once

namespace engine {
class Node;
}

// The order of scene objects by name, as "en-US" sorts text: letters by their alphabet place
// first, lower case before upper case only to break a tie.
class NameCompare {
  public:
    // Negative, zero or positive.
    static int Compare(const engine::Node* x, const engine::Node* y);
    bool operator()(const engine::Node* x, const engine::Node* y) const {
        return Compare(x, y) < 0;
    }
};
