/*
 * Lists every client and edits or deletes the one clicked. The constructor builds, lays out and
 * wires the window, then load fills the vet choices and the client list. chooseRow copies a row's
 * key into the hidden lblID and its other columns into the editor. Update and Delete both refuse
 * while lblID is empty; otherwise they call the library, reload the list and ask whether to go on.
 * lblID is the only state carrying the chosen client from a click to a button, and clear empties
 * it along with the fields.
 */
#include "app/records/frmEditCustomer.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/OptionPair.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/ClientEditor.h"
#include "app/records/RecordRows.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// The list's columns, left to right; the first is the client's key.
constexpr const char* kColumns[15] = {"CustID", "FullName", "LName", "FName",  "Add1",
                                      "Add2",   "City",     "State", "Zip",    "HPhone",
                                      "OPhone", "Email",    "Notes", "XtraText1", "Vet"};
// Where the fields' values sit in a row: the ten boxes from the last name on.
constexpr int kFirstBoxColumn = 2;
// These three columns are read one by one in chooseRow: Notes, then XtraText1 for the day care
// flag, then Vet, each at its place in kColumns.
constexpr int kNotesColumn = 12;
constexpr int kDayCareColumn = 13;
constexpr int kVetColumn = 14;

// Shown by clientChosen whenever Update or Delete finds no key.
const QString kSelectClient = QStringLiteral("Select a Client to continue! ");
// Yes/No with No as the default button, so pressing Enter at the question closes the window.
constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

}  // namespace

frmEditCustomer::frmEditCustomer(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Update Client Records"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    // load takes the factory because the library must be loaded before either read.
    load(newLibraryObject);
}

void frmEditCustomer::createControls()
{
    setFont(kit::windowFont("Verdana", 8.25));
    kit::paintBackground(this);

    lvCustomers = new kit::ReportList(this);
    lvCustomers->setFixedSize(twipsToPixels(5775), twipsToPixels(3615));
    const Qt::Alignment centred = Qt::AlignHCenter;
    lvCustomers->setColumns({{"Client No.", 1440},
                             {"Client", 3000, centred},
                             {"Last Name", 1500, centred},
                             {"First Name", 1500, centred},
                             {"Address", 2000, centred},
                             {"Address", 1500, centred},
                             {"City", 2500, centred},
                             {"State", 1000, centred},
                             {"Zip Code", 1440, centred},
                             {"Home Phone", 1440, centred},
                             {"Other Phone", 1440, centred},
                             {"Email Address", 2000, centred},
                             {"Notes", 2000},
                             {"Day Care", 1440, centred},
                             {"Vet", 1440}});
    lvCustomers->sortOnHeaderClick();

    editor_ = new records::ClientEditor(records::ClientForm::Update, this);
    cmdSave = kit::commandButton(QStringLiteral("&Update"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});

    // Holds the chosen client's key; load and clear keep it hidden and empty until a click.
    lblID = new QLabel(this);
}

void frmEditCustomer::createLayout()
{
    auto* commands = new QHBoxLayout;
    commands->setSpacing(twipsToPixels(90));
    for (QPushButton* command : {cmdSave, cmdCancel, cmdDelete, cmdExit})
        commands->addWidget(command);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(105), twipsToPixels(105), twipsToPixels(105), twipsToPixels(150));
    window->setSpacing(twipsToPixels(150));
    window->addWidget(lvCustomers);
    window->addWidget(editor_);
    window->addLayout(commands);
}

void frmEditCustomer::connectSignals()
{
    kit::onListClick(lvCustomers, [this] { chooseRow(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmEditCustomer::update);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditCustomer::clear);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEditCustomer::remove);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    const auto& box = editor_->txtBox;
    // Enter walks the ten boxes in order with the caret at the end of each, and from the tenth box
    // it goes on to the notes box.
    kit::EnterChain::on(this, kit::FocusForm::CaretAtEnd)
        .sequence({box[0], box[1], box[2], box[3], box[4], box[5], box[6], box[7], box[8], box[9]})
        .link(box[9], editor_->rtBox, kit::FocusForm::Only);
}

void frmEditCustomer::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The window starts with no client chosen, so Update and Delete refuse until a row is clicked.
    lblID->clear();
    lblID->hide();
    // The vet choices are read before the clients, and both reads go through the library object
    // loaded just above.
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillVetList(); });
    kit::readAtLoad(objWoofinch, [this] { return LoadClientList(); });
}

bool frmEditCustomer::LoadClientList()
{
    return records::addRecordRows(*lvCustomers, &kennel::Woofinch::LoadClients, kColumns);
}

bool frmEditCustomer::reloadClientList()
{
    return kit::readAtReload(*this, objWoofinch, [this] {
        // Clearing first keeps a reload from adding every client a second time.
        lvCustomers->clear();
        return LoadClientList();
    });
}

void frmEditCustomer::chooseRow()
{
    const QList<QTreeWidgetItem*> selected = lvCustomers->selectedItems();
    if (selected.isEmpty())
        return;
    {
        // The braces end the Hourglass's lifetime once the copying is done, before focus moves.
        const kit::Hourglass busy;
        const QTreeWidgetItem* row = selected.first();
        lblID->setText(kit::ReportList::keyOf(row));
        // Box i takes column 2 + i: txtBox[0] gets column 2, "LName", and txtBox[9] gets column
        // 11, "Email".
        for (int i = 0; i < 10; ++i)
            editor_->txtBox[i]->setText(row->text(kFirstBoxColumn + i));
        editor_->rtBox->setPlainText(row->text(kNotesColumn));
        // Sets the combo's edit text from the Vet column rather than picking an item by index.
        editor_->cboBox->setEditText(row->text(kVetColumn));
        // A flag that is neither leaves both clear rather than the last row's choice.
        kit::showFlag(editor_->optBox[1], editor_->optBox[0], row->text(kDayCareColumn));
    }
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

bool frmEditCustomer::clientChosen()
{
    // A non-empty key, which only a click sets, means a client is chosen.
    if (!lblID->text().isEmpty())
        return true;
    kit::windowMsgBox(kSelectClient, msgbox::vbExclamation + msgbox::vbOKOnly);
    return false;
}

void frmEditCustomer::clear()
{
    editor_->clearEntries();
    lblID->clear();
    lblID->hide();
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

void frmEditCustomer::update()
{
    if (!clientChosen())
        return;
    // The pointer stays busy across the library call and returns to normal before any message
    // appears.
    kit::showHourglass();
    // Written as they stand: no trimming, no checks.
    kennel::TextArray strText = editor_->record(lblID->text());
    // The record is built with lblID's key, so the update is aimed at the clicked client.
    const bool updated =
        kit::callLibrary(objWoofinch, [&strText](kennel::Woofinch& library) { return library.UpdateClient(strText); });
    kit::showDefaultPointer();

    if (!updated) {
        kit::windowMsgBox(QStringLiteral("Client Record was NOT Updated! "), msgbox::vbCritical + msgbox::vbOKOnly,
                          QStringLiteral(" ERROR"));
        return;
    }
    // Clear runs before the reload, so the fields are empty even when the reload fails.
    clear();
    // A false result means the clients could not be read again; the method stops without asking
    // the question.
    if (!reloadClientList())
        return;
    if (kit::windowMsgBox(QStringLiteral("Client Record Updated! \r\n\r\n"
                                         "Do you want to update another Client record? "),
                          kQuestion, QStringLiteral("Record Saved Successfully")) != msgbox::vbYes)
        close();
}

void frmEditCustomer::remove()
{
    if (!clientChosen())
        return;
    // The key is copied before the call, as the std::string that DeleteClient takes.
    const std::string key = lblID->text().toStdString();
    kit::showHourglass();
    const bool deleted =
        kit::callLibrary(objWoofinch, [&key](kennel::Woofinch& library) { return library.DeleteClient(key); });
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Client Record was NOT Deleted! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // Here the list is reloaded before the fields are cleared, so a failed reload returns with the
    // fields still filled.
    if (!reloadClientList())
        return;
    // clear also empties lblID, so the deleted key cannot be sent again.
    clear();
    if (kit::windowMsgBox(QStringLiteral("Client Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Client record? "),
                          kQuestion, QStringLiteral("Record Removed Successfully")) != msgbox::vbYes)
        close();
}

namespace {

// Registers the window by name during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmEditCustomer>(QStringLiteral("frmEditCustomer"));

}  // namespace
