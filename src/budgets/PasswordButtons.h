#pragma once

class QHBoxLayout;
class QPushButton;

namespace fenmoor {

// The OK and Cancel buttons both password dialogs end with: named "OkBtn" and "CancelBtn", OK
// the default button with the hint "Accept", both at the right of the returned row.
QHBoxLayout* passwordButtons(QPushButton* ok, QPushButton* cancel);

} // namespace fenmoor
