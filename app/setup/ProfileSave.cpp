/*
 * Runs the save shared by both profile windows. It trims and validates the editor, builds the
 * record and calls the store's chosen library member on objWoofinch. Only on success does it copy
 * the company, rate and day-care fee into the program's globals. Anything thrown while building or
 * storing goes to reportError, which gives a bad rate or fee a short message and logs and shows
 * every other error.
 */
#include "app/setup/ProfileSave.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/RuntimeError.h"
#include "app/setup/ProfileEditor.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>

namespace setup {
namespace {

// record() throws 13 for a rate or fee text that is no number; only this number gets the short
// message and no log entry.
constexpr long kTypeMismatch = 13;
// Raised below when objWoofinch holds no object, so that case takes the general path and is
// logged.
constexpr long kObjectNotSet = 91;
// Blanks before the title of a new error.log's header.
constexpr int kTitleBlanks = 14;

void reportError(const ProfileEditor& editor, const ProfileStore& store)
{
    const ErrorDescription error = currentError();
    if (error.number == kTypeMismatch) {
        kit::windowMsgBox(QStringLiteral("No tax rate was selected or the rate \r\n"
                                         "entered was not in the correct format!  "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        kit::giveFocus(editor.cboBox, kit::FocusForm::Only);
        return;
    }
    // Every other number, such as 6 for an out-of-range value or 91, is appended to error.log
    // under the store's label.
    appendProgramErrorBlock(installationPath(), store.logLabel, kTitleBlanks, error.number, error.description);
    kit::showDefaultPointer();
    strProcedure = QStringLiteral("cmdSave");
    // The box names the window that carries the editor (perhaps inside a scroll area), by its caption.
    const QWidget* carrier = &editor;
    // Climbs to the first ancestor with a caption; if none has one, the topmost widget's empty
    // title is used.
    while (carrier->windowTitle().isEmpty() && carrier->parentWidget())
        carrier = carrier->parentWidget();
    showProgramErrorBox(error.number, error.description, carrier->windowTitle().toStdString());
}

}  // namespace

bool saveProfile(ProfileEditor& editor, const ProfileStore& store)
{
    kit::showHourglass();
    editor.trimBoxes();
    if (!editor.ValidateProfile()) {
        kit::showDefaultPointer();
        return false;
    }
    try {
        ProfileRecord record = editor.record();
        // The library escapes the elements it stores; the name stays as typed.
        const QString company = editor.txtBox[0]->text();
        if (!objWoofinch)
            throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
        // Calls the member chosen by the window, AddConfig or UpdateConfig, with the record's
        // arrays.
        const bool stored = (objWoofinch.get()->*store.member)(record.strText, record.sngFees, record.sngTax);
        kit::showDefaultPointer();
        if (!stored) {
            // On False the label shows the rate just entered as plain number text, not as a
            // percentage.
            editor.showPlainRate(record.sngTax);
            kit::windowMsgBox(QStringLiteral("Configuration was NOT Saved!  "),
                              msgbox::vbExclamation + msgbox::vbOKOnly);
            return false;
        }
        // The globals change only after a stored profile; sngFees element 4 is the day-care fee,
        // the fifth fee box.
        strCompany = company;
        sngTaxRate = record.sngTax;
        sngDayCareFee = record.sngFees[4];
        return true;
    } catch (...) {
        reportError(editor, store);
        return false;
    }
}

}  // namespace setup
