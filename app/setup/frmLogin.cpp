/*
 * Runs the login dialog. The constructor swaps in a new library object, builds the controls, and
 * reads every user's name, pass code and ID into the combo box and two parallel vectors. OK
 * lowercases the typed entry and tests it first against the selected user's pass code, then
 * against the master password from the installation's settings; either match hides the dialog. A
 * match on a user whose stored code is still plain text stores it again as a digest through the
 * library. Each failure counts toward the attempt limit, and Esc or Cancel leads to ending the
 * program.
 */
#include "app/setup/frmLogin.h"

#include "app/kit/CellText.h"
#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCaption.h"
#include "app/kit/WindowLook.h"
#include "app/setup/PassCode.h"
#include "app/setup/UserWindowLook.h"
#include "app/setup/UserWindows.h"
#include "app/shell/modGlobal.h"
#include "platform/settings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The check in cmdOK_Click is an equality test, so the limit acts on the click that follows the
// third failure.
constexpr short kAttemptsAllowed = 3;

// Reads a named setting for the installation folder; used here for the support address and the
// master password.
std::string setting(const char* key)
{
    return settings::value(installationFolder().toStdString(), key);
}

}  // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setup::replaceLibraryObject();
    kit::setWindowIdentity(this, QStringLiteral(".2    User LogIn"));
    setup::paintUserWindow(this);
    createControls();
    createLayout();
    connectSignals();
    // Reads the users last, once the combo box exists; the outcome is kept in usersRead_, not
    // returned.
    FillUserLists();
}

QSize frmLogin::sizeHint() const
{
    // The dialog is at least 4980 by 1860 twips, converted to pixels, however small the layout's
    // own hint is.
    return QDialog::sizeHint().expandedTo({kit::twipsToPixels(4980), kit::twipsToPixels(1860)});
}

void frmLogin::createControls()
{
    lblLabels[0] = setup::headingLabel(QStringLiteral("&User Name:"), this, false);
    cboBox[0] = new QComboBox(this);
    lblLabels[1] = setup::headingLabel(QStringLiteral("&Password:"), this, false);
    txtBox = new QLineEdit(this);
    txtBox->setEchoMode(QLineEdit::Password);
    // Typing stops at the longest pass code, and text set from code is cut to it as well.
    txtBox->setMaxLength(setup::kLongestPassword);
    txtBox->setCursor(Qt::IBeamCursor);
    Label2 = new QLabel(QStringLiteral("4 - 10 characters"), this);
    cmdOK = kit::commandButton(QStringLiteral("OK"), this);
    cmdCancel = kit::commandButton(QStringLiteral("Cancel"), this);

    for (QWidget* bold : std::initializer_list<QWidget*>{cboBox[0], txtBox}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    for (int i = 0; i < 2; ++i) {
        lblLabels[i]->setTextFormat(Qt::AutoText);  // "&" marks the access key
        lblLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // With these buddies, the "&" access keys of the two labels move focus to the list and to the
    // password box.
    lblLabels[0]->setBuddy(cboBox[0]);
    lblLabels[1]->setBuddy(txtBox);
}

void frmLogin::createLayout()
{
    auto* fields = new QGridLayout;
    fields->addWidget(lblLabels[0], 0, 0);
    // The name list spans both right-hand columns; on the row below, the length hint sits beside
    // the password box.
    fields->addWidget(cboBox[0], 0, 1, 1, 2);
    fields->addWidget(lblLabels[1], 1, 0);
    fields->addWidget(txtBox, 1, 1);
    fields->addWidget(Label2, 1, 2);
    // Only column 1 grows, so any extra width goes to the list and the password box.
    fields->setColumnStretch(1, 1);

    auto* buttons = kit::commandRow({cmdOK, cmdCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmLogin::connectSignals()
{
    // No button is the default: Enter in the name list does nothing.
    kit::EnterChain::on(this).link(txtBox, cmdOK).consume(cboBox[0]);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    // Cancel ends the program outright, without the question that closing the window asks.
    connect(cmdCancel, &QPushButton::clicked, this, [] { ExitProgram(); });
}

void frmLogin::FillUserLists()
{
    // All three lists are cleared together, so that a position in the combo box keeps matching
    // passCodes_ and userIDs_.
    cboBox[0]->clear();
    passCodes_.clear();
    userIDs_.clear();
    // The name, code and ID of each row are appended in the same order, so combo index i picks
    // passCodes_[i] and userIDs_[i].
    usersRead_ = setup::forEachUser([this](const ado::Recordset& row) {
        const QString name = kit::cellText(row.Field("UserName"));
        QString passCode = QString::fromStdString(row.Field("PassCode").toString());
        cboBox[0]->addItem(name);
        passCodes_.push_back(std::move(passCode));
        userIDs_.push_back(row.Field("UserID").toString());
    });
    // The first user is preselected; an empty table leaves the index at -1, which
    // opensSelectedUser treats as the empty-table case.
    cboBox[0]->setCurrentIndex(cboBox[0]->count() > 0 ? 0 : -1);
}

// The selected user's pass code opens to the entry. With an empty user table no
// user is selected and the pass code is the empty text; a list that could not
// be read opens nothing.
bool frmLogin::opensSelectedUser(const QString& entry) const
{
    if (!usersRead_)
        return false;
    const int selected = cboBox[0]->currentIndex();
    if (selected < 0)
        return passCodes_.empty() && entry.isEmpty();
    return setup::passCodeAccepts(passCodes_[static_cast<std::size_t>(selected)], entry);
}

// A user stored before pass codes were digests keeps the plain code only until
// this login: the entry that opened it is now stored as its digest. When that
// cannot be stored, the login goes on all the same and the next one tries again.
void frmLogin::storeDigestOfPlainPassCode(const QString& entry)
{
    const int selected = cboBox[0]->currentIndex();
    // With no user selected or no library object, there is nothing to upgrade.
    if (selected < 0 || !objWoofinch)
        return;
    const auto user = static_cast<std::size_t>(selected);
    // A code already in digest form is left as it is, so only the first login of a plain-code user
    // writes anything.
    if (setup::inDigestForm(passCodes_[user]))
        return;
    const QString digest = setup::makePassCode(entry);
    // An empty result means no digest could be made, and the plain code stays.
    if (digest.isEmpty())
        return;
    kit::Hourglass busy;
    // The library gets the old plain code along with the new digest. Only when it reports success
    // does the copy held here change, so a failed store is tried again at the next login.
    if (objWoofinch->UpgradePassCode(userIDs_[user], passCodes_[user].toStdString(), digest.toStdString()))
        passCodes_[user] = digest;
}

void frmLogin::cmdOK_Click()
{
    // For example, after failures 1, 2 and 3 the counter is 3, so the fourth OK shows the support
    // address and ends the program.
    if (intFailedAttempts == kAttemptsAllowed) {
        kit::windowMsgBox(QStringLiteral("You have exceeded the number of password attempts! \r\n\r\nEmail ") +
                              QString::fromStdString(setting(settings::kSupportAddress)) +
                              QStringLiteral(" for instructions. "),
                          msgbox::vbCritical + msgbox::vbOKOnly);
        ExitProgram();
    }
    // Every comparison uses the lowercased entry.
    const QString entry = txtBox->text().toLower();
    if (opensSelectedUser(entry)) {
        storeDigestOfPlainPassCode(entry);
        hide();
        return;
    }
    // The master password opens whichever user is selected and never rewrites a stored code.
    if (setup::masterPasswordAccepts(setting(settings::kMasterPassword), entry)) {
        hide();
        return;
    }
    ++intFailedAttempts;
    kit::windowMsgBox(QStringLiteral("Invalid Password! \r\n\r\nTry Again "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral("Login"));
    // The wrong entry is left selected, so the next keystroke replaces it.
    kit::giveFocus(txtBox, kit::FocusForm::SelectText);
}

void frmLogin::closeEvent(QCloseEvent* event)
{
    // No is the default button, so pressing Enter keeps the dialog open.
    const auto answer = kit::windowMsgBox(
        QStringLiteral("You must enter your password before Woofinch can continue! \r\n\r\n"
                       "Do you want to close the Woofinch program now? "),
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2, QStringLiteral("Continue or Exit"));
    if (answer == msgbox::vbNo) {
        event->ignore();
        return;
    }
    event->accept();
    ExitProgram();
}

void frmLogin::reject()
{
    // Esc goes through Cancel's click handler, so it ends the program without the close question.
    cmdCancel->click();
}
