// Background image decoding for the texture cache.
#include "ImageDecodeWorker.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

DecodeJob::~DecodeJob() {
    if (surface) {
        SDL_FreeSurface(surface);
    }
}

ImageDecodeWorker::~ImageDecodeWorker() {
    cancelAndStop();
}

SDL_Surface* ImageDecodeWorker::decode(const std::string& fullPath, std::string& error) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        error = IMG_GetError();  // SDL keeps errors per thread
        return nullptr;
    }
    // One pixel layout for every source keeps the alpha of palette and
    // colour-keyed images as well as that of RGBA files.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
    }
    return rgba;
}

void ImageDecodeWorker::submit(std::shared_ptr<DecodeJob> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) {
        thread_ = std::thread(&ImageDecodeWorker::run, this);
    }
    wake_.notify_one();
}

bool ImageDecodeWorker::isDone(const DecodeJob& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    return job.done;
}

SDL_Surface* ImageDecodeWorker::take(DecodeJob& job, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    SDL_Surface* surface = job.surface;
    job.surface = nullptr;
    error = job.error;
    return surface;
}

void ImageDecodeWorker::drainAndStop() {
    stop(false);
}

void ImageDecodeWorker::cancelAndStop() {
    stop(true);
}

void ImageDecodeWorker::stop(bool cancel) {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        cancel_ = cancel;
    }
    wake_.notify_one();
    thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
    cancel_ = false;
    if (cancel) {
        queue_.clear();
    }
}

void ImageDecodeWorker::run() {
    runJobs();
    // SDL keeps this thread's error text in thread-local storage that it only
    // frees by itself for threads it started.
    SDL_TLSCleanup();
}

void ImageDecodeWorker::runJobs() {
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_ && (cancel_ || queue_.empty())) {
                return;
            }
            job = queue_.front();
            queue_.pop_front();
        }
        std::string error;
        SDL_Surface* surface = decode(job->fullPath, error);
        std::lock_guard<std::mutex> lock(mutex_);
        job->surface = surface;
        job->error = std::move(error);
        job->done = true;
    }
}

}  // namespace eng
