#pragma once
// The main window's arrangements of its child windows: cascading, tiling side by
// side or one above the other (QMdiArea tiles only one way), and lining up the
// minimized windows.
//
// QMdiArea scrolls from where its windows stood unscrolled, and its range always
// takes that place in: windows cascaded or tiled in an area scrolled away would
// leave the room between there and the windows to scroll to. An arrangement
// therefore starts from the area's unscrolled place, and an area that no window
// shows in any more goes back there, with no scroll bar.

class QMdiArea;

namespace kit {

// Cascades the open, not minimized windows from the area's top-left corner.
void cascade(QMdiArea* area);

// Tiles the open, not minimized windows side by side: columns across the area,
// a grid when there are four or more.
void tileVertically(QMdiArea* area);

// Tiles them one above the other: rows down the area, a grid when there are four or more.
void tileHorizontally(QMdiArea* area);

// Lines up the minimized windows along the bottom of the area, from the left;
// the other windows close up to the area's corner where they leave room before
// them that a scroll bar would reach.
void arrangeIcons(QMdiArea* area);

// From now on the area goes back to its unscrolled place when its last window
// leaves it, closed or removed. Once per area.
void keepEmptyAreaUnscrolled(QMdiArea* area);

}  // namespace kit
