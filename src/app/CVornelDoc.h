#pragma once

#include <QString>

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

private:
    QString title_;
    QString path_;
};
