/*
 * Builds the modal About dialog inside its constructor. The steps run in order: controls, layout,
 * icon, title, version, then the HTML text. loadIcon and loadAboutText throw RuntimeError, so a
 * missing or unreadable file ends construction and the caller never reaches exec. Sizes and
 * margins are given in twips and converted with twipsToPixels; the maker's address comes from the
 * installation's settings.
 */
#include "app/shell/frmAbout.h"

#include "app/kit/RuntimeError.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/shell/HomePage.h"
#include "app/shell/modGlobal.h"
#include "platform/msgbox/msgbox.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// Sets one family only, with no fallback, unlike kit::windowFont.
QFont fontOf(const char* family, double points, bool bold = false)
{
    QFont chosen(QString::fromLatin1(family));
    chosen.setPointSizeF(points);
    chosen.setBold(bold);
    return chosen;
}

QString installationFile(const char* relativePath)
{
    // Paths resolve under the installation folder, not the working directory.
    return QDir(installationFolder()).filePath(QString::fromLatin1(relativePath));
}

QString makerAddress()
{
    const QString lines = QString::fromStdString(
        settings::value(installationFolder().toStdString(), settings::kMakerAddress));
    // The setting keeps the address as one string with '|' between lines, so "A|B|C" shows on
    // three lines. An empty setting gives an empty label.
    return lines.split(QLatin1Char('|')).join(QLatin1Char('\n'));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    // createControls must come first because createLayout places the widgets it makes. The loads
    // that may throw run after the widgets exist, and the widgets go away with the half-built
    // dialog.
    createControls();
    createLayout();
    loadIcon();
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(msgbox::kApplicationTitle));
    // The third part is fixed, so major 3 and minor 1 show "Version 3.1.2".
    lblVersion->setText(QStringLiteral("Version %1.%2.2").arg(WOOFINCH_VERSION_MAJOR).arg(WOOFINCH_VERSION_MINOR));
    loadAboutText();
}

void frmAbout::createControls()
{
    // A fixed-size dialog with a title bar, a system menu and a close box, but no minimize or
    // maximize button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setFont(fontOf("Arial", 9.75));

    Label1 = new QLabel(QString::fromLatin1(msgbox::kApplicationTitle), this);
    Label1->setFont(fontOf("Comic Sans MS", 14.25, true));
    Label1->setAlignment(Qt::AlignCenter);

    lblVersion = new QLabel(this);
    lblVersion->setFont(fontOf("Arial", 9));
    lblVersion->setAlignment(Qt::AlignCenter);

    rtbox = new QTextEdit(this);
    rtbox->setReadOnly(true);
    rtbox->setFixedSize(twipsToPixels(4335), twipsToPixels(3165));

    Label2 = new QLabel(QStringLiteral("Marshfen"), this);
    Label2->setFont(fontOf("Lucida Handwriting", 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);

    lblAddress = new QLabel(makerAddress(), this);
    lblAddress->setFont(fontOf("Arial", 8.25));
    lblAddress->setAlignment(Qt::AlignCenter);

    cmdMarshfen = new QPushButton(QStringLiteral("Marshfen"), this);
    cmdMarshfen->setFont(fontOf("Lucida Handwriting", 12, true));
    cmdMarshfen->setFixedSize(twipsToPixels(2445), twipsToPixels(525));
    kit::pressOnEnter(cmdMarshfen);
    cmdMarshfen->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 255, 128); }"));
    connect(cmdMarshfen, &QPushButton::clicked, this, &frmAbout::cmdMarshfen_Click);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setFont(fontOf("Arial Black", 9.75, true));
    cmdOK->setFixedSize(twipsToPixels(1545), twipsToPixels(465));
    // As the default button, OK answers Enter unless another button has focus.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::createLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipsToPixels(90), twipsToPixels(90), twipsToPixels(90), twipsToPixels(90));
    layout->setSpacing(twipsToPixels(90));
    layout->addWidget(Label1);
    layout->addWidget(lblVersion);
    layout->addWidget(rtbox, 0, Qt::AlignHCenter);
    layout->addWidget(Label2);
    layout->addWidget(lblAddress);
    layout->addStretch();
    layout->addWidget(cmdMarshfen, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // The fixed size overrides whatever size the layout would choose.
    setFixedSize(twipsToPixels(4515), twipsToPixels(7485));
}

void frmAbout::loadIcon()
{
    const QString file = installationFile("images/marshfen.ico");
    // The two checks give different error codes: one for a missing file, one for a file that is
    // not a readable image.
    if (!QFileInfo::exists(file))
        throw RuntimeError(kFileNotFound, "File not found");
    if (!QImageReader(file).canRead())
        throw RuntimeError(kInvalidPicture, "Invalid picture");
    setWindowIcon(QIcon(file));
}

void frmAbout::loadAboutText()
{
    QFile file(installationFile("text/About.html"));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(kPathFileAccessError, "Path/File access error");
    // The file is read as UTF-8 and rendered as HTML.
    rtbox->setHtml(QString::fromUtf8(file.readAll()));
}

void frmAbout::cmdMarshfen_Click()
{
    visitMakerHomePage();
}

void frmAbout::cmdOK_Click()
{
    // accept closes the dialog and ends the caller's exec.
    accept();
}
