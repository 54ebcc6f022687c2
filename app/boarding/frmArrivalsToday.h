#pragma once
// frmArrivalsToday: the reservations arriving today, and their arrival schedule.

#include "app/boarding/ArrivalsWindow.h"

class frmArrivalsToday : public boarding::ArrivalsWindow {
    Q_OBJECT
public:
    // The load. Tests pass a factory over their own installation folder.
    explicit frmArrivalsToday(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);
};
