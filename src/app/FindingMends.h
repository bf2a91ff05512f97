#pragma once

#include "check/DesignCheck.h"

#include <QString>

// How to mend each kind of finding of the design check: one line in the
// interface's language, and the section of the guide's page that tells more.
// A new kind of finding gets its row in findingMend (the compiler warns of a
// kind without one).
namespace checktexts {

struct FindingMend {
    QString line;
    // The id of the section on the design check's page of the guide.
    QString guideAnchor;
};

FindingMend findingMend(check::FindingKind kind);

// The guide's page on the design check, in the guide's folder.
inline const QString kDesignCheckGuidePage = QStringLiteral("design-check.html");

}  // namespace checktexts
