/*
 * A window for describing a boarding unit: four unit-type options, name, rate and size boxes, and
 * Save, Clear and eXit. Save gathers the chosen type, the name and the size into a five-element
 * text array and converts the rate to a single, inside a try so that a std::exception thrown in
 * these steps ends in an "Error: number - description" message. Clear empties the options and
 * boxes; the header label is created without text.
 */
#include "app/boarding/frmAddKennels.h"

#include "app/kit/Hourglass.h"
#include "app/kit/Numbers.h"
#include "app/kit/OptionPair.h"
#include "app/kit/RuntimeError.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <vector>

namespace {

using kit::twipsToPixels;

QLineEdit* textBox(int maxLength, int widthTwips, const QString& tip, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    box->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(360));
    box->setToolTip(tip);
    return box;
}

// The conversion of a rate to a single-precision number, failing as the
// program's conversions fail: 13 for text that is no number, 6 beyond the range.
float toSingle(const QString& text)
{
    const std::optional<double> number = kit::readNumber(text);
    if (!number)
        throw RuntimeError(13, "Type mismatch");
    // Both bounds are float's largest finite value, about 3.4e38, so a rate of 1e39 throws 6 while
    // a negative rate within range is converted.
    if (*number > std::numeric_limits<float>::max() || *number < -std::numeric_limits<float>::max())
        throw RuntimeError(6, "Overflow");
    return static_cast<float>(*number);
}

}  // namespace

frmAddKennels::frmAddKennels(QWidget* parent)
    : kit::ChildWindow(QString(), parent, {kit::WindowOption::NoIcon, kit::WindowOption::EmptyCaption})
{
    createControls();
    createLayout();
    connectSignals();
}

void frmAddKennels::createControls()
{
    kit::paintBackground(this);
    lblHeader = kit::borderedLabel(QString(), 7275, 375, this);
    const char* const units[4] = {"Cage", "Kennel", "Yard", "Other"};
    // All four share this window as parent, so as auto-exclusive radio buttons, choosing one
    // clears the others.
    for (int i = 0; i < 4; ++i)
        optBox[i] = new QRadioButton(QString::fromLatin1(units[i]), this);
    txtBox[0] = textBox(35, 2535, {}, this);
    txtBox[1] = textBox(10, 1185, QStringLiteral(" rate for this unit "), this);
    txtBox[1]->setAlignment(Qt::AlignRight);
    txtBox[2] = textBox(10, 1185, QStringLiteral(" Width X Length"), this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1215, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1215, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1215, 495});
}

void frmAddKennels::createLayout()
{
    // Row 0 holds the header across both columns, rows 1 to 4 a bordered caption beside its
    // control, row 5 a thin spacer of at least 30 twips and row 6 the commands.
    auto* rows = new QGridLayout(this);
    rows->setContentsMargins(twipsToPixels(90), twipsToPixels(90), twipsToPixels(90), twipsToPixels(90));
    rows->setHorizontalSpacing(twipsToPixels(90));
    rows->setVerticalSpacing(twipsToPixels(90));
    rows->addWidget(lblHeader, 0, 0, 1, 2);

    auto* unitTypes = new QHBoxLayout;
    // Equal stretch shares the row's width evenly among the four options.
    for (QRadioButton* option : optBox)
        unitTypes->addWidget(option, 1);
    const char* const captions[4] = {" Unit Type", " Name or Number", " Boarding Rate", " Size Of This Unit"};
    for (int row = 1; row <= 4; ++row) {
        QLabel* caption = kit::borderedLabel(QString::fromLatin1(captions[row - 1]), 2235, 360, this);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rows->addWidget(caption, row, 0);
    }
    rows->addLayout(unitTypes, 1, 1);
    // txtBox[i] lands on row 2 + i: name on row 2, rate on row 3, size on row 4, each beside its
    // caption.
    for (int i = 0; i < 3; ++i)
        rows->addWidget(txtBox[i], 2 + i, 1, Qt::AlignLeft);

    auto* commands = kit::commandRow({cmdSave, cmdClear, cmdExit});
    rows->setRowMinimumHeight(5, twipsToPixels(30));
    rows->addLayout(commands, 6, 0, 1, 2);
}

void frmAddKennels::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddKennels::save);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddKennels::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

QString frmAddKennels::unitNumber(int&)
{
    return {};
}

void frmAddKennels::save()
{
    try {
        kit::showHourglass();
        std::vector<QString> strText(5);
        // Only the first checked option counts; with none checked, strText[0] stays empty.
        for (const QRadioButton* option : optBox) {
            if (option->isChecked()) {
                strText[0] = option->text();
                break;
            }
        }
        strText[1] = txtBox[0]->text();
        strText[2] = txtBox[2]->text();
        int number = 0;
        strText[3] = unitNumber(number);
        toSingle(txtBox[1]->text());
        kit::showDefaultPointer();
    } catch (const std::exception&) {
        const ErrorDescription error = currentError();
        kit::windowMsgBox(QStringLiteral("Error:  %1  -  %2")
                              .arg(error.number)
                              .arg(QString::fromStdString(error.description)));
    }
}

void frmAddKennels::clear()
{
    // Only the options and the three boxes are cleared; the header label is not touched.
    kit::clearOptions({optBox[0], optBox[1], optBox[2], optBox[3]});
    for (QLineEdit* box : txtBox)
        box->clear();
}

namespace {

// Registered under "frmAddKennels" during static initialization.
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddKennels>(QStringLiteral("frmAddKennels"));

}  // namespace
