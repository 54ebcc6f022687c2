#pragma once
// frmArrivals10Days: the reservations arriving the next 10 days, and their arrival schedule.

#include "app/boarding/ArrivalsWindow.h"

class frmArrivals10Days : public boarding::ArrivalsWindow {
    Q_OBJECT
public:
    // The load. Tests pass a factory over their own installation folder.
    explicit frmArrivals10Days(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);
};
