#include "framework/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace {

// What a window manager adds around a window, at most, before the window is first shown.
const QSize kDecoration(16, 40);

} // namespace

QSize RoomOnScreen(const QWidget &window)
{
    const QWidget *parent = window.parentWidget();
    const QScreen *screen = parent ? parent->window()->screen() : window.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() - kDecoration;
}

void FitInScreen(QWidget &window)
{
    const QSize room = RoomOnScreen(window);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
}
