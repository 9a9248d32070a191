// A frame's draw calls as the renderer handed them to SDL, kept and drawn
// again with nothing in between: the cleared frame, one SDL_RenderGeometry
// call per batch with its texture's blend mode and filter, and the present
// with the frame finished. The same SDL work without the game and the engine.
// A filter change flushes first and rebinds after, as SDL's GL renderers
// need (see the engine's texture filter).
#pragma once
#include <SDL.h>

#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Renderer.h"

namespace bench {

class RawReplay {
public:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        bool nearest;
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
        SDL_Renderer* sdl = d->getRenderer()->getSDLRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls_) {
            if (c.texture) {
                setFilter(sdl, c.texture, c.nearest);
                SDL_SetTextureBlendMode(c.texture, c.blend);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, c.blend);
            }
            SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                               int(c.indices.size()));
        }
        d->getOpenGLView()->swapBuffers();
    }
    size_t calls() const { return calls_.size(); }

private:
    static void setFilter(SDL_Renderer* sdl, SDL_Texture* t, bool nearest) {
        SDL_ScaleMode want = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear, now = want;
        if (SDL_GetTextureScaleMode(t, &now) != 0 || now == want) {
            return;
        }
        SDL_RenderFlush(sdl);
        SDL_SetTextureScaleMode(t, want);
        if (SDL_GL_BindTexture(t, nullptr, nullptr) == 0) {
            SDL_GL_UnbindTexture(t);
        }
    }

    void keep(const eng::DrawCall& c) {
        calls_.push_back({c.texture, SDL_BlendMode(c.blendMode), c.nearest,
                          std::vector<SDL_Vertex>(c.vertices, c.vertices + c.vertexCount),
                          std::vector<int>(c.indices, c.indices + c.indexCount)});
    }

    std::vector<Call> calls_;
};

}  // namespace bench
