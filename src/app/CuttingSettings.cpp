/*
 * Reads and writes the cutting-machine choices under four QSettings keys, storing the fold
 * treatment as its index in a fixed table. Loading checks the type and range of each value and
 * skips any value that fails.
 */
#include "app/CuttingSettings.h"

#include <QSettings>

namespace {

// Stored as numbers: 0 score, 1 perforate, 2 none.
constexpr FoldTreatment kTreatments[] = {FoldTreatment::Score, FoldTreatment::Perforate, FoldTreatment::None};

int numberOf(FoldTreatment folds)
{
    // A treatment not found in the table is stored as 0, score.
    for (int i = 0; i < 3; ++i)
        if (kTreatments[i] == folds)
            return i;
    return 0;
}

// A whole number of millimetres may come back from the file as an int.
void readLength(const QSettings& store, const char* key, double& value)
{
    const QVariant v = store.value(key);
    // A missing key gives an invalid variant, so the current value stays.
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::Double)
        return;
    if (const double mm = v.toDouble(); isPerforationLength(mm))
        value = mm;
}

} // namespace

void loadCuttingOptions(const QSettings& store, CuttingOptions& options)
{
    // Only an int from 0 to 2 is taken; a stored 3 or a string is ignored.
    if (const QVariant v = store.value("cuttingFolds"); v.typeId() == QMetaType::Int && v.toInt() >= 0 && v.toInt() < 3)
        options.folds = kTreatments[v.toInt()];
    readLength(store, "perforationCut", options.perforationCut);
    readLength(store, "perforationGap", options.perforationGap);
    if (const QVariant v = store.value("cuttingFoldsFirst"); v.typeId() == QMetaType::Bool)
        options.foldsFirst = v.toBool();
}

void saveCuttingOptions(QSettings& store, const CuttingOptions& options)
{
    store.setValue("cuttingFolds", numberOf(options.folds));
    store.setValue("perforationCut", options.perforationCut);
    store.setValue("perforationGap", options.perforationGap);
    store.setValue("cuttingFoldsFirst", options.foldsFirst);
}
