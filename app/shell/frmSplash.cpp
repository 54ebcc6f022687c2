#include "app/shell/frmSplash.h"

#include "app/kit/Hourglass.h"
#include "app/kit/Twips.h"
#include "app/shell/modGlobal.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

const QColor kGreen(0, 192, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kYellow(255, 255, 0);

QFont comicFont(int points)
{
    QFont font(QStringLiteral("Comic Sans MS"), points);
    font.setBold(true);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

frmSplash::frmSplash()
{
    kit::showHourglass();
    createControls();
    createLayout();
    setWindowTitle(QStringLiteral("Initializing and validating the database, please wait..."));
    // A missing picture leaves the box empty.
    imgBox->setPixmap(QPixmap(QDir(installationFolder()).filePath(QStringLiteral("images/wf-07.png"))));
    proBar->setVisible(true);
    show();
    runProgress();
    kit::showDefaultPointer();
}

void frmSplash::createControls()
{
    // A title bar with the caption alone, no sizing border, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, kGreen);
    setPalette(green);
    setCursor(Qt::ArrowCursor);
    setFont(QFont(QStringLiteral("Arial"), 8));

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);

    lblCompanyProduct = new QLabel(QStringLiteral("Marshfen"), Frame1);
    lblCompanyProduct->setFont(comicFont(18));
    lblCompanyProduct->setAlignment(Qt::AlignCenter);
    setTextColour(lblCompanyProduct, kLightGreen);

    lblProductName = new QLabel(QStringLiteral("Woofinch"), Frame1);
    lblProductName->setFont(comicFont(24));
    lblProductName->setAlignment(Qt::AlignCenter);
    lblProductName->setMinimumSize(twipsToPixels(4719), twipsToPixels(897));
    setTextColour(lblProductName, kYellow);

    imgBox = new QLabel(Frame1);
    imgBox->setFixedSize(twipsToPixels(1875), twipsToPixels(2760));
    imgBox->setScaledContents(true);  // stretched to the box

    proBar = new QProgressBar(this);
    proBar->setTextVisible(false);
    proBar->setFixedHeight(twipsToPixels(255));
    proBar->setVisible(false);

    Label1 = new QLabel(QStringLiteral("Initializing..."), this);
    setTextColour(Label1, kYellow);
}

void frmSplash::createLayout()
{
    // The frame: the picture on the left; the maker's and the product's names
    // one above the other on the right.
    auto* names = new QVBoxLayout;
    names->setSpacing(twipsToPixels(60));
    names->addWidget(lblCompanyProduct);
    names->addWidget(lblProductName);
    names->addStretch();

    auto* frame = new QHBoxLayout(Frame1);
    frame->setContentsMargins(twipsToPixels(180), twipsToPixels(540), twipsToPixels(180), twipsToPixels(180));
    frame->setSpacing(twipsToPixels(120));
    frame->addWidget(imgBox, 0, Qt::AlignTop);
    frame->addLayout(names, 1);

    // Below the frame: the label and the progress bar.
    auto* progress = new QHBoxLayout;
    progress->setSpacing(twipsToPixels(45));
    progress->addWidget(Label1);
    progress->addWidget(proBar, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(90), twipsToPixels(60), twipsToPixels(90), twipsToPixels(60));
    window->setSpacing(twipsToPixels(90));
    window->addWidget(Frame1, 1);
    window->addLayout(progress);

    setFixedSize(twipsToPixels(7305), twipsToPixels(4095));
}

// Nine positions, a clock second between each two, so the window stays seven to
// eight seconds; Wait keeps it painting meanwhile.
void frmSplash::runProgress()
{
    constexpr int kLast = 16;
    proBar->setRange(0, kLast);
    for (int value = 0; value <= kLast; value += 2) {
        proBar->setValue(value);
        if (value != kLast)
            Wait(0);
    }
    unsetCursor();
}
