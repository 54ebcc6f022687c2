/*
 * Lists every client and lets one be picked for a datasheet. The constructor builds and wires the
 * window, loads the library object and then fills the list once through readAtLoad. A click on a
 * row copies its key and three of its columns into the four panel labels. Datasheet reads the key
 * back from lblData[0] and opens the client report on it, and Clear empties the labels. The
 * panel's labels are the window's only record of the chosen client.
 */
#include "app/records/frmClient.h"

#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/RecordRows.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// The list's columns, left to right; the first is the client's key.
constexpr const char* kColumns[13] = {"CustID", "FullName", "LName", "FName", "Add1",  "Add2", "City",
                                      "State",  "Zip",      "HPhone", "OPhone", "Email", "Notes"};

// One box of the panel below the list: its heading, its width in twips and the list column that
// fills it.
struct Panel {
    const char* heading;
    int widthTwips;
    int column;  // of the list, shown by a click
};

// Traced through chooseRow: the Address box takes column 4, kColumns[4] "Add1", and the City box
// takes column 6, "City". The column of the first entry is never read, because that box is filled
// from the row's key instead.
constexpr Panel kPanel[4] = {
    {"Account No.", 1575, 0},
    {"Client", 3255, 1},
    {"Address", 3255, 4},
    {"City", 2415, 6},
};

// This window leaves the pointer alone and reports no failure of the opening.
constexpr reports::OpenStyle kPickerOpening{.hourglass = false};

}  // namespace

frmClient::frmClient(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Client Datasheets"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The list is filled only after the library object is loaded, since the read goes through it.
    kit::readAtLoad(objWoofinch, [this] { return LoadClientList(); });
    lvClients->setFocus();
}

void frmClient::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lvClients = new kit::ReportList(this);
    lvClients->setFixedSize(twipsToPixels(10755), twipsToPixels(4215));
    const Qt::Alignment centred = Qt::AlignHCenter;
    lvClients->setColumns({{"Acct No", 1440},
                           {"Client Name", 3000, centred},
                           {"Last Name", 1500, centred},
                           {"First Name", 1500, centred},
                           {"Address", 2500, centred},
                           {"Address", 2000, centred},
                           {"City", 3000, centred},
                           {"State/Prov", 1200, centred},
                           {"Postal Code", 1500, centred},
                           {"Home Phone", 1500, centred},
                           {"Other Phone", 1500, centred},
                           {"Email Address", 2600, centred},
                           {"Notes", 2500}});
    // Clicking a header sorts the rows; the panel reads the selected row itself, so sorting does
    // not change what a click shows.
    lvClients->sortOnHeaderClick();

    for (int i = 0; i < 4; ++i) {
        // Each data label gets the same width as its heading, so the grid lines the two rows up in
        // columns.
        lblData[i] = kit::borderedLabel(QString(), kPanel[i].widthTwips, 375, this);
        lblData[i]->setFont(kit::windowFont("Arial", 9.75, true));
    }
    cmdDatasheet = kit::commandButton(QStringLiteral("&Datasheet"), this, kit::TwipsSize{1815, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1815, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1815, 495});
}

void frmClient::createLayout()
{
    // Row 0 holds the headings and row 1 the data labels, one grid column per panel entry.
    auto* panel = new QGridLayout;
    panel->setHorizontalSpacing(twipsToPixels(60));
    panel->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        QLabel* heading = kit::borderedLabel(QString::fromLatin1(kPanel[i].heading), kPanel[i].widthTwips, 315, this);
        heading->setFont(kit::windowFont("Arial", 9.75, true));
        panel->addWidget(heading, 0, i);
        panel->addWidget(lblData[i], 1, i);
    }

    auto* commands = new QHBoxLayout;
    // The stretches on both sides centre the three buttons in the row.
    commands->addStretch();
    for (QPushButton* command : {cmdDatasheet, cmdCancel, cmdExit})
        commands->addWidget(command);
    commands->addStretch();
    commands->setSpacing(twipsToPixels(360));

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lvClients);
    window->addLayout(panel);
    window->addLayout(commands);
}

void frmClient::connectSignals()
{
    kit::onListClick(lvClients, [this] { chooseRow(); });
    connect(cmdDatasheet, &QPushButton::clicked, this, &frmClient::printDatasheet);
    connect(cmdCancel, &QPushButton::clicked, this, &frmClient::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmClient::LoadClientList()
{
    return records::addRecordRows(*lvClients, &kennel::Woofinch::LoadClients, kColumns);
}

void frmClient::chooseRow()
{
    // A click that leaves nothing selected changes nothing in the panel.
    const QList<QTreeWidgetItem*> selected = lvClients->selectedItems();
    if (selected.isEmpty())
        return;
    const kit::Hourglass busy;
    const QTreeWidgetItem* row = selected.first();
    // The account number comes from the row's key rather than from a column's text.
    lblData[0]->setText(kit::ReportList::keyOf(row));
    for (int i = 1; i < 4; ++i)
        lblData[i]->setText(row->text(kPanel[i].column));
}

void frmClient::printDatasheet()
{
    // An empty key means no client is chosen, either before any click or after Clear.
    const QString key = lblData[0]->text();
    if (key.isEmpty()) {
        kit::windowMsgBox(QStringLiteral("No client selected! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // Opens the report in this window's MDI area, using kPickerOpening's settings.
    reports::OpenReport(kit::mdiAreaOf(this), reports::ReportId::rptClient, key, kPickerOpening);
}

void frmClient::clear()
{
    // Emptying lblData[0] is what makes a later Datasheet refuse.
    for (QLabel* label : lblData)
        label->clear();
}

namespace {

// Registers the window by name during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmClient>(QStringLiteral("frmClient"));

}  // namespace
