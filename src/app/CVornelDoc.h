#pragma once

#include <QString>

#include <cstdint>

class CardModel;

// The document side of the window: the title the caption shows and the path
// the design was opened from or saved as. The design itself lives in the
// workspace's model.
class CVornelDoc {
public:
    CVornelDoc();

    const QString& title() const { return title_; }
    const QString& path() const { return path_; }

    // A card not yet saved: "No Title" and no path.
    void resetToUntitled();
    // The title becomes the file name without folder and extension.
    void setPath(const QString& path);

    // The design as it stands is what the file holds (after opening or
    // saving it), or what a new card starts with.
    void markSaved(const CardModel& model);
    // Whether the design differs from the state last marked saved; undo back
    // to that state makes it unmodified again.
    bool isModified(const CardModel& model) const;

private:
    QString title_;
    QString path_;
    std::uint64_t savedState_ = 0;
};
