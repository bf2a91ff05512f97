#pragma once

// Numbers as the program shows them in its texts: no more digits than they
// need, and always "." as the decimal point, like every number the program
// writes.

#include <QString>

// `v` rounded to `decimals` places, without trailing zeros, without a point
// left bare ("7", "0.5", "0.0625"), and "0" for a number that rounds to zero
// from below.
inline QString shortDecimal(double v, int decimals)
{
    QString text = QString::number(v, 'f', decimals);
    if (!text.contains(u'.'))
        return text == u"-0" ? QStringLiteral("0") : text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}
