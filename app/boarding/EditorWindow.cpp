/*
 * Builds the shared pieces that the new-reservation and update windows place around their
 * reservation editor. Each function makes or fills its part and hands it back, so a window calls
 * them as it builds its layout, loads and saves.
 */
#include "app/boarding/EditorWindow.h"

#include "app/boarding/BookingEditor.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace boarding {

QLabel* headerLabel(QWidget* window)
{
    auto* header = new QLabel(window);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(kit::windowFont("Arial Black", 14.25, true));
    return header;
}

void showOpeningEntries(QLabel* header, BookingEditor& editor)
{
    header->setText(strCompany);
    const QPixmap picture(installationFolder() + QLatin1String("/images/wf000.png"));
    // A missing or unreadable picture file leaves the picture box as it was.
    if (!picture.isNull())
        editor.imgBox->setPixmap(picture.scaled(editor.imgBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    editor.setInitialDates();
    for (QCheckBox* half : editor.chkAMPM)
        half->setChecked(false);
}

QHBoxLayout* centredCommands(std::initializer_list<QPushButton*> commands)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* command : commands)
        row->addWidget(command);
    row->addStretch();
    return row;
}

void printProfileSheet(const QWidget* window, const QString& key)
{
    // The QPointer turns null if the area is destroyed during the wait, so printRecord never gets
    // a dangling area.
    const QPointer<QMdiArea> area = kit::mdiAreaOf(window);
    Wait(1);
    reports::printRecord(area, reports::ReportId::rptProfile, key);
}

}  // namespace boarding
