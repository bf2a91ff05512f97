/*
 * Turns the main window's placement into its ten-integer profile text and back, and chooses where
 * windows and panels go on screen. fromText undoes toText, turning the exclusive right and bottom
 * back into a width and height. isUsablePlacement judges a restored rectangle against the screens'
 * available areas, and firstStartGeometry takes over when none is usable.
 */
#include "app/WindowPlacement.h"

#include <QStringList>

#include <array>

QString WindowPlacement::toText() const
{
    // Right and bottom are written exclusive: a window at left 100 with width 800 gives 900, not
    // QRect::right()'s 899.
    return QString::asprintf("%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", flags, showCommand, minX, minY, maxX, maxY,
                             normal.left(), normal.top(), normal.left() + normal.width(),
                             normal.top() + normal.height());
}

std::optional<WindowPlacement> WindowPlacement::fromText(const QString& text)
{
    const QStringList parts = text.split(':');
    if (parts.size() != 10)
        return std::nullopt;
    std::array<int, 10> v{};
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        // Base 0 accepts decimal, 0x hex or leading-zero octal; trimmed lets spaces stand around
        // the colons.
        v[i] = parts[i].trimmed().toInt(&ok, 0);
        if (!ok)
            return std::nullopt;
    }
    const int width = v[8] - v[6];
    const int height = v[9] - v[7];
    // A rectangle whose right equals or precedes its left is refused.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    WindowPlacement p;
    p.flags = v[0];
    p.showCommand = v[1];
    p.minX = v[2];
    p.minY = v[3];
    p.maxX = v[4];
    p.maxY = v[5];
    p.normal = QRect(v[6], v[7], width, height);
    return p;
}

bool isUsablePlacement(const QRect& normal, const QList<QRect>& screens)
{
    if (normal.width() < kMinimumWindowSize.width() || normal.height() < kMinimumWindowSize.height())
        return false;
    // A title bar's worth must show, or the user could not move it back.
    constexpr int kVisibleWidth = 200;
    constexpr int kVisibleHeight = 100;
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(normal);
        // The overlap is taken per screen, so a window split 150 and 150 pixels across two screens
        // is still refused.
        if (seen.width() >= kVisibleWidth && seen.height() >= kVisibleHeight)
            return true;
    }
    return false;
}

QRect firstStartGeometry(const QRect& available)
{
    // A 1920x1040 area gives 1440x780; 1000x700 gives 750x525, raised to 800x600; 700x500 is
    // capped at 700x500.
    const QSize size = QSize(available.width() * 3 / 4, available.height() * 3 / 4)
                           .expandedTo(QSize(800, 600))
                           .boundedTo(available.size());
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

QPoint placeBeside(const QRect& avoid, QSize panel, const QRect& available)
{
    constexpr int kGap = 16;
    QRect at(QPoint(0, 0), panel);
    at.moveCenter(avoid.center());
    QRect right = at;
    right.moveLeft(avoid.right() + kGap);
    QRect left = at;
    left.moveRight(avoid.left() - kGap);
    QRect below = at;
    below.moveTop(avoid.bottom() + kGap);
    QRect above = at;
    above.moveBottom(avoid.top() - kGap);
    for (const QRect& candidate : {right, left, below, above})
        if (available.contains(candidate))
            return candidate.topLeft();
    // QRect::bottomRight is inclusive, so the panel's last pixel lands on the area's last pixel;
    // the panel may then cover `avoid`.
    return available.bottomRight() - QPoint(panel.width() - 1, panel.height() - 1);
}
