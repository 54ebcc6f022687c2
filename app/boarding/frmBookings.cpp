/*
 * Lists the current bookings read through the library object. A click copies the selected row into
 * five labels, and Delete removes the booking whose key the first label holds. Construction builds
 * the controls, lays them out, wires the signals, then loads the library object and reads the list
 * once. After a successful delete the list is emptied and read again, the labels are cleared, and
 * the user is asked whether to continue; any answer but Yes closes the window.
 */
#include "app/boarding/frmBookings.h"

#include "app/boarding/ScheduleList.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

const QColor kDarkBlue(0, 0, 0xC0);

// One field of the chosen row: its heading text, the width in twips shared by its heading and
// value labels, and the list column its value is copied from.
struct DataLabel {
    const char* heading;
    int widthTwips;
    int column;  // of the list, read by a click
};

// Entry 0's column is never read by chooseRow, because the key comes from ReportList::keyOf
// instead; the other four columns feed labels 1 to 4 in this order.
constexpr DataLabel kLabels[5] = {
    {"Booking No.", 1575, boarding::schedKey},
    {"Client", 3255, boarding::schedClient},
    {"Arrive On", 1575, boarding::schedArriveOn},
    {"Arrive Time", 1575, boarding::schedArriveTime},
    {"Pet Name", 2415, boarding::schedPetName},
};

}  // namespace

frmBookings::frmBookings(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Delete Current Boarding Reservations"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The fill runs only after the library object is in place, since it reads through objWoofinch
    // and returns false when nothing could be read.
    kit::readAtLoad(objWoofinch, [this] { return FillAdvanceBookingList(); });
}

void frmBookings::createControls()
{
    setFont(kit::windowFont("Verdana", 8.25));
    kit::paintBackground(this);

    lvBookings = new kit::ReportList(this);
    lvBookings->setFont(kit::windowFont("Arial", 9.75));
    lvBookings->setFixedSize(twipsToPixels(10455), twipsToPixels(4215));
    boarding::setScheduleColumns(*lvBookings, QStringLiteral("Booking No."), 1500, 3000);
    lvBookings->sortOnHeaderClick();

    // The value labels take the palette's Light colour as their background, which sets them apart
    // from the painted window.
    QPalette highlight = palette();
    highlight.setColor(QPalette::Window, palette().color(QPalette::Light));
    for (int i = 0; i < 5; ++i) {
        // The pet name's label is designed with a blank.
        const QString designed = i == 4 ? QStringLiteral(" ") : QString();
        // Values are 375 twips high against 315 for the headings; the widths come from kLabels so
        // that each value sits exactly under its heading.
        lblData[i] = kit::borderedLabel(designed, kLabels[i].widthTwips, 375, this);
        lblData[i]->setFont(kit::windowFont("Arial", 9.75, true));
        lblData[i]->setAutoFillBackground(true);
        lblData[i]->setPalette(highlight);
    }
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1215, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1215, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1215, 495});
}

void frmBookings::createLayout()
{
    auto* chosen = new QGridLayout;
    chosen->setHorizontalSpacing(twipsToPixels(60));
    chosen->setVerticalSpacing(0);
    // Grid row 0 holds the headings and row 1 the values, with one column per kLabels entry.
    for (int i = 0; i < 5; ++i) {
        QLabel* heading =
            kit::borderedLabel(QString::fromLatin1(kLabels[i].heading), kLabels[i].widthTwips, 315, this);
        heading->setFont(kit::windowFont("Arial", 9.75, true));
        kit::paintText(heading, kDarkBlue);
        chosen->addWidget(heading, 0, i);
        chosen->addWidget(lblData[i], 1, i);
    }

    auto* commands = kit::commandRow({cmdDelete, cmdCancel, cmdExit});

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lvBookings);
    window->addLayout(chosen);
    window->addLayout(commands);
}

void frmBookings::connectSignals()
{
    kit::onListClick(lvBookings, [this] { chooseRow(); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmBookings::remove);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBookings::ClearLabels);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// A missing library object or a thrown exception both leave rsShared null, so no rows are added
// and false is returned. The recordset is closed and the pointer restored on either path.
bool frmBookings::FillAdvanceBookingList()
{
    kit::showHourglass();
    try {
        rsShared = objWoofinch ? objWoofinch->LoadCurrentBookings() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read)
        boarding::addScheduleRows(*lvBookings, *rsShared);
    // Runs on success and failure alike; by this point the rows have already been copied into the
    // list.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

void frmBookings::chooseRow()
{
    // With nothing selected the labels keep whatever they showed before.
    const QList<QTreeWidgetItem*> selected = lvBookings->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem* row = selected.first();
    // The key is the row's stored key, not the text of a column.
    lblData[0]->setText(kit::ReportList::keyOf(row));
    for (int i = 1; i < 5; ++i)
        lblData[i]->setText(row->text(kLabels[i].column));
}

void frmBookings::ClearLabels()
{
    for (QLabel* label : lblData)
        label->clear();
}

void frmBookings::remove()
{
    // An empty key means no row was chosen, or the labels were cleared since, so Delete does
    // nothing and shows no message.
    const QString key = lblData[0]->text();
    if (key.isEmpty())
        return;
    const bool deleted = kit::callLibrary(objWoofinch, 
        [&key](kennel::Woofinch& library) { return library.DeleteBooking(key.toStdString()); });
    // The pointer is reset before any message box appears.
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Booking Record was NOT Deleted! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // If the re-read fails the method stops here: the labels stay filled and no question is asked.
    if (!kit::readAtReload(*this, objWoofinch, [this] {
            // FillAdvanceBookingList does not empty the list itself, so it is cleared first to
            // avoid showing every remaining row twice.
            lvBookings->clear();
            return FillAdvanceBookingList();
        }))
        return;
    ClearLabels();
    // vbDefaultButton2 makes No the default, so pressing Enter at this question closes the window.
    if (kit::windowMsgBox(QStringLiteral("Booking Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Booking record? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Removed Successfully")) != msgbox::vbYes)
        close();
}

namespace {

// Registers the window by its class name with the window catalog.
[[maybe_unused]] const bool registered = kit::registerWindow<frmBookings>(QStringLiteral("frmBookings"));

}  // namespace
