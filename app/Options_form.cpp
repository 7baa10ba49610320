#include "Options_form.h"

#include "BackgroundMusic.h"
#include "Main_form.h"
#include "SettingsFile.h"
#include "ThemeEffects.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <exception>
#include <filesystem>

namespace tilvora {
namespace {

// The sound switches in the order the settings file keeps them, with their keys.
constexpr struct {
    const char* key;
    SoundEffect effect;
} sound_settings[] = {
    {"exp", seExplosion},      {"pick", sePick},     {"levelup", seLevelUp},
    {"lettermove", seMove},    {"nopath", seNoPath}, {"butover", seButtonOver},
    {"butdown", seButtonDown},
};

enum tab_t { game_tab, theme_tab, sound_tab };

} // namespace

Tf_options::Tf_options(QuandelLogic& logic, app_state_t& app, Tf_main& f_main, Dialogs& dialogs,
                       ThemeEffects& effects, BackgroundMusic& music, end_process_t end_process)
    : logic(logic), app(app), f_main(f_main), dialogs(dialogs), effects(effects), music(music),
      end_process(std::move(end_process)) {
    BuildControls();
    ConnectControls();
}

void Tf_options::Guarded(const std::function<void()>& reaction) {
    try {
        reaction();
    } catch (const std::exception& error) {
        dialogs.ShowMessage(this, QString::fromUtf8(error.what()));
    }
}

void Tf_options::ConnectControls() {
    const auto on = [this](auto* sender, auto signal, auto reaction) {
        QObject::connect(sender, signal, this, [this, reaction](auto... values) {
            Guarded([&] { reaction(values...); });
        });
    };
    on(page_ctl, &QTabWidget::currentChanged, [this](int index) { TabShown(index); });
    on(lbx_dict, &QListWidget::currentRowChanged, [this](int) { lbx_dictClick(); });
    on(lbx_theme, &QListWidget::currentRowChanged, [this](int) { lbx_themeClick(); });
    on(cb_alpha, &QCheckBox::toggled, [this](bool) { cb_alphaClick(); });
    on(tb_alpha, &QSlider::valueChanged, [this](int) { tb_alphaChange(); });
    for (const sound_row_t& row : sound_rows) {
        on(row.box, &QCheckBox::toggled,
           [this, row](bool checked) { app.*row.switch_on = checked; });
        on(row.preview, &QPushButton::clicked, [this, row](bool) { effects.Preview(row.effect); });
    }
    on(cb_music, &QCheckBox::toggled, [this](bool checked) {
        music.cb_musicClick(checked);
        ShowMusicControls();
    });
    on(cb_loop, &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            music.cb_loopClick();
        ShowMusicControls();
    });
    on(cb_loop_all, &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            music.cb_loop_allClick();
        ShowMusicControls();
    });
    on(bt_next, &QPushButton::clicked, [this](bool) {
        music.bt_nextClick();
        ShowMusicControls();
    });
    on(bt_browse, &QPushButton::clicked, [this](bool) { bt_browseClick(); });
    on(bt_ok, &QPushButton::clicked, [this](bool) { bt_okClick(); });
    on(bt_cancel, &QPushButton::clicked, [this](bool) { reject(); });
}

bool Tf_options::StartUp(const std::string& argument) {
    RefreshDictionaryList();
    InstallFromCommandLine(argument);
    if (!ApplySettings())
        return false;
    if (!theme_loaded)
        return false; // the player has been told why the theme did not load
    Guarded([this] { f_main.StartNewGame(); });
    f_main.StartLoop();
    return true;
}

void Tf_options::ShowModal() {
    exec();
}

void Tf_options::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarded([this] {
        if (ApplySettings())
            TabShown(page_ctl->currentIndex());
    });
}

void Tf_options::TabShown(int index) {
    if (index == game_tab)
        RefreshDictionaryList();
    else if (index == theme_tab)
        RefreshThemeList();
    else if (index == sound_tab)
        TabSheet3Show();
}

void Tf_options::SetChecked(QCheckBox& box, bool checked) {
    box.setChecked(checked); // toggled, and so the reaction, only on a change
}

bool Tf_options::ApplySettings() {
    const IniFile settings = ReadSettings(app);
    app.dictionary_file = settings.ReadString("game", "dictionary", app.dictionary_file);
    app.theme_file = settings.ReadString("view", "theme", app.theme_file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(app.ThemePath(), error)) {
        dialogs.ShowMessage(isVisible() ? this : nullptr, QStringLiteral("Failed to load skin"));
        end_process(1);
        return false;
    }
    for (const auto& sound : sound_settings)
        for (const sound_row_t& row : sound_rows)
            if (row.effect == sound.effect)
                SetChecked(*row.box, settings.ReadBool("sound", sound.key, row.box->isChecked()));
    ReadMusicModes(settings);
    SetChecked(*cb_alpha, settings.ReadBool("view", "alpha", cb_alpha->isChecked()));
    cb_alphaClick();
    tb_alpha->setValue(settings.ReadInteger("view", "alpha_value", tb_alpha->value()));
    tb_alphaChange();
    StartMusic(settings);
    RefreshDictionaryList();
    RefreshThemeList();
    return true;
}

void Tf_options::bt_okClick() {
    const music_controls_t& modes = music.controls;
    const std::string problem = ChangeSettings(app, [&](IniFile& settings) {
        settings.WriteString("game", "dictionary", app.dictionary_file);
        settings.WriteString("view", "theme", app.theme_file);
        settings.WriteInteger("view", "alpha_value", tb_alpha->value());
        settings.WriteBool("view", "alpha", cb_alpha->isChecked());
        for (const auto& sound : sound_settings)
            for (const sound_row_t& row : sound_rows)
                if (row.effect == sound.effect)
                    settings.WriteBool("sound", sound.key, row.box->isChecked());
        settings.WriteString("music", "file", app.music_file);
        settings.WriteBool("music", "loop", modes.cb_loop);
        settings.WriteBool("music", "loop_all", modes.cb_loop_all);
        settings.WriteBool("music", "playing", app.cb_music);
    });
    if (!problem.empty())
        dialogs.ShowMessage(this, QStringLiteral("The settings were not saved: ") +
                                      QString::fromStdString(problem));
    accept();
}

void Tf_options::cb_alphaClick() {
    const bool checked = cb_alpha->isChecked();
    if (checked != f_main.AlphaBlend())
        f_main.SetAlphaBlend(checked);
    for (QWidget* control : {static_cast<QWidget*>(tb_alpha), static_cast<QWidget*>(lb_min),
                             static_cast<QWidget*>(lb_max), static_cast<QWidget*>(lb_opacity),
                             static_cast<QWidget*>(lb_blend)})
        control->setEnabled(checked);
}

void Tf_options::tb_alphaChange() {
    const int position = tb_alpha->value();
    lb_blend->setText(QString::number(position * 100 / 255) + QStringLiteral(" %"));
    f_main.SetAlphaBlendValue(position);
}

void Tf_options::TabSheet3Show() {
    for (const sound_row_t& row : sound_rows) {
        const bool supplied = !(f_main.Theme().*row.sound).isEmpty();
        row.box->setEnabled(supplied);
        row.preview->setEnabled(supplied);
    }
}

} // namespace tilvora
