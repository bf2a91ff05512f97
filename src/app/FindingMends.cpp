/*
 * Maps each finding kind to a translated mending line and an anchor in the design check's guide
 * page. Each text is marked with QT_TRANSLATE_NOOP so extraction tools collect it under
 * "FindingMends". mendText then translates it at run time in that same context.
 */
#include "app/FindingMends.h"

#include <QCoreApplication>

namespace checktexts {

namespace {

// The context must match the one given to QT_TRANSLATE_NOOP, or the lookup misses and the English
// source text is shown.
QString mendText(const char* text)
{
    return QCoreApplication::translate("FindingMends", text);
}

}  // namespace

FindingMend findingMend(check::FindingKind kind)
{
    // The switch has no default, so a kind added to the enumeration without a case here draws the
    // compiler's warning.
    switch (kind) {
    case check::FindingKind::FallsOut:
        return {mendText(QT_TRANSLATE_NOOP(
                    "FindingMends", "To mend it, let the piece reach the base, the back or a face it can fold to.")),
                QStringLiteral("falls-out")};
    case check::FindingKind::Swings:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "To mend it, give the piece a second fold on another line, "
                                           "such as a top that reaches back to the back.")),
                QStringLiteral("swings")};
    case check::FindingKind::NotHeld:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "To mend it, add a second column beside it, such as a box "
                                           "step whose top folds to the back.")),
                QStringLiteral("not-held")};
    case check::FindingKind::Protrudes:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "To mend it, make the piece lower or bring it nearer the "
                                           "back, or make the card higher.")),
                QStringLiteral("protrudes")};
    case check::FindingKind::TooThin:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "To mend it, widen the paper there or move the faces that "
                                           "pinch it, or lower the minimum width.")),
                QStringLiteral("too-thin")};
    case check::FindingKind::Hidden:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends", "To mend it, move the face up in the order.")),
                QStringLiteral("hidden")};
    // Flap points to the guide's "notes" section, not to a section named after its kind as the
    // others do.
    case check::FindingKind::Flap:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "Nothing to mend: the flap opens and closes as a door or a "
                                           "window does.")),
                QStringLiteral("notes")};
    case check::FindingKind::HolesPaper:
        return {mendText(QT_TRANSLATE_NOOP("FindingMends",
                                           "Nothing to mend: the paper drops out through its hole, as "
                                           "the hole asks.")),
                QStringLiteral("holes-paper")};
    }
    // Reached only for a value outside the enumerators: both the line and the anchor come back
    // empty.
    return {};
}

}  // namespace checktexts
