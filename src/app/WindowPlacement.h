#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// The main window's placement as the profile keeps it under "WindowPos": ten
// integers "flags:show:minX:minY:maxX:maxY:left:top:right:bottom".
struct WindowPlacement {
    int flags = 0;
    int showCommand = 1;  // 1 normal, 3 maximised
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    QRect normal;  // right and bottom exclusive: right = left + width

    QString toText() const;
    // Nothing unless the text is exactly ten integers describing a window of
    // some size.
    static std::optional<WindowPlacement> fromText(const QString& text);
};

// A window maximised when closed comes back maximised from a minimised state.
inline constexpr int kRestoreToMaximized = 2;

// The main window is never smaller than this.
inline constexpr QSize kMinimumWindowSize{640, 480};

// Whether a stored window rectangle can be used again: at least the minimum
// size, and enough of it on one of the screens (given by their available
// areas) to be seen and dragged.
bool isUsablePlacement(const QRect& normal, const QList<QRect>& screens);

// Where the window opens when there is no usable stored placement: three
// quarters of the screen's available area, at least 800 x 600 where the
// screen allows, centred on it.
QRect firstStartGeometry(const QRect& available);

// Where a panel of the given size goes so that it does not cover `avoid`:
// right of it, else left, below or above it (centred on it each time),
// whichever first fits on the available area; else that area's bottom-right
// corner.
QPoint placeBeside(const QRect& avoid, QSize panel, const QRect& available);
