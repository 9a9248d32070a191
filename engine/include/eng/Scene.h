// A scene is the root of what the director draws; a layer is a full-screen
// node the game derives its own classes from.
#pragma once
#include "eng/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;  // content size = the visible size
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;  // content size = the visible size
};

}  // namespace eng
