#pragma once

#include "pattern/EdgeDataHolder.h"

#include <QString>

class CardModel;

// Writes the cutting pattern as an SVG drawing in millimetres: one path per
// line, cuts black, mountain folds red, valley folds blue, on a page with a
// 5 mm border around the sheet.
class CExporterSVG {
public:
    explicit CExporterSVG(QString path);
    virtual ~CExporterSVG();

    // The pattern must have been generated just before. Returns 0 on success
    // and 1 when the file could not be created or written (an older file at
    // the path then stays as it was).
    int write(const CardModel& model, const PatternLines& lines = {});
    // Why the last write failed, as "PATH: reason".
    const QString& failure() const { return failure_; }

private:
    QString path_;
    QString failure_;
};
