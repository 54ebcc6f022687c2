#pragma once
// The splash window of start-up: the product's name and picture and a progress
// bar. Its load (the constructor) shows it and runs the progress to the end,
// about seven to eight seconds; Main then unloads it.

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    QFrame* Frame1;
    QLabel* lblCompanyProduct;
    QLabel* lblProductName;
    QLabel* imgBox;
    QProgressBar* proBar;
    QLabel* Label1;

private:
    void createControls();
    void createLayout();
    void runProgress();
};
