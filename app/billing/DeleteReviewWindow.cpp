/*
 * Turns ReviewWindow into a window that also deletes, driven entirely by one ReviewedRecords. The
 * constructor passes the five row labels and the report up to ReviewWindow, puts Delete into the
 * command row, sets the list's five columns, then fills them through the record kind's load
 * member. Delete sends the key, the listed amount and the client number from lblData to the record
 * kind's remove member. It then either closes the window or clears the labels and reads the list
 * again. records_ is a reference, so the ReviewedRecords passed in must outlive the window.
 */
#include "app/billing/DeleteReviewWindow.h"

#include "app/kit/CellText.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/Money.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>


namespace billing {
namespace {

// Index of the amount both in the list's columns and in lblData; takeRow copies column i into
// lblData[i], so column 4 lands in lblData[4].
constexpr int kAmountColumn = 4;

// Captions and widths in twips of the row labels, in the list's column order; only the amount is
// right-aligned, and the first caption comes from the record kind.
std::array<ChosenLabel, 5> chosenLabels(const ReviewedRecords& records)
{
    return {{
        {records.numberCaption, 1500},
        {"Client No.", 1500},
        {"Client", 3400},
        {"Date", 2100},  // wide enough for a time of day
        {"Amount", 1500, Qt::AlignRight},
    }};
}

}  // namespace

DeleteReviewWindow::DeleteReviewWindow(const ReviewedRecords& records, const kit::LibraryFactory& newLibraryObject,
                                       QWidget* parent)
    : ReviewWindow(QString::fromLatin1(records.ownText), QString::fromLatin1(records.heading),
                   chosenLabels(records), records.report, parent),
      records_(records)
{
    // Delete gets the same 1335 by 495 twips size as Review, Clear and eXit.
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    // Index 0 of the row is the stretch added first in createLayout, so Delete lands before
    // Review.
    commands()->insertWidget(1, cmdDelete);
    // Tab goes from the list straight to Delete.
    setTabOrder(list(), cmdDelete);
    connect(cmdDelete, &QPushButton::clicked, this, &DeleteReviewWindow::remove);

    list()->setColumns({
        {QString::fromLatin1(records.recordHeader), 1500},
        {QStringLiteral("Client ID"), 1500},
        {QStringLiteral("Client"), 4000},
        {QStringLiteral("Date"), 1500},
        {QStringLiteral("Amount"), 1500, Qt::AlignRight},
    });
    list()->setFixedSize(kit::twipsToPixels(10455), kit::twipsToPixels(3615));

    // The library object must be loaded before readAtLoad, because FillList reads through
    // objWoofinch.
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    kit::readAtLoad(objWoofinch, [this] { return FillList(); });
}

bool DeleteReviewWindow::FillList()
{
    kit::showHourglass();
    list()->clear();
    try {
        // The member pointer picks LoadInvoices or LoadPayments; a null library object or any
        // exception from the read leaves rsShared null, so FillList returns false.
        rsShared = objWoofinch ? ((*objWoofinch).*records_.load)() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read) {
        static constexpr int kAmount[] = {kAmountColumn};
        // With amountAsMoney only column 4 is handed to texts as money; otherwise an empty span
        // leaves every field as stored.
        const std::span<const int> amounts = records_.amountAsMoney ? kAmount : std::span<const int>();
        kit::addRows(*list(), *rsShared, records_.fields,
                     [amounts](const kit::RecordFields& record) { return record.texts(amounts); });
    }
    // Closing runs whether or not the read worked, after the rows are copied.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

void DeleteReviewWindow::remove()
{
    const QString key = lblData[0]->text();
    if (key.isEmpty()) {
        kit::windowMsgBox(QStringLiteral("No record selected! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // The library corrects the balance by what the record stored; the listed amount goes along.
    const float amount = kit::Money::parse(lblData[kAmountColumn]->text()).value_or(kit::Money()).toFloat();
    const std::string customer = lblData[1]->text().toStdString();
    const bool deleted = kit::callLibrary(objWoofinch, [&](kennel::Woofinch& library) {
        return (library.*records_.remove)(key.toStdString(), amount, customer);
    });
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QString::fromLatin1(records_.notDeletedText), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // Any answer but Yes closes the window; Yes clears the labels and reads the list again.
    if (kit::windowMsgBox(QString::fromLatin1(records_.deletedText) + QStringLiteral("\r\n\r\n") +
                              QString::fromLatin1(records_.anotherQuestion),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Removed Successfully")) != msgbox::vbYes) {
        close();
        return;
    }
    clear();
    // When the reread fails nothing more happens here.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return FillList(); }))
        return;
    // An empty list after a delete means nothing is left to delete, so the window closes after
    // saying so.
    if (list()->topLevelItemCount() == 0) {
        kit::windowMsgBox(QString::fromLatin1(records_.emptyListText), msgbox::vbExclamation + msgbox::vbOKOnly);
        close();
    }
}

}  // namespace billing
