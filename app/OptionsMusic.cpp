// The options window's music controls over the background music player, and the music's part
// of the settings.
#include "Options_form.h"

#include "BackgroundMusic.h"
#include "Dialogs.h"
#include "IniFile.h"
#include "Main_form.h"
#include "SettingsFile.h"
#include "ThemeEffects.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <filesystem>

namespace tilvora {
namespace {

// The Browse dialog's filters. Qt separates patterns with spaces and matches them with case
// on Linux, so each pattern is given in both cases.
const QString music_filters =
    QStringLiteral("Windows waveform (*.WAV *.wav);;"
                   "Ogg files (*.OGG *.ogg);;"
                   "MPEG layer 3 audio (*.MP3 *.mp3);;"
                   "Trecker files (*.MOD *.IT *.S3M *.XM *.mod *.it *.s3m *.xm);;"
                   "All supported audio files (*.WAV *.OGG *.MP3 *.MOD *.IT *.S3M *.XM"
                   " *.wav *.ogg *.mp3 *.mod *.it *.s3m *.xm)");
const QString all_music_filter = music_filters.section(QStringLiteral(";;"), 4, 4);

// Checks or clears a radio button of the pair without touching the other one.
void SetRadio(QRadioButton& button, bool checked) {
    button.setAutoExclusive(false);
    button.setChecked(checked);
    button.setAutoExclusive(true);
}

} // namespace

void Tf_options::SetMusicEnabled(bool checked) {
    if (app.cb_music != checked)
        music.cb_musicClick(checked);
}

void Tf_options::ReadMusicModes(const IniFile& settings) {
    music_controls_t& modes = music.controls;
    app.music_file = settings.ReadString("music", "file", app.music_file);
    // A radio button set by the program runs its reaction when it becomes checked.
    const bool loop = settings.ReadBool("music", "loop", false);
    if (loop && !modes.cb_loop)
        music.cb_loopClick();
    modes.cb_loop = loop;
    if (modes.cb_loop)
        modes.EnableForMode(true);
    const bool loop_all = settings.ReadBool("music", "loop_all", true);
    if (loop_all && !modes.cb_loop_all)
        music.cb_loop_allClick();
    modes.cb_loop_all = loop_all;
    // Files written since "playing_kept" exists keep "Music enabled" as stored; older files
    // switch the music on in the loop-all mode, so their music does not fall silent.
    const bool playing = settings.ReadBool("music", "playing", false);
    const bool playing_kept = settings.ReadBool("music", "playing_kept", false);
    if (modes.cb_loop_all) {
        modes.EnableForMode(false);
        SetMusicEnabled(playing || !playing_kept);
    } else if (music.music_stream != nullptr) {
        SetMusicEnabled(playing); // the open track plays or stops as stored
    }
    if (music.playlist.empty())
        music.ScanMusicFolder();
    ShowMusicControls();
}

void Tf_options::StartMusic(const IniFile& settings) {
    if (music.OutputPending())
        return; // AudioOpened starts it
    music_controls_t& modes = music.controls;
    std::error_code error;
    if (modes.cb_loop_all && music.music_stream == nullptr) {
        music.PlayNextTrack();
    } else if (!app.music_file.empty() && !app.cb_music && music.music_stream == nullptr &&
               std::filesystem::is_regular_file(app.music_file, error)) {
        const bool opened = music.OpenMusic(app.music_file);
        modes.lb_music = FileNamePart(app.music_file);
        modes.cb_loop_enabled = true;
        modes.cb_music_enabled = true;
        if (opened) {
            music.music_stream->setRepeat(modes.cb_loop);
            if (settings.ReadBool("music", "playing", false)) {
                music.music_stream->play();
                SetMusicEnabled(true);
            }
        }
    }
    ShowMusicControls();
}

void Tf_options::AudioOpened() {
    Guarded([this] {
        effects.LoadThemeSounds(f_main.Theme());
        StartMusic(ReadSettings(app));
    });
}

void Tf_options::bt_browseClick() {
    const file_dialog_t dialog{QStringLiteral("Open"),
                               QString::fromStdString(app.DataPath(music_folder)), music_filters,
                               QString(), all_music_filter};
    const std::optional<QString> file = dialogs.AskOpenFile(this, dialog);
    music.bt_browseClick(file ? std::optional<std::string>(file->toStdString()) : std::nullopt);
    ShowMusicControls();
}

void Tf_options::ShowMusicControls() {
    if (page_ctl == nullptr)
        return;
    const music_controls_t& modes = music.controls;
    const QSignalBlocker quiet_music(cb_music);
    const QSignalBlocker quiet_loop(cb_loop);
    const QSignalBlocker quiet_loop_all(cb_loop_all);
    cb_music->setChecked(app.cb_music);
    cb_music->setEnabled(modes.cb_music_enabled);
    SetRadio(*cb_loop, modes.cb_loop);
    SetRadio(*cb_loop_all, modes.cb_loop_all);
    cb_loop->setEnabled(modes.cb_loop_enabled);
    bt_next->setEnabled(modes.bt_next_enabled);
    bt_browse->setEnabled(modes.bt_browse_enabled);
    lb_music->setText(modes.lb_music.empty() ? QStringLiteral("<none selected>")
                                             : QString::fromStdString(modes.lb_music));
}

} // namespace tilvora
