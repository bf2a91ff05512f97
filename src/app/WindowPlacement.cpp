#include "app/WindowPlacement.h"

#include <QStringList>

#include <array>

QString WindowPlacement::toText() const
{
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
        v[i] = parts[i].trimmed().toInt(&ok, 0);
        if (!ok)
            return std::nullopt;
    }
    const int width = v[8] - v[6];
    const int height = v[9] - v[7];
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
