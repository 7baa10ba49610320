#include "TrackerFiles.h"

#include "ByteWriter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace tilvora {

namespace {

constexpr std::string_view module_name = "Tilvora test tune";
constexpr int rows = 64;
constexpr int speed = 6;   // ticks a row
constexpr int tempo = 125; // 50 ticks a second: a row is 0.12 s
constexpr int break_row = 7;
constexpr uint32_t sample_rate = 8363; // the players' rate of the sample at middle C
constexpr size_t cycle = 32;           // so middle C sounds at 261 Hz
constexpr size_t sample_frames = 8 * cycle;
// Notes on channel 0 in semitones above middle C, every other row from row 0.
constexpr std::array<int, 4> arpeggio{0, 4, 7, 12};

// A mellow wave of whole cycles, so that the sample loops from start to end.
std::vector<int8_t> Sample() {
    std::vector<int8_t> sample(sample_frames);
    for (size_t i = 0; i < sample.size(); ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i % cycle) / cycle;
        sample[i] =
            static_cast<int8_t>(std::lround(90 * std::sin(phase) + 25 * std::sin(3 * phase)));
    }
    return sample;
}

// The arpeggio note of a row, or -1 when the row has none.
int RowNote(int row) {
    const size_t index = static_cast<size_t>(row / 2);
    return row % 2 == 0 && index < arpeggio.size() ? arpeggio[index] : -1;
}

} // namespace

std::vector<uint8_t> ModBytes() {
    // Amiga periods of C-2, E-2, G-2 and C-3; C-2 plays the sample at sample_rate.
    constexpr std::array<uint32_t, 13> periods{428, 404, 381, 360, 339, 320, 302,
                                               285, 269, 254, 240, 226, 214};
    constexpr int channels = 4;
    ByteWriter out;
    out.Field(module_name, 20);
    out.Field("tone", 22);
    out.U16BigEndian(sample_frames / 2); // lengths count 16-bit words
    out.U8(0);                           // finetune
    out.U8(64);                          // volume
    out.U16BigEndian(0);                 // loop start
    out.U16BigEndian(sample_frames / 2); // loop length
    for (int unused = 1; unused < 31; ++unused) {
        out.Zeros(28);
        out.U16BigEndian(1); // a loop length of one word means no loop
    }
    out.U8(1);   // song length in orders
    out.U8(127); // restart position, as ProTracker writes it
    out.Zeros(128);
    out.Field("M.K.", 4);
    for (int row = 0; row < rows; ++row) {
        for (int channel = 0; channel < channels; ++channel) {
            const int note = channel == 0 ? RowNote(row) : -1;
            const uint32_t period = note >= 0 ? periods[static_cast<size_t>(note)] : 0;
            const uint32_t sample = note >= 0 ? 1 : 0;
            const bool stop = channel == 1 && row == break_row;
            out.U8((sample & 0xF0) | (period >> 8));
            out.U8(period & 0xFF);
            out.U8((sample & 0x0F) << 4 | (stop ? 0xD : 0)); // D: pattern break
            out.U8(0);
        }
    }
    for (int8_t value : Sample())
        out.U8(static_cast<uint8_t>(value));
    return out.Take();
}

std::vector<uint8_t> S3mBytes() {
    ByteWriter out;
    out.Field(module_name, 28);
    out.U8(0x1A);
    out.U8(16); // module type: S3M
    out.Zeros(2);
    out.U16(2); // orders, an even number
    out.U16(1); // instruments
    out.U16(1); // patterns
    out.U16(0); // flags
    out.U16(0x1320);
    out.U16(2); // samples are unsigned
    out.Field("SCRM", 4);
    out.U8(64); // global volume
    out.U8(speed);
    out.U8(tempo);
    out.U8(0x80 | 48); // stereo, master volume 48
    out.U8(0);         // ultra click removal
    out.U8(0);         // no default panning table
    out.Zeros(8);
    out.U16(0); // no special data
    out.U8(0);  // channel 1: left 1
    out.U8(8);  // channel 2: right 1
    for (int channel = 2; channel < 32; ++channel)
        out.U8(255); // unused
    out.U8(0);
    out.U8(255); // end of song
    const size_t instrument_pointer = out.Size();
    out.U16(0);
    const size_t pattern_pointer = out.Size();
    out.U16(0);

    // Offsets in headers are "paragraphs" of 16 bytes.
    out.Align(16);
    out.PatchU16(instrument_pointer, static_cast<uint32_t>(out.Size() / 16));
    out.U8(1); // a sampled instrument
    out.Field("tone.raw", 12);
    const size_t sample_pointer = out.Size();
    out.Zeros(3);
    out.U32(sample_frames);
    out.U32(0);             // loop start
    out.U32(sample_frames); // loop end
    out.U8(64);             // volume
    out.U8(0);
    out.U8(0); // not packed
    out.U8(1); // looped, mono, 8-bit
    out.U32(sample_rate);
    out.Zeros(12);
    out.Field("tone", 28);
    out.Field("SCRS", 4);

    out.Align(16);
    out.PatchU16(pattern_pointer, static_cast<uint32_t>(out.Size() / 16));
    const size_t pattern_start = out.Size();
    out.U16(0);
    for (int row = 0; row < rows; ++row) {
        if (const int note = RowNote(row); note >= 0) {
            out.U8(0x20); // channel 0: note and instrument
            out.U8(static_cast<uint32_t>((4 + note / 12) << 4 | note % 12));
            out.U8(1);
        }
        if (row == break_row) {
            out.U8(0x80 | 1); // channel 1: command
            out.U8(3);        // C: pattern break
            out.U8(0);
        }
        out.U8(0); // end of row
    }
    out.PatchU16(pattern_start, static_cast<uint32_t>(out.Size() - pattern_start));

    out.Align(16);
    // The pointer's high byte comes first and stays 0: the file is far below 1 MB.
    out.PatchU16(sample_pointer + 1, static_cast<uint32_t>(out.Size() / 16));
    for (int8_t value : Sample())
        out.U8(static_cast<uint8_t>(value + 128));
    return out.Take();
}

std::vector<uint8_t> ItBytes() {
    constexpr int channels = 64;
    ByteWriter out;
    out.Field("IMPM", 4);
    out.Field(module_name, 26);
    out.U16(0x1004); // pattern row highlights
    out.U16(2);      // orders
    out.U16(0);      // instruments: the samples play directly
    out.U16(1);      // samples
    out.U16(1);      // patterns
    out.U16(0x0214); // made with
    out.U16(0x0214); // readable by
    out.U16(1 | 8);  // stereo, linear slides
    out.U16(0);      // no message
    out.U8(128);     // global volume
    out.U8(48);      // mix volume
    out.U8(speed);
    out.U8(tempo);
    out.U8(128); // stereo separation
    out.U8(0);
    out.U16(0); // message length
    out.U32(0); // message offset
    out.U32(0);
    for (int channel = 0; channel < channels; ++channel)
        out.U8(channel < 2 ? 32 : 32 + 128); // centred; all but two channels off
    for (int channel = 0; channel < channels; ++channel)
        out.U8(64);
    out.U8(0);
    out.U8(255); // end of song
    const size_t sample_offset = out.Size();
    out.U32(0);
    const size_t pattern_offset = out.Size();
    out.U32(0);

    out.PatchU32(sample_offset, static_cast<uint32_t>(out.Size()));
    out.Field("IMPS", 4);
    out.Field("tone.raw", 12);
    out.U8(0);
    out.U8(64);       // global volume
    out.U8(1 | 0x10); // has sample data, looped, 8-bit
    out.U8(64);       // volume
    out.Field("tone", 26);
    out.U8(1);  // signed samples
    out.U8(32); // default panning, unused
    out.U32(sample_frames);
    out.U32(0);             // loop start
    out.U32(sample_frames); // loop end
    out.U32(sample_rate);
    out.U32(0); // sustain loop start
    out.U32(0); // sustain loop end
    const size_t data_offset = out.Size();
    out.U32(0);
    out.Zeros(4); // no vibrato

    out.PatchU32(pattern_offset, static_cast<uint32_t>(out.Size()));
    const size_t pattern_start = out.Size();
    out.U16(0);
    out.U16(rows);
    out.Zeros(4);
    for (int row = 0; row < rows; ++row) {
        if (const int note = RowNote(row); note >= 0) {
            out.U8(0x80 | 1); // channel 1, a mask follows
            out.U8(1 | 2);    // note and sample
            out.U8(static_cast<uint32_t>(60 + note));
            out.U8(1);
        }
        if (row == break_row) {
            out.U8(0x80 | 2); // channel 2, a mask follows
            out.U8(8);        // command
            out.U8(3);        // C: pattern break
            out.U8(0);
        }
        out.U8(0); // end of row
    }
    out.PatchU16(pattern_start, static_cast<uint32_t>(out.Size() - pattern_start - 8));

    out.PatchU32(data_offset, static_cast<uint32_t>(out.Size()));
    for (int8_t value : Sample())
        out.U8(static_cast<uint8_t>(value));
    return out.Take();
}

std::vector<uint8_t> XmBytes() {
    constexpr int channels = 2;
    constexpr size_t instrument_size = 263;
    ByteWriter out;
    out.Field("Extended Module: ", 17);
    out.Field(module_name, 20);
    out.U8(0x1A);
    out.Field("Tilvora", 20);
    out.U16(0x0104);
    out.U32(276); // header size from this field on
    out.U16(1);   // song length
    out.U16(0);   // restart position
    out.U16(channels);
    out.U16(1); // patterns
    out.U16(1); // instruments
    out.U16(1); // linear frequencies
    out.U16(speed);
    out.U16(tempo);
    out.Zeros(256); // order table: pattern 0

    out.U32(9); // pattern header size
    out.U8(0);  // packing type
    out.U16(rows);
    const size_t packed_size = out.Size();
    out.U16(0);
    const size_t pattern_start = out.Size();
    for (int row = 0; row < rows; ++row) {
        if (const int note = RowNote(row); note >= 0) {
            out.U8(0x80 | 1 | 2);                     // note and instrument follow
            out.U8(static_cast<uint32_t>(49 + note)); // 49 is C-4
            out.U8(1);
        } else {
            out.U8(0x80); // empty
        }
        if (row == break_row) {
            out.U8(0x80 | 8); // effect, parameter 0
            out.U8(0x0D);     // pattern break
        } else {
            out.U8(0x80);
        }
    }
    out.PatchU16(packed_size, static_cast<uint32_t>(out.Size() - pattern_start));

    const size_t instrument_start = out.Size();
    out.U32(instrument_size);
    out.Field("tone", 22);
    out.U8(0);
    out.U16(1);              // samples
    out.U32(40);             // sample header size
    out.Zeros(96 + 48 + 48); // every note plays sample 0; no envelopes
    out.Zeros(instrument_size - (out.Size() - instrument_start));
    out.U32(sample_frames);
    out.U32(0);             // loop start
    out.U32(sample_frames); // loop length
    out.U8(64);             // volume
    out.U8(0);              // finetune
    out.U8(1);              // forward loop, 8-bit
    out.U8(128);            // panning
    out.U8(0);              // relative note
    out.U8(0);
    out.Field("tone", 22);
    // Sample data holds the differences between neighbours.
    int8_t previous = 0;
    for (int8_t value : Sample()) {
        out.U8(static_cast<uint8_t>(value - previous));
        previous = value;
    }
    return out.Take();
}

} // namespace tilvora
