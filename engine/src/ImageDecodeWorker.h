// The texture cache's background decoder: one worker thread that turns image
// files into RGBA surfaces. Textures themselves are made on the main thread,
// since the renderer may only be used there.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Surface;

namespace eng {

// One file to decode. The worker writes surface, error and done under the
// worker's lock; the path is fixed before the job is submitted.
struct DecodeJob {
    explicit DecodeJob(std::string path) : fullPath(std::move(path)) {}
    ~DecodeJob();  // frees a surface nobody took
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;

    const std::string fullPath;
    SDL_Surface* surface = nullptr;  // RGBA32, owned until taken
    std::string error;               // why decoding failed
    bool done = false;
};

class ImageDecodeWorker {
public:
    ImageDecodeWorker() = default;
    ~ImageDecodeWorker();  // abandons queued jobs and joins the thread
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Decodes a file on the calling thread: an RGBA32 surface, or nullptr
    // with the reason. Safe on any thread.
    static SDL_Surface* decode(const std::string& fullPath, std::string& error);

    // Queues a job, starting the thread if it is not running.
    void submit(std::shared_ptr<DecodeJob> job);
    bool isDone(const DecodeJob& job);
    // Moves the job's result out: the surface (nullptr on failure) and the error.
    SDL_Surface* take(DecodeJob& job, std::string& error);
    // Decodes everything queued, then ends the thread.
    void drainAndStop();
    // Finishes the job in hand, drops the rest, then ends the thread.
    void cancelAndStop();

private:
    void run();
    void runJobs();
    void stop(bool cancel);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;  // guarded by mutex_
    bool stopping_ = false;                         // guarded by mutex_
    bool cancel_ = false;                           // guarded by mutex_
    std::thread thread_;                            // touched by the owning thread only
};

}  // namespace eng
