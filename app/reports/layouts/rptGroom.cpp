// The grooming reservation and profile sheet: one appointment on one page. The
// client and pet on the left with lines for writing below, the fees in the
// middle, the grooming details on the right, the notes under the left block,
// and ruled lines and the signature line at the foot.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// Builds the grooming sheet by having rptGroom set the header and a 12192-high detail section,
// then call four blocks in turn: client, fees, grooming details, and notes with the foot. Each
// block places labels, bound fields, text boxes and rules at its own fixed coordinates, so none
// depends on another's output. The blocks share only the left edge, the gap and the caption font.
// The fees and details blocks are driven from static tables, one line per entry.
constexpr int kLeftEdge = 288;
constexpr int kRightEdge = 10791;
constexpr int kGap = 72;  // between a caption's box and the value beside it

const Font kCaption = bold(8.25);
// Positives print as 0.00 and negatives in parentheses; the fee loop swaps in a plain format for
// one column.
const QString kMoney = QStringLiteral("0.00;(0.00)");

// The left block: caption at 288, value in the report's font at 1584.
void clientRow(Section& detail, int top, const char* caption, const char* column, int height = 0)
{
    constexpr int kValueLeft = 1584;
    // Every left-block value is 4173 - 1584 = 2589 wide.
    constexpr int kValueWidth = 4173 - kValueLeft;
    detail << label(kLeftEdge, top, kValueLeft - kLeftEdge - kGap, QString::fromLatin1(caption), kCaption);
    // A positive height makes the value a text box of that height instead of a one-line field.
    // Only the groom code passes one, 432, so its box ends at 2304, before the next row at 2448.
    if (height > 0)
        detail << textBox(kValueLeft, top, kValueWidth, height, QString::fromLatin1(column));
    else
        detail << field(kValueLeft, top, kValueWidth, QString::fromLatin1(column));
}

void clientBlock(Section& detail)
{
    clientRow(detail, 144, "Customer", "Customer");
    clientRow(detail, 432, "Telephone", "Phone1");
    clientRow(detail, 720, "Pet Name", "PetName");
    clientRow(detail, 1008, "Breed", "Breed");
    // Written out rather than through clientRow, because clientRow takes no format and this field
    // needs MM/dd/yyyy.
    detail << label(kLeftEdge, 1296, 1584 - kLeftEdge - kGap, QStringLiteral("Date In"), kCaption)
           << field(1584, 1296, 4173 - 1584, QStringLiteral("DateIn"), std::nullopt, Align::Left,
                    QStringLiteral("MM/dd/yyyy"));
    clientRow(detail, 1584, "Time In", "TimeIn");
    clientRow(detail, 1872, "Groom Code", "GroomCode", 432);
    clientRow(detail, 2448, "Reg Blade", "RegBlade");
    clientRow(detail, 2736, "Strip Blade", "StripBlade");
    clientRow(detail, 3312, "Groomer:", "Groomer");
    // Seven writing rules, 288 apart, from 3744 to 5472. They end above the notes heading at 5904.
    for (int top = 3744; top <= 5472; top += 288)
        detail << hline(kLeftEdge, 4173, top);
}

void feesBlock(Section& detail)
{
    constexpr int kLeft = 4464;
    constexpr int kRight = 6201;
    struct Fee {
        int top;
        const char* caption;
        const char* column;
    };
    // Eighteen fees, one every 288 from 432 to 5328. Sub Total, Tax and TOTAL are the last three.
    static constexpr Fee kFees[] = {
        {432, "Brush Bath", "BrushBath"},  {720, "Brush Only", "BrushOnly"},   {1008, "De-Mat", "Matt"},
        {1296, "Hot Oil", "Oil"},          {1584, "Face Feet Tail", "FaceFeetTail"},
        {1872, "Med Bath", "Medbath"},     {2160, "Flea Bath", "Flea"},        {2448, "Teeth", "Teeth"},
        {2736, "Nails", "Nails"},          {3024, "Transport", "Transport"},   {3312, "Basic Cut", "BasicCut"},
        {3600, "Standard Cut", "StandardCut"}, {3888, "Show Cut", "ShowCut"}, {4176, "Special Cut", "SpecialCut"},
        {4464, "Other", "OtherFee"},       {4752, "Sub Total", "SubTotal"},    {5040, "Tax", "Tax"},
        {5328, "TOTAL", "GroomTotal"},
    };
    // The rule at 350 sits under the Fees heading. The one at 4700 sits just above Sub Total at
    // 4752, separating the fees from the totals.
    detail << label(kLeft, 144, 6192 - kLeft, QStringLiteral("Fees"), kCaption, Align::Center)
           << hline(kLeft, kRight, 350) << hline(kLeft, 6186, 4700);
    for (const Fee& fee : kFees) {
        // The hot-oil fee prints its minus sign; the others print a credit in parentheses.
        const QString format = QLatin1String(fee.column) == QLatin1String("Oil") ? QStringLiteral("0.00") : kMoney;
        detail << label(kLeft, fee.top, 1250, QString::fromLatin1(fee.caption), kCaption)
               << field(5100, fee.top, kRight - 5100, QString::fromLatin1(fee.column), kCaption, Align::Right,
                        format);
    }
}

void detailsBlock(Section& detail)
{
    constexpr int kLeft = 7344;
    constexpr int kRight = 10800;
    constexpr int kChoiceLeft = 8784;
    constexpr int kChoiceWidth = 720;
    struct Row {
        int top;
        const char* caption;  // none: a rule
        const char* column;
        // A row with a zero boxWidth gets a one-line centred choice field; a row with a positive
        // boxWidth gets a text box of the given size.
        int boxLeft = 0, boxWidth = 0, boxHeight = 0;  // a free text's box
    };
    // Each Other box is 720 high, so 2304 + 720 and 5040 + 720 end exactly on the rules at 3024
    // and 5760.
    static constexpr Row kRows[] = {
        {432, "Legs: Scissors", "LegsScissors"},
        {720, "Legs: De-Mat", "LegsDemat"},
        {1008, "Legs: Bands", "LegsBands"},
        {1296, nullptr, nullptr},
        {1440, "Body: Bands", "BodyBands"},
        {1728, "Body: Poms", "BodyPoms"},
        {2016, "Body: Other", "BodyOther"},
        {2304, "Other", "OtherBody", 8208, 2592, 720},
        {3024, nullptr, nullptr},
        {3168, "Face: Clean", "FaceClean"},
        {3456, "Face: Mustache", "FaceMustache"},
        {3744, "Face: Beard", "FaceGoatee"},
        {4032, nullptr, nullptr},
        {4176, "Feet: Standard", "FeetPretty"},
        {4464, "Feet: Round", "FeetRound"},
        {4752, "Feet: Other", "FeetOther"},
        {5040, "Other", "OtherFeet", 8208, 2592, 720},
        {5760, nullptr, nullptr},
        {5904, "Tail", "Tail", 7920, 2880, 432},
        {6336, nullptr, nullptr},
        {6480, "Ears", "Ears", 7920, 2880, 435},
    };
    detail << label(kLeft, 144, kRight - kLeft, QStringLiteral("Grooming Details"), kCaption, Align::Center)
           << hline(kLeft, kRight, 350);
    for (const Row& row : kRows) {
        // A row with no caption draws only a full-width rule at its top and adds nothing else.
        if (!row.caption) {
            detail << hline(kLeft, kRight, row.top);
            continue;
        }
        const QString column = QString::fromLatin1(row.column);
        if (row.boxWidth > 0) {
            // The caption stops a gap before the row's own box. For the boxes at 8208 that is 8208
            // - 7344 - 72 = 792 wide; for those at 7920 it is 504.
            detail << label(kLeft, row.top, row.boxLeft - kLeft - kGap, QString::fromLatin1(row.caption), kCaption);
            detail << textBox(row.boxLeft, row.top, row.boxWidth, row.boxHeight, column, kCaption);
        } else {
            // Choice captions are 8784 - 7344 - 72 = 1368 wide, followed by a 720-wide centred
            // value.
            detail << label(kLeft, row.top, kChoiceLeft - kLeft - kGap, QString::fromLatin1(row.caption), kCaption)
                   << field(kChoiceLeft, row.top, kChoiceWidth, column, kCaption, Align::Center);
        }
    }
}

void notesAndFoot(Section& detail)
{
    constexpr int kNotesRight = 7053;
    // The notes box is 6765 wide, ending at 7053 like its heading. Its height of 2010 from 6192
    // ends it at 8202, just above the first rule at 8208.
    detail << label(kLeftEdge, 5904, kNotesRight - kLeftEdge, QStringLiteral("Notes"), kCaption, Align::Center)
           << hline(kLeftEdge, kNotesRight, 6127)
           << textBox(kLeftEdge, 6192, 6765, 2010, QStringLiteral("Notes"));
    // Seven rules, 432 apart, from 8208 to 10800.
    for (int top = 8208; top <= 10800; top += 432)
        detail << hline(kLeftEdge, 10803, top);
    // One more rule a further 432 down, at 11232.
    detail << hline(kLeftEdge, 10803, 11232);
    // The business name stands under the signature line.
    detail << hline(5760, 10800, 11952)
           << label(5760, 11952 + 24, 10800 - 5760, QStringLiteral("%i"), kCaption, Align::Center);
}

}  // namespace

void rptGroom(Layout& layout)
{
    layout.pageHeader.height = 1296;
    // The header rule at 1296 lies on the header's bottom edge.
    layout.pageHeader << label(kLeftEdge, 576, kRightEdge - kLeftEdge,
                               QStringLiteral("Grooming Reservation and Profile"), bold(14.25), Align::Center)
                      << rightAligned(kRightEdge, 1008, QStringLiteral("%D"), bold(8.25))
                      << hline(kLeftEdge, kRightEdge, 1296);

    Section& detail = layout.detail;
    detail.height = 12192;
    clientBlock(detail);
    feesBlock(detail);
    detailsBlock(detail);
    notesAndFoot(detail);
}

}  // namespace reports::layouts
