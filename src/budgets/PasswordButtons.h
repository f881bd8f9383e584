#pragma once

class QDialogButtonBox;
class QPushButton;

namespace fenmoor {

// The OK and Cancel buttons both password dialogs end with: named "OkBtn" and "CancelBtn", OK
// the default button with the hint "Accept", both in the returned button box.
QDialogButtonBox* passwordButtons(QPushButton* ok, QPushButton* cancel);

} // namespace fenmoor
