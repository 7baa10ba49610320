/*
 * Watches the list's viewport for left-button presses and releases. A press is remembered only
 * when it lands on the row that is already current, and the matching release on that same row
 * calls the reaction with it. Every event is passed on to the base filter, so the list still
 * handles each click itself.
 */
#include "SameRowClicks.h"

#include <QListWidget>
#include <QMouseEvent>

namespace tilvora {

SameRowClicks::SameRowClicks(QListWidget& list, std::function<void(int)> reaction)
    : QObject(&list), list(list), reaction(std::move(reaction)) {
    list.viewport()->installEventFilter(this);
}

bool SameRowClicks::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (mouse.button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    const QListWidgetItem* item = list.itemAt(mouse.position().toPoint());
    const int row = item != nullptr ? list.row(item) : -1;
    if (type == QEvent::MouseButtonPress) {
        // A press on another row or on empty space stores -1, so its release never reacts; the
        // list reports that click as a row change.
        pressed_row = row >= 0 && row == list.currentRow() ? row : -1;
    } else {
        const int clicked = pressed_row;
        pressed_row = -1;
        if (clicked >= 0 && row == clicked)
            reaction(clicked);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvora
