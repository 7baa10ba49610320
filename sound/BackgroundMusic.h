// The background music: the playlist of the music folder, the one track that sounds, and
// what the music controls of the options window do to them.
#pragma once

#include "AppFolder.h"
#include "MusicStream.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tilvora {

// The state of the music controls that the options window shows; "Music enabled" itself is
// the switch cb_music of the shared state.
struct music_controls_t {
    bool cb_music_enabled = false;
    bool cb_loop = false;
    bool cb_loop_enabled = true;
    bool cb_loop_all = true;
    bool bt_next_enabled = true;
    bool bt_browse_enabled = false;
    std::string lb_music; // the file name of the track shown

    // "Loop current track" lets the player browse for a track; the playlist mode has Next.
    void EnableForMode(bool loop_current) {
        bt_next_enabled = !loop_current;
        bt_browse_enabled = loop_current;
    }
};

class BackgroundMusic {
  public:
    BackgroundMusic(std::shared_ptr<AudioDevice> device, app_state_t& app);

    // Lists every file of data/music, sorted by file name (SortByFileName); the next track is
    // then the second entry. Enables "Music enabled".
    void ScanMusicFolder();
    // With the music on, the next entry of the playlist (wrapping) replaces the music. A file
    // that does not open leaves no music, and the name shown and music_file as they were.
    void PlayNextTrack();
    // Releases the music, then opens path as the new one; true when it opened.
    bool OpenMusic(const std::string& path);
    // Called at every tick: a track that ended leads to the next while the music is on.
    void AdvanceAtEnd();
    // True when AdvanceAtEnd would start the next track.
    bool TrackEnded() const;

    // True while the audio output is still being opened: music started now would not sound.
    bool OutputPending() const { return device->IsOpening(); }

    // Minimising stops the music and restoring plays it, while the music is on.
    void AppMinimize();
    void AppRestore();

    // The music controls.
    void cb_musicClick(bool checked);
    void cb_loopClick();
    void cb_loop_allClick();
    void bt_nextClick();
    // The file the Browse dialog gave, or nothing when it was cancelled.
    void bt_browseClick(const std::optional<std::string>& file);

    // Called on the audio thread when a track ends or is halted; the caller hands it to its
    // own thread. Only one handler exists in the process.
    static void SetTrackEndedHandler(std::function<void()> handler);

    std::unique_ptr<MusicStream> music_stream;
    std::vector<std::string> playlist;
    size_t current_track = 0;
    music_controls_t controls;

  private:
    std::shared_ptr<AudioDevice> device;
    app_state_t& app;
};

} // namespace tilvora
