#pragma once

#include <QSize>

class QWidget;

// The room that a window of the program may take on the screen that shows its parent (or the
// window itself): the screen's free area less the title bar and borders that the window
// manager adds around it.
QSize RoomOnScreen(const QWidget &window);

// Narrows and shortens a window that its contents made larger than that room: the window then
// fits a small screen whole, its buttons within reach.
void FitInScreen(QWidget &window);
