// The options window's controls: four tabs above the OK/Cancel panel, at fixed pixel
// positions in a 279 x 451 window whatever the system's font size.
#include "Options_form.h"

#include "ToolWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>

namespace tilvora {
namespace {

constexpr int kWidth = 279;
constexpr int kHeight = 451;
constexpr int kButtonPanelHeight = 36;
constexpr int kLeft = 8;
constexpr int kInnerWidth = 255;

QLabel* MakeLabel(const QString& text, QWidget* parent, int x, int y, int width = kInnerWidth) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 16);
    return label;
}

QPlainTextEdit* MakeMemo(QWidget* parent, int y, int height) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(kLeft, y, kInnerWidth, height);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QListWidget* MakeList(QWidget* parent, int y, int height) {
    auto* list = new QListWidget(parent);
    list->setGeometry(kLeft, y, kInnerWidth, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// A check box with its text left of the box.
QCheckBox* MakeLeftTextBox(const QString& text, QWidget* parent, int x, int y, int width) {
    auto* box = new QCheckBox(text, parent);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(x, y, width, 20);
    return box;
}

} // namespace

QWidget* Tf_options::BuildGameTab() {
    auto* tab = new QWidget;
    MakeLabel(QStringLiteral("Available vocabularies, select one:"), tab, kLeft, 8);
    lbx_dict = MakeList(tab, 26, 110);
    lb_numwords = MakeLabel(QStringLiteral("Total words:"), tab, kLeft, 142);
    MakeLabel(QStringLiteral("Additional info:"), tab, kLeft, 162);
    mem_dictdesc = MakeMemo(tab, 180, 88);
    auto* pn_image = new QFrame(tab);
    pn_image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pn_image->setGeometry(kLeft, 274, kInnerWidth + 2, 65);
    img_dict = new QLabel(pn_image);
    img_dict->setGeometry(2, 2, kInnerWidth - 2, 61); // the 253 x 61 picture area
    img_dict->setAlignment(Qt::AlignCenter);
    auto* note =
        MakeLabel(QStringLiteral("Note: start new game, to see the changes."), tab, kLeft, 346);
    note->setEnabled(false);
    return tab;
}

QWidget* Tf_options::BuildThemeTab() {
    auto* tab = new QWidget;
    MakeLabel(QStringLiteral("Available themes, select one:"), tab, kLeft, 8);
    lbx_theme = MakeList(tab, 26, 110);
    MakeLabel(QStringLiteral("About theme:"), tab, kLeft, 142);
    mem_desc = MakeMemo(tab, 160, 92);
    cb_alpha = MakeLeftTextBox(QStringLiteral("Make theme transparent (Windows 2000/XP)"), tab,
                               2, 258, kInnerWidth + kLeft);
    gb_alpha = new QGroupBox(tab);
    gb_alpha->setGeometry(kLeft, 280, kInnerWidth, 76);
    lb_opacity = MakeLabel(QStringLiteral("Theme opacity"), gb_alpha, 10, 12, 150);
    lb_blend = MakeLabel(QStringLiteral("100 %"), gb_alpha, 175, 12, 70);
    lb_blend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lb_min = MakeLabel(QStringLiteral("min"), gb_alpha, 10, 44, 30);
    lb_max = MakeLabel(QStringLiteral("max"), gb_alpha, 218, 44, 30);
    for (QLabel* end : {lb_min, lb_max}) {
        QFont bold = end->font();
        bold.setBold(true);
        end->setFont(bold);
    }
    tb_alpha = new QSlider(Qt::Horizontal, gb_alpha);
    tb_alpha->setGeometry(42, 40, 172, 24);
    tb_alpha->setRange(10, 255);
    tb_alpha->setValue(255);
    tb_alpha->setTickPosition(QSlider::NoTicks);
    return tab;
}

QGroupBox* Tf_options::BuildMusicBox(QWidget* tab) {
    auto* box = new QGroupBox(QStringLiteral("Manage background music here"), tab);
    box->setGeometry(4, 4, 263, 150);
    cb_music = new QCheckBox(QStringLiteral("Music enabled"), box);
    cb_music->setGeometry(kLeft, 20, 240, 20);
    cb_music->setEnabled(false);
    cb_loop = new QRadioButton(QStringLiteral("Loop current track"), box);
    cb_loop->setGeometry(kLeft, 42, 240, 20);
    cb_loop_all = new QRadioButton(QStringLiteral("Loop throw available tracks"), box);
    cb_loop_all->setGeometry(kLeft, 62, 240, 20);
    cb_loop_all->setChecked(true);
    bt_browse = new QPushButton(QStringLiteral("Browse..."), box);
    bt_browse->setGeometry(kLeft, 86, 80, 24);
    bt_browse->setFlat(true);
    bt_next = new QPushButton(QStringLiteral("Next"), box);
    bt_next->setGeometry(96, 86, 75, 24);
    MakeLabel(QStringLiteral("Now playing:"), box, kLeft, 114, 240);
    lb_music = MakeLabel(QStringLiteral("<none selected>"), box, kLeft, 130, 247);
    lb_music->setTextFormat(Qt::PlainText);
    lb_music->setAlignment(Qt::AlignCenter);
    QFont bold = lb_music->font();
    bold.setBold(true);
    lb_music->setFont(bold);
    return box;
}

QGroupBox* Tf_options::BuildSoundsBox(QWidget* tab) {
    auto* box = new QGroupBox(QStringLiteral("Enable or disable sounds, included with theme"), tab);
    box->setGeometry(4, 160, 263, 222);
    const struct {
        const char* caption;
        SoundEffect effect;
        bool app_state_t::*switch_on;
        QByteArray theme_t::*sound;
    } rows[] = {
        {"Explosion", seExplosion, &app_state_t::cb_exp, &theme_t::snd_explosion},
        {"Move letter", seMove, &app_state_t::cb_lettermove, &theme_t::snd_move},
        {"Pick letter", sePick, &app_state_t::cb_pick, &theme_t::snd_pick},
        {"Button mouse over", seButtonOver, &app_state_t::cb_butover, &theme_t::snd_butover},
        {"Button down", seButtonDown, &app_state_t::cb_butdown, &theme_t::snd_butdown},
        {"Path not found", seNoPath, &app_state_t::cb_nopath, &theme_t::snd_nopath},
        {"Next level", seLevelUp, &app_state_t::cb_levelup, &theme_t::snd_levelup},
    };
    const QIcon play = style()->standardIcon(QStyle::SP_MediaPlay);
    int y = 22;
    for (const auto& row : rows) {
        QCheckBox* check = MakeLeftTextBox(QString::fromLatin1(row.caption), box, kLeft, y, 200);
        check->setChecked(true);
        auto* preview = new QPushButton(play, QString(), box);
        preview->setGeometry(222, y - 1, 28, 22);
        preview->setToolTip(QStringLiteral("Play"));
        sound_rows.push_back({check, preview, row.effect, row.switch_on, row.sound});
        y += 28;
    }
    return box;
}

QWidget* Tf_options::BuildSoundTab() {
    auto* tab = new QWidget;
    BuildMusicBox(tab);
    BuildSoundsBox(tab);
    return tab;
}

QWidget* Tf_options::BuildAboutTab() {
    auto* tab = new QWidget;
    auto* mem_about = new QFrame(tab);
    mem_about->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mem_about->setGeometry(kLeft, 104, 256, 153);
    auto* logo = new QLabel(mem_about);
    logo->setGeometry(4, 4, 120, 120);
    logo->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png"))
                        .scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* title = new QLabel(QStringLiteral("Tilvora 1.2"), mem_about);
    title->setGeometry(130, 52, 120, 20);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return tab;
}

void Tf_options::BuildControls() {
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    QFont small = font(); // pixel-sized, so the fixed layout fits whatever the system's font size
    small.setPixelSize(11);
    setFont(small);
    page_ctl = new QTabWidget(this);
    page_ctl->setGeometry(0, 0, kWidth, kHeight - kButtonPanelHeight);
    page_ctl->setDocumentMode(true);
    page_ctl->addTab(BuildGameTab(), QStringLiteral("Game"));
    page_ctl->addTab(BuildThemeTab(), QStringLiteral("Theme"));
    page_ctl->addTab(BuildSoundTab(), QStringLiteral("Sound"));
    page_ctl->addTab(BuildAboutTab(), QStringLiteral("About"));
    auto* pn_buttons = new QWidget(this);
    pn_buttons->setGeometry(0, kHeight - kButtonPanelHeight, kWidth, kButtonPanelHeight);
    bt_ok = new QPushButton(QStringLiteral("OK"), pn_buttons);
    bt_ok->setGeometry(112, 6, 75, 25);
    bt_ok->setDefault(true);
    bt_cancel = new QPushButton(QStringLiteral("Cancel"), pn_buttons);
    bt_cancel->setGeometry(196, 6, 75, 25);
    CentreOnScreen(*this);
}

} // namespace tilvora
