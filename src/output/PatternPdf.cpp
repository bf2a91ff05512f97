#include "output/PatternPdf.h"

#include "model/AtomicFileWrite.h"
#include "model/UserInterface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPdfWriter>

namespace {

QString pageFailure(PrintOutcome outcome)
{
    if (outcome == PrintOutcome::NoRoom)
        return QCoreApplication::translate("PatternPdf", "the margins leave no room for the pattern on this paper");
    return QCoreApplication::translate("PatternPdf", "the page could not be drawn");
}

} // namespace

bool writePatternPdf(CardModel& model, const QString& path, const PdfPage& page, unsigned lineFilter,
                     QString* failure)
{
    // The file is opened first, so that a path that cannot be written is
    // refused before the page is drawn.
    AtomicFileWrite file(path);
    const auto failed = [&](const QString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    if (!file.open())
        return failed(file.failure());

    // The writer does not tell when its device refuses data; drawn into
    // memory, the page then goes to the file in one checked write.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setCreator(QStringLiteral("Vornel"));
        writer.setPageLayout(QPageLayout(QPageSize(page.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        if (const PrintOutcome outcome = printPatternPage(writer, model, page.layout, page.designName, lineFilter);
            outcome != PrintOutcome::Printed)
            return failed(fileFailure(path, pageFailure(outcome)));
    }
    if (!file.write(document.data()) || !file.commit())
        return failed(file.failure());
    return true;
}
