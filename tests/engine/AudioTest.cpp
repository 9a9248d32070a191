// The audio engine: what is recorded, simulated music time over fixed frames,
// decoding checks and missing files.
#include <gtest/gtest.h>

#include <cstdint>

#include "ServicesTestDir.h"
#include "eng/AudioEngine.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

using eng::AudioEngine;

namespace {

// Each test runs against WAV files synthesized into a temporary folder, so expected lengths are
// known exactly. The fixture points the process-wide file lookup, log and engine mode at that
// folder, takes the engine, and undoes it all afterwards. In simulated mode music time moves only
// when frames() ticks the engine, so tests count frames instead of sleeping. The last test swaps
// the engine for one in device mode and never ticks it.
const float kStep = 1.0f / 60.0f;

// Low byte first, as WAV requires. The braced list appends exactly two chars, so zero bytes are
// kept.
void put16(std::string& s, uint16_t v) {
    s.append({char(v & 0xff), char(v >> 8)});
}
// Low half first: 0x12345678 is written as 78 56 34 12.
void put32(std::string& s, uint32_t v) {
    put16(s, uint16_t(v & 0xffff));
    put16(s, uint16_t(v >> 16));
}

// A mono 16-bit PCM WAV of the given length holding a quiet square wave.
std::string makeWav(double seconds, uint32_t rate = 22050) {
    // Half a second at 22050 Hz gives 11025 samples, so 22050 data bytes.
    uint32_t samples = uint32_t(seconds * rate);
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the data.
    put32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, rate);
    // Bytes per second: one channel of two bytes per sample.
    put32(s, rate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The level flips every 50 samples, between -1024 (0xfc00) and 1024, about 220 Hz at the
        // default rate.
        put16(s, (i / 50) % 2 ? 0x0400 : 0xfc00);
    }
    return s;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("sound/half.wav", makeWav(0.5));
        // Byte 30 falls inside the format chunk, so the header is incomplete and there is no data
        // chunk.
        dir.write("sound/broken.wav", makeWav(0.5).substr(0, 30));
        dir.write("sound/noise.ogg", "OggS but not really an ogg file at all");
        eng::FileUtils::getInstance()->setResourceRoots({dir.path()});
        eng::FileUtils::getInstance()->setSearchPaths({"sound"});
        eng::setLogQuiet(true);
        // The listener captures this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        eng::setLogListener([this](const std::string&, const std::string& m) { logged.push_back(m); });
        // The mode is chosen before the instance is fetched; a test that changes it has to destroy
        // the instance first.
        AudioEngine::setSimulated(true);
        audio = AudioEngine::getInstance();
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        AudioEngine::setSimulated(false);
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
        eng::FileUtils::getInstance()->setResourceRoots({"."});
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            audio->tick(kStep);
        }
    }
    ServicesTestDir dir;
    AudioEngine* audio = nullptr;
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(AudioTest, MusicOncePlaysForItsLengthInFrames) {
    audio->playBackgroundMusic("half.wav", false);
    EXPECT_EQ(audio->getCurrentMusic(), "half.wav");
    EXPECT_FALSE(audio->isCurrentMusicLooping());
    // 29 frames are 0.483 s of the 0.5 s file. Staying a frame short of 30 keeps float rounding
    // from deciding the result.
    frames(29);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // A pause holds the clock.
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // 100 frames, 1.67 s, would outlast the file if the paused clock still ran.
    frames(100);
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // 31 counted frames make 0.517 s, just past the end.
    frames(2);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Music that ends by itself keeps its name; stopBackgroundMusic() clears it.
    EXPECT_EQ(audio->getCurrentMusic(), "half.wav");
    // Starting again starts from the beginning.
    audio->playBackgroundMusic("half.wav", false);
    frames(29);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(logged.empty());
}

TEST_F(AudioTest, LoopedMusicPlaysUntilStopped) {
    audio->playBackgroundMusic("half.wav", true);
    // Ten seconds, twenty times the file's length.
    frames(600);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isCurrentMusicLooping());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getCurrentMusic(), "");
}

TEST_F(AudioTest, EffectsAreRecordedInOrderEvenWhenMissing) {
    audio->preloadEffect("half.wav");
    audio->preloadEffect("half.wav");
    // Preloading the same name twice leaves one entry.
    EXPECT_EQ(audio->getPreloaded(), std::vector<std::string>{"half.wav"});
    unsigned a = audio->playEffect("half.wav");
    unsigned b = audio->playEffect("half.wav", true, 1.5f, -0.5f, 0.25f);
    unsigned missing = audio->playEffect("nothere.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    // Id 0 means nothing was started, yet the call still enters the history below.
    EXPECT_EQ(missing, 0u);
    const auto& h = audio->getEffectHistory();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].name, "half.wav");
    EXPECT_FALSE(h[0].loop);
    EXPECT_EQ(h[0].pitch, 1.0f);
    EXPECT_EQ(h[0].pan, 0.0f);
    EXPECT_EQ(h[0].gain, 1.0f);
    EXPECT_TRUE(h[1].loop);
    EXPECT_EQ(h[1].pitch, 1.5f);
    EXPECT_EQ(h[1].pan, -0.5f);
    EXPECT_EQ(h[1].gain, 0.25f);
    EXPECT_EQ(h[2].name, "nothere.mp3");
    // Only the missing file logs a line; the two good plays are silent.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("nothere.mp3"), std::string::npos);
    audio->clearHistory();
    EXPECT_TRUE(audio->getEffectHistory().empty());
}

TEST_F(AudioTest, BadOrMissingFilesPlayNothing) {
    EXPECT_TRUE(audio->canDecode("half.wav"));
    for (const char* bad : {"broken.wav", "noise.ogg", "nothere.wav"}) {
        logged.clear();
        EXPECT_FALSE(audio->canDecode(bad)) << bad;
        // Counted before the play calls, so only the line from canDecode() is measured.
        EXPECT_EQ(logged.size(), 1u) << bad;
        audio->playBackgroundMusic(bad, false);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << bad;
        // The requested name is recorded even though nothing plays.
        EXPECT_EQ(audio->getCurrentMusic(), bad);
        EXPECT_EQ(audio->playEffect(bad), 0u) << bad;
    }
}

// With a device (SDL's dummy one here) the same calls reach the mixer.
TEST_F(AudioTest, DeviceModeStartsRealPlayback) {
    AudioEngine::destroyInstance();
    AudioEngine::setSimulated(false);
    audio = AudioEngine::getInstance();
    unsigned id = audio->playEffect("half.wav", false, 1.0f, 0.8f, 0.5f);
    EXPECT_NE(id, 0u);
    audio->stopEffect(id);
    audio->playBackgroundMusic("half.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}
