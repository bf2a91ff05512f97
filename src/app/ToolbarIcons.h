#pragma once

#include <QIcon>

// The toolbar's button pictures, 16 x 15 pixels, drawn in code.
namespace toolbaricons {

inline constexpr int kWidth = 16;
inline constexpr int kHeight = 15;

// The picture of a toolbar command; a null icon for a command without one.
QIcon iconFor(int commandId);
// The program's own icon: an opened pop-up card.
QIcon programIcon();

} // namespace toolbaricons
