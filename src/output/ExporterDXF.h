#pragma once

#include "pattern/EdgeDataHolder.h"

#include <QString>

class CardModel;

// Writes the cutting pattern as an AutoCAD R11/R12 (AC1009) DXF drawing in
// millimetres, one LINE per line on the layers "CutLine", "MountainLine" and
// "ValleyLine".
class CExporterDXF {
public:
    explicit CExporterDXF(QString path);
    virtual ~CExporterDXF();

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
