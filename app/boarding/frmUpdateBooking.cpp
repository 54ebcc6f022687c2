/*
 * Edits reservations not yet departed. The list on top is filled from the library's update
 * bookings. A click or Enter on a row copies it into the shared booking editor, stores its key in
 * the hidden lblID and checks the Departed option that matches the row's departed column. Update
 * validates the editor, adds the key and the departed text to the record and sends it to the
 * library; Delete removes the keyed booking. Both then clear the entries and read the list again,
 * or close the window, depending on the user's answers. Construction reads the client, vet and
 * booking lists in that order.
 */
#include "app/boarding/frmUpdateBooking.h"

#include "app/boarding/BookingEditor.h"
#include "app/boarding/BookingRowCopy.h"
#include "app/boarding/EditorWindow.h"
#include "app/boarding/OpenBookingList.h"
#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/OptionPair.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Only key presses count, and both the main Return key and the keypad Enter key are taken as
// Enter.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid because the event type was checked as KeyPress just above.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

frmUpdateBooking::frmUpdateBooking(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Update Boarding Reservations"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    load(newLibraryObject);
}

void frmUpdateBooking::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = boarding::headerLabel(this);

    lvBookings = new boarding::OpenBookingList(this);
    lvBookings->setFont(kit::windowFont("Arial", 9));
    // Across the whole window, however wide the editor below makes it.
    lvBookings->setFixedHeight(twipsToPixels(1575));

    // The editor must exist before createDepartedFrame, which places the Departed frame inside it
    // through placeBelowDayCare.
    editor_ = new boarding::BookingEditor(boarding::EditorForm::Update, this);
    createDepartedFrame();

    cmdUpdate = kit::commandButton(QStringLiteral("&Update"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});

    // lblID holds the chosen key out of sight. Empty text means no reservation is chosen, and
    // Update and Delete both check for that first.
    lblID = new QLabel(this);
    lblID->hide();
}

void frmUpdateBooking::createDepartedFrame()
{
    fraDeparted = new QGroupBox(QStringLiteral("[ Departed ]"), this);
    fraDeparted->setFont(kit::windowFont("Arial Black", 9.75, true));
    fraDeparted->setToolTip(QStringLiteral(" Has this pet left or is it still in residence? "));
    fraDeparted->setFixedSize(twipsToPixels(5295), twipsToPixels(855));
    auto* options = new QHBoxLayout(fraDeparted);
    options->setContentsMargins(twipsToPixels(180), 0, 0, 0);
    options->setSpacing(twipsToPixels(615));
    // Index 0 must stay YES: showDepartedChoice and update both take optDepart[0] to mean
    // departed.
    const char* const captions[2] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        optDepart[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraDeparted);
        optDepart[i]->setFont(kit::windowFont("Arial", 9.75, true));
        optDepart[i]->setFixedSize(twipsToPixels(1095), twipsToPixels(285));
        kit::paintText(optDepart[i], kBlue);
        // The window filters each option's events so that a focus-in can recolour it in
        // eventFilter.
        optDepart[i]->installEventFilter(this);
        options->addWidget(optDepart[i]);
    }
    options->addStretch();
    editor_->placeBelowDayCare(fraDeparted);
}

void frmUpdateBooking::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(60), twipsToPixels(105), twipsToPixels(120));
    window->setSpacing(twipsToPixels(120));
    window->addWidget(lblHeader);
    window->addWidget(lvBookings);
    window->addWidget(editor_);
    window->addLayout(boarding::centredCommands({cmdUpdate, cmdCancel, cmdDelete, cmdExit}));
}

QSize frmUpdateBooking::sizeHint() const
{
    return {twipsToPixels(11280), twipsToPixels(10635)};
}

void frmUpdateBooking::connectSignals()
{
    connect(cmdUpdate, &QPushButton::clicked, this, &frmUpdateBooking::update);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUpdateBooking::clear);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUpdateBooking::remove);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // A click copies the selected row. Only when a row was actually copied does the focus move to
    // the editor's third text box, with its text selected.
    kit::onListClick(lvBookings, [this] {
        if (copySelectedRow(boarding::TimeCut::Click))
            kit::giveFocus(editor_->txtBox[2], kit::FocusForm::SelectText);
    });
    // This filter catches Enter on the list; see eventFilter.
    lvBookings->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        // Only the option becoming checked acts, so the toggled(false) from the other option is
        // ignored. Passing clicked=true also recolours the frame.
        connect(optDepart[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                showDepartedChoice(i, true);
        });
    }
}

// The library object is loaded first because each fill reads through it; showOpeningEntries runs
// before any read.
void frmUpdateBooking::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    boarding::showOpeningEntries(lblHeader, *editor_);
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillClientList(); });
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillVetList(); });
    kit::readAtLoad(objWoofinch, [this] { return FillBookingList(); });
}

// The list is emptied before the read, so a failed read leaves it empty. Exceptions from the
// library are swallowed, and success is judged only by whether the variant yields a recordset.
bool frmUpdateBooking::FillBookingList()
{
    kit::showHourglass();
    lvBookings->clear();
    ado::Variant loaded;
    try {
        if (objWoofinch)
            loaded = objWoofinch->LoadUpdateBookings();
    } catch (const std::exception&) {
    }
    const std::shared_ptr<ado::Recordset> records = loaded.toRecordset();
    if (records) {
        lvBookings->addBookings(*records);
        // The recordset is closed once its rows have been copied into the list.
        records->Close();
    }
    kit::showDefaultPointer();
    return records != nullptr;
}

bool frmUpdateBooking::reloadList()
{
    return kit::readAtReload(*this, objWoofinch, [this] { return FillBookingList(); });
}

bool frmUpdateBooking::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the list copies the selected row with the Enter time cut and returns true, so the
    // list itself never sees the key.
    if (watched == lvBookings && isEnter(event)) {
        // The Enter is consumed; the focus stays where the editor's handlers leave it.
        copySelectedRow(boarding::TimeCut::Enter);
        return true;
    }
    // When an already checked option gains focus, only its own text colour is refreshed
    // (clicked=false); the frame keeps its colour, and the event still goes on to the base filter.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i) {
            if (watched == optDepart[i] && optDepart[i]->isChecked())
                showDepartedChoice(i, false);
        }
    }
    return kit::ChildWindow::eventFilter(watched, event);
}

bool frmUpdateBooking::copySelectedRow(boarding::TimeCut cut)
{
    kit::showHourglass();
    // With nothing selected the pointer is restored, and the editor, lblID and the options are
    // left as they were.
    const QList<QTreeWidgetItem*> selected = lvBookings->selectedItems();
    if (selected.isEmpty()) {
        kit::showDefaultPointer();
        return false;
    }
    const QTreeWidgetItem& row = *selected.first();
    lblID->setText(kit::ReportList::keyOf(&row));
    boarding::copyRowIntoEditor(row, *editor_, cut);
    // Anything but "YES" is still in residence.
    optDepart[row.text(boarding::colDeparted) == QLatin1String("YES") ? 0 : 1]->setChecked(true);
    kit::showDefaultPointer();
    return true;
}

void frmUpdateBooking::showDepartedChoice(int index, bool clicked)
{
    // Index 0 is YES. Choosing YES paints YES red and the frame blue; choosing NO paints both
    // black. The NO option's own colour is never changed here.
    const bool departed = index == 0;
    kit::paintText(optDepart[0], departed ? kRed : QColor(Qt::black));
    if (clicked)
        kit::paintText(fraDeparted, departed ? kBlue : QColor(Qt::black));
}

void frmUpdateBooking::clear()
{
    editor_->clearEntries();
    // The colours are reset separately because the toggled handler ignores an option being
    // unchecked.
    kit::clearOptions({optDepart[0], optDepart[1]});
    for (QRadioButton* option : optDepart)
        kit::paintText(option, Qt::black);
    kit::paintText(fraDeparted, Qt::black);
    lblID->clear();
    // Focus goes back to the list, ready for the next choice.
    kit::giveFocus(lvBookings, kit::FocusForm::Only);
}

void frmUpdateBooking::update()
{
    kit::showHourglass();
    if (lblID->text().isEmpty()) {
        kit::windowMsgBox(QStringLiteral("No record selected to update! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // TrimFields runs over the whole window before ValidateBooking checks the editor's entries.
    kit::TrimFields(this);
    if (!editor_->ValidateBooking())
        return;

    boarding::BookingRecord record = editor_->record();
    // Slot 0 carries the key and slot 31 the departed text: "YES", "NO", or empty when neither
    // option is checked.
    record.strText[0] = lblID->text().toStdString();
    record.strText[31] = optDepart[0]->isChecked() ? "YES" : optDepart[1]->isChecked() ? "NO" : "";
    // The library may rewrite the array's texts, and Clear empties lblID before the sheet prints.
    const QString printKey = lblID->text();
    // Only the library's boolean result decides which message follows.
    const bool updated = kit::callLibrary(objWoofinch, [&record](kennel::Woofinch& library) {
        return library.UpdateBooking(record.strText, record.datDate, record.intAge, record.sngDayCare);
    });
    kit::showDefaultPointer();

    if (!updated) {
        kit::windowMsgBox(QStringLiteral("Booking Record was NOT Updated! "), msgbox::vbCritical + msgbox::vbOKOnly,
                          QStringLiteral(" ERROR"));
        return;
    }
    // No is the default button in both questions, so pressing Enter takes the No branch each time.
    const unsigned question = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
    if (kit::windowMsgBox(QStringLiteral("Booking Record Updated! \r\n\r\n"
                                         "Create an updated profile sheet for this pet? "),
                          question, QStringLiteral("Record Updated Successfully")) == msgbox::vbYes) {
        // The sheet prints only after the list reads again, so a failed read skips the print.
        clear();
        if (reloadList())
            boarding::printProfileSheet(this, printKey);
        return;
    }
    // This second question is reached only by answering No to the sheet; answering No here closes
    // the window.
    if (kit::windowMsgBox(QStringLiteral("Do you want to update another record"), question) == msgbox::vbYes) {
        clear();
        reloadList();
    } else {
        close();
    }
}

// No confirmation is asked before the call; the key in lblID alone identifies the reservation to
// delete.
void frmUpdateBooking::remove()
{
    const QString key = lblID->text();
    if (key.isEmpty()) {
        kit::windowMsgBox(QStringLiteral("No record selected to delete! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    const bool deleted = kit::callLibrary(objWoofinch, 
        [&key](kennel::Woofinch& library) { return library.DeleteBooking(key.toStdString()); });
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Booking Reservation Record was NOT Deleted! "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    if (kit::windowMsgBox(QStringLiteral("Booking Reservation Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Booking Reservation record? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Removed Successfully")) != msgbox::vbYes) {
        close();
        return;
    }
    // The entries are cleared before the reload so that the deleted reservation does not stay in
    // the editor.
    clear();
    if (!reloadList())
        return;
    // An empty list after the reload means nothing is left to delete, so the user is told and the
    // window closes.
    if (lvBookings->topLevelItemCount() == 0) {
        kit::windowMsgBox(QStringLiteral("No more Booking Reservation records exist! "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        close();
    }
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmUpdateBooking>(QStringLiteral("frmUpdateBooking"));

}  // namespace
