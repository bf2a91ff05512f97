/*
 * Builds the Design Check panel's translated texts: a one-line status that sums up errors,
 * warnings and flaps, and one sentence per finding. findingText picks the "Error:", "Warning:" or
 * "Note:" frame from the finding's severity. It fills that frame with meaning, which picks the
 * sentence from the finding's kind. For Protrudes and TooThin, meaning also formats the finding's
 * measure through millimetres.
 */
#include "app/DesignCheckTexts.h"

#include "model/ShortDecimal.h"

#include <QCoreApplication>

// Every text here is in the Design Check panel's part of the catalogue.

namespace checktexts {
namespace {

// Picks the sentence by kind alone; the severity frame is added by findingText. A kind outside the
// listed cases leaves the switch and gives an empty string.
QString meaning(const check::Finding& finding)
{
    switch (finding.kind) {
    case check::FindingKind::FallsOut:
        return QCoreApplication::translate("DesignCheckPanel",
                                           "This piece falls out when cut: nothing folds it to the card.");
    case check::FindingKind::Swings:
        return QCoreApplication::translate(
            "DesignCheckPanel",
            "This piece swings on a single fold: nothing holds it upright, so it will not stand where it is drawn.");
    case check::FindingKind::NotHeld:
        return QCoreApplication::translate(
            "DesignCheckPanel",
            "This piece is folded on more than one line, yet nothing holds it in shape: it can shift as the card "
            "opens. Stiff paper and sharp creases often hold it anyway.");
    case check::FindingKind::Protrudes:
        return QCoreApplication::translate("DesignCheckPanel", "This piece sticks out of the closed card by %1 mm.")
            .arg(millimetres(finding.measure));
    case check::FindingKind::TooThin:
        return QCoreApplication::translate(
                   "DesignCheckPanel", "The paper here is only %1 mm wide: it may tear, or the knife may cut through it.")
            .arg(millimetres(finding.measure));
    // A finding without a face shows as "Face 0", since only a stored index is shifted to count
    // from 1. The mending sentence is its own catalogue entry, joined by one space.
    case check::FindingKind::Hidden:
        // Faces are counted from 1 in the order they were drawn, the base and
        // the back first, as the user moves them up and down.
        return QCoreApplication::translate("DesignCheckPanel",
                                           "Face %1 is hidden by later faces: they take all of its paper, or all but "
                                           "a strip narrower than the minimum width.")
                   .arg(finding.face ? *finding.face + 1 : 0) +
               QLatin1Char(' ') +
               QCoreApplication::translate("DesignCheckPanel", "To mend it, move it up in the order.");
    case check::FindingKind::Flap:
        return QCoreApplication::translate(
            "DesignCheckPanel", "This piece is a flap in an opening: it swings on its fold, as a door or a window does.");
    case check::FindingKind::HolesPaper:
        return QCoreApplication::translate("DesignCheckPanel",
                                           "This paper is the inside of a hole: it drops out when cut, as the hole asks.");
    }
    return {};
}

// The singular text is used only for exactly 1. Zero and every larger count use the plural form,
// so 0 gives "0 errors" and 3 gives "3 errors".
QString errorCount(std::size_t count)
{
    return count == 1 ? QCoreApplication::translate("DesignCheckPanel", "1 error")
                      : QCoreApplication::translate("DesignCheckPanel", "%1 errors").arg(count);
}

QString warningCount(std::size_t count)
{
    return count == 1 ? QCoreApplication::translate("DesignCheckPanel", "1 warning")
                      : QCoreApplication::translate("DesignCheckPanel", "%1 warnings").arg(count);
}

} // namespace

// Flaps are counted only while there are no errors and no warnings. With errors 2, warnings 1 and
// flaps 3, the result is "2 errors, 1 warning", and the flaps go unmentioned.
QString statusText(std::size_t errors, std::size_t warnings, std::size_t flaps)
{
    if (errors == 0 && warnings == 0 && flaps == 0)
        return QCoreApplication::translate("DesignCheckPanel", "Stands");
    if (errors == 0 && warnings == 0)
        return flaps == 1 ? QCoreApplication::translate("DesignCheckPanel", "Stands (1 flap)")
                          : QCoreApplication::translate("DesignCheckPanel", "Stands (%1 flaps)").arg(flaps);
    if (warnings == 0)
        return errorCount(errors);
    if (errors == 0)
        return warningCount(warnings);
    // The joining pattern is itself translated, so a language can change the separator or the
    // order of the two counts.
    return QCoreApplication::translate("DesignCheckPanel", "%1, %2").arg(errorCount(errors), warningCount(warnings));
}

QString findingText(const check::Finding& finding)
{
    // Note leaves the switch and shares the fallback below. A severity outside the three cases is
    // therefore also framed as a note.
    switch (finding.severity) {
    case check::Severity::Error:
        return QCoreApplication::translate("DesignCheckPanel", "Error: %1").arg(meaning(finding));
    case check::Severity::Warning:
        return QCoreApplication::translate("DesignCheckPanel", "Warning: %1").arg(meaning(finding));
    case check::Severity::Note:
        break;
    }
    return QCoreApplication::translate("DesignCheckPanel", "Note: %1").arg(meaning(finding));
}

QString millimetres(double mm)
{
    // Two decimals at most, so a measure of 0.125 mm is written with two decimals, not three.
    return shortDecimal(mm, 2);
}

} // namespace checktexts
