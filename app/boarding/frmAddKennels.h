#pragma once
// frmAddKennels: one boarding unit (cage, kennel, yard or other) with its name,
// rate and size. Save gathers the entries and checks the rate is a number; the
// unit is not stored anywhere.

#include "app/kit/ChildWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmAddKennels : public kit::ChildWindow {
    Q_OBJECT
public:
    explicit frmAddKennels(QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;  // nothing fills it
    QRadioButton* optBox[4]{};    // Cage, Kennel, Yard, Other
    QLineEdit* txtBox[3]{};       // name or number, boarding rate, size
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void save();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();

    // The unit's number: none is kept, so always empty; number stays as it is.
    static QString unitNumber(int& number);
};
