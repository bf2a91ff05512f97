#pragma once

// A mouse position in the view's client area, in pixels, origin top-left.
struct ClientPoint {
    int x = 0;
    int y = 0;
};

// Buttons and modifier keys as they stand at the moment of an event.
struct PointerState {
    bool leftButton = false;
    bool middleButton = false;
    bool rightButton = false;
    bool shift = false;
    bool ctrl = false;
};

// The keys the editing tools act on; every other key is `Other`.
enum class EditKey { Escape, Space, Left, Right, Up, Down, PageUp, PageDown, Delete, Other };

// A rectangle between two client positions, as the user dragged it.
struct ClientRect {
    ClientPoint from;
    ClientPoint to;
};

// The mouse cursors the tools ask for: the arrow, or a sizing cursor over a
// handle of a picture being placed.
enum class CursorShape { Arrow, SizeNESW, SizeNWSE, SizeWE, SizeNS };
