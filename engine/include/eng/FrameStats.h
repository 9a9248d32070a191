// What one drawn frame cost: the wall-clock time of each phase of the
// director's frame and what the renderer drew in it.
#pragma once

namespace eng {

struct FrameStats {
    double updateMs = 0.0;   // texture callbacks, audio and the scheduled updates
    double visitMs = 0.0;    // the scene visit, the queue's sort and batching
    double submitMs = 0.0;   // the draw calls handed to SDL, the statistics overlay
    double presentMs = 0.0;  // the present, headless until the frame is finished
    unsigned quads = 0;
    unsigned drawCalls = 0;
    double pixels = 0.0;  // frame pixels the drawn quads cover, each overlap counted again

    double totalMs() const { return updateMs + visitMs + submitMs + presentMs; }
};

}  // namespace eng
