// A frame's draw calls as the renderer handed them to its device, kept and
// drawn again with nothing in between: the cleared frame, the same calls
// through the same device, and the present with the frame finished. The same
// device work without the game and the engine.
#pragma once
#include <SDL.h>

#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/RenderDevice.h"
#include "eng/Renderer.h"

namespace bench {

class RawReplay {
public:
    struct Call {
        eng::GpuTexture* texture;
        uint8_t blend;
        bool nearest;
        bool plain;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Starts recording every draw call of the director's renderer; each
    // recorded frame replaces the one before.
    void record() {
        eng::Director::getInstance()->getRenderer()->setDrawCallObserver(
            [this](const eng::DrawCall& c) { keep(c); });
    }
    void stop() { eng::Director::getInstance()->getRenderer()->setDrawCallObserver(nullptr); }
    // Forgets what was recorded: the next draw call starts the next frame.
    void startFrame() { calls_.clear(); }

    // Draws the recorded frame.
    void draw() const {
        eng::Director* d = eng::Director::getInstance();
        eng::RenderDevice* device = d->getRenderer()->getDevice();
        device->clear(eng::Color4B(0, 0, 0, 255));
        for (const Call& c : calls_) {
            device->draw({c.texture, c.blend, c.nearest, c.plain, c.vertices.data(), int(c.vertices.size()),
                          c.indices.data(), int(c.indices.size())});
        }
        d->getOpenGLView()->swapBuffers();
    }
    size_t calls() const { return calls_.size(); }

private:
    void keep(const eng::DrawCall& c) {
        calls_.push_back({c.texture, c.blend, c.nearest, c.plain,
                          std::vector<SDL_Vertex>(c.vertices, c.vertices + c.vertexCount),
                          std::vector<int>(c.indices, c.indices + c.indexCount)});
    }

    std::vector<Call> calls_;
};

}  // namespace bench
