/*
 * Encodes interleaved float audio as an Ogg Vorbis stream in memory, using libvorbis and libogg.
 * VorbisBytes drives one Encoder. The constructor sets up variable-bitrate encoding, and
 * WriteHeaders starts the Ogg stream and queues the three header packets. Write is then fed the
 * audio in chunks of chunk_frames, and called once more with a count of 0 to end the stream. Each
 * finished Ogg page is copied into bytes as it appears, and the destructor releases all library
 * state.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace tilvora {

namespace {

constexpr size_t chunk_frames = 1024;

// The encoder's and the Ogg stream's states, set up and released together.
class Encoder {
  public:
    Encoder(const audio_t& audio, float quality) {
        vorbis_info_init(&info);
        // A throwing constructor never reaches the destructor, so the info initialised just before
        // is cleared here.
        if (vorbis_encode_init_vbr(&info, audio.channels, audio.rate, quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses " +
                                     std::to_string(audio.channels) + " channels at " +
                                     std::to_string(audio.rate) + " Hz");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // State is released in the reverse order of its setup.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void WriteHeaders(const std::string& title) {
        // A serial number fixed by the title, so that the same track encodes to the same bytes.
        ogg_stream_init(&stream, static_cast<int>(std::hash<std::string>{}(title)&0x7FFFFFFF));
        vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The audio starts on a page of its own.
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage();
    }

    // Frames from first on, count of them; a count of 0 ends the stream.
    void Write(const audio_t& audio, size_t first, size_t count) {
        if (count > 0) {
            // libvorbis takes a separate buffer for each channel, sized here to count frames, so
            // the interleaved samples are split apart.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                for (int c = 0; c < audio.channels; ++c)
                    buffer[c][i] = audio.samples[(first + i) * audio.channels + c];
            }
        }
        // A count of 0 tells libvorbis the input has ended, so it emits its remaining blocks.
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        // Bitrate management may hold packets back, and pageout emits only pages that are full.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage();
            }
        }
        // The last page is flushed even when it is short, so the end of the stream reaches bytes.
        if (count == 0) {
            while (ogg_stream_flush(&stream, &page) != 0)
                AppendPage();
        }
    }

    std::vector<uint8_t> bytes;

  private:
    void AppendPage() {
        // The page points into the stream's own buffers, which the next pageout or flush reuses,
        // so its header and body are copied at once.
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    // Zeroed so the destructor clears defined contents even when WriteHeaders never ran.
    ogg_stream_state stream{};
    ogg_page page;
};

} // namespace

std::vector<uint8_t> VorbisBytes(const audio_t& audio, float quality, const std::string& title) {
    Encoder encoder(audio, quality);
    encoder.WriteHeaders(title);
    const size_t frames = audio.Frames();
    // For example, 3000 frames are sent as 1024, 1024 and 952. Empty audio skips the loop and only
    // ends the stream.
    for (size_t first = 0; first < frames; first += chunk_frames)
        encoder.Write(audio, first, std::min(chunk_frames, frames - first));
    encoder.Write(audio, frames, 0);
    return std::move(encoder.bytes);
}

} // namespace tilvora
