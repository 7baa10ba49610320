/*
 * Builds the help dialog, a rich-text label with the rules and keys above a right-aligned Close
 * button, and recolours it to the theme. Tf_main makes it on first use and calls SetColors then
 * and on each theme change.
 */
#include "Help_form.h"

#include "ThemeColor.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tilvora {

// The HTML is shown as rich text by the label. The rules it states (three target words, 60 points
// a level, four letters after a failed move) are plain text and must be edited by hand when the
// game changes.
QString HelpText() {
    return QStringLiteral(
        "<h3>How to play</h3>"
        "<p>Click a letter, then an empty cell: the letter travels there if a free path of "
        "empty cells leads to it, step by step to any of the eight neighbours. You can also "
        "drag it.</p>"
        "<p>Lay one of the three target words in a row, a column or a diagonal, read in any "
        "of the eight directions: its letters explode, and each exploding letter scores once "
        "for every word found by the move.</p>"
        "<p>A move that forms no word lets the four announced letters arrive. Every 60 points "
        "the level changes: every letter explodes and three new target words are given.</p>"
        "<p>The game ends when every cell holds a letter.</p>"
        "<h3>Keys</h3>"
        "<table cellspacing='2'>"
        "<tr><td>Arrows, Home, End, Page Up, Page Down</td><td>move the cursor</td></tr>"
        "<tr><td>Space, Return</td><td>click the cell under the cursor</td></tr>"
        "<tr><td>Ctrl+N</td><td>new game</td></tr>"
        "<tr><td>Ctrl+Z</td><td>undo</td></tr>"
        "<tr><td>Ctrl+S, Ctrl+L</td><td>save, load</td></tr>"
        "<tr><td>Ctrl+H</td><td>the Top-10 table</td></tr>"
        "<tr><td>O</td><td>options</td></tr>"
        "<tr><td>B</td><td>minimise</td></tr>"
        "<tr><td>Ctrl+Q</td><td>exit</td></tr>"
        "<tr><td>F1</td><td>this help</td></tr>"
        "</table>");
}

Tf_help::Tf_help(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tilvora help"));
    lb_text = new QLabel(HelpText(), this);
    lb_text->setWordWrap(true);
    lb_text->setTextFormat(Qt::RichText);
    // A fixed width lets word wrap break the text into lines of that width, so the label's height
    // follows from the text.
    lb_text->setFixedWidth(420);
    bt_close = new QPushButton(QStringLiteral("Close"), this);
    // As the default button, Close takes Return, and accept ends the exec call that showed the
    // window.
    bt_close->setDefault(true);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_text);
    layout->addWidget(bt_close, 0, Qt::AlignRight);
    // The dialog keeps the size the layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only the window background and its text are recoloured; the Close button keeps its own palette
// roles.
void Tf_help::SetColors(int32_t font_color, int32_t back_color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ThemeColor(back_color));
    colors.setColor(QPalette::WindowText, ThemeColor(font_color));
    setPalette(colors);
    // Without auto-fill the Window colour would not be painted behind the label.
    setAutoFillBackground(true);
}

} // namespace tilvora
