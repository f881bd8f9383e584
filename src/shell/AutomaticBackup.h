#pragma once

#include "engine/Clock.h"

#include <QString>

class QWidget;

namespace fenmoor {

// How many automatic backups are kept: "Settings"/"KeepBackups", 10 by default; 0 turns them off.
int keptAutomaticBackups();

// Backs the data folder's store up into the automatic backups' folder before a change the user
// cannot take back (the Update wizard's Finish, a restore, the end of a run that changed the
// store). A backup that cannot be written is shown, and the user says whether to go on without
// it. True when the command goes on. `spare` is an archive that must survive the rotation (one
// about to be restored).
bool backUpAutomatically(QWidget* parent, const QString& dataFolder, const Clock& clock,
                         const QString& spare = {});

} // namespace fenmoor
