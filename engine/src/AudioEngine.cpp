// Music and effects on SDL2_mixer, with a record of everything started. In
// simulated mode the mixer is opened on SDL's dummy driver only to decode
// files; nothing is played and music time follows tick(dt), so fixed-step
// runs see the same is-playing answers every time.
#include "eng/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {

namespace {

// Plays one piece of music and overlapping effects by file name, on a real device or against a
// counted clock. The singleton passes its calls to an Impl that holds the mixer state, the loaded
// music and a cache of decoded effects. A name is resolved to a path and decoded, then started on
// the mixer or, when simulated, only timed or given an id. Impl's simulated flag picks the branch,
// so it must change only while nothing plays. open() reads g_simulated, so a choice made before
// the first getInstance() decides how the mixer is opened.
AudioEngine* g_audio = nullptr;
bool g_simulated = false;
const int kChannels = 32;

// Clamps, then rounds to the nearest of MIX_MAX_VOLUME (128) steps: 0.3 gives 38.4 + 0.5, cut to
// 38, and 1.0 or more gives 128.
int toMixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL picks its audio driver when the subsystem starts, so a failed open shuts it down
        // again; otherwise the second try in open() would stay on the first driver and miss the
        // dummy hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

// Length of a decoded chunk in seconds, from the mixer's output format.
double chunkSeconds(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) {
        return -1.0;
    }
    // Bytes of one sample on all channels: 16-bit stereo is 16 / 8 * 2 = 4, so 176400 bytes at
    // 44100 Hz last 176400 / 4 / 44100 = 1 second.
    double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return chunk->alen / frameBytes / freq;
}

}  // namespace

// Owns mixMusic and the chunks in the map; both are freed before the mixer is closed.
struct AudioEngine::Impl {
    bool mixerOpen = false;
    bool simulated = false;

    std::string music;  // current music name, "" when none
    bool musicLoop = false;
    Mix_Music* mixMusic = nullptr;
    bool simPlaying = false;  // simulated: sounding now
    bool paused = false;
    double simLength = 0.0;   // simulated: seconds of one pass
    double simElapsed = 0.0;  // simulated: seconds played so far
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;

    std::map<std::string, Mix_Chunk*> chunks;  // decoded effects by name
    // 0 means no owner, which is why nextId starts at 1. An entry is not cleared when its effect
    // ends by itself; the next effect on that channel overwrites it.
    unsigned channelOwner[kChannels] = {};     // effect id sounding on each channel
    unsigned nextId = 1;
    std::vector<EffectRecord> history;
    std::vector<std::string> preloaded;

    void open();
    void close();
    std::string resolve(const std::string& name, const char* what) const;
    Mix_Chunk* chunkFor(const std::string& name);
    double musicSeconds(Mix_Music* m, const std::string& path) const;
    void releaseMusic();
    bool startMusic(const std::string& path);
    unsigned startEffect(Mix_Chunk* chunk, bool loop, float pan, float gain);
};

void AudioEngine::Impl::open() {
    simulated = g_simulated;
    if (!simulated) {
        mixerOpen = openMixer();
        if (mixerOpen) {
            return;
        }
        log("AudioEngine: no audio device (%s); playback is simulated", SDL_GetError());
        simulated = true;
    }
    // Decoding needs an open mixer; the dummy driver gives one without a device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixerOpen = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!mixerOpen) {
        log("AudioEngine: cannot open the mixer (%s); sounds cannot be decoded", SDL_GetError());
    }
}

void AudioEngine::Impl::close() {
    releaseMusic();
    for (auto& entry : chunks) {
        // Mix_FreeChunk() also stops a channel still playing the chunk, so freeing may come ahead
        // of the general halt below.
        Mix_FreeChunk(entry.second);
    }
    chunks.clear();
    if (mixerOpen) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerOpen = false;
    }
}

std::string AudioEngine::Impl::resolve(const std::string& name, const char* what) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        log("AudioEngine: %s not found: %s", what, name.c_str());
    }
    return path;
}

// Decodes an effect on first use and keeps it until close(); the map stays the owner. Failures are
// not remembered, so a later request looks for the file again.
Mix_Chunk* AudioEngine::Impl::chunkFor(const std::string& name) {
    auto it = chunks.find(name);
    if (it != chunks.end()) {
        return it->second;
    }
    std::string path = resolve(name, "effect");
    if (path.empty() || !mixerOpen) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("AudioEngine: cannot decode %s: %s", name.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks[name] = chunk;
    return chunk;
}

double AudioEngine::Impl::musicSeconds(Mix_Music* m, const std::string& path) const {
    double seconds = Mix_MusicDuration(m);
    if (seconds > 0.0) {
        return seconds;
    }
    // Some decoders cannot tell their length; decoding the whole file can.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // If this decode fails too, the null chunk gives -1.0, which startMusic() treats as music that
    // cannot play.
    seconds = chunkSeconds(chunk);
    Mix_FreeChunk(chunk);
    return seconds;
}

// Leaves the name and loop flag to the callers. Clearing paused keeps a pause of the old music
// from carrying over to the next.
void AudioEngine::Impl::releaseMusic() {
    if (mixMusic) {
        if (!simulated) {
            Mix_HaltMusic();
        }
        Mix_FreeMusic(mixMusic);
        mixMusic = nullptr;
    }
    simPlaying = false;
    paused = false;
}

// Needs an open mixer and the old music already released, since mixMusic is overwritten here.
bool AudioEngine::Impl::startMusic(const std::string& path) {
    mixMusic = Mix_LoadMUS(path.c_str());
    if (!mixMusic) {
        log("AudioEngine: cannot decode %s: %s", music.c_str(), Mix_GetError());
        return false;
    }
    if (!simulated) {
        Mix_VolumeMusic(toMixVolume(musicVolume));
        return Mix_PlayMusic(mixMusic, musicLoop ? -1 : 0) == 0;
    }
    simLength = musicSeconds(mixMusic, path);
    simElapsed = 0.0;
    simPlaying = simLength > 0.0;
    return simPlaying;
}

unsigned AudioEngine::Impl::startEffect(Mix_Chunk* chunk, bool loop, float pan, float gain) {
    // Taken before playing, so a play that finds no free channel uses up an id and returns 0.
    // Simulated effects get an id but no channel, so stopEffect() finds nothing to stop for them.
    unsigned id = nextId++;
    if (simulated) {
        return id;
    }
    Mix_VolumeChunk(chunk, toMixVolume(gain));
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;
    }
    float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_Volume(channel, toMixVolume(effectsVolume));
    // Panning only lowers the far side: pan 0.5 gives left 255 * 0.5, cut to 127, and right 255;
    // pan 0 leaves both at 255.
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1.0f - p)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1.0f + p)));
    channelOwner[channel] = id;
    return id;
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {
    impl_->open();
}

AudioEngine::~AudioEngine() {
    impl_->close();
}

AudioEngine* AudioEngine::getInstance() {
    if (!g_audio) {
        g_audio = new AudioEngine();
    }
    return g_audio;
}

void AudioEngine::destroyInstance() {
    delete g_audio;
    g_audio = nullptr;
}

void AudioEngine::setSimulated(bool simulated) {
    g_simulated = simulated;
    if (g_audio && g_audio->impl_->simulated != simulated) {
        // The mixer stays as it was opened; only playback switches.
        g_audio->stopBackgroundMusic();
        g_audio->stopAllEffects();
        // Changed last, because both stop calls above read the flag to decide whether the mixer
        // itself must be halted.
        g_audio->impl_->simulated = simulated;
    }
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    impl_->releaseMusic();
    // Kept even when the file is missing or cannot be decoded: getCurrentMusic() tells what was
    // asked for, not what sounds.
    impl_->music = name;
    impl_->musicLoop = loop;
    std::string path = impl_->resolve(name, "music");
    if (!path.empty() && impl_->mixerOpen) {
        impl_->startMusic(path);
    }
}

void AudioEngine::stopBackgroundMusic() {
    impl_->releaseMusic();
    impl_->music.clear();
    impl_->musicLoop = false;
}

void AudioEngine::pauseBackgroundMusic() {
    // A second pause, or one without sounding music, does nothing, so paused implies loaded music.
    if (isBackgroundMusicPlaying()) {
        impl_->paused = true;
        if (!impl_->simulated) {
            Mix_PauseMusic();
        }
    }
}

void AudioEngine::resumeBackgroundMusic() {
    if (impl_->paused) {
        impl_->paused = false;
        if (!impl_->simulated) {
            Mix_ResumeMusic();
        }
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (!impl_->mixMusic || impl_->paused) {
        return false;
    }
    return impl_->simulated ? impl_->simPlaying : Mix_PlayingMusic() != 0;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (impl_->mixerOpen && !impl_->simulated) {
        Mix_VolumeMusic(toMixVolume(impl_->musicVolume));
    }
}

float AudioEngine::getBackgroundMusicVolume() const {
    return impl_->musicVolume;
}

void AudioEngine::preloadEffect(const std::string& name) {
    if (std::find(impl_->preloaded.begin(), impl_->preloaded.end(), name) == impl_->preloaded.end()) {
        impl_->preloaded.push_back(name);
    }
    impl_->chunkFor(name);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    // Pitch is kept in the record only: the mixer has no resampling per channel.
    impl_->history.push_back({name, loop, pitch, pan, gain});
    // The request is already in the history here, so effects that cannot be found or decoded are
    // recorded too.
    Mix_Chunk* chunk = impl_->chunkFor(name);
    return chunk ? impl_->startEffect(chunk, loop, pan, gain) : 0;
}

void AudioEngine::stopEffect(unsigned id) {
    // Id 0 is turned away because it marks channels without an owner and would match each of them.
    for (int ch = 0; id != 0 && ch < kChannels; ++ch) {
        if (impl_->channelOwner[ch] == id) {
            impl_->channelOwner[ch] = 0;
            if (!impl_->simulated && impl_->mixerOpen) {
                Mix_HaltChannel(ch);
            }
        }
    }
}

void AudioEngine::stopAllEffects() {
    std::fill(std::begin(impl_->channelOwner), std::end(impl_->channelOwner), 0u);
    if (!impl_->simulated && impl_->mixerOpen) {
        Mix_HaltChannel(-1);
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (impl_->mixerOpen && !impl_->simulated) {
        // Channel -1 means all of them, so effects already sounding follow; later ones get this
        // volume in startEffect().
        Mix_Volume(-1, toMixVolume(impl_->effectsVolume));
    }
}

float AudioEngine::getEffectsVolume() const {
    return impl_->effectsVolume;
}

bool AudioEngine::canDecode(const std::string& name) const {
    std::string path = impl_->resolve(name, "sound");
    if (path.empty() || !impl_->mixerOpen) {
        return false;
    }
    // Decoded afresh and freed at once, without touching the cache. A file that decodes to no
    // samples counts as a failure.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    bool ok = chunk && chunk->alen > 0;
    if (!ok) {
        log("AudioEngine: cannot decode %s: %s", name.c_str(), Mix_GetError());
    }
    Mix_FreeChunk(chunk);
    return ok;
}

const std::vector<AudioEngine::EffectRecord>& AudioEngine::getEffectHistory() const {
    return impl_->history;
}

const std::vector<std::string>& AudioEngine::getPreloaded() const {
    return impl_->preloaded;
}

const std::string& AudioEngine::getCurrentMusic() const {
    return impl_->music;
}

bool AudioEngine::isCurrentMusicLooping() const {
    return impl_->musicLoop;
}

void AudioEngine::clearHistory() {
    impl_->history.clear();
}

// Only simulated, unpaused, non-looping music is counted, as a loop has no end to reach. With a
// length of 2.0 and ticks of 0.5, the fourth tick brings simElapsed to 2.0 and ends it; the music
// stays loaded and named.
void AudioEngine::tick(float dt) {
    Impl& m = *impl_;
    if (!m.simulated || !m.simPlaying || m.paused || m.musicLoop || dt <= 0.0f) {
        return;
    }
    m.simElapsed += dt;
    if (m.simElapsed >= m.simLength) {
        m.simPlaying = false;
    }
}

}  // namespace eng
