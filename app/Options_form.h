// The options window: the dictionary and the theme, the main window's opacity, the theme's
// sounds and the background music. Built at start-up as the last window, it completes the
// start-up; later it is shown modally from the main window. Every showing starts from the
// stored settings, most choices act at once, OK stores them and Cancel does not.
#pragma once

#include "AppFolder.h"
#include "DictionaryFile.h"
#include "OptionsSeam.h"
#include "SoundEffect.h"
#include "ThemePackage.h"

#include <QDialog>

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

    void ShowModal() override;
    std::optional<std::string> InstalledDictionaryFile(const std::string& name) const override;
    void bt_okClick() override;

    // Reads the settings file into the controls and the current choices and applies them.
    // False when the stored theme is missing and the process is ending.
    bool ApplySettings();
    void InstallFromCommandLine(const std::string& argument);

    void RefreshDictionaryList();
    bool IsDictionaryInstalled(const std::string& name) const;
    void lbx_dictClick();
    void RefreshThemeList();
    void lbx_themeClick();
    void cb_alphaClick();
    void tb_alphaChange();
    // Each effect's box and preview button are enabled exactly when the theme has its sound.
    void TabSheet3Show();
    void bt_browseClick();

    // One row of the Sound tab.
    struct sound_row_t {
        QCheckBox* box;
        QPushButton* preview;
        SoundEffect effect;
        bool app_state_t::*switch_on;
        QByteArray theme_t::*sound;
    };

    QTabWidget* page_ctl;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;
    // Game
    QListWidget* lbx_dict;
    QLabel* lb_numwords;
    QPlainTextEdit* mem_dictdesc;
    QLabel* img_dict;
    // Theme
    QListWidget* lbx_theme;
    QPlainTextEdit* mem_desc;
    QCheckBox* cb_alpha;
    QGroupBox* gb_alpha;
    QLabel* lb_opacity;
    QLabel* lb_blend;
    QLabel* lb_min;
    QLabel* lb_max;
    QSlider* tb_alpha;
    // Sound
    QCheckBox* cb_music;
    QRadioButton* cb_loop;
    QRadioButton* cb_loop_all;
    QPushButton* bt_browse;
    QPushButton* bt_next;
    QLabel* lb_music;
    std::vector<sound_row_t> sound_rows; // in the order the tab shows them
    // The file of each entry of lbx_dict and lbx_theme, by row.
    std::vector<std::string> dictionary_paths;
    std::vector<std::string> theme_paths;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    QWidget* BuildGameTab();
    QWidget* BuildThemeTab();
    QWidget* BuildSoundTab();
    QWidget* BuildAboutTab();
    QGroupBox* BuildMusicBox(QWidget* tab);
    QGroupBox* BuildSoundsBox(QWidget* tab);
    void ConnectControls();

    // Runs the reaction of the tab that has just become visible.
    void TabShown(int index);
    // Sets a box from the program; its reaction runs when its state changes.
    static void SetChecked(QCheckBox& box, bool checked);
    // The music's part of the settings: the file and the two modes, then its start.
    void ReadMusicModes(const IniFile& settings);
    void StartMusic(const IniFile& settings);
    // "Music enabled" changed by the program, with its reaction when the state changes.
    void SetMusicEnabled(bool checked);
    // Shows the music player's state in its controls.
    void ShowMusicControls();
    void ShowDictionary(const dictionary_info_t& dictionary);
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
