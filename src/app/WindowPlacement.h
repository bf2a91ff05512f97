#pragma once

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
