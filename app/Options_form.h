// The options window: the dictionary and the theme, the main window's opacity, the theme's
// sounds and the background music. Made at start-up as the last window, it completes the
// start-up; later it is shown modally from the main window. Every showing starts from the
// stored settings, most choices act at once, OK stores them and Cancel does not.
// It belongs to the main window, so that a compositor which places windows itself puts it
// over the main window.
//
// What the controls show is kept in the window's own members (and in the shared switches and
// the music player), so the start-up runs without any control: the controls are made when the
// window is first shown, and from then on show those members.
#pragma once

#include "AppFolder.h"
#include "DictionaryFile.h"
#include "OptionsSeam.h"
#include "SoundEffect.h"
#include "ThemePackage.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tilvora {

class BackgroundMusic;
class Dialogs;
class IniFile;
class QuandelLogic;
class Tf_main;
class ThemeEffects;

// The opacity of the main window, out of 255. Below a fifth of full opacity the window is all
// but invisible and hard to find again.
inline constexpr int min_alpha = 51;
inline constexpr int max_alpha = 255;

// Ends the process with an exit code; it does not come back.
using end_process_t = std::function<void(int)>;

class Tf_options : public QDialog, public OptionsWindow {
  public:
    Tf_options(QuandelLogic& logic, app_state_t& app, Tf_main& f_main, Dialogs& dialogs,
               ThemeEffects& effects, BackgroundMusic& music, end_process_t end_process);

    // The rest of the start-up: the dictionary list, the installation of the file named on the
    // command line (empty: none), the settings, the first game and the game loop. False when
    // the game cannot start; the player has been told.
    bool StartUp(const std::string& argument);

    // Makes the controls, showing the current state; the first showing does it.
    void BuildControls();

    // The audio output, opened after the start-up, is ready (or found missing): the theme's
    // sounds are decoded and the music starts as the settings say.
    void AudioOpened();

    void ShowModal() override;
    void setVisible(bool visible) override;
    std::optional<std::string> InstalledDictionaryFile(const std::string& name) const override;
    void bt_okClick() override;
    // Puts back the stored settings, then closes the window.
    void reject() override;

    // Reads the settings file into the controls and the current choices and applies them.
    // False when the stored theme is missing and the process is ending.
    bool ApplySettings();
    void InstallFromCommandLine(const std::string& argument);
    // Says that the current dictionary gave no words and shows the Game tab to choose another.
    void ChooseAnotherDictionary();

    void RefreshDictionaryList();
    bool IsDictionaryInstalled(const std::string& name) const;
    void lbx_dictClick();
    void RefreshThemeList();
    void lbx_themeClick();
    void cb_alphaClick();
    void tb_alphaChange();
    // Each effect's box and preview button are enabled exactly when the theme has its sound
    // and the output took it: a sound the player cannot hear is not offered.
    void TabSheet3Show();
    void bt_browseClick();

    // Programmatic changes, with the reaction a click would run when the value changes.
    void SetAlphaChecked(bool checked);
    void SetAlphaPosition(int position); // kept within min_alpha to max_alpha

    // One entry of the dictionary or theme list.
    struct list_entry_t {
        std::string path;
        QString text;
    };
    std::vector<list_entry_t> dictionary_entries;
    int dictionary_row = -1; // the selected entry, -1 for none
    std::vector<list_entry_t> theme_entries;
    int theme_row = -1;
    // The clicked dictionary.
    QString dictionary_description;
    QImage dictionary_picture;
    QString dictionary_words = QStringLiteral("Total words:");
    QString theme_description;
    bool alpha_checked = false;
    int alpha_position = 255;
    bool alpha_controls_enabled = true;
    QString blend_text = QStringLiteral("100 %");

    // One row of the Sound tab; its box is the switch of the shared state.
    struct sound_row_t {
        SoundEffect effect;
        bool app_state_t::*switch_on;
        QByteArray theme_t::*sound;
        bool enabled = true;
        QCheckBox* box = nullptr;
        QPushButton* preview = nullptr;
    };
    std::vector<sound_row_t> sound_rows; // in the order the tab shows them

    // The controls, null until they are made.
    QTabWidget* page_ctl = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;
    // Game
    QListWidget* lbx_dict = nullptr;
    QLabel* lb_numwords = nullptr;
    QPlainTextEdit* mem_dictdesc = nullptr;
    QLabel* img_dict = nullptr;
    QCheckBox* cb_preview = nullptr;
    QCheckBox* cb_messages = nullptr;
    // Theme
    QListWidget* lbx_theme = nullptr;
    QPlainTextEdit* mem_desc = nullptr;
    QCheckBox* cb_alpha = nullptr;
    QGroupBox* gb_alpha = nullptr;
    QLabel* lb_opacity = nullptr;
    QLabel* lb_blend = nullptr;
    QLabel* lb_min = nullptr;
    QLabel* lb_max = nullptr;
    QSlider* tb_alpha = nullptr;
    // Sound
    QCheckBox* cb_music = nullptr;
    QRadioButton* cb_loop = nullptr;
    QRadioButton* cb_loop_all = nullptr;
    QPushButton* bt_browse = nullptr;
    QPushButton* bt_next = nullptr;
    QLabel* lb_music = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildGameTab();
    QWidget* BuildThemeTab();
    QWidget* BuildSoundTab();
    QWidget* BuildAboutTab();
    QGroupBox* BuildMusicBox(QWidget* tab);
    QGroupBox* BuildSoundsBox(QWidget* tab);
    void ConnectControls();

    // Runs the reaction of the tab that has just become visible.
    void TabShown(int index);
    // The controls show the members again, without running any reaction; nothing before the
    // controls are made.
    void ShowState();
    void ShowLists();
    void ShowAids();
    void ShowAlpha();
    void ShowSoundRows();
    // The music's part of the settings: the file and the two modes, then its start.
    void ReadMusicModes(const IniFile& settings);
    void StartMusic(const IniFile& settings);
    // "Music enabled" changed by the program, with its reaction when the state changes.
    void SetMusicEnabled(bool checked);
    // Shows the music player's state in its controls.
    void ShowMusicControls();
    void ShowDictionary(const dictionary_info_t& dictionary);
    void RebuildList(std::vector<list_entry_t>& entries, const char* folder);
    // A copy of the file into a data folder, under the file-name part of its path alone.
    bool InstallCopy(const std::string& from, const char* folder);
    void InstallDictionary(const std::string& path);
    void InstallTheme(const std::string& path);
    // Runs a reaction; an error that escapes it is shown, and the program goes on.
    void Guarded(const std::function<void()>& reaction);

    QuandelLogic& logic;
    app_state_t& app;
    Tf_main& f_main;
    Dialogs& dialogs;
    ThemeEffects& effects;
    BackgroundMusic& music;
    end_process_t end_process;
    bool theme_loaded = false; // a theme chosen in the list has been loaded
};

} // namespace tilvora
