// The music stream: a track from a file plays to its end or repeats, pauses and resumes,
// and gives way to a newer track; a file that is no music gives no stream.
#include "MusicStream.h"
#include "PackageFixture.h"
#include "SoundFixture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <thread>
#include <vector>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

using MusicStreamTest = AudioTest;

TEST_F(MusicStreamTest, AWavTrackPlaysToItsEnd) {
    const ScratchFile track("short.wav", ToneBytes(200ms));
    const auto music = MusicStream::Open(device, track.path);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isPlaying());
    music->play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(EndsWithin(*music, 3s));
}

TEST_F(MusicStreamTest, StopPausesPlayResumesAndReleaseSilences) {
    const ScratchFile track("long.wav", ToneBytes(2s));
    auto music = MusicStream::Open(device, track.path);
    ASSERT_NE(music, nullptr);
    music->play();
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    music->play();
    EXPECT_TRUE(music->isPlaying());

    music->stop();
    music.reset();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MusicStreamTest, RepeatKeepsATrackGoingAlsoWhenSetWhilePlaying) {
    const ScratchFile track("short.wav", ToneBytes(100ms));
    for (bool set_while_playing : {false, true}) {
        SCOPED_TRACE(set_while_playing ? "set while playing" : "set before playing");
        const auto music = MusicStream::Open(device, track.path);
        ASSERT_NE(music, nullptr);
        if (!set_while_playing)
            music->setRepeat(true);
        music->play();
        if (set_while_playing)
            music->setRepeat(true);
        EXPECT_TRUE(PlaysThrough(*music, 400ms));

        music->setRepeat(false);
        EXPECT_TRUE(EndsWithin(*music, 2s));
    }
}

TEST_F(MusicStreamTest, ReleasingAnOlderTrackLeavesTheNewerOnePlaying) {
    const ScratchFile track("long.wav", ToneBytes(2s));
    auto older = MusicStream::Open(device, track.path);
    const auto newer = MusicStream::Open(device, track.path);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    older->play();
    newer->play();
    EXPECT_FALSE(older->isPlaying());

    older->stop();
    older->play(); // takes the music back
    EXPECT_TRUE(older->isPlaying());
    EXPECT_FALSE(newer->isPlaying());
    newer->play();
    older.reset();
    EXPECT_TRUE(newer->isPlaying());
}

TEST_F(MusicStreamTest, AFileThatIsNoMusicGivesNoStream) {
    const ScratchFile text("notes.txt", "a text file among the tracks\n");
    const ScratchFile broken("broken.wav", QByteArray("RIFF\x10\0\0\0WAVEjunk", 16));
    const ScratchFile empty("empty.ogg", {});
    for (const std::string& path :
         {text.path, broken.path, empty.path, testing::ScratchPath("no-such-track.wav")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(MusicStream::Open(device, path), nullptr);
    }
}

// A track whose samples count up, so the output shows every jump in it: 16-bit stereo at the
// output's rate, so that nothing converts it; both channels of frame k hold k - 30000.
constexpr int counting_frames = 60000;
QByteArray CountingTrack(int frequency) {
    QByteArray bytes("RIFF....WAVEfmt "); // the RIFF size is filled in at the end
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
    };
    put(16, 4);
    put(1, 2); // PCM
    put(2, 2); // stereo
    put(static_cast<uint32_t>(frequency), 4);
    put(static_cast<uint32_t>(frequency) * 4, 4);
    put(4, 2);
    put(16, 2);
    bytes.append("data");
    put(counting_frames * 4, 4);
    for (int k = 0; k < counting_frames; ++k) {
        put(static_cast<uint16_t>(static_cast<int16_t>(k - 30000)), 2);
        put(static_cast<uint16_t>(static_cast<int16_t>(k - 30000)), 2);
    }
    const uint32_t riff_size = static_cast<uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<char>(riff_size >> (8 * i) & 0xff);
    return bytes;
}

// The left channel of what the disk output wrote, without its silence: the output mixes
// silence before the music, while it is paused and after it.
std::vector<int16_t> HeardSounds(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<int16_t> heard;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) {
        int16_t sample;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        if (sample != 0)
            heard.push_back(sample);
    }
    return heard;
}

// Where the sample heard is not the one after the sample before: one up, over the 0 left out,
// or from the last frame back to the first.
std::vector<size_t> Jumps(const std::vector<int16_t>& heard) {
    std::vector<size_t> jumps;
    for (size_t i = 1; i < heard.size(); ++i) {
        const int before = heard[i - 1];
        const int now = heard[i];
        if (now != before + 1 && !(before == -1 && now == 1) &&
            !(before == counting_frames - 30001 && now == -30000))
            jumps.push_back(i);
    }
    return jumps;
}

std::string DescribeJumps(const std::vector<int16_t>& heard, const std::vector<size_t>& jumps) {
    if (jumps.empty())
        return "no jumps";
    return std::to_string(jumps.size()) + " jumps, the first after " +
           std::to_string(jumps.front()) + " samples: " + std::to_string(heard[jumps.front() - 1]) +
           " to " + std::to_string(heard[jumps.front()]);
}

// Music played through SDL's disk output, which writes every mixed sample to a file.
class LoopOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device = AudioDevice::Open();
        ASSERT_TRUE(device->IsOpen());
        ASSERT_EQ(device->Format().sample_format, AUDIO_S16SYS);
        ASSERT_EQ(device->Format().channels, 2);
        track.emplace("counting.wav", CountingTrack(device->Format().frequency));
        music = MusicStream::Open(device, track->path);
        ASSERT_NE(music, nullptr);
    }
    // Closes the output, which completes its file.
    void Rest() {
        device->RestIfSilent(AudioDevice::clock_t::now() + 3s);
        ASSERT_TRUE(device->IsResting());
    }
    std::chrono::milliseconds Pass() const {
        return std::chrono::milliseconds(1000 * counting_frames / device->Format().frequency);
    }

    const std::string output_path = ScratchPath("music-output.raw");
    const ScopedEnvironment driver{"SDL_AUDIODRIVER", "disk"};
    std::optional<ScopedEnvironment> output_file{std::in_place, "SDL_DISKAUDIOFILE",
                                                 output_path.c_str()};
    std::shared_ptr<AudioDevice> device;
    std::optional<ScratchFile> track;
    std::unique_ptr<MusicStream> music;
};

// Set to repeat while it plays, a track goes on where it stands and, at its end, starts again
// without a gap.
TEST_F(LoopOutputTest, RepeatSetWhilePlayingNeitherRestartsNorBreaksTheTrack) {
    music->play();
    std::this_thread::sleep_for(300ms);
    music->setRepeat(true);
    std::this_thread::sleep_for(Pass() + 500ms);
    music->stop();
    Rest();

    const std::vector<int16_t> heard = HeardSounds(output_path);
    EXPECT_GT(heard.size(), size_t{counting_frames}) << "the track did not play past its end";
    EXPECT_EQ(DescribeJumps(heard, Jumps(heard)), "no jumps");
}

// Set not to repeat while it loops, a track plays its pass to the end and stops there.
TEST_F(LoopOutputTest, RepeatClearedWhileLoopingEndsTheTrackAfterThePass) {
    music->setRepeat(true);
    music->play();
    std::this_thread::sleep_for(Pass() + 300ms);
    music->setRepeat(false);
    EXPECT_TRUE(EndsWithin(*music, Pass() + 2s));
    Rest();

    const std::vector<int16_t> heard = HeardSounds(output_path);
    EXPECT_EQ(DescribeJumps(heard, Jumps(heard)), "no jumps");
    const size_t two_passes = 2 * (counting_frames - 1); // each pass holds one silent sample
    constexpr size_t mixed_buffer = 1024;
    EXPECT_GE(heard.size(), two_passes) << "the pass was cut short";
    EXPECT_LE(heard.size(), two_passes + mixed_buffer) << "the track went on after its pass";
}

// Switched while paused, a track goes on where it stopped, also when the output rested
// meanwhile (the disk output then starts a second file).
TEST_F(LoopOutputTest, RepeatSwitchedWhilePausedGoesOnWhereTheTrackStopped) {
    const std::string after_rest_path = ScratchPath("music-output-after-rest.raw");
    bool repeat = false;
    for (const bool rest : {false, true}) {
        SCOPED_TRACE(rest ? "with a rest" : "without a rest");
        music->play();
        std::this_thread::sleep_for(400ms);
        music->stop();
        if (rest) {
            Rest();
            output_file.emplace("SDL_DISKAUDIOFILE", after_rest_path.c_str());
        }
        repeat = !repeat;
        music->setRepeat(repeat);
        music->play();
        std::this_thread::sleep_for(rest ? 300ms : Pass()); // the first crosses the loop point
        music->stop();
    }
    Rest();

    std::vector<int16_t> heard = HeardSounds(output_path);
    const std::vector<int16_t> after_rest = HeardSounds(after_rest_path);
    heard.insert(heard.end(), after_rest.begin(), after_rest.end());
    EXPECT_GT(after_rest.size(), size_t{0}) << "nothing was heard after the rest";
    EXPECT_EQ(DescribeJumps(heard, Jumps(heard)), "no jumps");
    std::remove(after_rest_path.c_str());
}

} // namespace
} // namespace tilvora::testing
