// Scenes and layers: full-screen nodes sized to the visible area.
#include "eng/Scene.h"

#include "eng/Director.h"

namespace eng {

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace eng
