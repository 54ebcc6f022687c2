// The boarding profile data sheet: one booking on one page. The left block
// holds the pet, its care texts and its run; the right block the client, the
// dates and the behaviour and vaccination flags; ruled lines below are left
// empty for writing.

#include "app/reports/layouts/Layouts.h"

namespace reports::layouts {
namespace {

// Lays out the boarding profile as controls inside a frame. Vertical lines at the left and right
// edges run from 0 to 10800, and a divider at 6336 separates the two blocks down to 7632. leftRow,
// careText and rightRow each add a caption with a value. Left values end 144 before the divider,
// and right values end a gap before the frame. The flag rows are driven from a table, and the
// vaccinations row is picked out by its column name for a different font and colour.
constexpr int kLeftEdge = 288;
constexpr int kRightEdge = 10224;
constexpr int kDivider = 6336;
constexpr int kGap = 72;  // between a caption's box and the next control

const Font kCaption = bold(8.25);
const Font kValue = bold(9);

// The left block: caption at 432, value at 1584 up to the divider.
void leftRow(Section& detail, int top, const QString& caption, const QString& column)
{
    // Caption width is 1584 - 432 - 72 = 1080. The value is 6336 - 144 - 1584 = 4608 wide.
    detail << label(432, top, 1584 - 432 - kGap, caption, kCaption)
           << field(1584, top, kDivider - 144 - 1584, column, kValue);
}

// A care text: caption at 432, the text in the report's font in a box from 1008.
void careText(Section& detail, int top, int height, const QString& caption, const QString& column)
{
    detail << label(432, top, 1008 - 432 - kGap, caption, kCaption)
           << textBox(1008, top, 5184, height, column);
}

// The right block: caption at 6480, value from valueLeft to the frame.
void rightRow(Section& detail, int top, const QString& caption, int valueLeft, const QString& column,
              const Font& font = kValue, const QColor& color = Qt::black)
{
    // Value width depends on where it starts. For the flags at 9216 it is 10224 - 72 - 9216 = 936,
    // and for the client at 7056 it is 3096.
    detail << label(6480, top, valueLeft - 6480 - kGap, caption, kCaption)
           << field(valueLeft, top, kRightEdge - kGap - valueLeft, column, font, Align::Left, {}, color);
}

}  // namespace

void rptProfile(Layout& layout)
{
    layout.pageHeader.height = 1155;
    layout.pageHeader << label(kLeftEdge, 576, kRightEdge - kLeftEdge,
                               QStringLiteral("Boarding Profile Data Sheet"), bold(12), Align::Center)
                      << hline(kLeftEdge, kRightEdge, 1152);

    Section& detail = layout.detail;
    detail.height = 11376;
    // The divider stops at 7632, so the run and booking rows below it and the lower flags share
    // the width without a line between them.
    detail << vline(kLeftEdge, 0, 10800) << vline(kRightEdge, 0, 10800) << vline(kDivider, 0, 7632);

    leftRow(detail, 144, QStringLiteral("Pet's Name"), QStringLiteral("PetName"));
    leftRow(detail, 432, QStringLiteral("Breed"), QStringLiteral("Breed"));
    leftRow(detail, 720, QStringLiteral("Gender"), QStringLiteral("Sex"));
    leftRow(detail, 1008, QStringLiteral("Age:"), QStringLiteral("Age"));
    leftRow(detail, 1296, QStringLiteral("Type / Size"), QStringLiteral("DogCat"));
    // This rule and the one at 2016 cross both blocks; the rules under the care texts stop at the
    // divider.
    detail << hline(kLeftEdge, kRightEdge, 1584);
    leftRow(detail, 1728, QStringLiteral("Veterinarian"), QStringLiteral("Vet"));
    detail << hline(kLeftEdge, kRightEdge, 2016);
    // The 1725-high box from 2160 ends at 3885, just above its rule at 3888.
    careText(detail, 2160, 1725, QStringLiteral("Med."), QStringLiteral("Medication"));
    detail << hline(kLeftEdge, kDivider, 3888);
    careText(detail, 4032, 1740, QStringLiteral("Feed"), QStringLiteral("Feed"));
    detail << hline(kLeftEdge, kDivider, 5760);
    careText(detail, 5904, 1725, QStringLiteral("Notes"), QStringLiteral("Notes"));
    detail << hline(432, kDivider, 7632);
    detail << label(432, 7776, 1440 - 432 - kGap, QStringLiteral("Run / Cage:"), kCaption)
           << field(1440, 7776, kDivider - 144 - 1440, QStringLiteral("RunCage"), kValue)
           << label(432, 8208, 1440 - 432 - kGap, QStringLiteral("Booked By:"), kCaption)
           << field(1440, 8208, kDivider - 144 - 1440, QStringLiteral("BookedBy"), kValue);

    rightRow(detail, 144, QStringLiteral("Client:"), 7056, QStringLiteral("Client"));
    rightRow(detail, 576, QStringLiteral("Arrive Date"), 7488, QStringLiteral("ArriveDate"));
    rightRow(detail, 1008, QStringLiteral("Depart Date"), 7488, QStringLiteral("DepartDate"));
    detail << label(6480, 1728, kRightEdge - 6480, QStringLiteral("Personality and Behavior"),
                    bold(9.75), Align::Center);

    struct Flag {
        int top;
        const char* caption;
        const char* column;
    };
    // Fifteen flags, one every 432 from 2160 to 8208. The last two fall below the divider's end at
    // 7632.
    static constexpr Flag kFlags[] = {
        {2160, "Aggressive with other animals", "AgvAnimals"},
        {2592, "Aggressive with people", "AgvPeople"},
        {3024, "Will bite - Use caution", "Bites"},
        {3456, "Hyperactive", "Hyper"},
        {3888, "Shy / Timid", "Shy"},
        {4320, "Likes / Requires Attention", "Attention"},
        {4752, "Friendly with dogs and people", "Friendly"},
        {5184, "Requires Separate Run/Cage", "Seperate"},
        {5616, "Vaccinations Current", "XtraText1"},
        {6048, "Rabies", "Rabies"},
        {6480, "Parvo", "Parvo"},
        {6912, "Distemper", "Distemper"},
        {7344, "Heartworm", "Heartworm"},
        {7776, "Dewormed", "Fecal"},
        {8208, "Bordetella", "Bordetella"},
    };
    for (const Flag& flag : kFlags) {
        // The vaccinations row is matched by its column and gets the smaller caption font in
        // kBlue; every other flag uses kValue in kDarkBlue.
        const bool vaccinations = QLatin1String(flag.column) == QLatin1String("XtraText1");
        rightRow(detail, flag.top, QString::fromLatin1(flag.caption), 9216,
                 QString::fromLatin1(flag.column), vaccinations ? kCaption : kValue,
                 vaccinations ? kBlue : kDarkBlue);
    }

    // Nine writing rules, 288 apart, from 8496 to 10800, where the frame's vertical lines end.
    for (int top = 8496; top <= 10800; top += 288)
        detail << hline(kLeftEdge, kRightEdge, top);
    // A shorter rule from 4320 on the detail section's bottom edge at 11376.
    detail << hline(4320, 10215, 11376);
}

}  // namespace reports::layouts
