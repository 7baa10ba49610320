// The frame layout read from a WAV file's head: found behind other chunks, refused for
// anything that is no RIFF WAVE file or gives a layout that makes no sense.
#include "PcmLayout.h"
#include "ByteWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace tilvora::testing {
namespace {

// The defaults describe 16-bit stereo at 44100 Hz with a 16-byte format chunk and no chunk before
// it; each case changes one field.
struct wav_head_t {
    uint32_t channels = 2;
    uint32_t rate = 44100;
    uint32_t bits = 16;
    uint32_t fmt_length = 16;
    std::string chunk_before; // a chunk's tag before the format, none when empty
    uint32_t chunk_before_length = 6;
};

// The default head changed by change.
template <class Change> wav_head_t Changed(Change change) {
    wav_head_t head;
    change(head);
    return head;
}

// Writes RIFF, a placeholder size of 1000, WAVE, the optional chunk, the format chunk and the
// header of an empty data chunk.
std::vector<uint8_t> WavHead(const wav_head_t& head) {
    ByteWriter bytes;
    bytes.Field("RIFF", 4);
    bytes.U32(1000);
    bytes.Field("WAVE", 4);
    if (!head.chunk_before.empty()) {
        bytes.Field(head.chunk_before, 4);
        bytes.U32(head.chunk_before_length);
        // The body is always six zero bytes, and only the declared length varies, so the cases
        // below can give a chunk whose length disagrees with its body.
        bytes.Zeros(6);
    }
    bytes.Field("fmt ", 4);
    // The format body is always 16 bytes long, so a declared length of 14 understates what
    // follows.
    bytes.U32(head.fmt_length);
    bytes.U16(1);
    bytes.U16(head.channels);
    bytes.U32(head.rate);
    // The byte rate and the block align follow from the other fields: 44100 × 2 × 16 / 8 = 176400
    // bytes a second and 2 × 16 / 8 = 4 bytes a frame.
    bytes.U32(head.rate * head.channels * head.bits / 8);
    bytes.U16(head.channels * head.bits / 8);
    bytes.U16(head.bits);
    bytes.Field("data", 4);
    bytes.U32(0);
    return bytes.Take();
}

TEST(PcmLayoutTest, TheFormatChunkGivesRateAndFrameSize) {
    const struct {
        const char* name;
        wav_head_t head;
        int frame_bytes;
    } cases[] = {
        {"stereo 16-bit", {}, 4},
        {"mono 24-bit", Changed([](wav_head_t& h) { h.channels = 1, h.bits = 24; }), 3},
        {"behind a LIST chunk", Changed([](wav_head_t& h) { h.chunk_before = "LIST"; }), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = ReadPcmLayout(WavHead(c.head));
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->rate, 44100);
        // The frame size is channels times bytes per sample, so mono 24-bit gives 1 × 24 / 8 = 3.
        EXPECT_EQ(layout->frame_bytes, c.frame_bytes);
    }
}

TEST(PcmLayoutTest, NoLayoutFromHeadsThatAreNoSoundWav) {
    std::vector<uint8_t> not_riff = WavHead({});
    not_riff[0] = 'X';
    std::vector<uint8_t> truncated = WavHead({});
    // The RIFF header, the fmt tag and its length take 20 bytes, so cutting at 30 ends 10 bytes
    // into the 16-byte format body.
    truncated.resize(30);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", not_riff},
        {"cut inside the format", truncated},
        {"no channels", WavHead(Changed([](wav_head_t& h) { h.channels = 0; }))},
        {"no rate", WavHead(Changed([](wav_head_t& h) { h.rate = 0; }))},
        {"12-bit samples", WavHead(Changed([](wav_head_t& h) { h.bits = 12; }))},
        {"format chunk too short", WavHead(Changed([](wav_head_t& h) { h.fmt_length = 14; }))},
        {"a chunk reaching past the head", WavHead(Changed([](wav_head_t& h) {
             // The declared length runs far past the bytes that are present.
             h.chunk_before = "LIST", h.chunk_before_length = 0xfffffff0;
         }))},
        {"an empty chunk first", WavHead(Changed([](wav_head_t& h) {
             // The declared length is 0 although six bytes of body follow.
             h.chunk_before = "junk", h.chunk_before_length = 0;
         }))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadPcmLayout(c.bytes).has_value());
    }
}

} // namespace
} // namespace tilvora::testing
