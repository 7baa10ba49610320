/*
 * Keeps the playlist of the music folder and the single MusicStream that sounds, and carries out
 * the music controls' clicks on them and on the shared app state. ScanMusicFolder fills the
 * playlist and sets current_track to 0. PlayNextTrack advances before it opens, so the first track
 * after a scan is entry 1, or entry 0 when there is one file. The track-ended handler sits in one
 * process-wide slot under a mutex, because SDL_mixer calls its hook on the audio thread.
 */
#include "BackgroundMusic.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <mutex>

namespace tilvora {
namespace {

std::mutex track_ended_mutex;
std::function<void()> track_ended_handler;

// Mix_HookMusicFinished takes a bare function pointer with no user data, so the handler is reached
// through the global. The lock is held while the handler runs, so SetTrackEndedHandler waits for a
// running call to return.
void CallTrackEndedHandler() {
    const std::lock_guard lock(track_ended_mutex);
    if (track_ended_handler)
        track_ended_handler();
}

} // namespace

BackgroundMusic::BackgroundMusic(std::shared_ptr<AudioDevice> device, app_state_t& app)
    : device(std::move(device)), app(app) {}

void BackgroundMusic::SetTrackEndedHandler(std::function<void()> handler) {
    {
        const std::lock_guard lock(track_ended_mutex);
        track_ended_handler = std::move(handler);
    }
    // An empty handler unhooks SDL_mixer's callback by passing nullptr.
    Mix_HookMusicFinished(track_ended_handler ? CallTrackEndedHandler : nullptr);
}

void BackgroundMusic::ScanMusicFolder() {
    playlist.clear();
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing. The playlist is
    // then empty, or holds what was read before the first error, capped at max_listed_files.
    for (std::filesystem::directory_iterator entry(app.DataPath(music_folder), error), end;
         !error && entry != end && playlist.size() < max_listed_files; entry.increment(error)) {
        std::error_code kind_error;
        if (!entry->is_directory(kind_error))
            playlist.push_back(entry->path().string());
    }
    // directory_iterator's order is unspecified, and the cap above is applied before this sort.
    SortByFileName(playlist);
    current_track = 0;
    controls.cb_music_enabled = true;
}

void BackgroundMusic::PlayNextTrack() {
    if (playlist.empty() || !app.cb_music)
        return;
    // E.g. with 3 entries, current_track 2 wraps to 0.
    current_track = current_track + 1 < playlist.size() ? current_track + 1 : 0;
    const std::string& path = playlist[current_track];
    // A failure leaves no stream, but current_track stays advanced, so the next call tries the
    // following file.
    if (!OpenMusic(path))
        return;
    music_stream->play();
    controls.lb_music = FileNamePart(path);
    app.music_file = path;
}

bool BackgroundMusic::OpenMusic(const std::string& path) {
    // The old stream is released before the new file opens, so its destructor halts the music it
    // holds.
    music_stream.reset();
    music_stream = MusicStream::Open(device, path);
    return music_stream != nullptr;
}

bool BackgroundMusic::TrackEnded() const {
    return music_stream != nullptr && !music_stream->isPlaying() && app.cb_music;
}

void BackgroundMusic::AdvanceAtEnd() {
    if (TrackEnded())
        PlayNextTrack();
}

void BackgroundMusic::AppMinimize() {
    if (app.cb_music && music_stream != nullptr)
        music_stream->stop();
}

void BackgroundMusic::AppRestore() {
    if (app.cb_music && music_stream != nullptr)
        music_stream->play();
}

void BackgroundMusic::cb_musicClick(bool checked) {
    app.cb_music = checked;
    // Music switched on in the loop-all mode with nothing playing yet starts the playlist.
    if (music_stream == nullptr) {
        if (checked && controls.cb_loop_all)
            PlayNextTrack();
        return;
    }
    if (checked)
        music_stream->play();
    else
        music_stream->stop();
}

void BackgroundMusic::cb_loopClick() {
    controls.cb_loop = true;
    controls.cb_loop_all = false;
    controls.EnableForMode(true);
    if (music_stream == nullptr)
        return;
    music_stream->setRepeat(controls.cb_loop);
    if (app.cb_music)
        music_stream->play();
}

void BackgroundMusic::cb_loop_allClick() {
    controls.cb_loop_all = true;
    controls.cb_loop = false;
    controls.EnableForMode(false);
    ScanMusicFolder();
    PlayNextTrack();
}

void BackgroundMusic::bt_nextClick() {
    PlayNextTrack();
}

void BackgroundMusic::bt_browseClick(const std::optional<std::string>& file) {
    if (!file) {
        if (music_stream == nullptr) {
            controls.cb_music_enabled = false;
            controls.cb_loop_enabled = false;
        }
        return;
    }
    controls.lb_music = FileNamePart(*file);
    if (!OpenMusic(*file))
        return;
    app.music_file = *file;
    music_stream->setRepeat(controls.cb_loop);
    music_stream->play();
    controls.cb_loop_enabled = true;
    controls.cb_music_enabled = true;
    app.cb_music = true;
}

} // namespace tilvora
