// The payment receipt: one receipt on one page. The receipt and the client at
// the left, the date and the amounts at the right, lines left empty for
// writing, the signature line and the business's name and address at the foot.

#include "app/reports/layouts/Layouts.h"

namespace reports::layouts {
namespace {

constexpr int kLeftEdge = 432;
constexpr int kRightEdge = 10080;
constexpr int kValueLeft = 2016;      // the left block's values
constexpr int kRightCaption = 6768;   // the right block's captions
constexpr int kRightValue = 8208;     // where the right block's value boxes start
constexpr int kRightCaptionWidth = 2304;  // "Payment Amount" in bold 12; the values right-aligned past it
constexpr int kGap = 72;              // between a caption's box and its value

const Font kText = bold(12);
const QString kMoney = QStringLiteral("0.00;(0.00)");

void leftRow(Section& detail, int top, const QString& caption, const QString& column)
{
    detail << label(kLeftEdge, top, kValueLeft - kLeftEdge - kGap, caption, kText)
           << field(kValueLeft, top, kRightCaption - kGap - kValueLeft, column, kText);
}

void leftValue(Section& detail, int top, int left, const QString& column)
{
    detail << field(left, top, kRightCaption - kGap - left, column, kText);
}

void rightRow(Section& detail, int top, const QString& caption, const QString& column, const QString& format = {})
{
    detail << label(kRightCaption, top, kRightCaptionWidth, caption, kText)
           << field(kRightValue, top, kRightEdge - kRightValue, column, kText, Align::Right, format);
}

void centred(Section& detail, int top, const QString& column, const Font& font)
{
    detail << field(kLeftEdge, top, kRightEdge - kLeftEdge, column, font, Align::Center);
}

}  // namespace

void rptReceipt(Layout& layout)
{
    layout.pageHeader.height = 1296;
    layout.pageHeader << label(kLeftEdge, 864, kRightEdge - kLeftEdge, QStringLiteral("Payment Receipt"), bold(12),
                               Align::Center)
                      << hline(kLeftEdge, kRightEdge, 1296);

    Section& detail = layout.detail;
    detail.height = 12099;
    leftRow(detail, 144, QStringLiteral("Receipt No.:"), QStringLiteral("ReceiptID"));
    leftRow(detail, 576, QStringLiteral("Account No.:"), QStringLiteral("CustID"));
    leftValue(detail, 1296, kLeftEdge, QStringLiteral("Client"));
    leftValue(detail, 1728, kValueLeft, QStringLiteral("tblReceipts.Add1"));
    leftValue(detail, 2016, kValueLeft, QStringLiteral("tblReceipts.Add2"));
    leftValue(detail, 2304, kValueLeft, QStringLiteral("CustAddress"));

    detail << field(kRightCaption, 144, kRightEdge - kRightCaption, QStringLiteral("PayDate"), kText, Align::Right,
                    QStringLiteral("M/d/yyyy"));
    rightRow(detail, 576, QStringLiteral("Paid By"), QStringLiteral("PayType"));
    rightRow(detail, 1296, QStringLiteral("Payment Amount"), QStringLiteral("Payment"), kMoney);
    rightRow(detail, 1728, QStringLiteral("Balance Due"), QStringLiteral("BalDue"), kMoney);

    for (int top = 3312; top <= 6768; top += 432)
        detail << hline(kLeftEdge, kRightEdge, top);
    detail << hline(5760, kRightEdge, 7344)
           << label(5760, 7400, kRightEdge - 5760, QStringLiteral("Received By"), bold(9), Align::Center);

    centred(detail, 10800, QStringLiteral("Company"), bold(14.25));
    centred(detail, 11232, QStringLiteral("tblConfig.Add1"), kText);
    centred(detail, 11520, QStringLiteral("tblConfig.Add2"), kText);
    centred(detail, 11808, QStringLiteral("CompanyAddress"), kText);
}

}  // namespace reports::layouts
