/*
 * Saves pictures of widgets when an environment variable names a folder, and otherwise does
 * nothing and reports success, so that tests can call it unconditionally.
 */
#include "Shots.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace fenmoor::test {
namespace {

QString shotFolder() {
    return qEnvironmentVariable("FENMOOR_SHOT_DIR");
}

} // namespace

bool shotsWanted() {
    return !shotFolder().isEmpty();
}

void useLookForShots(ui::Look look) {
    if (shotsWanted())
        ui::applyStyle(*qApp, look);
}

bool saveShot(QWidget& widget, const QString& name) {
    const QString folder = shotFolder();
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    // A folder that could not be made shows up here, as a failed save.
    return widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace fenmoor::test
