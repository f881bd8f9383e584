#pragma once

#include "ui/Style.h"

class QString;
class QWidget;

namespace fenmoor::test {

// Pictures of windows for people to look at, written only when FENMOOR_SHOT_DIR names a folder.

// Whether pictures are wanted in this run.
bool shotsWanted();

// When pictures are wanted, gives the application a program's own look, so that they show what
// its users see.
void useLookForShots(ui::Look look);

// Saves a picture of `widget` as `name`.png in the folder. True when none was wanted or it was
// written.
bool saveShot(QWidget& widget, const QString& name);

} // namespace fenmoor::test
