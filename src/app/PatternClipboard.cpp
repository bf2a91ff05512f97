/*
 * Puts the pattern on the clipboard as a bitmap. It generates the pattern, asks for a width and
 * flip, and refuses a size that cannot be made. It then draws the bitmap with all line types. Each
 * failure shows a message and leaves the clipboard unchanged.
 */
#include "pattern/PatternGeneration.h"
#include "app/PatternClipboard.h"

#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "output/PatternBitmap.h"

#include <QClipboard>
#include <QGuiApplication>

void copyPatternToClipboard(CardModel& model, UserInterface& ui, const PatternOutputQuestions& ask)
{
    // Generated first, because the size check and the bitmap below both read the model's pattern.
    generatePattern(model);
    const std::optional<BitmapChoice> choice = ask.bitmap();
    if (!choice)
        return;
    // When the size cannot be told (an empty optional), the check is skipped and the bitmap is
    // still made.
    if (const std::optional<QSize> size = patternBitmapSize(model, choice->width); size && !isMakeableBitmap(*size)) {
        ui.showMessage(bitmapTooLargeMessage(*size));
        return;
    }
    const QImage bitmap = makePatternBitmap(model, choice->width, {kAllLineTypes, choice->flip});
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ui.showMessage(strings::UnableToOpenClipboard);
        return;
    }
    if (bitmap.isNull()) {
        ui.showMessage(strings::UnableToSetClipboard);
        return;
    }
    clipboard->setImage(bitmap);
}
