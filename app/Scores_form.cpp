#include "Scores_form.h"

#include "NotSaved.h"
#include "ThemeColor.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeWidget>

#include <iterator>

namespace tilvora {
namespace {

constexpr int kWidth = 575;
constexpr int kHeight = 298;
constexpr int kColumnWidths[] = {35, 130, 110, 100, 200}; // #, name, score, time, dictionary

// Plain scroll bars without arrows or bevels: the groove in the list's background colour, the
// handle in its text colour.
void SetFlatScrollBars(QTreeWidget& list) {
    const QString sheet =
        QStringLiteral("QScrollBar { border: none; background: %1; }"
                       "QScrollBar:vertical { width: 12px; }"
                       "QScrollBar:horizontal { height: 12px; }"
                       "QScrollBar::handle { background: %2; }"
                       "QScrollBar::handle:vertical { min-height: 20px; }"
                       "QScrollBar::handle:horizontal { min-width: 20px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line"
                       " { border: none; width: 0; height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(list.palette().color(QPalette::Base).name(),
                 list.palette().color(QPalette::Text).name());
    list.verticalScrollBar()->setStyleSheet(sheet);
    list.horizontalScrollBar()->setStyleSheet(sheet);
}

// The list fills the window; the buttons lie over its bottom left corner.
void SetUpList(QTreeWidget& list) {
    list.setGeometry(0, 0, kWidth, kHeight);
    list.lower();
    list.setFrameShape(QFrame::NoFrame);
    list.setColumnCount(static_cast<int>(std::size(kColumnWidths)));
    for (int column = 0; column < list.columnCount(); ++column) {
        list.setColumnWidth(column, kColumnWidths[column]);
    }
    list.setHeaderHidden(true);
    list.header()->setStretchLastSection(false);
    list.header()->setSectionsClickable(false);
    list.setRootIsDecorated(false);
    list.setSortingEnabled(false);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setFocusPolicy(Qt::NoFocus);
    list.setFont(BoldSansFont(16));
    SetFlatScrollBars(list);
}

// The position column is left-aligned, the others centred.
void AddRow(QTreeWidget& list, const QStringList& texts) {
    auto* row = new QTreeWidgetItem(&list, texts);
    row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 1; column < list.columnCount(); ++column) {
        row->setTextAlignment(column, Qt::AlignCenter);
    }
}

// Buttons of 75 by 25 pixels in small 11-pixel type, in which "Reset Scores" fits.
QPushButton* MakeButton(const QString& text, int left, QWidget* window) {
    auto* button = new QPushButton(text, window);
    button->setGeometry(left, 264, 75, 25);
    QFont small = button->font();
    small.setPixelSize(11);
    button->setFont(small);
    return button;
}

} // namespace

Tf_scores::Tf_scores(QuandelLogic& logic, const app_state_t& app, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool), lv_scores(new QTreeWidget(this)),
      bt_reset(MakeButton(QStringLiteral("Reset Scores"), 8, this)),
      bt_close(MakeButton(QStringLiteral("Close"), 88, this)), logic(logic), app(app),
      dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Top 10"));
    setFixedSize(kWidth, kHeight);
    // Return closes the window; only a deliberate click resets the table.
    bt_reset->setAutoDefault(false);
    bt_close->setDefault(true);
    SetUpList(*lv_scores);
    body_drag.Watch(*lv_scores->viewport());
    connect(bt_reset, &QPushButton::clicked, this, &Tf_scores::bt_resetClick);
    connect(bt_close, &QPushButton::clicked, this, &Tf_scores::bt_closeClick);
}

void Tf_scores::FormShow() {
    logic.LoadScores(app.ScoresPath());
    lv_scores->clear();
    AddRow(*lv_scores, {"#", "Name", "Score", "Time", "Dictionary"});
    AddRow(*lv_scores, {});
    int position = 1;
    for (const score_t& entry : logic.scores) {
        AddRow(*lv_scores,
               {QString::number(position++) + '.', QString::fromStdString(NameOf(entry)),
                QString::number(entry.score), QString::fromStdString(logic.FormatTime(entry.time)),
                QString::fromStdString(DictionaryOf(entry))});
    }
}

// The default table replaces the file whole, so a failed write leaves the old table in place
// instead of no table at all.
void Tf_scores::bt_resetClick() {
    if (!dialogs.Confirm(this, QStringLiteral("Are you shure you want to reset all scores?"),
                         game_caption, DefaultAnswer::no)) {
        return;
    }
    logic.scores.clear();
    if (logic.ResetScores(app.ScoresPath()) != 0)
        ReportNotWritten(dialogs, this, QStringLiteral("The scores were not reset"),
                         app.ScoresPath());
    FormShow();
}

void Tf_scores::bt_closeClick() {
    close();
}

void Tf_scores::SetColors(int32_t font_color, int32_t back_color) {
    QPalette colors = lv_scores->palette();
    colors.setColor(QPalette::Text, ThemeColor(font_color));
    colors.setColor(QPalette::Base, ThemeColor(back_color));
    lv_scores->setPalette(colors);
    SetFlatScrollBars(*lv_scores);
}

// A window brought back from the task bar is not shown anew.
void Tf_scores::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CentreOverGame(*this, game_window);
        FormShow();
        bt_close->setFocus();
    }
}

} // namespace tilvora
