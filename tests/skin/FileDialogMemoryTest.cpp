// The file windows leave nothing behind once closed, however often they are shown.
#include "Dialogs.h"

#include "FreedHole.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

namespace tilvora {
namespace {

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Shows the open and the save window on an empty folder once each, each closed without a
// choice once drawn. (In a folder with files the windows' own thread might still be reading
// them while the heap is measured.)
void AskAndCancel(QtDialogs& dialogs, const QString& folder) {
    const file_dialog_t dialog{"Your game", folder, "Saved games (*.tvsav)", "tvsav", ""};
    for (const bool save : {false, true}) {
        QTimer::singleShot(0, [] {
            QWidget* window = QApplication::activeModalWidget();
            window->grab(); // draws the window with its buttons' icons
            window->close();
        });
        const auto chosen =
            save ? dialogs.AskSaveFile(nullptr, dialog) : dialogs.AskOpenFile(nullptr, dialog);
        EXPECT_FALSE(chosen);
    }
}

TEST(FileDialogMemory, ClosedFileWindowsLeaveNothingBehind) {
    if (!testing::glibc_allocator)
        GTEST_SKIP() << "another allocator than the C library's is in use";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogs dialogs;
    AskAndCancel(dialogs, folder.path()); // what the first showing loads stays for the next ones
    const size_t before = HeapInUse();
    constexpr size_t showings = 20;
    for (size_t i = 0; i < showings; ++i)
        AskAndCancel(dialogs, folder.path());
    // Before the mend each pair of windows kept some 35 KB, mostly pictures of its buttons'
    // icons in Qt's pixmap cache; Qt still keeps a few KB of each (the cache's keys).
    EXPECT_LT(HeapInUse(), before + showings * 12 * 1024) << "heap in use before: " << before;
}

} // namespace
} // namespace tilvora
