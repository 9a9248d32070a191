// Background music and sound effects on SDL2_mixer. Every effect and music
// started is also recorded, in order, so that headless runs and tests can see
// what sounded. Without an audio device (or in headless runs) playback is
// simulated on the frame clock: a piece of music "plays" for its length.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    // Names resolve through FileUtils; a missing file logs one line and plays nothing
    // (it is still recorded).
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // 0..1
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& name);
    // Returns an id for stopEffect; 0 when nothing could be played.
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);  // 0..1
    float getEffectsVolume() const;
    // Decodes the file fully; false if it cannot be decoded (asset checks).
    bool canDecode(const std::string& name) const;

    // Record of what was started.
    struct EffectRecord {
        std::string name;
        bool loop;
        float pitch, pan, gain;
    };
    const std::vector<EffectRecord>& getEffectHistory() const;
    const std::vector<std::string>& getPreloaded() const;
    const std::string& getCurrentMusic() const;  // "" when none was started or it was stopped
    bool isCurrentMusicLooping() const;
    void clearHistory();

    // Called by the director once a frame with the frame's delta time.
    void tick(float dt);
    // true: never open a device; playback is simulated (headless runs).
    static void setSimulated(bool simulated);

    ~AudioEngine();

private:
    AudioEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
