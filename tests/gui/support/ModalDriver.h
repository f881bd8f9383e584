#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace fenmoor::test {

// Acts on the next modal dialog of the given class (its objectName or its C++ class name) once
// it is shown: `act` runs inside the dialog's own event loop and must close it (or open the next
// one). Returns at once; the dialog is looked for every few milliseconds for up to five seconds.
void whenModal(const QString& name, std::function<void(QWidget*)> act);

// Clicks the button with this objectName inside `dialog`.
void clickChild(QWidget* dialog, const QString& buttonName);

} // namespace fenmoor::test
