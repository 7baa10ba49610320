// An empty window of the default theme's size, traced like the game (TILVORA_TRACE_STARTUP):
// what any Qt program takes from its start to its first frame on this machine.
#include "StartupMarks.h"
#include "StartupTrace.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    tilvora::MarkStartup("main");
    QApplication application(argc, argv);
    tilvora::MarkStartup("qapplication");
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Tilvora"));
    window.setFixedSize(672, 480);
    tilvora::InstallStartupTrace(window);
    window.show();
    tilvora::MarkStartup("show");
    return QApplication::exec();
}
