// The options window's controls: four tabs above the OK/Cancel panel, at fixed pixel
// positions in a 279 x 451 window whatever the system's font size.
#include "Options_form.h"

#include "BackgroundMusic.h"
#include "Main_form.h"
#include "SameRowClicks.h"
#include "StartUp.h"
#include "ThemeEffects.h"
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
// The tab area gets the top 451 - 36 = 415 pixels and the OK/Cancel panel the bottom 36.
constexpr int kButtonPanelHeight = 36;
constexpr int kLeft = 8;
// Controls start at kLeft and end at 8 + 255 = 263, inside the 279-pixel window.
constexpr int kInnerWidth = 255;

// A 16-pixel-high label owned by parent. By default it is as wide as the inner area.
QLabel* MakeLabel(const QString& text, QWidget* parent, int x, int y, int width = kInnerWidth) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 16);
    return label;
}

// The scroll bar always shows, so the text width does not change when the text grows past the
// memo's height.
QPlainTextEdit* MakeMemo(QWidget* parent, int y, int height) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(kLeft, y, kInnerWidth, height);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// One row at most is current. The list reactions take that row number.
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

// Stores the controls it makes in members that ShowLists and ShowAids fill later. The tab has no
// parent until BuildControls adds it to page_ctl.
QWidget* Tf_options::BuildGameTab() {
    auto* tab = new QWidget;
    MakeLabel(QStringLiteral("Available vocabularies, select one:"), tab, kLeft, 8);
    lbx_dict = MakeList(tab, 26, 110);
    lb_numwords = MakeLabel(QStringLiteral("Total words:"), tab, kLeft, 142);
    MakeLabel(QStringLiteral("Additional info:"), tab, kLeft, 162);
    mem_dictdesc = MakeMemo(tab, 180, 46);
    auto* pn_image = new QFrame(tab);
    pn_image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame is 2 + 253 + 2 = 257 wide and 2 + 61 + 2 = 65 tall, leaving a 2-pixel border round
    // the picture label inside it.
    pn_image->setGeometry(kLeft, 232, kInnerWidth + 2, 65);
    img_dict = new QLabel(pn_image);
    img_dict->setGeometry(2, 2, kInnerWidth - 2, 61); // the 253 x 61 picture area
    img_dict->setAlignment(Qt::AlignCenter);
    cb_preview = new QCheckBox(QStringLiteral("Show where the next letters land"), tab);
    cb_preview->setGeometry(kLeft, 302, kInnerWidth, 20);
    cb_messages = new QCheckBox(QStringLiteral("Show messages and hints"), tab);
    cb_messages->setGeometry(kLeft, 322, kInnerWidth, 20);
    auto* note =
        MakeLabel(QStringLiteral("Note: start new game, to see the changes."), tab, kLeft, 346);
    // A disabled label shows its text greyed.
    note->setEnabled(false);
    return tab;
}

QWidget* Tf_options::BuildThemeTab() {
    auto* tab = new QWidget;
    MakeLabel(QStringLiteral("Available themes, select one:"), tab, kLeft, 8);
    lbx_theme = MakeList(tab, 26, 110);
    MakeLabel(QStringLiteral("About theme:"), tab, kLeft, 142);
    mem_desc = MakeMemo(tab, 160, 92);
    // The box starts at x 2 rather than kLeft and is kLeft pixels wider, so its text on the left
    // lines up further out than the controls below.
    cb_alpha = MakeLeftTextBox(QStringLiteral("Make theme transparent (Windows 2000/XP)"), tab, 2,
                               258, kInnerWidth + kLeft);
    // An untitled frame round the opacity controls. ShowAlpha enables or disables them together,
    // following cb_alpha.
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
    // The same bounds SetAlphaPosition clamps to, so the slider and alpha_position always agree.
    tb_alpha->setRange(min_alpha, max_alpha);
    tb_alpha->setTickPosition(QSlider::NoTicks);
    return tab;
}

// Stores the music controls in members that ShowMusicControls fills from music.controls.
QGroupBox* Tf_options::BuildMusicBox(QWidget* tab) {
    auto* box = new QGroupBox(QStringLiteral("Manage background music here"), tab);
    box->setGeometry(4, 4, 263, 150);
    cb_music = new QCheckBox(QStringLiteral("Music enabled"), box);
    cb_music->setGeometry(kLeft, 20, 240, 20);
    cb_loop = new QRadioButton(QStringLiteral("Loop current track"), box);
    cb_loop->setGeometry(kLeft, 42, 240, 20);
    cb_loop_all = new QRadioButton(QStringLiteral("Loop throw available tracks"), box);
    cb_loop_all->setGeometry(kLeft, 62, 240, 20);
    bt_browse = new QPushButton(QStringLiteral("Browse..."), box);
    bt_browse->setGeometry(kLeft, 86, 80, 24);
    bt_browse->setFlat(true);
    bt_next = new QPushButton(QStringLiteral("Next"), box);
    bt_next->setGeometry(96, 86, 75, 24);
    MakeLabel(QStringLiteral("Now playing:"), box, kLeft, 114, 240);
    lb_music = MakeLabel(QStringLiteral("<none selected>"), box, kLeft, 130, 247);
    // Plain text, so a track's file name is never read as rich text.
    lb_music->setTextFormat(Qt::PlainText);
    lb_music->setAlignment(Qt::AlignCenter);
    QFont bold = lb_music->font();
    bold.setBold(true);
    lb_music->setFont(bold);
    return box;
}

// One row per entry of sound_rows, 28 pixels apart from y 22. The seven rows start at y 22 to 22 +
// 6 * 28 = 190, inside the 222-pixel box.
QGroupBox* Tf_options::BuildSoundsBox(QWidget* tab) {
    auto* box = new QGroupBox(QStringLiteral("Enable or disable sounds, included with theme"), tab);
    box->setGeometry(4, 160, 263, 222);
    const QIcon play = style()->standardIcon(QStyle::SP_MediaPlay);
    int y = 22;
    for (sound_row_t& row : sound_rows) {
        // The caption comes from the ThemeSound table as UTF-8.
        const QString caption = QString::fromUtf8(ThemeSound(row.effect)->caption);
        row.box = MakeLeftTextBox(caption, box, kLeft, y, 200);
        row.preview = new QPushButton(play, QString(), box);
        // The preview button starts one pixel above its row and is 22 tall, so it stands centred
        // on the 20-pixel check box.
        row.preview->setGeometry(222, y - 1, 28, 22);
        row.preview->setToolTip(QStringLiteral("Play"));
        y += 28;
    }
    return box;
}

// The music box takes y 4 to 154 and the sounds box starts at 160 below it.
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
    // The logo is scaled to fit 120 x 120 and keeps its aspect ratio.
    logo->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png"))
                        .scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* title =
        new QLabel(QStringLiteral("Tilvora ") + QString::fromLatin1(version_number), mem_about);
    title->setGeometry(130, 52, 120, 20);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* help = new QLabel(QStringLiteral("Press F1 in the game for help."), tab);
    help->setGeometry(kLeft, 264, 256, 16);
    help->setAlignment(Qt::AlignHCenter);
    return tab;
}

// Runs once: a non-null page_ctl marks the controls as built. Every Show function returns early
// while page_ctl is null, so state can change before the window is built. ConnectControls runs
// after every control exists, and ShowState then fills the controls from the current state.
void Tf_options::BuildControls() {
    if (page_ctl != nullptr)
        return;
    setWindowTitle(QStringLiteral("Options"));
    // Changing window flags hides a visible window. This runs before the first show, from
    // setVisible or from ChooseAnotherDictionary, so nothing is hidden.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    QFont small = font(); // pixel-sized, so the fixed layout fits whatever the system's font size
    small.setPixelSize(11);
    // Set on the dialog before the tabs are added, so each tab and its controls take this 11-pixel
    // font when reparented.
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
    // Enter in the dialog presses OK.
    bt_ok->setDefault(true);
    bt_cancel = new QPushButton(QStringLiteral("Cancel"), pn_buttons);
    bt_cancel->setGeometry(196, 6, 75, 25);
    CentreOnScreen(*this);
    ConnectControls();
    ShowState();
}

void Tf_options::ConnectControls() {
    // Each reaction runs through Guarded. The generic inner lambda passes on whatever arguments
    // the signal carries, none or one.
    const auto on = [this](auto* sender, auto signal, auto reaction) {
        QObject::connect(sender, signal, this, [this, reaction](auto... values) {
            Guarded([&] { reaction(values...); });
        });
    };
    on(page_ctl, &QTabWidget::currentChanged, [this](int index) { TabShown(index); });
    // A click reacts also on the entry already selected: a damaged dictionary asks again and a
    // theme that failed to load can be tried again.
    const auto on_list = [this, &on](QListWidget* list, auto reaction) {
        // currentRowChanged fires only when the row changes. SameRowClicks also passes clicks on
        // the current row, and both paths run the same reaction.
        on(list, &QListWidget::currentRowChanged, reaction);
        new SameRowClicks(*list, [this, reaction](int row) { Guarded([&] { reaction(row); }); });
    };
    on_list(lbx_dict, [this](int row) {
        // The row is stored first because lbx_dictClick reads dictionary_row rather than taking
        // the row. ShowLists then shows the row the click left in place.
        dictionary_row = row;
        lbx_dictClick();
        ShowLists();
    });
    on_list(lbx_theme, [this](int row) {
        theme_row = row;
        lbx_themeClick();
        ShowLists();
    });
    on(cb_preview, &QCheckBox::toggled, [this](bool checked) {
        app.landing_preview = checked;
        f_main.WakeLoop();
    });
    on(cb_messages, &QCheckBox::toggled, [this](bool checked) {
        app.messages = checked;
        f_main.WakeLoop();
    });
    on(cb_alpha, &QCheckBox::toggled, [this](bool checked) { SetAlphaChecked(checked); });
    on(tb_alpha, &QSlider::valueChanged, [this](int position) { SetAlphaPosition(position); });
    for (const sound_row_t& row : sound_rows) {
        // switch_on is a pointer to a member of app. The row is copied into the lambda, so the
        // reaction does not depend on sound_rows later.
        on(row.box, &QCheckBox::toggled,
           [this, row](bool checked) { app.*row.switch_on = checked; });
        on(row.preview, &QPushButton::clicked, [this, row](bool) { effects.Preview(row.effect); });
    }
    on(cb_music, &QCheckBox::toggled, [this](bool checked) {
        music.cb_musicClick(checked);
        ShowMusicControls();
    });
    // toggled fires for the button that turns off as well as the one that turns on. Only the newly
    // checked one calls the player, and both refresh the controls.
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
    // Cancel goes through reject, which reloads the stored settings.
    on(bt_cancel, &QPushButton::clicked, [this](bool) { reject(); });
}

} // namespace tilvora
