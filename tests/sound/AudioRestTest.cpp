// The output closes after two seconds without sound and opens again in the same format at
// the next sound; decoded sounds and paused music survive the rest.
#include "MusicStream.h"
#include "PackageFixture.h"
#include "QdSoundStream.h"
#include "SoundFixture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Records each delay the device asks of its rest timer instead of running a real timer. The tests
// then call RestIfSilent themselves with chosen time points.
class AudioRestTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        device->SetRestTimer([this](milliseconds delay) { asked.push_back(delay); });
    }
    // Asked delays since the last call.
    std::vector<milliseconds> TakeAsked() { return std::exchange(asked, {}); }

    // Captured when the fixture is built; later checks pass start plus an offset as their "now".
    const AudioDevice::clock_t::time_point start = AudioDevice::clock_t::now();
    std::vector<milliseconds> asked;
};

TEST_F(AudioRestTest, TheOutputRestsAfterTwoSecondsWithoutSoundAndWakesForTheNext) {
    // Right after setup, the device has asked once to be checked after silence_before_rest.
    EXPECT_EQ(TakeAsked(), std::vector{AudioDevice::silence_before_rest});
    QdSoundStream effect(device);
    ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(2s)));
    effect.Play(true);
    // Drops the delays asked while the sound loaded and started, so later expectations see only
    // what each check asks.
    TakeAsked();

    device->RestIfSilent(start + 5s); // still sounding
    EXPECT_FALSE(device->IsResting());
    // While a sound plays, the device asks to check again after sounding_check rather than
    // counting silence.
    EXPECT_EQ(TakeAsked(), std::vector{AudioDevice::sounding_check});

    effect.streams[0]->stop(); // a paused effect keeps its channel, and the output
    device->RestIfSilent(start + 10s);
    EXPECT_FALSE(device->IsResting());
    // The check at 10 s still counted as sounding, so silence is measured from there.
    TakeAsked();

    effect.StopAll();
    // StopAll ends the sound: at 11.5 s it has been silent for 11.5 − 10 = 1.5 s.
    device->RestIfSilent(start + 11500ms); // silent for 1.5 s since the last check
    EXPECT_FALSE(device->IsResting());
    // With two seconds of silence needed, 2 s − 1.5 s = 500 ms remain, and that is the delay
    // asked.
    EXPECT_EQ(TakeAsked(), std::vector<milliseconds>{500ms});
    device->RestIfSilent(start + 12s);
    // Once resting, the device asks for no further check.
    EXPECT_TRUE(device->IsResting());
    EXPECT_TRUE(TakeAsked().empty());

    int frequency = 0;
    uint16_t sample_format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 while the mixer is closed, which shows that resting closed the
    // output.
    EXPECT_EQ(Mix_QuerySpec(&frequency, &sample_format, &channels), 0); // closed
    // Playing wakes the device, which reopens in the same format. The stream decoded before the
    // rest plays at once, and the silence timer starts again.
    effect.Play(false);
    EXPECT_FALSE(device->IsResting());
    ASSERT_EQ(effect.streams.size(), 1u);
    EXPECT_TRUE(effect.streams[0]->isPlaying());
    EXPECT_EQ(TakeAsked(), std::vector{AudioDevice::silence_before_rest});
    ASSERT_NE(Mix_QuerySpec(&frequency, &sample_format, &channels), 0);
    EXPECT_EQ(frequency, device->Format().frequency);
    EXPECT_EQ(sample_format, device->Format().sample_format);
    EXPECT_EQ(channels, device->Format().channels);
}

TEST_F(AudioRestTest, PausedMusicIsSetAsideUntilItPlaysAgain) {
    const ScratchFile track("long.wav", ToneBytes(3s));
    const auto music = MusicStream::Open(device, track.path);
    ASSERT_NE(music, nullptr);
    music->play();
    std::this_thread::sleep_for(300ms);
    music->stop();

    // Unlike the paused effect, paused music does not hold the output open, so three seconds later
    // the device rests.
    device->RestIfSilent(AudioDevice::clock_t::now() + 3s);
    ASSERT_TRUE(device->IsResting());
    EXPECT_FALSE(music->isPlaying());
    music->stop();
    music->setRepeat(true);
    // Stopping the music again or changing its repeat flag does not wake the device; only play
    // does.
    EXPECT_TRUE(device->IsResting());

    music->play();
    EXPECT_FALSE(device->IsResting());
    EXPECT_TRUE(music->isPlaying());
}

// The disk output writes what it mixes into a file; each opening starts the file anew.
class HeardAfterRestTest : public ::testing::Test {
  protected:
    // Whether the file holds a sample that is not silence.
    static bool Audible(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        // Integer division drops an odd trailing byte. memcpy copies into aligned int16_t storage
        // instead of casting the byte array's data.
        std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / sizeof(int16_t));
        if (samples.empty())
            return false;
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
        return std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
    }

    // output_path is declared before output_file, so it is initialised before output_file reads
    // its c_str().
    const std::string output_path = ScratchPath("disk-output.raw");
    const ScopedEnvironment driver{"SDL_AUDIODRIVER", "disk"};
    const ScopedEnvironment output_file{"SDL_DISKAUDIOFILE", output_path.c_str()};
};

TEST_F(HeardAfterRestTest, ASoundDecodedBeforeTheRestIsHeardAfterIt) {
    const auto device = AudioDevice::Open();
    ASSERT_TRUE(device->IsOpen());
    // The disk file is read back as 16-bit native samples, so the format must match.
    ASSERT_EQ(device->Format().sample_format, AUDIO_S16SYS);
    QdSoundStream effect(device);
    ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(200ms)));
    device->RestIfSilent(AudioDevice::clock_t::now() + 3s);
    ASSERT_TRUE(device->IsResting());
    // The sound was loaded but never played, so the file holds only silence when the rest closes
    // the output.
    EXPECT_FALSE(Audible(output_path));

    // Playing reopens the output, which starts the file anew, and mixes the sound decoded before
    // the rest.
    effect.Play(false);
    ASSERT_EQ(effect.streams.size(), 1u);
    EXPECT_TRUE(EndsWithin(*effect.streams[0], 3s));
    device->RestIfSilent(AudioDevice::clock_t::now() + 3s); // closes and completes the file
    ASSERT_TRUE(device->IsResting());
    // Audible samples after the second close show that the decoded sound survived the rest.
    EXPECT_TRUE(Audible(output_path));
}

} // namespace
} // namespace tilvora::testing
