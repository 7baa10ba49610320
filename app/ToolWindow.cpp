/*
 * Places, fits and styles the game's own windows and drags them by their body. CentreOverGame
 * finds the game window through GameWindowOf and keeps the result on that screen. FitTexts shrinks
 * each qualifying control's font one pixel at a time through ShrinkUntilFits. BodyDrag filters the
 * mouse events of the widgets it watches and passes left-button presses, moves and releases to its
 * WindowDrag, which acts on the window it was built with.
 */
#include "ToolWindow.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tilvora {

namespace {

constexpr int smallest_text_pixels = 8;

// A parent wins over game: the parent's top-level window is returned even when game is given, and
// game counts only while it is visible.
const QWidget* GameWindowOf(const QWidget& window, const QWidget* game) {
    if (const QWidget* parent = window.parentWidget())
        return parent->window();
    return game != nullptr && game->isVisible() ? game : nullptr;
}

void ShrinkUntilFits(QWidget& control) {
    QFont font = control.font();
    int pixels = QFontInfo(font).pixelSize();
    // The font is set again after each step so that sizeHint measures the smaller text. At 8
    // pixels the loop stops even if the text still overflows: 12-pixel text that would fit at 10
    // ends at 10.
    while (control.sizeHint().width() > control.width() && pixels > smallest_text_pixels) {
        font.setPixelSize(--pixels);
        control.setFont(font);
    }
}

} // namespace

void CentreOverGame(QWidget& window, const QWidget* game) {
    const QWidget* over = GameWindowOf(window, game);
    const QScreen* screen = over != nullptr ? over->screen() : window.screen();
    if (screen == nullptr)
        return;
    const QRect desktop = screen->availableGeometry();
    QRect area(QPoint(), window.frameGeometry().size());
    area.moveCenter(over != nullptr ? over->frameGeometry().center() : desktop.center());
    // Kept on the screen, its top left corner first, where the title bar is.
    area.moveLeft(
        std::max(desktop.left(), std::min(area.left(), desktop.right() - area.width() + 1)));
    area.moveTop(
        std::max(desktop.top(), std::min(area.top(), desktop.bottom() - area.height() + 1)));
    window.move(area.topLeft());
}

void FitTexts(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->wordWrap())
            ShrinkUntilFits(*label);
    }
    for (QAbstractButton* box : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(box) != nullptr || qobject_cast<QRadioButton*>(box) != nullptr)
            ShrinkUntilFits(*box);
    }
}

QFont BoldSansFont(int pixel_size) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(true);
    return font;
}

void BodyDrag::Watch(QWidget& widget) {
    widget.installEventFilter(this);
}

bool BodyDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint global = mouse.globalPosition().toPoint();
        if (type == QEvent::MouseMove) {
            // Moves test the buttons held down, while presses and releases test the one button
            // that changed.
            if (mouse.buttons().testFlag(Qt::LeftButton)) {
                drag.Follow(window, global);
            }
        } else if (mouse.button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress) {
                drag.Press(window, global, true);
            } else {
                drag.Release();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvora
