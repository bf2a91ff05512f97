#pragma once

#include "editing/EditContext.h"
#include "view/EditingInput.h"

class ReferenceImage;

// Fits a loaded picture to the card: it fills the card's width or height,
// centred on the card's middle line and standing on the fold. A record
// without a picture keeps its placement.
void fitImageToCard(ReferenceImage& image, int cardWidth, int cardHeight);

// Placing a reference picture in its edit mode (the front picture on the
// back, the top picture on the base): the eight handles of its frame resize
// it, a drag inside moves it, with Ctrl along one axis only, Keep Ratio and
// Snap to Grid as the application says.
class ImageTool {
public:
    // The picture of the current edit mode.
    static ReferenceImage& currentImage(const EditContext& ctx);

    // 1 to 8 a handle, 9 inside the picture, 0 nothing.
    int hitTest(const EditContext& ctx, ClientPoint p) const;
    // A left press: takes the zone under it.
    void press(const EditContext& ctx, ClientPoint p);
    void drag(const EditContext& ctx, ClientPoint p, bool ctrl);
    void release() { zone_ = 0; }
    bool isDragging() const { return zone_ != 0; }
    // The cursor over the point: the zone's sizing cursor, the arrow elsewhere.
    CursorShape cursorAt(const EditContext& ctx, ClientPoint p) const;

private:
    int zone_ = 0;
    double startX_ = 0.0;
    double startY_ = 0.0;
};
