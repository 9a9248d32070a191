// Background image decoding for the texture cache. The decoders share
// nothing but the queue: SDL_image's loaders keep their state per call.
#include "ImageDecodeWorker.h"

#include <SDL.h>
#include <SDL_image.h>

#include "PremultipliedPixels.h"

namespace eng {

DecodedImage::~DecodedImage() {
    if (surface) {
        SDL_FreeSurface(surface);
    }
}

SDL_Surface* DecodedImage::takeSurface() {
    SDL_Surface* s = surface;
    surface = nullptr;
    return s;
}

namespace {

// The layouts that PNG files decode to, and the one every picture is turned into.
const Uint32 kDecodedFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB32, SDL_PIXELFORMAT_BGRA32,
                                  SDL_PIXELFORMAT_ABGR32, SDL_PIXELFORMAT_RGB24,  SDL_PIXELFORMAT_BGR24,
                                  SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888};

}  // namespace

// SDL keeps one pixel-format object per layout, shared by every surface and
// made by whichever thread first needs it, behind a lock of its own that the
// thread checker cannot see. Made here, on the owning thread before any
// decoder starts, every decoder finds them made and only reads them.
ImageDecodeWorker::ImageDecodeWorker() {
    for (Uint32 format : kDecodedFormats) {
        if (SDL_PixelFormat* made = SDL_AllocFormat(format))
            formats_.push_back(made);
    }
}

ImageDecodeWorker::~ImageDecodeWorker() {
    cancelAndStop();
    for (SDL_PixelFormat* format : formats_) SDL_FreeFormat(format);
}

bool ImageDecodeWorker::decode(const std::string& fullPath, uint32_t premultiplyOrder, DecodedImage& out,
                               std::string& error) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        error = IMG_GetError();  // SDL keeps errors per thread
        return false;
    }
    // One pixel layout for every source keeps the alpha of palette and
    // colour-keyed images as well as that of RGBA files; most files are RGBA already.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.alpha.reset(new AlphaMap(rgba));
    if (premultiplyOrder != 0) {
        rgba = premultipliedInPlace(rgba, premultiplyOrder);
        if (!rgba) {
            error = SDL_GetError();
            return false;
        }
    }
    out.surface = rgba;
    out.premultipliedOrder = premultiplyOrder;
    return true;
}

void ImageDecodeWorker::submit(std::shared_ptr<DecodeJob> job) {
    bool another = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
        another = int(queue_.size()) > idle_ && int(threads_.size()) < kMaxThreads;
    }
    if (another) {
        threads_.emplace_back(&ImageDecodeWorker::run, this);
    }
    wake_.notify_one();
}

bool ImageDecodeWorker::isDone(const DecodeJob& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    return job.done;
}

bool ImageDecodeWorker::take(DecodeJob& job, DecodedImage& out, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    out.surface = job.image.takeSurface();
    out.alpha = std::move(job.image.alpha);
    out.premultipliedOrder = job.image.premultipliedOrder;
    error = job.error;
    return out.surface != nullptr;
}

void ImageDecodeWorker::drainAndStop() {
    stop(false);
}

void ImageDecodeWorker::cancelAndStop() {
    stop(true);
}

void ImageDecodeWorker::stop(bool cancel) {
    if (threads_.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        cancel_ = cancel;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
    cancel_ = false;
    idle_ = 0;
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
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_ && (cancel_ || queue_.empty())) {
            return;
        }
        std::shared_ptr<DecodeJob> job = queue_.front();
        queue_.pop_front();
        lock.unlock();
        DecodedImage image;
        std::string error;
        decode(job->fullPath, job->premultiplyOrder, image, error);
        lock.lock();
        job->image.surface = image.takeSurface();
        job->image.alpha = std::move(image.alpha);
        job->image.premultipliedOrder = image.premultipliedOrder;
        job->error = std::move(error);
        job->done = true;
    }
}

}  // namespace eng
