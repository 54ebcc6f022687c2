#pragma once
// The About box: the product's name and version, the about text, the maker's
// name and postal address, and a button to the maker's home page. Shown modal
// from the Help menu:
//
//     try {
//         frmAbout about(this);
//         about.exec();
//     } catch (const RuntimeError&) {
//         // the box could not load: it does not open
//     }
//
// The constructor is the load. It throws RuntimeError when the icon or the
// about text cannot be read, and the box does not open.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* lblVersion;
    QTextEdit* rtbox;
    QLabel* Label2;
    QLabel* lblAddress;
    QPushButton* cmdMarshfen;
    QPushButton* cmdOK;

private:
    void createControls();
    void createLayout();
    void loadIcon();
    void loadAboutText();
    void cmdMarshfen_Click();
    void cmdOK_Click();
};
