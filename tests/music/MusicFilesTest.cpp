// Every kind of file the game's music may come from opens and plays through SDL2_mixer, and
// the shipped tracks are long, small and repeat without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string fixtures = TILVORA_MUSIC_FIXTURES;
const std::string music_folder = TILVORA_MUSIC_FOLDER;
const std::vector<std::string> shipped_tracks{"TilvoraNights.ogg", "TilvoraDaybreak.ogg"};

using music_t = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// The largest sample the mixer has put out since it was last reset to 0.
std::atomic<int> loudest{0};

void TrackLoudest(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int largest = loudest;
    for (int i = 0; i < length / 2; ++i)
        largest = std::max(largest, std::abs(static_cast<int>(samples[i])));
    loudest = largest;
}

// One audio device for all the tests, on whatever driver SDL_AUDIODRIVER names.
class MusicFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        opened = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) == 0;
        if (opened)
            Mix_SetPostMix(TrackLoudest, nullptr);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
    void SetUp() override { ASSERT_TRUE(opened) << SDL_GetError(); }

    // Loads path, checks its type and that it is still playing, and audible, a moment after
    // it starts; the music, for further checks.
    static music_t ExpectPlays(const std::string& path, Mix_MusicType type) {
        music_t music(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
        EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
        if (!music)
            return music;
        EXPECT_EQ(Mix_GetMusicType(music.get()), type) << path;
        loudest = 0;
        EXPECT_EQ(Mix_PlayMusic(music.get(), 0), 0) << path << ": " << Mix_GetError();
        SDL_Delay(200);
        EXPECT_EQ(Mix_PlayingMusic(), 1) << path;
        Mix_HaltMusic();
        // The dummy driver mixes too; a module whose sample went unread plays silence.
        EXPECT_GT(loudest, 1000) << path << " is silent";
        return music;
    }

    static inline bool opened = false;
};

TEST_F(MusicFiles, EveryFormatOpensAndPlaysForAboutASecond) {
    const std::vector<std::pair<std::string, Mix_MusicType>> cases{
        {"wav", MUS_WAV}, {"ogg", MUS_OGG}, {"mp3", MUS_MP3}, {"mod", MUS_MOD},
        {"s3m", MUS_MOD}, {"it", MUS_MOD},  {"xm", MUS_MOD},
    };
    for (const auto& [format, type] : cases) {
        const music_t music = ExpectPlays(fixtures + "/short." + format, type);
        if (!music)
            continue;
        // A tracker module whose pattern break went unread would play for 7.7 s.
        const double seconds = Mix_MusicDuration(music.get());
        EXPECT_GT(seconds, 0.5) << format;
        EXPECT_LT(seconds, 2.0) << format;
    }
}

TEST_F(MusicFiles, ShippedTracksPlayForAMinuteAndStaySmall) {
    for (const std::string& name : shipped_tracks) {
        const std::string path = music_folder + "/" + name;
        EXPECT_LT(std::filesystem::file_size(path), 1'000'000u) << name;
        const music_t music = ExpectPlays(path, MUS_OGG);
        if (music) {
            EXPECT_GE(Mix_MusicDuration(music.get()), 60.0) << name;
        }
    }
}

// The first and last frames of a decoded Ogg Vorbis file, channel by channel.
struct ends_t {
    std::vector<float> first;
    std::vector<float> last;
};

ends_t DecodedEnds(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return {};
    const int channels = ov_info(&file, -1)->channels;
    ends_t ends;
    float** pcm = nullptr;
    int section = 0;
    for (long frames; (frames = ov_read_float(&file, &pcm, 4096, &section)) > 0;) {
        if (ends.first.empty()) {
            for (int c = 0; c < channels; ++c)
                ends.first.push_back(pcm[c][0]);
        }
        ends.last.assign(channels, 0);
        for (int c = 0; c < channels; ++c)
            ends.last[c] = pcm[c][frames - 1];
    }
    ov_clear(&file);
    return ends;
}

// Looped, a track goes from its last frame straight to its first: a jump there is a click.
TEST(ShippedTracks, EndJoinsTheStart) {
    for (const std::string& name : shipped_tracks) {
        const ends_t ends = DecodedEnds(music_folder + "/" + name);
        ASSERT_FALSE(ends.first.empty()) << name << " does not decode";
        for (size_t c = 0; c < ends.first.size(); ++c)
            EXPECT_LT(std::abs(ends.last[c] - ends.first[c]), 0.02f) << name << " channel " << c;
    }
}

} // namespace
