// Effect sounds: one output stream per play, overlapping plays, repeat, and the streams that
// outlive a change of the sound.
#include "QdSoundStream.h"
#include "SoundFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

using OutputStreamTest = AudioTest;
using QdSoundStreamTest = AudioTest;

// Effects are decoded whole, so a sound longer than any effect is refused before decoding.
TEST_F(OutputStreamTest, ASoundLongerThanAnEffectCouldBeIsNotDecoded) {
    // The two lengths bracket the cut-off: a 59 s tone still decodes and a 61 s tone gives null,
    // so the limit lies between them.
    EXPECT_NE(SoundFile::Decode(device, ToneBytes(59s)), nullptr);
    EXPECT_EQ(SoundFile::Decode(device, ToneBytes(61s)), nullptr);
}

TEST_F(OutputStreamTest, StopPausesPlayResumesAndReleaseSilences) {
    auto stream = std::make_unique<OutputStream>(SoundFile::Decode(device, ToneBytes(1s)));
    stream->play();
    EXPECT_TRUE(stream->isPlaying());

    stream->stop();
    EXPECT_FALSE(stream->isPlaying());
    // SoundingChannels counts paused channels too, so a stopped stream still shows as one channel
    // in use.
    EXPECT_EQ(SoundingChannels(), 1); // paused, still holding its channel

    stream->play();
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_EQ(SoundingChannels(), 1); // resumed where it was, not started anew

    stream->stop();
    // Only destroying the stream frees its channel; stop alone keeps it, as the count of 1 above
    // shows.
    stream.reset();
    EXPECT_EQ(SoundingChannels(), 0);
}

TEST_F(OutputStreamTest, AnEndedStreamLeavesALaterSoundOnItsChannelAlone) {
    auto ended = std::make_unique<OutputStream>(SoundFile::Decode(device, ToneBytes(50ms)));
    ended->play();
    ASSERT_TRUE(EndsWithin(*ended, 2s));

    OutputStream later(SoundFile::Decode(device, ToneBytes(1s)));
    // The stream that ended has let its channel go, so the later sound can be placed on that same
    // channel.
    later.play(); // takes the channel the ended stream used
    EXPECT_FALSE(ended->isPlaying());
    // Stopping and destroying the ended stream must touch only its own finished play, not the
    // channel that now carries the later sound.
    ended->stop();
    ended.reset();
    EXPECT_TRUE(later.isPlaying());
    EXPECT_EQ(SoundingChannels(), 1);
}

TEST_F(QdSoundStreamTest, APlayEndsByItselfAndIsDroppedAtTheNextPlay) {
    QdSoundStream effect(device);
    ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(50ms)));

    effect.Play(false);
    ASSERT_EQ(effect.streams.size(), 1u);
    EXPECT_TRUE(effect.streams[0]->isPlaying());
    EXPECT_TRUE(EndsWithin(*effect.streams[0], 2s));
    // Once the 50 ms play has ended, its stream stays in the list but holds no channel.
    EXPECT_EQ(SoundingChannels(), 0);

    // The next Play drops the finished stream before it adds the new one, so the list still holds
    // one entry, not two.
    effect.Play(false);
    EXPECT_EQ(effect.streams.size(), 1u);
}

TEST_F(QdSoundStreamTest, OverlappingPlaysEachKeepAChannelOfTheirOwn) {
    QdSoundStream effect(device);
    ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(2s)));
    const int plays = 40; // more than the channels the device starts with
    for (int i = 0; i < plays; ++i)
        effect.Play(false);

    // Each Play opens a stream of its own, so 40 overlapping plays must give 40 streams and 40
    // sounding channels.
    ASSERT_EQ(effect.streams.size(), size_t{plays});
    for (const auto& stream : effect.streams)
        EXPECT_TRUE(stream->isPlaying());
    EXPECT_EQ(SoundingChannels(), plays);

    effect.StopAll();
    // StopAll both empties the list and frees every channel the plays held.
    EXPECT_TRUE(effect.streams.empty());
    EXPECT_EQ(SoundingChannels(), 0);
}

TEST_F(QdSoundStreamTest, ARepeatingPlaySoundsUntilStopAll) {
    QdSoundStream effect(device);
    ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(50ms)));
    effect.Play(true);
    ASSERT_EQ(effect.streams.size(), 1u);
    // A 50 ms tone that still plays after 300 ms has started over several times.
    EXPECT_TRUE(PlaysThrough(*effect.streams[0], 300ms));

    effect.StopAll();
    EXPECT_EQ(SoundingChannels(), 0);
}

TEST_F(QdSoundStreamTest, ANewSoundLeavesTheOldStreamsPlaying) {
    struct load_case_t {
        std::string name;
        QByteArray bytes;
        bool has_sound;
    };
    // The first two byte strings cannot load, and the third is a valid tone of a new length.
    const std::vector<load_case_t> cases{
        {"empty", {}, false},
        {"not a sound", "plain text, no RIFF header", false},
        {"another sound", ToneBytes(1s), true},
    };
    for (const load_case_t& load : cases) {
        SCOPED_TRACE(load.name);
        QdSoundStream effect(device);
        ASSERT_TRUE(effect.LoadThemeSound(ToneBytes(50ms)));
        effect.Play(true);

        // LoadThemeSound returns whether the bytes gave a sound, and a failed load leaves file
        // null rather than keeping the old 50 ms tone.
        EXPECT_EQ(effect.LoadThemeSound(load.bytes), load.has_sound);
        EXPECT_EQ(effect.file != nullptr, load.has_sound);
        ASSERT_EQ(effect.streams.size(), 1u);
        // Whatever the load did, the repeating play of the old sound goes on.
        EXPECT_TRUE(PlaysThrough(*effect.streams[0], 100ms));

        effect.Play(false);
        // After a failed load Play starts nothing, so only the old stream remains; after a good
        // load a second stream joins it.
        EXPECT_EQ(effect.streams.size(), load.has_sound ? 2u : 1u);
    }
}

} // namespace
} // namespace tilvora::testing
