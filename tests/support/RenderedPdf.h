#pragma once

// A PDF page turned into pixels by poppler's pdftoppm, and the straight lines
// found in them, so that tests measure where a real PDF reader puts our lines.

#include "support/OtherPrograms.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>

#include <vector>

namespace testing_support {

// The first page of the PDF as a grey picture at `dpi`; a null image when
// pdftoppm fails.
inline QImage renderPdfPage(const QString& pdfPath, int dpi)
{
    const QString prefix = pdfPath + QStringLiteral(".page");
    QProcess process;
    startOtherProgram(process, QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                               QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The first page of the PDF in colour at `dpi`; a null image when pdftoppm
// fails.
inline QImage renderPdfPageInColour(const QString& pdfPath, int dpi)
{
    const QString prefix = pdfPath + QStringLiteral(".colour");
    QProcess process;
    startOtherProgram(process, QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// The text of the PDF as poppler's pdftotext reads it, words in reading
// order; empty when pdftotext fails.
inline QString pdfText(const QString& pdfPath)
{
    QProcess process;
    startOtherProgram(process, QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline double pixelsFromMm(double mm, int dpi)
{
    return mm / 25.4 * dpi;
}

// The straight lines across (or down) the picture that have at least
// `minDark` dark pixels: the centres of each group of neighbouring rows (or
// columns) that have, in pixels from the top (or left) edge. Dotted and
// dashed lines count with their dark pixels only.
inline std::vector<double> linesAlong(const QImage& image, Qt::Orientation orientation, int minDark)
{
    const bool across = orientation == Qt::Horizontal;
    const int count = across ? image.height() : image.width();
    const int length = across ? image.width() : image.height();
    std::vector<double> lines;
    int groupStart = -1;
    for (int i = 0; i <= count; ++i) {
        int dark = 0;
        for (int j = 0; i < count && j < length; ++j)
            dark += qGray(across ? image.pixel(j, i) : image.pixel(i, j)) < 128 ? 1 : 0;
        if (i < count && dark >= minDark) {
            if (groupStart < 0)
                groupStart = i;
        } else if (groupStart >= 0) {
            // The middle of the group's pixels: pixel i spans i .. i + 1.
            lines.push_back((groupStart + i) / 2.0);
            groupStart = -1;
        }
    }
    return lines;
}

} // namespace testing_support
