// The invoice: one invoice on one page. The client at the left, the charges
// down the right to the balance due, ruled lines below left empty for writing,
// and the business's name and address at the foot.

#include "app/reports/layouts/Layouts.h"

namespace reports::layouts {
namespace {

// Lays out the invoice as controls at fixed positions, which rptInvoice adds from top to bottom.
// leftRow puts a client caption and value in the left block, and charge puts a caption and a
// right-aligned amount in the charges column. chargeRule draws a rule across that column, and
// businessLine centres one business field across the sheet. The left block's values and boxes all
// end at least 144 before kCharges, so nothing on the left runs under the charges.
constexpr int kLeftEdge = 288;
constexpr int kRightEdge = 10077;
constexpr int kLeftValue = 1872;
constexpr int kCharges = 6912;    // the charges' captions and rules start here
constexpr int kAmountEnd = 10080;  // the amounts end here
constexpr int kAmountWidth = 1152;
constexpr int kGap = 72;  // between a caption's box and the next control

const Font kText = bold(12);
const Font kEmphasis = bold(11.25);
const QString kAmountFormat = QStringLiteral("0.00;(0.00)");

// The left block: caption at 288, value at 1872.
void leftRow(Section& detail, int top, const QString& caption, const QString& column)
{
    // Value width is 6912 - 144 - 1872 = 4896, ending at 6768.
    detail << label(kLeftEdge, top, kLeftValue - kLeftEdge - kGap, caption, kText)
           << field(kLeftValue, top, kCharges - 144 - kLeftValue, column, kText);
}

// A line of the charges: caption at 6912, the amount right-aligned up to 10080.
void charge(Section& detail, int top, const QString& caption, const QString& column,
            const QString& format = kAmountFormat, const Font& captionFont = kText)
{
    // The caption is 10080 - 1152 - 72 - 6912 = 1944 wide. The amount fills 8928 to 10080,
    // right-aligned.
    detail << label(kCharges, top, kAmountEnd - kAmountWidth - kGap - kCharges, caption, captionFont)
           << field(kAmountEnd - kAmountWidth, top, kAmountWidth, column, kText, Align::Right, format);
}

Control chargeRule(int top)
{
    // Rules run from the charges' left to the sheet's right edge, 10077, which is 3 short of where
    // the amounts end.
    return hline(kCharges, kRightEdge, top);
}

// A line of the business block, centred across the sheet.
Control businessLine(int top, const QString& column, const Font& font = kText)
{
    return field(kLeftEdge, top, kRightEdge - kLeftEdge, column, font, Align::Center);
}

}  // namespace

void rptInvoice(Layout& layout)
{
    layout.pageHeader.height = 1155;
    layout.pageHeader << label(kLeftEdge, 720, kRightEdge - kLeftEdge, QStringLiteral("INVOICE"), bold(14.25),
                               Align::Center)
                      << hline(kLeftEdge, kRightEdge, 1152);

    Section& detail = layout.detail;
    detail.height = 11661;

    leftRow(detail, 144, QStringLiteral("Invoice No:"), QStringLiteral("InvoiceID"));
    detail << label(kCharges, 144, 1800, QStringLiteral("Invoice Date"), kText)
           << label(kCharges + 1800, 144, kAmountEnd - kCharges - 1800, QStringLiteral("%d"), kText, Align::Right);
    leftRow(detail, 720, QStringLiteral("Account No:"), QStringLiteral("ClientID"));
    detail << label(kCharges, 864, kRightEdge - kCharges, QStringLiteral("CHARGES"), kText, Align::Center)
           << chargeRule(1152);

    // The client's name and address.
    const int addressWidth = kCharges - 144 - kLeftEdge;
    detail << field(kLeftEdge, 1296, addressWidth, QStringLiteral("Client"), kText)
           << field(kLeftEdge, 1584, addressWidth, QStringLiteral("tblInvoices.Add1"), kText)
           << field(kLeftEdge, 1872, addressWidth, QStringLiteral("tblInvoices.Add2"), kText)
           << field(kLeftEdge, 2160, addressWidth, QStringLiteral("tblInvoices.City"), kText)
           << field(kLeftEdge, 2448, 1008 - kLeftEdge - kGap, QStringLiteral("tblInvoices.State"), kText)
           << field(1008, 2448, kCharges - 144 - 1008, QStringLiteral("tblInvoices.Zip"), kText);
    // Caption width is 1440 - 288 - 72 = 1080. The rule at 3168 underlines the pet name.
    detail << label(kLeftEdge, 2880, 1440 - kLeftEdge - kGap, QStringLiteral("Pet Name:"), kEmphasis)
           << field(1440, 2880, kCharges - 144 - 1440, QStringLiteral("PetName"), kEmphasis)
           << hline(1296, 6201, 3168);
    detail << label(kLeftEdge, 3312, 2160 - kLeftEdge - kGap, QStringLiteral("* Other Charges:"), kEmphasis)
           << textBox(2160, 3312, 4464, 3312, QStringLiteral("OtherCharges"), kEmphasis);

    // The charges, down to the balance due.
    charge(detail, 1296, QStringLiteral("Daily Fee"), QStringLiteral("BoardFee"));
    // The day count prints as a whole number with no parentheses for negatives.
    charge(detail, 1584, QStringLiteral("Days"), QStringLiteral("Days"), QStringLiteral("0"));
    detail << chargeRule(1872);
    charge(detail, 2016, QStringLiteral("Total Board"), QStringLiteral("TotalBoard"));
    detail << chargeRule(2304);
    charge(detail, 2448, QStringLiteral("Special Feed"), QStringLiteral("Feed"));
    charge(detail, 2736, QStringLiteral("Vet. Charges"), QStringLiteral("Vet"));
    // The training fee uses a single-section format, so it has no parenthesised form for
    // negatives.
    charge(detail, 3024, QStringLiteral("Training Fee"), QStringLiteral("Training"), QStringLiteral("0.00"));
    charge(detail, 3312, QStringLiteral("Accessorories"), QStringLiteral("Accessory"));
    charge(detail, 3600, QStringLiteral("*Other Charges"), QStringLiteral("Other"));
    detail << chargeRule(3888);
    charge(detail, 4032, QStringLiteral("Sub Total"), QStringLiteral("SubTotal"));
    detail << chargeRule(4320);
    charge(detail, 4464, QStringLiteral("Tax"), QStringLiteral("Tax"));
    charge(detail, 4896, QStringLiteral("Acct. Balance"), QStringLiteral("PastDue"));
    detail << chargeRule(5184);
    // Only the caption takes the larger emphasis font; the amount stays in kText.
    charge(detail, 5328, QStringLiteral("INVOICE TOTAL"), QStringLiteral("InvTotal"), kAmountFormat, kEmphasis);
    // A double rule closes the invoice total.
    detail << chargeRule(5616) << chargeRule(5702);
    charge(detail, 5904, QStringLiteral("Amount Paid"), QStringLiteral("AmtPaid"));
    charge(detail, 6336, QStringLiteral("Balance Due"), QStringLiteral("BalDue"), kAmountFormat, kEmphasis);

    // The first rule at 6624 follows the balance due; the rest run every 432 from 7200 to 9360.
    for (const int top : {6624, 7200, 7632, 8064, 8496, 8928, 9360})
        detail << hline(kLeftEdge, kRightEdge, top);

    // The business block fills 10224 to 11376, inside the detail height of 11661.
    detail << businessLine(10224, QStringLiteral("Company"), bold(14.25))
           << businessLine(10800, QStringLiteral("tblConfig.Add1"))
           << businessLine(11088, QStringLiteral("tblConfig.Add2"))
           << businessLine(11376, QStringLiteral("CompanyAddress"));

    layout.reportFooter.height = 3;
}

}  // namespace reports::layouts
