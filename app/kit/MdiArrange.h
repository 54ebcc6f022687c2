#pragma once
// The main window's arrangements of its child windows that QMdiArea lacks: tiling
// side by side or one above the other (QMdiArea tiles only one way), and lining
// up the minimized windows. Cascading is QMdiArea::cascadeSubWindows().

class QMdiArea;

namespace kit {

// Tiles the open, not minimized windows side by side: columns across the area,
// a grid when there are four or more.
void tileVertically(QMdiArea* area);

// Tiles them one above the other: rows down the area, a grid when there are four or more.
void tileHorizontally(QMdiArea* area);

// Lines up the minimized windows along the bottom of the area, from the left.
void arrangeIcons(QMdiArea* area);

}  // namespace kit
