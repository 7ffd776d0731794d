/*
 * Creates the bridge's scene object once and keeps it across scene changes.
 */
#include "player/IOSBrige.h"

#include "engine/scene/Node.h"

void IOSBrige::init() {
    if (mInstance) return;
    engine::Node* node = engine::Node::create("");
    node->dontDestroyOnLoad();
    node->addComponent<IOSBrige>();
}
