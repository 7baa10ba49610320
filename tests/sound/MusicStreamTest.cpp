// The music stream: a track from a file plays to its end or repeats, pauses and resumes,
// and gives way to a newer track; a file that is no music gives no stream.
#include "MusicStream.h"
#include "PackageFixture.h"
#include "SoundFixture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace tilvora::testing
