/*
 * Builds a fixed-size dialog with the program's picture, title, version, data folder, licence line
 * and product link. The constructor creates and wires everything: the button closes the dialog
 * through accept, and a click on the link goes to openProductPage, which hands the address to the
 * desktop. The build has to supply FENMOOR_VERSION, or compiling stops here.
 */
#include "shell/AboutDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#ifndef FENMOOR_VERSION
#error "FENMOOR_VERSION must be defined by the build (the project's four-number version)"
#endif

namespace fenmoor {
namespace {

constexpr int kPictureSize = 64;

// The application's icon, or a drawn stand-in when the program has none.
QPixmap picture() {
    // This reads the application-wide window icon, so that must be set before the dialog is built
    // to appear in it.
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        return icon.pixmap(kPictureSize, kPictureSize);
    QPixmap pixmap(kPictureSize, kPictureSize);
    // A new pixmap starts with undefined content, and the corners outside the rounded square are
    // never painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x46, 0x6e, 0x96));
    painter.drawRoundedRect(QRectF(2, 2, kPictureSize - 4, kPictureSize - 4), 10, 10);
    QFont font = painter.font();
    font.setBold(true);
    // The multiplication has to come first: 64 * 5 / 8 is 40, whereas 5 / 8 in integers would be
    // 0.
    font.setPixelSize(kPictureSize * 5 / 8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("F"));
    return pixmap;
}

} // namespace

AboutDialog::AboutDialog(const QString& dataFolder, QWidget* parent)
    : QDialog(parent), lblTitle_(new QLabel(QStringLiteral("Fenmoor"), this)),
      picture_(new QLabel(this)), lblData_(new QLabel(QStringLiteral("Data: ") + dataFolder, this)),
      lblVersion_(new QLabel(versionText(), this)), lblURL_(new QLabel(this)),
      btnOk_(new QPushButton(tr("&Close"), this)) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(tr("About"));
    // A fixed dialog border: no resizing, no help or minimise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle_->font();
    titleFont.setBold(true);
    // Scaling the inherited size keeps the title in proportion to the user's font: 10 points
    // become 16.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    lblTitle_->setFont(titleFont);

    picture_->setObjectName(QStringLiteral("imgPicture"));
    picture_->setPixmap(picture());
    picture_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblData_->setObjectName(QStringLiteral("lblData"));
    // The data folder is worth copying into a file manager or a support mail.
    lblData_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblVersion_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lblURL_->setObjectName(QStringLiteral("lblURL"));
    lblURL_->setTextFormat(Qt::RichText);
    const QString page = QString::fromLatin1(kProductPage);
    lblURL_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(page.toHtmlEscaped()));
    lblURL_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external links on, QLabel would open the address itself and not emit linkActivated, so
    // openProductPage would never run.
    lblURL_->setOpenExternalLinks(false);
    lblURL_->setToolTip(tr("Open the product page in your web browser"));
    connect(lblURL_, &QLabel::linkActivated, this, &AboutDialog::openProductPage);

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setDefault(true);
    btnOk_->setAutoDefault(true);
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);

    // The inner layouts are made without a parent; adding them to an outer layout passes their
    // ownership on, up to the one installed on the dialog.
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(lblTitle_);
    text->addWidget(lblVersion_);
    text->addSpacing(6);
    text->addWidget(lblData_);
    text->addWidget(lblURL_);
    // The balance chart is drawn with Qt Charts, which is GPL-3.0; so is the program.
    auto* licence = new QLabel(
        tr("Free software under the GNU General Public License, version 3 or later."), this);
    licence->setObjectName(QStringLiteral("lblLicence"));
    licence->setWordWrap(true);
    text->addWidget(licence);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture_);
    // The stretch factor gives spare width to the text column and leaves the picture at its own
    // size.
    top->addLayout(text, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(4);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it. The data folder
    // label does not wrap, so a long path makes the dialog wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Keeps the text column from shrinking too far when the path is short.
    lblData_->setMinimumWidth(260);

    // The link can take keyboard focus too; starting on the button lets Enter close the dialog at
    // once.
    btnOk_->setFocus();
}

// FENMOOR_VERSION must expand to a quoted string literal, as QStringLiteral needs one. WordSize is
// the pointer size the program was built for, so a 32-bit build says 32-bit even on a 64-bit
// system.
QString AboutDialog::versionText() {
    return QStringLiteral("Version %1 %2-bit")
        .arg(QStringLiteral(FENMOOR_VERSION))
        .arg(QSysInfo::WordSize);
}

// Opens the constant address; the link text that linkActivated carries is not used.
void AboutDialog::openProductPage() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kProductPage)));
}

} // namespace fenmoor
