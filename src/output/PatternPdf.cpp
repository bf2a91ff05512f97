#include "output/PatternPdf.h"

#include <QMarginsF>
#include <QPdfWriter>
#include <QSaveFile>

bool writePatternPdf(CardModel& model, const QString& path, const PdfPage& page, unsigned lineFilter)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Vornel"));
    writer.setPageLayout(QPageLayout(QPageSize(page.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    if (printPatternPage(writer, model, page.layout, lineFilter) != PrintOutcome::Printed) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
