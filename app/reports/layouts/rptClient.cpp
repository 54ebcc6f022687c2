// The client datasheet: one client on one page. The account, name and address
// down the left, the telephones and the day-care flag on the right with the
// notes below them; ruled lines below are left empty for writing.

#include "app/reports/layouts/Layouts.h"

namespace reports::layouts {
namespace {

// Lays out the client datasheet as controls at fixed positions. leftRow and rightRow each add a
// caption label and a bound field on one line, and each caption's box ends kGap short of its
// value. rptClient places these rows, then the notes box, the writing rules and the footer date.
// The left rows from Address down stop just before the notes column rather than the right block's
// captions.
constexpr int kLeftEdge = 288;
constexpr int kRightEdge = 10224;
constexpr int kLeftValues = 2016;
constexpr int kRightCaptions = 5760;
constexpr int kRightValues = 7632;
constexpr int kNotesLeft = 6336;
constexpr int kNotesRight = 10371;
constexpr int kGap = 72;  // between a caption's box and the next control

const Font kText = bold(9.75);

void leftRow(Section& detail, int top, const QString& caption, const QString& column, int valueRight,
             const QString& format = {})
{
    // Caption width is 2016 - 288 - 72 = 1656. The value's width comes from the caller's right
    // limit, so each row can end at a different point.
    detail << label(kLeftEdge, top, kLeftValues - kLeftEdge - kGap, caption, kText)
           << field(kLeftValues, top, valueRight - kLeftValues, column, kText, Align::Left, format);
}

void rightRow(Section& detail, int top, const QString& caption, const QString& column)
{
    // Caption width is 7632 - 5760 - 72 = 1800. The value runs from 7632 to the right edge, which
    // gives it a width of 2592.
    detail << label(kRightCaptions, top, kRightValues - kRightCaptions - kGap, caption, kText)
           << field(kRightValues, top, kRightEdge - kRightValues, column, kText);
}

}  // namespace

void rptClient(Layout& layout)
{
    layout.pageHeader.height = 1296;
    layout.pageHeader << label(kLeftEdge, 864, kRightEdge - kLeftEdge, QStringLiteral("Client  Datasheet"),
                               bold(12), Align::Center)
                      << hline(432, 10077, 1296);

    Section& detail = layout.detail;
    detail.height = 9939;
    // Left values stop short of the right block, beside the notes further down.
    constexpr int kBesideRightBlock = kRightCaptions - kGap;
    constexpr int kBesideNotes = kNotesLeft - kGap;
    leftRow(detail, 144, QStringLiteral("Account No.:"), QStringLiteral("CustID"), kBesideRightBlock);
    leftRow(detail, 576, QStringLiteral("Date Added"), QStringLiteral("AddDate"), kBesideRightBlock,
            QStringLiteral("MMMM d, yyyy"));
    leftRow(detail, 1008, QStringLiteral("Last Name"), QStringLiteral("LName"), kBesideRightBlock);
    leftRow(detail, 1440, QStringLiteral("First Name"), QStringLiteral("FName"), kBesideRightBlock);
    leftRow(detail, 1872, QStringLiteral("Address"), QStringLiteral("Add1"), kBesideNotes);
    leftRow(detail, 2304, QStringLiteral("Address"), QStringLiteral("Add2"), kBesideNotes);
    leftRow(detail, 2736, QStringLiteral("City"), QStringLiteral("City"), kBesideNotes);
    // State and zip share the row at 3168. The state value ends a gap before 2736, and the zip
    // field runs from 2736 to the notes limit.
    constexpr int kZipLeft = 2736;
    leftRow(detail, 3168, QStringLiteral("State/Prov"), QStringLiteral("State"), kZipLeft - kGap);
    detail << field(kZipLeft, 3168, kBesideNotes - kZipLeft, QStringLiteral("Zip"), kText);
    leftRow(detail, 3888, QStringLiteral("Email Address"), QStringLiteral("Email"), kBesideNotes);

    rightRow(detail, 144, QStringLiteral("Home Telephone"), QStringLiteral("HPhone"));
    rightRow(detail, 432, QStringLiteral("Other Telephone"), QStringLiteral("OPhone"));
    rightRow(detail, 864, QStringLiteral("Day Care Only"), QStringLiteral("XtraText1"));

    // The notes box is exactly the notes column's width, 10371 - 6336 = 4035. Its height of 2460
    // from 1728 ends it at 4188, above the first writing rule at 4752.
    detail << label(kNotesLeft, 1296, kNotesRight - kNotesLeft, QStringLiteral("Notes:"), kText, Align::Center)
           << hline(kNotesLeft, kNotesRight, 1584)
           << textBox(kNotesLeft, 1728, 4035, 2460, QStringLiteral("Notes"));

    // Thirteen rules, 432 apart: the last is at 4752 + 12 * 432 = 9936, just inside the detail
    // height of 9939.
    for (int top = 4752; top <= 9936; top += 432)
        detail << hline(kLeftEdge, kRightEdge, top);

    constexpr int kDateWidth = 2880;
    // The date label is right-aligned in a 2880-wide box that ends at the right edge, so it starts
    // at 7344.
    layout.pageFooter << label(kRightEdge - kDateWidth, 144, kDateWidth, QStringLiteral("%d"), std::nullopt,
                               Align::Right);
}

}  // namespace reports::layouts
