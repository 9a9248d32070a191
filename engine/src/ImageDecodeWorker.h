// The texture cache's background decoders: worker threads that turn image
// files into RGBA surfaces with their ink maps, one thread per queued file
// up to a few, so that the atlases of a start decode side by side. Textures
// themselves are made on the main thread, since the renderer may only be
// used there.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AlphaMap.h"

struct SDL_Surface;
struct SDL_PixelFormat;

namespace eng {

// A decoded picture: owns its surface until it is taken.
struct DecodedImage {
    DecodedImage() = default;
    ~DecodedImage();
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    // Hands the surface over (the caller frees it) and leaves this empty.
    SDL_Surface* takeSurface();

    SDL_Surface* surface = nullptr;   // RGBA32, or premultiplied in the asked byte order
    uint32_t premultipliedOrder = 0;  // 0: straight RGBA32
    std::unique_ptr<AlphaMap> alpha;
};

// One file to decode. The worker writes image, error and done under the
// worker's lock; the path is fixed before the job is submitted.
struct DecodeJob {
    DecodeJob(std::string path, uint32_t order) : fullPath(std::move(path)), premultiplyOrder(order) {}

    const std::string fullPath;
    const uint32_t premultiplyOrder;  // as decode() takes it
    DecodedImage image;
    std::string error;  // why decoding failed
    bool done = false;
};

class ImageDecodeWorker {
public:
    static const int kMaxThreads = 4;

    ImageDecodeWorker();
    ~ImageDecodeWorker();  // abandons queued jobs and joins the threads
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Decodes a file on the calling thread into out; false with the reason.
    // premultiplyOrder (SDL_PIXELFORMAT_BGRA32 or _RGBA32): the pixels come
    // premultiplied in that byte order, as the GL renderer stores them, so
    // that the main thread only uploads them; 0: straight RGBA32. Safe on any thread.
    static bool decode(const std::string& fullPath, uint32_t premultiplyOrder, DecodedImage& out,
                       std::string& error);

    // Queues a job, starting a thread if every running one is busy.
    void submit(std::shared_ptr<DecodeJob> job);
    bool isDone(const DecodeJob& job);
    // Moves the job's result out: false (with the error) when it failed.
    bool take(DecodeJob& job, DecodedImage& out, std::string& error);
    // Decodes everything queued, then ends the threads.
    void drainAndStop();
    // Finishes the jobs in hand, drops the rest, then ends the threads.
    void cancelAndStop();

private:
    void run();
    void runJobs();
    void stop(bool cancel);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;  // guarded by mutex_
    int idle_ = 0;                                  // threads waiting for a job; guarded by mutex_
    bool stopping_ = false;                         // guarded by mutex_
    bool cancel_ = false;                           // guarded by mutex_
    std::vector<std::thread> threads_;              // touched by the owning thread only
    std::vector<SDL_PixelFormat*> formats_;         // held from before any thread starts
};

}  // namespace eng
