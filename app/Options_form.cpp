/*
 * Keeps the options as app fields and its own alpha members. ApplySettings reads them from the
 * settings file, bt_okClick writes them all in one ChangeSettings call, and reject reloads them.
 * The controls are built lazily, on the first show or when ChooseAnotherDictionary needs them.
 * Each Show function copies state into the controls with their signals blocked and does nothing
 * until they exist. At launch, StartUp refreshes the dictionary list, installs from the command
 * line and applies the settings, then starts the game and its loop.
 */
#include "Options_form.h"

#include "BackgroundMusic.h"
#include "Main_form.h"
#include "NotSaved.h"
#include "SettingsFile.h"
#include "ThemeEffects.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tilvora {
namespace {

// The sound switches in the order the settings file keeps them, and in the order the Sound
// tab shows them.
constexpr SoundEffect settings_order[] = {seExplosion, sePick,       seLevelUp,   seMove,
                                          seNoPath,    seButtonOver, seButtonDown};
// The same seven effects as settings_order, in the order the Sound tab lists them.
constexpr SoundEffect tab_order[] = {seExplosion,  seMove,   sePick,   seButtonOver,
                                     seButtonDown, seNoPath, seLevelUp};

// One row per tab_order entry. It copies the effect, the pointer to its app switch, and the
// pointer to the theme's bytes for that sound.
std::vector<Tf_options::sound_row_t> SoundRows() {
    std::vector<Tf_options::sound_row_t> rows;
    for (const SoundEffect effect : tab_order) {
        const theme_sound_t& sound = *ThemeSound(effect);
        rows.push_back({effect, sound.switch_on, sound.bytes});
    }
    return rows;
}

// Matches the order in which BuildControls adds the tabs. The About tab needs no reaction.
enum tab_t { game_tab, theme_tab, sound_tab };

} // namespace

Tf_options::Tf_options(QuandelLogic& logic, app_state_t& app, Tf_main& f_main, Dialogs& dialogs,
                       ThemeEffects& effects, BackgroundMusic& music, end_process_t end_process)
    : sound_rows(SoundRows()), logic(logic), app(app), f_main(f_main), dialogs(dialogs),
      effects(effects), music(music), end_process(std::move(end_process)) {}

void Tf_options::Guarded(const std::function<void()>& reaction) {
    RunGuarded(dialogs, this, reaction);
}

bool Tf_options::StartUp(const std::string& argument) {
    RefreshDictionaryList();
    InstallFromCommandLine(argument);
    // On false, ApplySettings has already called end_process(1).
    if (!ApplySettings())
        return false;
    if (!theme_loaded)
        return false; // the player has been told why the theme did not load
    Guarded([this] { f_main.StartNewGame(); });
    f_main.StartLoop();
    // Once the game window is up, over it.
    if (logic.words.empty())
        QTimer::singleShot(0, this, [this] { Guarded([this] { ChooseAnotherDictionary(); }); });
    return true;
}

// A game without words is a dead board: the player learns which dictionary failed and picks
// another on the Game tab; the game then starts with it.
void Tf_options::ChooseAnotherDictionary() {
    dialogs.ShowMessage(&f_main,
                        QStringLiteral("The dictionary \"%1\" could not be loaded. Please choose "
                                       "another one.")
                            .arg(QString::fromStdString(app.dictionary_file)));
    // page_ctl must exist before a tab can be made current.
    BuildControls();
    page_ctl->setCurrentIndex(game_tab);
    ShowModal();
    if (logic.words.empty())
        f_main.StartNewGame();
}

void Tf_options::ShowModal() {
    exec();
}

// The controls are made before the window first shows, so that they show with it.
void Tf_options::setVisible(bool visible) {
    if (visible)
        BuildControls();
    QDialog::setVisible(visible);
}

// A window brought back from being minimised is not shown anew: the choices made in it stay.
void Tf_options::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // ApplySettings rebuilds both lists, as the Game and Theme tabs do when shown; the Sound
    // tab's enabling then follows the theme as well.
    Guarded([this] {
        if (ApplySettings())
            TabSheet3Show();
    });
}

// Cancel, Escape and a close from the title bar put back at once what OK would have stored.
void Tf_options::reject() {
    Guarded([this] {
        if (ApplySettings())
            TabSheet3Show();
    });
    // The settings are reloaded before the dialog closes.
    QDialog::reject();
}

void Tf_options::TabShown(int index) {
    if (index == game_tab)
        RefreshDictionaryList();
    else if (index == theme_tab)
        RefreshThemeList();
    else if (index == sound_tab)
        TabSheet3Show();
}

// The stored dictionary and theme names replace the current ones only when present. If no theme
// file exists at the resulting path, the process ends with code 1.
bool Tf_options::ApplySettings() {
    const IniFile settings = ReadSettings(app);
    app.dictionary_file = settings.ReadString("game", "dictionary", app.dictionary_file);
    app.theme_file = settings.ReadString("view", "theme", app.theme_file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(app.ThemePath(), error)) {
        // Before the window has shown, the message has no parent.
        dialogs.ShowMessage(isVisible() ? this : nullptr, QStringLiteral("Failed to load skin"));
        end_process(1);
        return false;
    }
    for (const SoundEffect effect : settings_order) {
        const theme_sound_t& sound = *ThemeSound(effect);
        app.*sound.switch_on =
            settings.ReadBool("sound", std::string(sound.settings_key), app.*sound.switch_on);
    }
    app.landing_preview = settings.ReadBool("play", "landing_preview", app.landing_preview);
    app.messages = settings.ReadBool("play", "messages", app.messages);
    ReadMusicModes(settings);
    SetAlphaChecked(settings.ReadBool("view", "alpha", alpha_checked));
    // SetAlphaChecked returns early when the value is unchanged. The explicit call still pushes
    // the state to the main window and the controls.
    cb_alphaClick();
    SetAlphaPosition(settings.ReadInteger("view", "alpha_value", alpha_position));
    // The same applies to the position: tb_alphaChange always runs once here.
    tb_alphaChange();
    StartMusic(settings);
    // Rebuilding the lists selects the stored dictionary and theme, and loads each one whose row
    // changed.
    RefreshDictionaryList();
    RefreshThemeList();
    ShowState();
    return true;
}

void Tf_options::bt_okClick() {
    const music_controls_t& modes = music.controls;
    const std::string problem = ChangeSettings(app, [&](IniFile& settings) {
        settings.WriteString("game", "dictionary", app.dictionary_file);
        settings.WriteString("view", "theme", app.theme_file);
        settings.WriteInteger("view", "alpha_value", alpha_position);
        settings.WriteBool("view", "alpha", alpha_checked);
        for (const SoundEffect effect : settings_order) {
            const theme_sound_t& sound = *ThemeSound(effect);
            settings.WriteBool("sound", std::string(sound.settings_key), app.*sound.switch_on);
        }
        settings.WriteString("music", "file", app.music_file);
        settings.WriteBool("music", "loop", modes.cb_loop);
        settings.WriteBool("music", "loop_all", modes.cb_loop_all);
        settings.WriteBool("music", "playing", app.cb_music);
        // Always written, so ReadMusicModes keeps "Music enabled" as stored for files written
        // here.
        settings.WriteBool("music", "playing_kept", true);
        settings.WriteBool("play", "landing_preview", app.landing_preview);
        settings.WriteBool("play", "messages", app.messages);
    });
    // An empty problem means the write succeeded. The window closes either way.
    if (!problem.empty())
        ReportNotSaved(dialogs, this, QStringLiteral("The settings were not saved"), problem);
    accept();
}

void Tf_options::SetAlphaChecked(bool checked) {
    if (checked == alpha_checked)
        return;
    alpha_checked = checked;
    cb_alphaClick();
}

void Tf_options::SetAlphaPosition(int position) {
    position = std::clamp(position, min_alpha, max_alpha);
    if (position == alpha_position)
        return;
    alpha_position = position;
    tb_alphaChange();
}

void Tf_options::cb_alphaClick() {
    // The main window's blending is switched only when it differs.
    if (alpha_checked != f_main.AlphaBlend())
        f_main.SetAlphaBlend(alpha_checked);
    alpha_controls_enabled = alpha_checked;
    ShowAlpha();
}

void Tf_options::tb_alphaChange() {
    // Integer percent of 255, truncated: a position of 128 shows 12800 / 255 = 50 %, and 255 shows
    // 100 %.
    blend_text = QString::number(alpha_position * 100 / 255) + QStringLiteral(" %");
    f_main.SetAlphaBlendValue(alpha_position);
    ShowAlpha();
}

void Tf_options::TabSheet3Show() {
    for (sound_row_t& row : sound_rows)
        row.enabled = !(f_main.Theme().*row.sound).isEmpty();
    ShowSoundRows();
}

void Tf_options::ShowState() {
    ShowLists();
    ShowAids();
    ShowAlpha();
    ShowSoundRows();
    ShowMusicControls();
}

void Tf_options::ShowAids() {
    if (page_ctl == nullptr)
        return;
    const QSignalBlocker quiet_preview(cb_preview);
    const QSignalBlocker quiet_messages(cb_messages);
    cb_preview->setChecked(app.landing_preview);
    cb_messages->setChecked(app.messages);
}

void Tf_options::ShowAlpha() {
    if (page_ctl == nullptr)
        return;
    {
        const QSignalBlocker quiet_box(cb_alpha);
        const QSignalBlocker quiet_bar(tb_alpha);
        cb_alpha->setChecked(alpha_checked);
        tb_alpha->setValue(alpha_position);
    }
    // The slider and its four labels are enabled together, following alpha_controls_enabled.
    for (QWidget* control : {static_cast<QWidget*>(tb_alpha), static_cast<QWidget*>(lb_min),
                             static_cast<QWidget*>(lb_max), static_cast<QWidget*>(lb_opacity),
                             static_cast<QWidget*>(lb_blend)})
        control->setEnabled(alpha_controls_enabled);
    lb_blend->setText(blend_text);
}

void Tf_options::ShowSoundRows() {
    if (page_ctl == nullptr)
        return;
    for (const sound_row_t& row : sound_rows) {
        const QSignalBlocker quiet(row.box);
        row.box->setChecked(app.*row.switch_on);
        row.box->setEnabled(row.enabled);
        row.preview->setEnabled(row.enabled);
    }
}

} // namespace tilvora
