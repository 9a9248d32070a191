// Loads image files into textures, once per full path. Asynchronous loads
// decode on a worker thread; their callbacks run on the main thread, in the
// order the loads were requested, when the director polls the cache.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases the shared cache and its textures; call it while the view's
    // renderer still exists (the director does, before it drops the view).
    // At process exit without it, only the worker is stopped: the textures
    // are left to the renderer's own teardown.
    static void destroyInstance();

    // Resolves the name through FileUtils. A missing or undecodable file logs
    // one line naming it and returns a visible placeholder texture. A name
    // that failed keeps giving the placeholder (without another log line)
    // until removeAllTextures().
    Texture2D* addImage(const std::string& name);
    // A failed load calls back with the placeholder. Callbacks of loads still
    // pending when the cache is destroyed are dropped.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback);
    Texture2D* getTextureForKey(const std::string& name) const;  // nullptr when not loaded
    // Returns the shared magenta/black checker used for anything missing.
    Texture2D* getPlaceholder();
    void removeAllTextures();

    // Main thread: runs the callbacks of finished loads, in request order.
    void processAsyncCallbacks();
    // Blocks until every pending asynchronous load is decoded, then stops the
    // worker thread (the next asynchronous load starts a new one). The
    // callbacks still run at the next processAsyncCallbacks().
    void waitForQuit();

    TextureCache();
    ~TextureCache();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
