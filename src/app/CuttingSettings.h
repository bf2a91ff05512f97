#pragma once

#include "output/CuttingOptions.h"

class QSettings;

// The choices of the last file for a cutting machine, kept between runs.
// Each stored value of the right kind and within its limits replaces the
// current one; any other leaves it as it is.
void loadCuttingOptions(const QSettings& store, CuttingOptions& options);
void saveCuttingOptions(QSettings& store, const CuttingOptions& options);
