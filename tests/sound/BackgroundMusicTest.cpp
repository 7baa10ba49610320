// The background music over a scratch music folder: the playlist order with its wrap, the
// end of a track leading to the next, a file that is no music silencing the music, Browse,
// and minimising.
#include "BackgroundMusic.h"
#include "SoundFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

class BackgroundMusicTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        app.app_dir = folder.Path("");
        std::filesystem::create_directories(app.DataPath(music_folder));
        app.cb_music = true;
    }

    std::string AddTrack(const std::string& name, std::chrono::milliseconds length) {
        const std::string path = app.DataPath(music_folder) + "/" + name;
        const QByteArray bytes = ToneBytes(length);
        std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
        return path;
    }

    TempFolder folder;
    app_state_t app;
};

// The playlist is sorted by file name whatever the case, not in the folder's order.
TEST_F(BackgroundMusicTest, TracksFollowThePlaylistFromItsSecondEntryAndWrap) {
    const std::string two = AddTrack("b-two.wav", 2s);
    const std::string three = AddTrack("C-three.wav", 2s);
    const std::string one = AddTrack("A-one.wav", 2s);
    BackgroundMusic music(device, app);
    music.ScanMusicFolder();
    ASSERT_EQ(music.playlist, (std::vector<std::string>{one, two, three}));
    EXPECT_TRUE(music.controls.cb_music_enabled);
    for (const size_t expected : {1u, 2u, 0u, 1u}) {
        music.bt_nextClick();
        EXPECT_EQ(app.music_file, music.playlist[expected]);
        EXPECT_EQ(music.controls.lb_music,
                  std::filesystem::path(music.playlist[expected]).filename().string());
        EXPECT_TRUE(music.music_stream->isPlaying());
    }
    // With the music switched off nothing advances, and the track is paused.
    music.cb_musicClick(false);
    EXPECT_FALSE(music.music_stream->isPlaying());
    EXPECT_FALSE(music.TrackEnded());
    music.bt_nextClick();
    EXPECT_EQ(app.music_file, music.playlist[1]);
}

TEST_F(BackgroundMusicTest, AnEndedTrackLeadsToTheNextAndAFileThatIsNoMusicSilencesIt) {
    const std::string tune = AddTrack("a.wav", 100ms);
    const std::string text = app.DataPath(music_folder) + "/b.txt";
    std::ofstream(text) << "not music";
    BackgroundMusic music(device, app);
    music.ScanMusicFolder();
    // Start on the tune, whichever place the folder listing gave it.
    music.current_track = music.playlist[0] == tune ? 1 : 0;
    music.PlayNextTrack();
    ASSERT_EQ(app.music_file, tune);
    ASSERT_TRUE(EndsWithin(*music.music_stream, 3s));
    EXPECT_TRUE(music.TrackEnded());
    music.AdvanceAtEnd(); // the text file's turn: no music, name and file kept
    EXPECT_EQ(music.music_stream, nullptr);
    EXPECT_EQ(app.music_file, tune);
    EXPECT_FALSE(music.TrackEnded());
}

TEST_F(BackgroundMusicTest, BrowseReplacesTheMusicEvenWithAFileThatDoesNotOpen) {
    const std::string tune = AddTrack("tune.wav", 2s);
    BackgroundMusic music(device, app);
    music.bt_browseClick(tune);
    ASSERT_NE(music.music_stream, nullptr);
    EXPECT_TRUE(music.music_stream->isPlaying());
    EXPECT_EQ(app.music_file, tune);
    EXPECT_TRUE(music.controls.cb_loop_enabled && music.controls.cb_music_enabled);

    const std::string text = app.DataPath(music_folder) + "/notes.txt";
    std::ofstream(text) << "not music";
    music.bt_browseClick(text);
    EXPECT_EQ(music.music_stream, nullptr);
    EXPECT_EQ(music.controls.lb_music, "notes.txt");
    EXPECT_EQ(app.music_file, tune);
    // A cancelled dialog with no music left disables the music boxes.
    music.bt_browseClick(std::nullopt);
    EXPECT_FALSE(music.controls.cb_music_enabled || music.controls.cb_loop_enabled);
}

TEST_F(BackgroundMusicTest, MinimisingPausesAndRestoringResumes) {
    const std::string tune = AddTrack("tune.wav", 2s);
    BackgroundMusic music(device, app);
    music.bt_browseClick(tune);
    music.AppMinimize();
    EXPECT_FALSE(music.music_stream->isPlaying());
    music.AppRestore();
    EXPECT_TRUE(music.music_stream->isPlaying());
}

TEST_F(BackgroundMusicTest, AnEmptyFolderGivesAnEmptyPlaylistAndNoMusic) {
    BackgroundMusic music(device, app);
    music.cb_loop_allClick();
    EXPECT_TRUE(music.playlist.empty());
    EXPECT_EQ(music.music_stream, nullptr);
    EXPECT_TRUE(music.controls.cb_music_enabled);
}

} // namespace
} // namespace tilvora::testing
