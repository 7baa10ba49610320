// The options window in-process on a scratch copy of the game's data: the start-up it
// completes, the settings it applies and stores, its lists, its opacity and sound controls,
// and the installation of a file named on the command line.
#include "AudioDevice.h"
#include "BackgroundMusic.h"
#include "DataEnvelope.h"
#include "GameFolder.h"
#include "IniFile.h"
#include "Main_form.h"
#include "Options_form.h"
#include "PackageWriter.h"
#include "ReadOnlyFolder.h"
#include "ScriptedDialogs.h"
#include "ThemeContract.h"
#include "ThemeEffects.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace tilvora {
namespace {

using testing::game_folder_t;
using testing::ScriptedDialogs;

namespace fs = std::filesystem;

// Seven languages and six topics.
constexpr int kShippedDictionaries = 13;

// Each TEST_F gets a fresh fixture: a game_folder_t scratch copy of the data, a logic whose clock
// reads `now`, and scripted dialogs that record messages and hand out queued answers. The options
// window is wired to the main window, the effects and the music. Its exit callback only records
// codes in exit_codes, so a start-up that asks to end the program can be checked without the
// process ending.
class OptionsWindowTest : public ::testing::Test {
  protected:
    // Both file names are cleared so that any value seen after StartUp was set by the settings it
    // read. The effect player and the music are attached before BuildControls, so the controls are
    // made against a main window that already has them.
    OptionsWindowTest() {
        game.app.dictionary_file.clear();
        game.app.theme_file.clear();
        f_main.SetEffectPlayer(&effects);
        f_main.SetMusic(&music);
        f_options.BuildControls(); // as a showing would; the game itself makes them later
    }

    // Joins the name under the scratch folder's data folder. Data("") gives the data folder
    // itself, which is how the read-only case mounts it.
    std::string Data(const std::string& name) const { return game.folder.Path("data/" + name); }

    // Truncates, so the text replaces the whole settings file. The temporary stream is closed at
    // the end of the statement, so the file is complete before the next line reads it.
    void WriteSettings(const std::string& text) const {
        std::ofstream(game.app.SettingsPath(), std::ios::trunc) << text;
    }
    // Reads the file from disk on each call, so it shows what was written, not what game.app holds
    // in memory.
    IniFile StoredSettings() const { return *IniFile::LoadFile(game.app.SettingsPath()); }

    // A dictionary file of the given display name.
    void WriteDictionary(const std::string& path, const std::string& name) {
        // The image carries the display name, the description "About " plus the name, and three
        // words, enciphered with the fixture logic's cipher. Later checks rely on this: "Total 3
        // words" and "About Owls". An empty name gives a file with no display name.
        const std::vector<uint8_t> bytes = EncipherImage(
            logic.cipher, BuildDictionaryImage(name, "About " + name, {}, {"cat", "dog", "owl"}));
        // std::ssize gives the signed count that ostream::write takes.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }

    // The default theme under another name, without the members named.
    void WriteTheme(const std::string& file, const std::string& name,
                    const std::vector<std::string>& without = {}) {
        // Starts from the default theme's source members, drops those whose names are in
        // `without`, and renames the theme in def.ini. If def.ini lacked the exact "name=Tilvora
        // Night" text, replace would leave it as it is. Example: WriteTheme("Second.tvt", "Second
        // Night", {"move.wav"}) gives a package with no move.wav that lists as "Second Night".
        std::vector<package_member_t> members = ReadThemeFolder(TILVORA_THEME_SOURCES);
        std::erase_if(members, [&](const package_member_t& member) {
            return std::ranges::find(without, member.name) != without.end();
        });
        for (package_member_t& member : members)
            if (member.name == "def.ini")
                member.bytes.replace("name=Tilvora Night",
                                     QByteArray::fromStdString("name=" + name));
        // The file name is joined as given, so a name with "../" parts lands outside the themes
        // folder; the command-line theme case relies on this.
        WritePackage(Data("themes/" + file), members);
    }

    // Gives -1 when no item has exactly this text; setCurrentRow(-1) then clears the selection
    // instead of picking a row.
    int Row(const QListWidget& list, const QString& text) const {
        const auto found = list.findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list.row(found.front());
    }
    // Collects the texts in row order, so comparisons also check the order.
    QStringList Texts(const QListWidget& list) const {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }
    // Dereferences the found row, so the effect must be among sound_rows. The copy's box still
    // points at the window's own check box, so ticking it changes the window.
    Tf_options::sound_row_t SoundRow(SoundEffect effect) const {
        return *std::ranges::find(f_options.sound_rows, effect, &Tf_options::sound_row_t::effect);
    }

    // Members are built in declaration order. game comes first because effects, music and both
    // windows take game.app. device comes before effects and music, which share it.
    game_folder_t game;
    // The logic's clock reads this through the lambda below; nothing here advances it, so it stays
    // 0.
    int32_t now = 0;
    QuandelLogic logic{[this] { return now; }, 7u};
    ScriptedDialogs dialogs;
    // Opened at once, unlike the OpenLater output used where the audio arrives after the start-up.
    std::shared_ptr<AudioDevice> device = AudioDevice::Open();
    ThemeEffects effects{device, game.app};
    BackgroundMusic music{device, game.app};
    Tf_main f_main{logic, game.app, dialogs};
    // Stays empty unless the window asks the program to end; each request adds its code.
    std::vector<int> exit_codes;
    Tf_options f_options{logic,
                         game.app,
                         f_main,
                         dialogs,
                         effects,
                         music,
                         [this](int code) { exit_codes.push_back(code); }};
};

// StartUp("") names no file to install, so it only reads the shipped settings. The checks below
// cover the chosen files, the loaded dictionary, a main window sized to the theme bitmap, a
// running game loop and no message.
TEST_F(OptionsWindowTest, StartUpAppliesTheShippedSettingsAndStartsTheGame) {
    ASSERT_TRUE(f_options.StartUp(""));
    EXPECT_EQ(game.app.dictionary_file, "English.tvd");
    EXPECT_EQ(game.app.theme_file, "Tilvora.tvt");
    EXPECT_EQ(logic.dictionary_name, "English");
    EXPECT_EQ(f_main.size(), f_main.Theme().bmp_normal.size());
    EXPECT_TRUE(f_main.LoopEnabled());
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(f_options.lbx_dict->currentItem()->text(), "English");
    // Every shipped dictionary is listed, including those not chosen.
    EXPECT_EQ(Texts(*f_options.lbx_dict).size(), kShippedDictionaries);
    // Only the prefix is checked, since the word count depends on the shipped English dictionary.
    EXPECT_EQ(f_options.lb_numwords->text().left(6), "Total ");
    QStringList themes = Texts(*f_options.lbx_theme);
    // Sorted here because the list follows file names, not the display names being compared.
    themes.sort();
    EXPECT_EQ(themes, (QStringList{"Tilvora Daylight", "Tilvora High Contrast", "Tilvora Night"}));
    EXPECT_EQ(f_options.mem_desc->toPlainText().toStdString(), f_main.Theme().theme_info);
    // "Loop throw available tracks" switches the music on and starts the playlist.
    EXPECT_TRUE(game.app.cb_music && f_options.cb_music->isChecked());
    ASSERT_NE(music.music_stream, nullptr);
    EXPECT_EQ(f_options.lb_music->text().toStdString(), fs::path(game.app.music_file).filename());
    // The browse button stays off while the playlist mode is on; after switching to single-track
    // loop it is enabled, as the OK and browse cases show.
    EXPECT_FALSE(f_options.bt_browse->isEnabled());
    // Alpha blending is off in the shipped settings, so the track bar is greyed while its label
    // still reads full opacity.
    EXPECT_FALSE(f_options.tb_alpha->isEnabled());
    EXPECT_EQ(f_options.lb_blend->text(), "100 %");
}

// The windows as the game makes them, on the given audio output: the options window has no
// controls until it is first shown.
struct unshown_options_t {
    // The output is moved in so that effects and music, built after it, share the same device.
    explicit unshown_options_t(std::shared_ptr<AudioDevice> output) : device(std::move(output)) {
        game.app.dictionary_file.clear();
        game.app.theme_file.clear();
        f_main.SetEffectPlayer(&effects);
    }

    game_folder_t game;
    QuandelLogic logic;
    ScriptedDialogs dialogs;
    std::shared_ptr<AudioDevice> device;
    ThemeEffects effects{device, game.app};
    BackgroundMusic music{device, game.app};
    Tf_main f_main{logic, game.app, dialogs};
    Tf_options f_options{logic, game.app, f_main, dialogs, effects, music, [](int) {}};
};

// The game starts without the options window's controls; made later, they show the state the
// start-up left.
TEST(OptionsWindowControls, AreMadeAtTheFirstShowingAndShowTheStartUpState) {
    unshown_options_t windows{AudioDevice::Open()};
    // The bindings must list the members in declaration order, since a structured binding follows
    // that order.
    auto& [game, logic, dialogs, device, effects, music, f_main, f_options] = windows;
    // Written before StartUp, so the start-up reads opacity 128 with blending on and finds no
    // [music] or [sound] lines.
    std::ofstream(game.app.SettingsPath(), std::ios::trunc)
        << "[game]\ndictionary=English.tvd\n[view]\ntheme=Tilvora.tvt\nalpha=1\nalpha_value=128\n";
    ASSERT_TRUE(f_options.StartUp(""));
    // StartUp leaves the controls unmade; only a showing builds them.
    EXPECT_EQ(f_options.page_ctl, nullptr);
    // Opacity is applied during start-up even without controls: 128 / 255 ≈ 0.502.
    EXPECT_DOUBLE_EQ(f_main.windowOpacity(), 128 / 255.0);

    f_options.show();
    ASSERT_NE(f_options.page_ctl, nullptr);
    EXPECT_TRUE(f_options.page_ctl->isVisible());
    EXPECT_EQ(f_options.lbx_dict->currentItem()->text(), "English");
    EXPECT_EQ(f_options.lbx_theme->currentItem()->text(), "Tilvora Night");
    EXPECT_TRUE(f_options.cb_alpha->isChecked() && f_options.tb_alpha->isEnabled());
    EXPECT_EQ(f_options.tb_alpha->value(), 128);
    // 128 / 255 is 50.2 %, shown as "50 %".
    EXPECT_EQ(f_options.lb_blend->text(), "50 %");
    EXPECT_TRUE(f_options.cb_music->isChecked() && f_options.cb_loop_all->isChecked());
    EXPECT_TRUE(f_options.lb_music->text().endsWith(".ogg"));
    for (const Tf_options::sound_row_t& row : f_options.sound_rows)
        EXPECT_TRUE(row.box->isChecked() && row.box->isEnabled());
    f_options.close();
}

// The audio output opens after the start-up; the sounds and the music come once it is open.
TEST(OptionsWindowAudio, TheSoundsAndTheMusicStartWhenTheOutputOpens) {
    // With OpenLater the start-up finds the device still opening, so neither the music stream nor
    // any sound file can be made yet.
    unshown_options_t windows{AudioDevice::OpenLater()};
    auto& [game, logic, dialogs, device, effects, music, f_main, f_options] = windows;
    ASSERT_TRUE(f_options.StartUp(""));
    EXPECT_TRUE(device->IsOpening());
    EXPECT_EQ(music.music_stream, nullptr);
    EXPECT_EQ(effects.snd_explosion.file, nullptr);

    // Finishing the device is not enough; the window must be told through AudioOpened before the
    // sounds and music are set up.
    device->FinishOpening();
    f_options.AudioOpened();
    ASSERT_TRUE(device->IsOpen());
    ASSERT_NE(music.music_stream, nullptr);
    EXPECT_TRUE(music.music_stream->isPlaying());
    // After a scan the playlist starts at its second track, as when the output was there at once.
    EXPECT_EQ(game.app.music_file, music.playlist.at(1));
    EXPECT_NE(effects.snd_explosion.file, nullptr);
}

// A theme that is named but missing, or not named at all, gives "Failed to load skin" and an exit
// request with code 1. A package that cannot be read gives a different message and no exit
// request. In each case StartUp returns false and the game loop stays off.
TEST_F(OptionsWindowTest, AMissingOrBrokenThemeEndsTheStartUp) {
    const struct {
        const char* view_lines; // of settings.ini
        const char* broken;     // written as data/themes/Broken.tvt
        const char* message;    // the start of the message shown
        std::vector<int> exit_codes;
    } cases[] = {
        {"theme=Gone.tvt", nullptr, "Failed to load skin", {1}},
        {"alpha=0", nullptr, "Failed to load skin", {1}}, // no theme key at all
        {"theme=Broken.tvt", "not a zip", "The theme cannot be loaded.", {}},
    };
    for (const auto& test : cases) {
        // The dictionary line is valid in each case, so only the theme decides the outcome.
        WriteSettings(std::string("[game]\ndictionary=Cars.tvd\n[view]\n") + test.view_lines);
        if (test.broken != nullptr)
            std::ofstream(Data("themes/Broken.tvt")) << test.broken;
        dialogs.messages.clear();
        exit_codes.clear();
        // Resets what the previous case's start-up may have set, as the constructor did for the
        // first.
        game.app.theme_file.clear();
        EXPECT_FALSE(f_options.StartUp(""));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].startsWith(test.message))
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(exit_codes, test.exit_codes);
        EXPECT_FALSE(f_main.LoopEnabled());
    }
}

// The theme file disappears after a good start-up. The next showing reads the settings again,
// cannot load the stored theme, reports it and asks to end with code 1.
TEST_F(OptionsWindowTest, AStoredThemeThatHasGoneEndsTheGameWhenTheWindowIsShown) {
    ASSERT_TRUE(f_options.StartUp(""));
    fs::remove(Data("themes/Tilvora.tvt"));
    f_options.show();
    EXPECT_EQ(dialogs.messages, std::vector<QString>{"Failed to load skin"});
    EXPECT_EQ(exit_codes, std::vector<int>{1});
    f_options.close();
}

// OK stores every control in the settings file and keeps the file's other lines; a later
// showing reads them back over whatever was changed without OK.
TEST_F(OptionsWindowTest, OkStoresEverySettingAndAShowingReadsThemBack) {
    ASSERT_TRUE(f_options.StartUp(""));
    { std::ofstream(game.app.SettingsPath(), std::ios::app) << "\n[extra]\nkeep=me\n"; }
    f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "Cars"));
    f_options.cb_alpha->setChecked(true);
    f_options.tb_alpha->setValue(128);
    SoundRow(sePick).box->setChecked(false);
    SoundRow(seNoPath).box->setChecked(false);
    // Switches from the playlist to looping one track, so the stored loop flags become 1 and 0.
    f_options.cb_loop->click();
    // Turns the music off; stored as playing=0.
    f_options.cb_music->click();
    EXPECT_TRUE(f_options.cb_preview->isChecked() && f_options.cb_messages->isChecked());
    f_options.cb_preview->setChecked(false);
    // The preview box takes effect in game.app at once, before OK.
    EXPECT_FALSE(game.app.landing_preview);
    // The track bar is also applied at once: 128 gives "50 %" and opacity 128 / 255.
    EXPECT_EQ(f_options.lb_blend->text(), "50 %");
    EXPECT_DOUBLE_EQ(f_main.windowOpacity(), 128 / 255.0);
    // Called directly, as the OK button would; this writes every control to the settings file.
    f_options.bt_okClick();

    const IniFile stored = StoredSettings();
    EXPECT_EQ(stored.ReadString("game", "dictionary", ""), "Cars.tvd");
    EXPECT_EQ(stored.ReadString("view", "theme", ""), "Tilvora.tvt");
    EXPECT_EQ(stored.ReadString("view", "alpha_value", ""), "128");
    EXPECT_EQ(stored.ReadString("view", "alpha", ""), "1");
    // The sound boxes left ticked are stored as 1, and the two unticked above as 0.
    for (const char* key : {"exp", "levelup", "lettermove", "butover", "butdown"})
        EXPECT_EQ(stored.ReadString("sound", key, ""), "1") << key;
    EXPECT_EQ(stored.ReadString("sound", "pick", ""), "0");
    EXPECT_EQ(stored.ReadString("sound", "nopath", ""), "0");
    EXPECT_EQ(stored.ReadString("music", "file", ""), game.app.music_file);
    EXPECT_EQ(stored.ReadString("music", "loop", ""), "1");
    EXPECT_EQ(stored.ReadString("music", "loop_all", ""), "0");
    EXPECT_EQ(stored.ReadString("music", "playing", ""), "0");
    EXPECT_EQ(stored.ReadString("play", "landing_preview", ""), "0");
    EXPECT_EQ(stored.ReadString("play", "messages", ""), "1");
    EXPECT_EQ(stored.ReadString("extra", "keep", ""), "me");

    // Changes without OK are undone by the next showing.
    f_options.cb_preview->setChecked(true);
    f_options.cb_messages->setChecked(false);
    f_options.tb_alpha->setValue(30);
    f_options.cb_alpha->setChecked(false);
    SoundRow(sePick).box->setChecked(true);
    f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "English"));
    // This is what a showing runs. It reads the stored settings back over the unsaved changes
    // above, both in the controls and in game.app.
    ASSERT_TRUE(f_options.ApplySettings());
    EXPECT_EQ(game.app.dictionary_file, "Cars.tvd");
    EXPECT_EQ(f_options.lbx_dict->currentItem()->text(), "Cars");
    EXPECT_EQ(f_options.tb_alpha->value(), 128);
    EXPECT_TRUE(f_options.cb_alpha->isChecked() && f_main.AlphaBlend());
    EXPECT_FALSE(SoundRow(sePick).box->isChecked() || game.app.cb_pick);
    EXPECT_FALSE(f_options.cb_preview->isChecked() || game.app.landing_preview);
    EXPECT_TRUE(f_options.cb_messages->isChecked() && game.app.messages);
    EXPECT_TRUE(f_options.cb_loop->isChecked() && !f_options.cb_loop_all->isChecked());
    // With the single-track loop stored, next is greyed and browse is enabled.
    EXPECT_FALSE(f_options.bt_next->isEnabled());
    EXPECT_TRUE(f_options.bt_browse->isEnabled());
}

// The window works from the keyboard alone: Tab reaches the controls, Space ticks a box,
// Ctrl+Tab turns the tab, an arrow moves the track bar, Return is OK.
TEST_F(OptionsWindowTest, TheKeyboardAloneWorksTheWindow) {
    ASSERT_TRUE(f_options.StartUp(""));
    f_options.show();
    QApplication::setActiveWindow(&f_options);
    // Falls back to the window when nothing has focus, so the key click always has a receiver.
    const auto focused = [this] {
        QWidget* widget = QApplication::focusWidget();
        return widget != nullptr ? widget : static_cast<QWidget*>(&f_options);
    };
    // Presses Tab at most 40 times, so a target outside the tab chain ends the loop instead of
    // hanging. The result says whether the target got focus.
    const auto tab_to = [&](QWidget* target) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    ASSERT_TRUE(tab_to(f_options.cb_messages));
    // The messages box was ticked by the start-up, so Space turns game.app.messages off at once.
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(game.app.messages);
    // Ctrl+Tab moves the tab widget from the Game page (0) to page 1.
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(f_options.page_ctl->currentIndex(), 1);
    ASSERT_TRUE(tab_to(f_options.cb_alpha));
    QTest::keyClick(focused(), Qt::Key_Space);
    // Reachable only because ticking cb_alpha enabled the track bar; Qt gives no focus to a
    // disabled widget.
    ASSERT_TRUE(tab_to(f_options.tb_alpha));
    const int before = f_options.tb_alpha->value();
    QTest::keyClick(focused(), Qt::Key_Left);
    EXPECT_LT(f_options.tb_alpha->value(), before);
    // Return acts as OK, so the window closes and stores both keyboard changes.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(f_options.isVisible());
    const IniFile stored = StoredSettings();
    EXPECT_EQ(stored.ReadString("play", "messages", ""), "0");
    EXPECT_EQ(stored.ReadString("view", "alpha", ""), "1");
}

// OK over a read-only data folder says that the settings were not saved; the file stays whole.
TEST_F(OptionsWindowTest, AFailedSettingsWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(f_options.StartUp(""));
    // Taken before the folder turns read-only, to show later that the failed write left the file
    // whole.
    const std::string before = StoredSettings().Text();
    testing::ReadOnlyFolder read_only(Data(""));
    // Mounting can fail where the platform does not allow it; the case is skipped with the reason
    // instead of failing.
    if (!read_only.Mounted())
        GTEST_SKIP() << read_only.Problem();
    // A change, so OK has something to write.
    f_options.tb_alpha->setValue(128);
    f_options.bt_okClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              QString::fromStdString("The settings were not saved: cannot write \"" +
                                     game.app.SettingsPath() + "\""));
    EXPECT_EQ(StoredSettings().Text(), before);
}

// Cancel writes nothing and puts back at once what OK would have stored.
TEST_F(OptionsWindowTest, CancelWritesNothingAndPutsTheStoredChoicesBack) {
    // Blending is on at opacity 200, the pick sound is on, and the playlist is playing with
    // playing_kept set. These are the values Cancel and close must restore.
    WriteSettings(
        "[game]\ndictionary=English.tvd\n[view]\ntheme=Tilvora.tvt\nalpha=1\n"
        "alpha_value=200\n[sound]\npick=1\n[music]\nloop_all=1\nplaying=1\nplaying_kept=1\n");
    ASSERT_TRUE(f_options.StartUp(""));
    // Written after StartUp, so only the next showing's refresh can list the new package.
    WriteTheme("Second.tvt", "Second Night", {"move.wav"});
    const std::string stored_before = StoredSettings().Text();
    // Runs once with the Cancel button and once by closing the window; both paths must restore the
    // same stored state.
    for (const bool by_close : {false, true}) {
        f_options.show();
        f_options.page_ctl->setCurrentIndex(1); // the Theme tab lists the new package
        f_options.lbx_theme->setCurrentRow(Row(*f_options.lbx_theme, "Second Night"));
        f_options.page_ctl->setCurrentIndex(0);
        f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "Cars"));
        f_options.tb_alpha->setValue(100);
        SoundRow(sePick).box->setChecked(false);
        f_options.cb_loop->click();
        f_options.cb_music->click();
        // A picked theme is applied to the main window at once, so Cancel has something real to
        // undo.
        ASSERT_EQ(f_main.Theme().theme_name, "Second Night");
        if (by_close)
            f_options.close();
        else
            f_options.bt_cancel->click();
        SCOPED_TRACE(by_close ? "closed" : "Cancel");
        EXPECT_FALSE(f_options.isVisible());
        EXPECT_EQ(StoredSettings().Text(), stored_before);
        EXPECT_EQ(f_main.Theme().theme_name, "Tilvora Night");
        EXPECT_EQ(game.app.theme_file, "Tilvora.tvt");
        EXPECT_EQ(game.app.dictionary_file, "English.tvd");
        // 200 / 255 ≈ 0.784, the stored opacity, not the 100 set on the track bar.
        EXPECT_DOUBLE_EQ(f_main.windowOpacity(), 200 / 255.0);
        EXPECT_TRUE(game.app.cb_pick);
        // The cb_loop click put the single-track loop on; Cancel must return to the stored
        // playlist mode.
        EXPECT_TRUE(music.controls.cb_loop_all && !music.controls.cb_loop);
        EXPECT_TRUE(game.app.cb_music);
        ASSERT_NE(music.music_stream, nullptr);
        EXPECT_TRUE(music.music_stream->isPlaying());
    }
}

// A window restored from being minimised keeps the choices made in it.
TEST_F(OptionsWindowTest, ARestoredWindowKeepsItsChoices) {
    // Minimising and restoring must not act as a new showing that reads the stored settings over
    // the unsaved Cars choice and opacity.
    ASSERT_TRUE(f_options.StartUp(""));
    f_options.show();
    f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "Cars"));
    f_options.tb_alpha->setValue(128);
    f_options.showMinimized();
    f_options.showNormal();
    EXPECT_EQ(game.app.dictionary_file, "Cars.tvd");
    EXPECT_EQ(f_options.tb_alpha->value(), 128);
    f_options.close();
}

// Selecting a row applies that theme with no OK: the main window takes the theme's normal bitmap
// size and the description box shows its info.
TEST_F(OptionsWindowTest, EveryShippedThemeShowsAtOnceWhenPicked) {
    ASSERT_TRUE(f_options.StartUp(""));
    f_options.show();
    f_options.page_ctl->setCurrentIndex(1);
    for (const char* name : {"Tilvora Daylight", "Tilvora High Contrast", "Tilvora Night"}) {
        f_options.lbx_theme->setCurrentRow(Row(*f_options.lbx_theme, name));
        EXPECT_EQ(f_main.Theme().theme_name, name);
        EXPECT_EQ(f_main.size(), f_main.Theme().bmp_normal.size()) << name;
        EXPECT_EQ(f_options.mem_desc->toPlainText().toStdString(), f_main.Theme().theme_info);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    f_options.close();
}

TEST_F(OptionsWindowTest, TheSoundTabEnablesWhatTheThemeSuppliesAndGreyedBoxesKeepTheirState) {
    // A theme without move.wav, stored with the letter-move sound off.
    WriteTheme("Second.tvt", "Second Night", {"move.wav"});
    WriteSettings("[view]\ntheme=Second.tvt\n[sound]\nlettermove=0\n");
    ASSERT_TRUE(f_options.StartUp(""));
    // Page 2 is the sound tab.
    f_options.page_ctl->setCurrentIndex(2);
    for (const Tf_options::sound_row_t& row : f_options.sound_rows) {
        const bool supplied = row.effect != seMove;
        // Only the row whose sound is missing from the theme is greyed, on both its box and its
        // preview button.
        EXPECT_EQ(row.box->isEnabled(), supplied) << row.box->text().toStdString();
        EXPECT_EQ(row.preview->isEnabled(), supplied) << row.box->text().toStdString();
    }
    // The greyed box still shows the stored "off", and game.app keeps it.
    EXPECT_FALSE(SoundRow(seMove).box->isChecked());
    EXPECT_FALSE(game.app.cb_lettermove);
}

// Each case rewrites the settings and applies them. 5 and 50 are raised to 51, which is 20 % of
// 255. 300 is cut to 255. "0x80" is read as 128. With alpha=0 the slider still shows 128 and "50
// %" but the window stays fully opaque, and the three opacity controls are greyed.
TEST_F(OptionsWindowTest, OpacityIsClampedAndShowsOnlyWhileAlphaBlendingIsOn) {
    const struct {
        const char* lines;
        int position;
        const char* percent;
        double opacity;
    } cases[] = {
        {"alpha=1\nalpha_value=5", 51, "20 %", 51 / 255.0},
        {"alpha=1\nalpha_value=50", 51, "20 %", 51 / 255.0},
        {"alpha=1\nalpha_value=300", 255, "100 %", 1.0},
        {"alpha=1\nalpha_value=0x80", 128, "50 %", 128 / 255.0},
        {"alpha=0\nalpha_value=128", 128, "50 %", 1.0},
    };
    for (const auto& test : cases) {
        WriteSettings(std::string("[view]\ntheme=Tilvora.tvt\n") + test.lines);
        ASSERT_TRUE(f_options.ApplySettings());
        EXPECT_EQ(f_options.tb_alpha->value(), test.position) << test.lines;
        EXPECT_EQ(f_options.lb_blend->text(), test.percent) << test.lines;
        EXPECT_DOUBLE_EQ(f_main.windowOpacity(), test.opacity) << test.lines;
        const bool on = f_options.cb_alpha->isChecked();
        // The track bar, its minimum label and its percentage label are enabled exactly when the
        // blending box is ticked.
        for (QWidget* control :
             {static_cast<QWidget*>(f_options.tb_alpha), static_cast<QWidget*>(f_options.lb_min),
              static_cast<QWidget*>(f_options.lb_blend)})
            EXPECT_EQ(control->isEnabled(), on) << test.lines;
    }
}

// "Music enabled" as stored holds in either mode once OK wrote "playing_kept"; a file from
// before keeps the old rule, under which the loop-all mode switches the music on.
TEST_F(OptionsWindowTest, MusicEnabledHoldsAsStored) {
    // With playing_kept=1 the stored playing flag holds in both modes. The third case has no
    // playing_kept, so loop_all=1 switches the music on despite playing=0. The single-track cases
    // name a track so that mode has a file to play.
    const std::string track = Data("music/TilvoraNights.ogg");
    const struct {
        std::string music_lines;
        bool playing;
    } cases[] = {
        {"loop_all=1\nplaying=0\nplaying_kept=1", false},
        {"loop_all=1\nplaying=1\nplaying_kept=1", true},
        {"loop_all=1\nplaying=0", true},
        {"loop=1\nloop_all=0\nplaying=0\nplaying_kept=1\nfile=" + track, false},
        {"loop=1\nloop_all=0\nplaying=1\nplaying_kept=1\nfile=" + track, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.music_lines);
        // A fresh set of windows for each case, so no music or setting carries over from the
        // previous start-up.
        unshown_options_t windows{AudioDevice::Open()};
        std::ofstream(windows.game.app.SettingsPath(), std::ios::trunc)
            << "[view]\ntheme=Tilvora.tvt\n[music]\n"
            << test.music_lines << "\n";
        ASSERT_TRUE(windows.f_options.StartUp(""));
        EXPECT_EQ(windows.game.app.cb_music, test.playing);
        const MusicStream* stream = windows.music.music_stream.get();
        EXPECT_EQ(stream != nullptr && stream->isPlaying(), test.playing);
        // A later showing must reach the same music state as the start-up did.
        ASSERT_TRUE(windows.f_options.ApplySettings()); // as every showing does
        EXPECT_EQ(windows.game.app.cb_music, test.playing);
    }
}

// Unticking "Music enabled" and OK keep the music off at the next start; ticking it again
// starts the playlist.
TEST_F(OptionsWindowTest, MusicSwitchedOffWithOkStaysOff) {
    ASSERT_TRUE(f_options.StartUp(""));
    ASSERT_TRUE(game.app.cb_music) << "the shipped settings play music";
    // Unticks "Music enabled"; OK then also writes playing_kept, which makes the stored playing=0
    // hold.
    f_options.cb_music->click();
    f_options.bt_okClick();
    EXPECT_EQ(StoredSettings().ReadString("music", "playing_kept", ""), "1");

    // A second set of windows with the first's settings file copied in stands for the next start
    // of the game.
    unshown_options_t next_start{AudioDevice::Open()};
    fs::copy_file(game.app.SettingsPath(), next_start.game.app.SettingsPath(),
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(next_start.f_options.StartUp(""));
    EXPECT_FALSE(next_start.game.app.cb_music);
    EXPECT_EQ(next_start.music.music_stream, nullptr);
    // The controls exist only after a showing, so the box is clicked after show().
    next_start.f_options.show();
    next_start.f_options.cb_music->click();
    ASSERT_NE(next_start.music.music_stream, nullptr);
    EXPECT_TRUE(next_start.music.music_stream->isPlaying());
    next_start.f_options.close();
}

TEST_F(OptionsWindowTest, BrowseOffersTheAudioFormatsInBothCasesWithAllPreselected) {
    ASSERT_TRUE(f_options.StartUp(""));
    // Single-track loop mode enables browse.
    f_options.cb_loop->click();
    const std::string track = Data("music/" + fs::path(game.app.music_file).filename().string());
    // The scripted dialog answers with a shipped track from the music folder.
    dialogs.file_answers = {QString::fromStdString(track)};
    f_options.bt_browse->click();
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const file_dialog_t& dialog = dialogs.file_dialogs[0];
    // The dialog opens in the music folder under the data folder.
    EXPECT_EQ(dialog.folder.toStdString(), game.app.DataPath(music_folder));
    // Five filter entries separated by ";;"; the preselected one lists the audio patterns in upper
    // and lower case, as checked below.
    EXPECT_EQ(dialog.filter.split(";;").size(), 5);
    EXPECT_TRUE(dialog.selected_filter.startsWith("All supported audio files ("));
    for (const char* pattern : {"*.WAV", "*.wav", "*.ogg", "*.MP3", "*.mod", "*.S3M", "*.xm"})
        EXPECT_TRUE(dialog.selected_filter.contains(pattern)) << pattern;
    // The chosen file becomes the music file, and music stays enabled and can be changed.
    EXPECT_EQ(game.app.music_file, track);
    EXPECT_TRUE(f_options.cb_music->isChecked() && f_options.cb_music->isEnabled());
}

// Files of every kind in the dictionary folder, subfolders included: damaged ones are listed
// and offered for deletion when clicked.
TEST_F(OptionsWindowTest, TheDictionaryListShowsDamagedEntriesAndOffersTheirDeletion) {
    // Four extra files: a good one in a subfolder, one with an empty display name, 300 bytes of
    // noise, and 10 bytes. All four are listed, so the count is 13 + 4, with the damaged ones
    // shown as "!! CORRUPTED !!".
    fs::create_directory(Data("dictionaries/more"));
    WriteDictionary(Data("dictionaries/more/Owls.tvd"), "Owls");
    WriteDictionary(Data("dictionaries/NoName.tvd"), "");
    std::ofstream(Data("dictionaries/Noise.tvd")) << std::string(300, 'x');
    std::ofstream(Data("dictionaries/Tiny.tvd")) << "0123456789";
    ASSERT_TRUE(f_options.StartUp(""));
    const QStringList texts = Texts(*f_options.lbx_dict);
    EXPECT_TRUE(texts.contains("Owls") && texts.contains("!! CORRUPTED !!"))
        << texts.join(",").toStdString();
    EXPECT_EQ(texts.size(), kShippedDictionaries + 4);

    // A dictionary in a subfolder is remembered by its bare file name.
    f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "Owls"));
    EXPECT_EQ(game.app.dictionary_file, "Owls.tvd");
    EXPECT_EQ(f_options.lb_numwords->text(), "Total 3 words in dictionary.");
    EXPECT_EQ(f_options.mem_dictdesc->toPlainText(), "About Owls");

    // Finds the row by file name in dictionary_entries, whose order the list's rows follow. A
    // missing name gives the entry count, which is past the last row.
    const auto row_of = [&](const std::string& file) {
        const auto& entries = f_options.dictionary_entries;
        return static_cast<int>(std::ranges::find_if(entries,
                                                     [&](const Tf_options::list_entry_t& entry) {
                                                         return fs::path(entry.path).filename() ==
                                                                file;
                                                     }) -
                                entries.begin());
    };
    const QString question = "Detected corrupted dictionary.\n Are you want it to be deleted?";
    // The first question is answered no and the second yes.
    dialogs.confirm_answers = {false, true};
    // Declined, so the file stays and the dictionary in use is still Owls.
    f_options.lbx_dict->setCurrentRow(row_of("Noise.tvd"));
    EXPECT_TRUE(fs::exists(Data("dictionaries/Noise.tvd")));
    EXPECT_EQ(game.app.dictionary_file, "Owls.tvd");
    // Selecting Owls first makes the next selection of Noise a change again, so the question is
    // asked a second time.
    f_options.lbx_dict->setCurrentRow(row_of("Owls.tvd"));
    f_options.lbx_dict->setCurrentRow(row_of("Noise.tvd"));
    EXPECT_EQ(dialogs.questions, (std::vector<QString>{question, question}));
    EXPECT_EQ(dialogs.captions.back(), "Warning");
    // Accepted, so the file is deleted, one row goes, and the dictionary in use stays Owls.
    EXPECT_FALSE(fs::exists(Data("dictionaries/Noise.tvd")));
    EXPECT_EQ(f_options.lbx_dict->count(), kShippedDictionaries + 3);
    EXPECT_EQ(game.app.dictionary_file, "Owls.tvd");

    // A file too short to decipher reports the cipher's error, and the program goes on.
    ASSERT_TRUE(dialogs.messages.empty());
    // Ten bytes are too few to decipher. The cipher's error is shown instead of a deletion
    // question, so the question count stays at two.
    f_options.lbx_dict->setCurrentRow(row_of("Tiny.tvd"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Data not multiple of Block Size");
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

// The lists come sorted by file name, whatever the case; a click on the entry already selected
// runs its reaction again; a dictionary too large for the game is never offered for deletion.
TEST_F(OptionsWindowTest, ListsAreSortedAndEveryClickReacts) {
    // The subfolder file has a lower-case name. Big is resized to (16 << 20) + 1 = 16,777,217
    // bytes, one past 16 MiB. The themes folder gains a good package and a broken one with a
    // lower-case name.
    fs::create_directory(Data("dictionaries/more"));
    WriteDictionary(Data("dictionaries/more/owls.tvd"), "Owls");
    WriteDictionary(Data("dictionaries/Big.tvd"), "Big");
    fs::resize_file(Data("dictionaries/Big.tvd"), (16u << 20) + 1);
    std::ofstream(Data("dictionaries/Noise.tvd")) << std::string(300, 'x');
    WriteTheme("Another.tvt", "Another Night");
    std::ofstream(Data("themes/broken.tvt")) << "not a zip";
    ASSERT_TRUE(f_options.StartUp(""));
    f_options.show();
    std::vector<std::string> files;
    for (const Tf_options::list_entry_t& entry : f_options.dictionary_entries)
        files.push_back(fs::path(entry.path).filename().string());
    const auto lower = [](std::string text) {
        // tolower takes the byte as unsigned char, since a negative char value would be outside
        // its range.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    std::vector<std::string> sorted = files;
    // Sorting a copy by the lower-cased name; if it equals the list as given, the list was already
    // in case-blind file-name order.
    std::ranges::sort(sorted, {}, lower);
    EXPECT_EQ(files, sorted);
    const auto row = [&files](const std::string& name) {
        const auto found = std::ranges::find(files, name);
        EXPECT_NE(found, files.end()) << name;
        return static_cast<int>(found - files.begin());
    };
    EXPECT_LT(row("Noise.tvd"), row("owls.tvd"));
    // broken.tvt shows with no text and sits at row 1. It comes before the Tilvora files because
    // case is ignored; plain byte order would put 'b' (98) after 'T' (84).
    EXPECT_EQ(Texts(*f_options.lbx_theme), (QStringList{"Another Night", "", "Tilvora Daylight",
                                                        "Tilvora High Contrast", "Tilvora Night"}));

    // A real mouse click at the item's centre, after scrolling it into view. Unlike setCurrentRow,
    // a click on the row already selected still runs its reaction.
    const auto click = [](QListWidget& list, int row) {
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    };
    dialogs.confirm_answers = {false, false};
    click(*f_options.lbx_dict, row("Noise.tvd"));
    // The second click lands on the row already selected, yet the question comes again.
    click(*f_options.lbx_dict, row("Noise.tvd"));
    EXPECT_EQ(dialogs.questions.size(), 2u) << "the damaged dictionary is asked about twice";
    // A file over 16 MiB gets only the size message: no question, no deletion, and the dictionary
    // in use stays English.
    click(*f_options.lbx_dict, row("Big.tvd"));
    EXPECT_EQ(dialogs.questions.size(), 2u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "\"Big.tvd\" is too large for the game (more than 16 MiB).");
    EXPECT_TRUE(fs::exists(Data("dictionaries/Big.tvd")));
    EXPECT_EQ(game.app.dictionary_file, "English.tvd");

    // A theme that fails leaves the theme in use selected; a click tries the package again.
    f_options.page_ctl->setCurrentIndex(1);
    dialogs.messages.clear();
    // Row 1 is the broken package. The failure puts the selection back on row 4, Tilvora Night,
    // the theme in use.
    click(*f_options.lbx_theme, 1);
    EXPECT_EQ(f_options.lbx_theme->currentRow(), 4);
    // Clicking the broken row again tries the package again and gives a second message.
    click(*f_options.lbx_theme, 1);
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(game.app.theme_file, "Tilvora.tvt");
    f_options.close();
}

// A settings file naming a dictionary that has gone: the player is told which one and chooses
// another on the Game tab; the game then starts with it.
TEST_F(OptionsWindowTest, AMissingDictionaryIsNamedAndAnotherChosen) {
    // The stored dictionary does not exist. StartUp still succeeds, but no words are loaded.
    WriteSettings("[game]\ndictionary=Gone.tvd\n[view]\ntheme=Tilvora.tvt\n");
    ASSERT_TRUE(f_options.StartUp(""));
    EXPECT_TRUE(logic.words.empty());
    int shown_tab = -1;
    // The nested zero-delay timers let events queued ahead of them run first. Only then do they
    // record the tab shown, pick Cars and press OK.
    QTimer::singleShot(0, &f_options, [&] {
        QTimer::singleShot(0, &f_options, [&] {
            shown_tab = f_options.page_ctl->currentIndex();
            f_options.lbx_dict->setCurrentRow(Row(*f_options.lbx_dict, "Cars"));
            f_options.bt_ok->click();
        });
    });
    // Runs the event loop long enough for the timers, the message and the OK to happen.
    QTest::qWait(200);
    EXPECT_EQ(dialogs.messages,
              std::vector<QString>{
                  "The dictionary \"Gone.tvd\" could not be loaded. Please choose another one."});
    // Tab 0 is the Game tab, where the dictionaries are listed.
    EXPECT_EQ(shown_tab, 0);
    EXPECT_EQ(logic.dictionary_name, "Cars");
    EXPECT_FALSE(logic.words.empty());
}

// A dictionary or theme named on the command line is checked, then copied into the data
// folder under the file-name part of the argument alone.
TEST_F(OptionsWindowTest, ACommandLineDictionaryIsCheckedBeforeItIsCopied) {
    // Files outside the data folder. The upper-case extension must be kept on the installed copy.
    // Again.tvd has the display name of an installed dictionary under another file name.
    // Broken.tvd is 100 bytes of noise and Short.tvd is 5 bytes. The Gone names do not exist, with
    // either extension.
    const std::string outside = game.folder.Path("outside");
    fs::create_directory(outside);
    WriteDictionary(outside + "/Owls.TVD", "Owls");
    WriteDictionary(outside + "/Again.tvd", "Cars"); // the name of an installed dictionary
    std::ofstream(outside + "/Broken.tvd") << std::string(100, 'x');
    std::ofstream(outside + "/Short.tvd") << "short";
    const struct {
        const char* file;
        std::string message;
        const char* caption;
        bool installed;
    } cases[] = {
        {"Owls.TVD", "New dictionary added", "Tilvora info:", true},
        {"Again.tvd", "This dictionary is already installed.", "Tilvora warning", false},
        {"Broken.tvd", "Sorry, this is corrupted dictionary.", "Tilvora warning:", false},
        {"Short.tvd", "Sorry, this is corrupted dictionary.", "Tilvora warning:", false},
        {"Gone.tvd", "\"" + outside + "/Gone.tvd\" does not exist.", "Tilvora warning:", false},
        {"Gone.tvt", "\"" + outside + "/Gone.tvt\" does not exist.", "Tilvora warning:", false},
    };
    for (const auto& test : cases) {
        dialogs.messages.clear();
        dialogs.captions.clear();
        game.app.dictionary_file.clear();
        // Clears the choice and rebuilds the list, so each case checks against what is installed
        // at that moment, including Owls once the first case has added it.
        f_options.RefreshDictionaryList();
        f_options.InstallFromCommandLine(outside + "/" + test.file);
        EXPECT_EQ(dialogs.messages, std::vector<QString>{QString::fromStdString(test.message)})
            << test.file;
        EXPECT_EQ(dialogs.captions, std::vector<QString>{test.caption}) << test.file;
        // Only the good file is copied, under its own name and case; the already-installed one is
        // not copied again.
        EXPECT_EQ(fs::exists(Data(std::string("dictionaries/") + test.file)), test.installed);
        // The new dictionary becomes the one in use only when it was installed.
        EXPECT_EQ(game.app.dictionary_file, test.installed ? test.file : "") << test.file;
    }
}

TEST_F(OptionsWindowTest, ACommandLineThemeIsStoredAtOnceAndCannotLandOutsideTheData) {
    // "../../" climbs out of themes and data, so the package is written to the scratch folder's
    // x.tvt.
    WriteTheme("../../x.tvt", "Installed Night");
    const std::string argument = Data("themes/../../x.tvt"); // the scratch folder's x.tvt
    ASSERT_TRUE(fs::exists(argument));
    // Installed from the argument, only the file-name part x.tvt goes into the themes folder. The
    // setting is stored before the window is ever shown, and the theme is applied.
    ASSERT_TRUE(f_options.StartUp(argument));
    EXPECT_TRUE(fs::exists(Data("themes/x.tvt")));
    EXPECT_EQ(StoredSettings().ReadString("view", "theme", ""), "x.tvt");
    EXPECT_EQ(game.app.theme_file, "x.tvt");
    EXPECT_EQ(f_main.Theme().theme_name, "Installed Night");
    EXPECT_TRUE(dialogs.messages.empty());

    // A copy that fails (a folder is no package) is reported and changes nothing.
    fs::create_directory(game.folder.Path("folder.TVT"));
    // A folder with a theme extension is named; copying it fails, and the stored theme and the
    // themes folder stay as they were.
    f_options.InstallFromCommandLine(game.folder.Path("folder.TVT"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].endsWith("could not be installed."));
    EXPECT_EQ(StoredSettings().ReadString("view", "theme", ""), "x.tvt");
    EXPECT_FALSE(fs::exists(Data("themes/folder.TVT")));
}

TEST_F(OptionsWindowTest, LoadingAGameOfAnotherInstalledDictionarySwitchesToItAndStoresIt) {
    ASSERT_TRUE(f_options.StartUp(""));
    // The options window is made the main window's companion, so a load through the main window
    // can change and store the dictionary.
    f_main.SetCompanions(nullptr, &f_options);
    game.app.dictionary_file = "Cars.tvd";
    f_main.StartNewGame();
    const std::string saved = Data("saves/cars.tvsav");
    // 0 is the success result here; the board of the Cars game is kept to compare after loading.
    ASSERT_EQ(logic.SaveGame(saved), 0);
    const board_t board = logic.board;
    game.app.dictionary_file = "English.tvd";
    f_main.StartNewGame();
    ASSERT_EQ(logic.dictionary_name, "English");

    // The scripted file dialog answers with the saved game. The pending button and a released
    // mouse message make HandleButtonCommand act as a click on Load.
    dialogs.file_answers = {QString::fromStdString(saved)};
    f_main.pending_button = std::string(button_load);
    f_main.last_mouse_msg = mouse_msg_released;
    f_main.HandleButtonCommand();
    // The save names Cars. Loading switches the logic to it, restores the board, and writes the
    // dictionary to the settings file.
    EXPECT_EQ(logic.dictionary_name, "Cars");
    EXPECT_EQ(logic.board, board);
    EXPECT_EQ(game.app.dictionary_file, "Cars.tvd");
    EXPECT_EQ(StoredSettings().ReadString("game", "dictionary", ""), "Cars.tvd");
}

} // namespace
} // namespace tilvora
