#pragma once

#include "check/DesignCheck.h"

#include <QString>

#include <cstddef>

// The words the window uses for the design check, in the interface's
// language.
namespace checktexts {

// "Stands" with no errors or warnings, with the flaps counted when there
// are any ("Stands (1 flap)"), else the errors and warnings counted, e.g.
// "1 error, 2 warnings".
QString statusText(std::size_t errors, std::size_t warnings, std::size_t flaps = 0);
// What a finding means for the card, in plain words, with its measure in mm
// where it has one and how to mend it where that is plain; led by whether it
// is an error, a warning or a note.
QString findingText(const check::Finding& finding);
// A length in mm as the findings give it: at most two decimals, no
// trailing zeros ("7", "0.5", "0.25").
QString millimetres(double mm);

} // namespace checktexts
