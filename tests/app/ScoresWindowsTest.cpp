// The Top-10 window and the name window, driven in-process on a scratch application folder:
// what the list shows, the reset question, the theme colours and the end-of-game name entry
// with its nested modal Top-10 window.
#include "Name_form.h"
#include "ReadOnlyFolder.h"
#include "Scores_form.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using Row = std::vector<std::string>;

// The reset button's question must match this text word for word, as the scripted dialogs record
// it.
const QString reset_question = QStringLiteral("Are you shure you want to reset all scores?");

using testing::ScriptedDialogs;

// Reads one top-level row as strings, one per column. An index past the last row gives an empty
// row, so a check on a missing row fails in the comparison instead of reaching a null item.
Row RowAt(const QTreeWidget& list, int index) {
    Row row;
    if (index >= list.topLevelItemCount()) {
        return row;
    }
    for (int column = 0; column < list.columnCount(); ++column) {
        row.push_back(list.topLevelItem(index)->text(column).toStdString());
    }
    return row;
}

// Every row the window shows is a top-level item, the header and the blank line included. So index
// 0 is the header, 1 is the blank line and 2 is first place.
std::vector<Row> Rows(const QTreeWidget& list) {
    std::vector<Row> rows;
    for (int index = 0; index < list.topLevelItemCount(); ++index) {
        rows.push_back(RowAt(list, index));
    }
    return rows;
}

// The row a freshly written table shows at a place. For example, DefaultRow(3) is {"3.",
// "anonymous", "10", "00:02:00", "Cars"}.
Row DefaultRow(int position) {
    return {std::to_string(position) + ".", "anonymous", "10", "00:02:00", "Cars"};
}

// When the event loop next turns, while context lives: hands the active modal window to
// inspect and closes it. Also keeps a test from hanging on a modal window nothing else closes.
void CloseActiveModalLater(QObject* context, std::function<void(QWidget*)> inspect) {
    // A zero delay runs the lambda only when the event loop next turns, which happens inside the
    // modal exec the caller starts next, so the modal widget exists by then. inspect also receives
    // null, so a caller can see that nothing modal was open.
    QTimer::singleShot(0, context, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        inspect(modal);
        if (modal != nullptr) {
            modal->close();
        }
    });
}

// Counts exact matches over the rectangle, with both edges inclusive as QRect's right() and
// bottom() are. There is no tolerance, so blended edge pixels do not count.
int CountPixels(const QImage& image, const QRect& area, QColor color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// Red and blue differ in both, so a colour read the wrong way round shows.
constexpr int32_t font_color = 0x00332211;
constexpr int32_t back_color = 0x00ccbbaa;
// The pixels must show the integers with the low byte as red: 0x00332211 paints red 0x11, green
// 0x22, blue 0x33.
const QColor font_qcolor(0x11, 0x22, 0x33);
const QColor back_qcolor(0xaa, 0xbb, 0xcc);

// Members are built in declaration order, so the Top-10 window, built last, takes logic, app and
// dialogs by reference after they exist. Each test gets its own scratch folder.
class ScoresWindows : public ::testing::Test {
  protected:
    ScoresWindows() {
        // The data folder must exist before anything writes the scores file; FileBytes reads it as
        // data/scores.bin.
        std::filesystem::create_directories(folder.Path("data"));
        app.app_dir = folder.Path("");
    }

    // Adds a result to the file as another game would.
    void StoreResult(const std::string& name, int32_t points, int32_t seconds) {
        // A separate logic loads the current table first, so AddScore inserts into what the file
        // already holds. The time is stored in milliseconds, so 3725 s becomes 3725000.
        QuandelLogic other;
        other.LoadScores(app.ScoresPath());
        other.score = points;
        other.elapsed_ms = seconds * 1000;
        other.dictionary_name = "English";
        ASSERT_EQ(other.AddScore(app.ScoresPath(), name), 0);
    }

    // A separate reader shows only what the file holds, not what the window's logic keeps in
    // memory. On a failed load the error is reported and the list is still returned.
    std::list<score_t> FileTable() const {
        QuandelLogic reader;
        EXPECT_EQ(reader.LoadScores(app.ScoresPath()), 0) << "the file was not a valid table";
        return reader.scores;
    }

    std::vector<uint8_t> FileBytes() const { return folder.Read("data/scores.bin"); }

    TempFolder folder;
    app_state_t app;
    QuandelLogic logic;
    ScriptedDialogs dialogs;
    // Built after logic, app and dialogs because it is declared after them.
    Tf_scores f_scores{logic, app, dialogs};
};

TEST_F(ScoresWindows, FirstShowWritesAndListsTheDefaultTable) {
    f_scores.show();

    // Showing with no scores file yet writes the default table, which is 2048 bytes in the file.
    EXPECT_EQ(std::filesystem::file_size(app.ScoresPath()), 2048u);
    const std::vector<Row> rows = Rows(*f_scores.lv_scores);
    // 12 rows: the header, a blank line and ten places.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], (Row{"#", "Name", "Score", "Time", "Dictionary"}));
    // Five empty strings, one per column.
    EXPECT_EQ(rows[1], Row(5, ""));
    for (int position = 1; position <= 10; ++position) {
        EXPECT_EQ(rows[static_cast<size_t>(position) + 1], DefaultRow(position));
    }
}

TEST_F(ScoresWindows, EveryShowReadsTheFileAgain) {
    f_scores.show();
    // The logic is not reloaded between the two shows, so zoe appears only if show reads the file
    // again.
    f_scores.hide();
    StoreResult("zoe", 15, 3725);
    f_scores.show();

    const std::vector<Row> rows = Rows(*f_scores.lv_scores);
    ASSERT_EQ(rows.size(), 12u);
    // 3725 s is 1 h 2 min 5 s, shown as "01:02:05". 15 points beats the default 10, so zoe goes
    // first and the defaults are renumbered one place down. The list still ends at place 10.
    EXPECT_EQ(rows[2], (Row{"1.", "zoe", "15", "01:02:05", "English"}));
    EXPECT_EQ(rows[3], DefaultRow(2));
    EXPECT_EQ(rows[11], DefaultRow(10));
}

// Names of other programs' 8-bit texts and names cut inside a character show as readable
// text, never with replacement marks.
TEST_F(ScoresWindows, NamesShowWithoutReplacementMarks) {
    // The scores 30, 20 and 15 fix the order of the names as rows 2, 3 and 4.
    StoreResult("J\xF6rg", 30, 60);
    StoreResult("Zo\xC3", 20, 60);
    StoreResult("\u00c5sa \U0001F600", 15, 60);
    f_scores.show();
    EXPECT_EQ(RowAt(*f_scores.lv_scores, 2)[1], "J\u00f6rg");
    // A name that ends inside a multi-byte character shows with the partial character dropped.
    EXPECT_EQ(RowAt(*f_scores.lv_scores, 3)[1], "Zo");
    EXPECT_EQ(RowAt(*f_scores.lv_scores, 4)[1], "\u00c5sa \U0001F600");
}

class ResetScores : public ScoresWindows, public ::testing::WithParamInterface<bool> {};

TEST_P(ResetScores, AsksAndResetsOnlyOnYes) {
    const bool yes = GetParam();
    StoreResult("zoe", 15, 3725);
    f_scores.show();
    // The bytes are taken after show, because the first show may itself write the file.
    const std::vector<uint8_t> before = FileBytes();

    // One answer is queued for the one question a click asks.
    dialogs.confirm_answers = {yes};
    QTest::mouseClick(f_scores.bt_reset, Qt::LeftButton);

    EXPECT_EQ(dialogs.questions, std::vector<QString>{reset_question});
    // The question is parented to the Top-10 window.
    EXPECT_EQ(dialogs.parents, std::vector<QWidget*>{&f_scores});
    if (yes) {
        EXPECT_EQ(RowAt(*f_scores.lv_scores, 2), DefaultRow(1));
        // After Yes, every entry in the file is the default anonymous with 10 points.
        for (const score_t& entry : FileTable()) {
            EXPECT_EQ(NameOf(entry), "anonymous");
            EXPECT_EQ(entry.score, 10);
        }
    } else {
        EXPECT_EQ(RowAt(*f_scores.lv_scores, 2)[1], "zoe");
        // After No, the file is unchanged byte for byte.
        EXPECT_EQ(FileBytes(), before);
    }
}

// Bool() gives false and then true; the lambda names the cases No and Yes.
INSTANTIATE_TEST_SUITE_P(Answer, ResetScores, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

// Return pressed on the Top-10 window closes it; the reset question, asked only on a click,
// answers No to Return.
TEST_F(ScoresWindows, ReturnClosesTheWindowAndTheResetQuestionDefaultsToNo) {
    StoreResult("zoe", 15, 3725);
    bool closed = false;
    // The key must be pressed while exec runs, so it is queued. done(Rejected) then ends exec
    // whatever Return did, so the test cannot hang. Return goes to the focused control, or to the
    // window if none has focus.
    QTimer::singleShot(0, &f_scores, [&] {
        QWidget* focus = f_scores.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &f_scores, Qt::Key_Return);
        closed = !f_scores.isVisible();
        f_scores.done(QDialog::Rejected);
    });
    f_scores.exec();
    EXPECT_TRUE(closed);
    // No question was asked, so Return did not trigger the reset button.
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(NameOf(FileTable().front()), "zoe");

    f_scores.show();
    QTest::mouseClick(f_scores.bt_reset, Qt::LeftButton);
    // The scripted dialogs record the default answer each question was asked with.
    EXPECT_EQ(dialogs.default_answers, std::vector<DefaultAnswer>{DefaultAnswer::no});
}

// The real question box: Return gives the default answer.
TEST(QuestionBox, ReturnGivesTheDefaultAnswer) {
    QtDialogs real;
    for (const DefaultAnswer answer : {DefaultAnswer::yes, DefaultAnswer::no}) {
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        // Confirm opens a real box with no parent, and the queued Return reaches it as the active
        // modal window. Confirm returns true only for yes, so each pass checks that Return picks
        // the default.
        EXPECT_EQ(real.Confirm(nullptr, "Sure?", "Question", answer), answer == DefaultAnswer::yes);
    }
}

TEST_F(ScoresWindows, ThemeColoursPaintTheList) {
    // The colours are set before show, so the first paint uses them.
    f_scores.SetColors(font_color, back_color);
    f_scores.show();

    QTreeWidget& list = *f_scores.lv_scores;
    ASSERT_EQ(list.topLevelItemCount(), 12);
    // Item rectangles are in viewport coordinates, so only the viewport is grabbed.
    const QImage face = list.viewport()->grab().toImage();
    const QRect header_row = list.visualItemRect(list.topLevelItem(0));
    const QRect empty_row = list.visualItemRect(list.topLevelItem(1));
    // The blank row holds no text, so its centre shows the background colour exactly.
    EXPECT_EQ(face.pixelColor(empty_row.center()), back_qcolor);
    // More than 20 exact font-colour pixels in the header row show that its text was painted in
    // that colour.
    EXPECT_GT(CountPixels(face, header_row, font_qcolor), 20);
}

// The list takes the whole 575 x 298 window; the buttons lie over it.
TEST_F(ScoresWindows, TheListFillsTheWindowWithTheButtonsOverIt) {
    f_scores.show();
    EXPECT_EQ(f_scores.size(), QSize(575, 298));
    EXPECT_EQ(f_scores.lv_scores->geometry(), f_scores.rect());
    for (QPushButton* button : {f_scores.bt_reset, f_scores.bt_close})
        EXPECT_EQ(f_scores.childAt(button->geometry().center()), button);
}

// Both windows show over the game window wherever it stands, given as their parent or not.
TEST_F(ScoresWindows, BothWindowsShowOverTheGameWindow) {
    QWidget game;
    game.resize(640, 480);
    game.show();
    // The window is moved after show and away from the screen corner, so a window placed at a
    // default spot would not share its centre.
    game.move(game.screen()->availableGeometry().topLeft() + QPoint(150, 60));
    Tf_name f_name(logic, app, f_scores, dialogs);
    f_scores.game_window = &game;
    f_name.game_window = &game;
    // This one gets the game window as its Qt parent, while the other two get it only through
    // game_window.
    Tf_scores child_scores(logic, app, dialogs, &game);
    for (QDialog* window : std::initializer_list<QDialog*>{&f_scores, &f_name, &child_scores}) {
        window->show();
        // Frame geometries are compared, so the window decorations are counted in both centres.
        EXPECT_EQ(window->frameGeometry().center(), game.frameGeometry().center())
            << window->windowTitle().toStdString();
        window->hide();
    }
}

TEST_F(ScoresWindows, BothWindowsAreDraggedByTheirBody) {
    Tf_name f_name(logic, app, f_scores, dialogs);
    // The cast gives the braced list a single element type.
    for (QWidget* body : {f_scores.lv_scores->viewport(), static_cast<QWidget*>(f_name.bg_img)}) {
        QWidget& window = *body->window();
        SCOPED_TRACE(window.windowTitle().toStdString());
        window.show();
        const QPoint start = window.pos();

        // Pressing at (20, 20) and moving to (50, 40) drags by (30, 20). The move after the
        // release must not add to it.
        QTest::mousePress(body, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(body, QPoint(50, 40));
        QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(50, 40));
        QTest::mouseMove(body, QPoint(90, 90)); // no button held: no drag

        EXPECT_EQ(window.pos(), start + QPoint(30, 20));
        window.hide();
    }
}

// The end of a game whose 15 points in 3725 seconds beat the default table.
class NameWindow : public ScoresWindows {
  protected:
    // The window's logic holds the table from the file and a finished game of 15 points in 3725 s,
    // which beats the default 10 points.
    NameWindow() {
        logic.LoadScores(app.ScoresPath());
        logic.score = 15;
        logic.elapsed_ms = 3725 * 1000;
        logic.dictionary_name = "English";
    }

    // Declared after the base members, so they exist when it is built. It takes the Top-10 window
    // to show after storing.
    Tf_name f_name{logic, app, f_scores, dialogs};
};

TEST_F(NameWindow, EnterInAnEmptyBoxDoesNothing) {
    EXPECT_EQ(f_name.e_name->text(), "anonymous");
    const std::vector<uint8_t> before = FileBytes();
    QWidget* opened = nullptr;
    bool still_open = false;

    QTimer::singleShot(0, &f_name, [&] {
        f_name.e_name->clear();
        // The closer is queued before Return, so any modal window that Return opened would be
        // recorded and closed.
        CloseActiveModalLater(&f_name, [&](QWidget* modal) { opened = modal; });
        QTest::keyClick(f_name.e_name, Qt::Key_Return);
        // Visibility is read right after the key, before done(Rejected) ends exec.
        still_open = f_name.isVisible();
        f_name.done(QDialog::Rejected);
    });
    f_name.exec();

    EXPECT_TRUE(still_open);
    EXPECT_NE(opened, &f_scores);
    EXPECT_EQ(FileBytes(), before);
}

// Escape and a close from the window system leave the name window open with nothing stored;
// OK afterwards stores the result.
TEST_F(NameWindow, OnlyOkOrEnterEndsTheWindow) {
    const std::vector<uint8_t> before = FileBytes();
    bool open_after_escape = false;
    bool open_after_close = false;
    std::vector<uint8_t> stored_meanwhile;
    QTimer::singleShot(0, &f_name, [&] {
        QTest::keyClick(f_name.e_name, Qt::Key_Escape);
        open_after_escape = f_name.isVisible();
        f_name.close();
        open_after_close = f_name.isVisible();
        // The file is read before OK, to show that neither Escape nor close stored anything.
        stored_meanwhile = FileBytes();
        // Closes the Top-10 window that OK opens modally; otherwise exec would never return.
        CloseActiveModalLater(&f_name, [](QWidget*) {});
        QTest::mouseClick(f_name.bt_ok, Qt::LeftButton);
    });
    EXPECT_EQ(f_name.exec(), QDialog::Accepted);
    EXPECT_TRUE(open_after_escape);
    EXPECT_TRUE(open_after_close);
    EXPECT_EQ(stored_meanwhile, before);
    EXPECT_EQ(FileTable().front().score, 15);
}

// A scores file in a read-only folder: storing a result and resetting the table say that the
// file was not written, and the file keeps the table it had.
TEST_F(NameWindow, AFailedWriteIsReportedAndKeepsTheOldTable) {
    // zoe with 12 points takes first place, and the file is captured before the folder is made
    // read-only.
    StoreResult("zoe", 12, 60);
    const std::vector<uint8_t> before = FileBytes();
    testing::ReadOnlyFolder read_only(folder.Path("data"));
    // The test is skipped where the folder cannot be made read-only; Problem says why.
    if (!read_only.Mounted())
        GTEST_SKIP() << read_only.Problem();
    const QString not_written =
        QString::fromStdString(": cannot write \"" + app.ScoresPath() + "\"");

    QTimer::singleShot(0, &f_name, [&] {
        CloseActiveModalLater(&f_name, [](QWidget*) {});
        QTest::mouseClick(f_name.bt_ok, Qt::LeftButton);
    });
    f_name.exec();
    // Yes answers the reset question, so the reset really tries to write.
    dialogs.confirm_answers = {true};
    f_scores.show();
    QTest::mouseClick(f_scores.bt_reset, Qt::LeftButton);

    EXPECT_EQ(dialogs.messages, (std::vector<QString>{"The score was not saved" + not_written,
                                                      "The scores were not reset" + not_written}));
    EXPECT_EQ(FileBytes(), before);
    // After the failed reset, the list still shows zoe first.
    EXPECT_EQ(RowAt(*f_scores.lv_scores, 2)[1], "zoe") << "the table as the file holds it";
}

struct name_entry_t {
    const char* label;
    QString typed;
    bool by_enter; // Enter in the box instead of a click on OK
    // The name expected in the file, in the first row and left in the box afterwards.
    std::string stored;
};

// GoogleTest uses this to print a case's parameter in failure messages; only the label is printed.
void PrintTo(const name_entry_t& entry, std::ostream* out) {
    *out << entry.label;
}

class NameEntry : public NameWindow, public ::testing::WithParamInterface<name_entry_t> {};

TEST_P(NameEntry, StoresTheResultThenShowsTheTop10Modally) {
    const name_entry_t& entry = GetParam();
    QWidget* modal_shown = nullptr;
    bool name_window_closed = false;
    Row first_row;

    QTimer::singleShot(0, &f_name, [&] {
        f_name.e_name->clear();
        // The name is typed key by key, as a player would type it.
        QTest::keyClicks(f_name.e_name, entry.typed);
        // By the time the Top-10 window is modal, the name window must already be hidden and row 2
        // must already show the new result.
        CloseActiveModalLater(&f_name, [&](QWidget* modal) {
            modal_shown = modal;
            name_window_closed = !f_name.isVisible();
            first_row = RowAt(*f_scores.lv_scores, 2);
        });
        if (entry.by_enter) {
            QTest::keyClick(f_name.e_name, Qt::Key_Return);
        } else {
            QTest::mouseClick(f_name.bt_ok, Qt::LeftButton);
        }
    });
    EXPECT_EQ(f_name.exec(), QDialog::Accepted);

    EXPECT_EQ(modal_shown, &f_scores);
    EXPECT_TRUE(name_window_closed);
    // Closing the nested modal window leaves the Top-10 window hidden.
    EXPECT_FALSE(f_scores.isVisible());
    EXPECT_EQ(first_row, (Row{"1.", entry.stored, "15", "01:02:05", "English"}));
    const std::list<score_t> table = FileTable();
    EXPECT_EQ(NameOf(table.front()), entry.stored);
    EXPECT_EQ(table.front().score, 15);
    EXPECT_EQ(f_name.e_name->text().toStdString(), entry.stored) << "kept for the next game";
}

// Enter with a short name. OK with a 17-character name, stored as its first 10 characters. OK with
// an empty box, which stores an empty name, unlike Enter in an empty box.
INSTANTIATE_TEST_SUITE_P(Trigger, NameEntry,
                         ::testing::Values(name_entry_t{"Enter", "zoe", true, "zoe"},
                                           name_entry_t{"OkKeepsTenCharacters", "Bartholomew Jones",
                                                        false, "Bartholome"},
                                           name_entry_t{"OkWithEmptyBox", "", false, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NameWindow, ThemeColoursShowThroughTheBackground) {
    f_name.SetColors(font_color, back_color);
    f_name.show();

    // Both images are converted to RGB32 so that colours compare without alpha.
    const QImage picture = QImage(":/pictures/name.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(229, 225)) << "the picture is not built in";
    const QImage face = f_name.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(face.size(), picture.size());
    const QColor magenta(0xff, 0x00, 0xff);
    // Magenta must show nowhere, since the picture's magenta parts take the back colour.
    EXPECT_EQ(CountPixels(face, face.rect(), magenta), 0);
    // The band from y 20 to 99 holds the caption lines drawn in the font colour.
    EXPECT_GT(CountPixels(face, QRect(0, 20, 229, 80), font_qcolor), 50) << "caption lines";

    // Below the controls the window shows the picture, and its colour where that is magenta.
    const QRect below_controls(0, 180, 229, 45);
    int see_through = 0;
    int mismatches = 0;
    for (int y = below_controls.top(); y <= below_controls.bottom(); ++y) {
        for (int x = below_controls.left(); x <= below_controls.right(); ++x) {
            const QColor drawn = picture.pixelColor(x, y);
            see_through += drawn == magenta ? 1 : 0;
            mismatches += face.pixelColor(x, y) != (drawn == magenta ? back_qcolor : drawn);
        }
    }
    // The band must hold both magenta and other pixels, so that both branches of the check above
    // were tested.
    EXPECT_GT(see_through, 0);
    EXPECT_LT(see_through, below_controls.width() * below_controls.height());
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace tilvora
