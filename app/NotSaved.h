// Telling the player that a data file was not written. The file itself keeps its old content:
// every write replaces a file whole or not at all.
#pragma once

#include "Dialogs.h"

#include <string>

namespace tilvora {

// A message box over parent: what was not saved ("The game was not saved") and the problem.
void ReportNotSaved(Dialogs& dialogs, QWidget* parent, const QString& what,
                    const std::string& problem);

// The same for a write that only reports failure: the problem names the file at path.
void ReportNotWritten(Dialogs& dialogs, QWidget* parent, const QString& what,
                      const std::string& path);

} // namespace tilvora
