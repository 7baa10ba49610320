/*
 * Shows one message over parent through dialogs: what, a colon, then the problem. ReportNotWritten
 * takes its problem text from CannotWriteText(path).
 */
#include "NotSaved.h"

#include "AtomicFile.h"

namespace tilvora {

void ReportNotSaved(Dialogs& dialogs, QWidget* parent, const QString& what,
                    const std::string& problem) {
    dialogs.ShowMessage(parent, what + QStringLiteral(": ") + QString::fromStdString(problem));
}

void ReportNotWritten(Dialogs& dialogs, QWidget* parent, const QString& what,
                      const std::string& path) {
    ReportNotSaved(dialogs, parent, what, CannotWriteText(path));
}

} // namespace tilvora
