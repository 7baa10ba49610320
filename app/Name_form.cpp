/*
 * Builds the winner's name window from a background picture, three centred caption lines, a
 * ten-character name box prefilled with "anonymous" and a flat OK button, all at fixed pixel
 * positions. OK, or Enter in a non-empty box, passes the typed name and the scores path to
 * logic.AddScore and reports a non-zero result as a failed write. It then accepts the dialog and
 * runs the Top-10 window modally. Enter is caught by this dialog's event filter on the name box,
 * installed in the constructor.
 */
#include "Name_form.h"

#include "NotSaved.h"
#include "ThemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tilvora {
namespace {

// The window's fixed size. The background and every caption line span the full width, so the
// captions stay centred on kWidth.
constexpr int kWidth = 229;
constexpr int kHeight = 225;

// The background picture, its magenta parts see-through so the window colour shows there.
QLabel* MakeBackground(QWidget* window) {
    QPixmap picture(QStringLiteral(":/pictures/name.bmp"));
    picture.setMask(picture.createMaskFromColor(QColor(0xff, 0x00, 0xff), Qt::MaskInColor));
    auto* background = new QLabel(window);
    background->setGeometry(0, 0, kWidth, kHeight);
    background->setPixmap(picture);
    return background;
}

void AddCaptionLine(const QString& text, int top, QWidget* window) {
    auto* label = new QLabel(text, window);
    label->setFont(BoldSansFont(19));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, kWidth, 26);
}

QLineEdit* MakeNameBox(QWidget* window) {
    auto* box = new QLineEdit(QStringLiteral("anonymous"), window);
    // The stored name is whatever the box holds, converted with toStdString, which gives UTF-8.
    box->setMaxLength(10);
    box->setGeometry(40, 112, 149, 24);
    return box;
}

QPushButton* MakeOkButton(QWidget* window) {
    auto* button = new QPushButton(QStringLiteral("OK"), window);
    button->setFlat(true);
    button->setGeometry(77, 146, 75, 25);
    return button;
}

} // namespace

Tf_name::Tf_name(QuandelLogic& logic, const app_state_t& app, Tf_scores& scores, Dialogs& dialogs,
                 QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bg_img(MakeBackground(this)), e_name(MakeNameBox(this)), bt_ok(MakeOkButton(this)),
      logic(logic), app(app), scores_window(scores), dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Enter your name"));
    setFixedSize(kWidth, kHeight);
    // Each line is 26 pixels tall and starts where the one above ends: 22 + 26 = 48, and 48 + 26 =
    // 74.
    AddCaptionLine(QStringLiteral("You are the winner!"), 22, this);
    AddCaptionLine(QStringLiteral("Congratulations!!!"), 48, this);
    AddCaptionLine(QStringLiteral("Enter your name:"), 74, this);
    FitTexts(*this);
    // Key presses in the box reach eventFilter before the box and the dialog handle them.
    e_name->installEventFilter(this);
    body_drag.Watch(*this);
    connect(bt_ok, &QPushButton::clicked, this, &Tf_name::bt_okClick);
}

void Tf_name::bt_okClick() {
    // Any non-zero result counts as a failed write. The window still closes and the Top-10 window
    // still shows.
    if (logic.AddScore(app.ScoresPath(), e_name->text().toStdString()) != 0)
        ReportNotWritten(dialogs, this, QStringLiteral("The score was not saved"),
                         app.ScoresPath());
    // The name window is hidden before the Top-10 window runs its own modal loop.
    accept();
    scores_window.exec();
}

void Tf_name::SetColors(int32_t font_color, int32_t back_color) {
    // Starts from the current palette, so every other role keeps its colour.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ThemeColor(font_color));
    colors.setColor(QPalette::ButtonText, ThemeColor(font_color)); // the flat OK on the window
    colors.setColor(QPalette::Window, ThemeColor(back_color));
    setPalette(colors);
}

void Tf_name::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised. Only a
    // show made by the program centres the window and selects the name.
    if (!event->spontaneous()) {
        CentreOverGame(*this, game_window);
        e_name->setFocus();
        // The previous name, or "anonymous", is replaced by the first key typed.
        e_name->selectAll();
    }
}

// Escape and a close from the window system both land here; neither may lose the result.
void Tf_name::reject() {}

bool Tf_name::eventFilter(QObject* watched, QEvent* event) {
    if (watched == e_name && event->type() == QEvent::KeyPress) {
        // The cast relies on the KeyPress check above.
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            e_nameKeyDown();
            return true;
        }
    }
    // Other events and other watched objects go to the base filter.
    return QDialog::eventFilter(watched, event);
}

void Tf_name::e_nameKeyDown() {
    if (!e_name->text().isEmpty()) {
        bt_okClick();
    }
}

} // namespace tilvora
