/*
 * Reads and writes the program's settings through QSettings. Loading first sets the default design
 * folder. Each stored value then replaces its field only when the stored type matches, and for
 * strings and the minimum width only when it is within bounds, so a damaged or foreign entry keeps
 * the current value. Saving writes every field, the cutting options and each colour by index, then
 * syncs.
 */
#include "app/AppSettings.h"

#include "app/CuttingSettings.h"
#include "app/ProgramPaths.h"
#include "check/DesignCheck.h"
#include "view/ColorHolder.h"

#include <QSettings>

namespace {

// Longest string kept, as the settings of earlier versions held 260
// characters with the terminating zero.
constexpr qsizetype kMaxStringLength = 259;

QString colorKey(int index)
{
    return QString::asprintf("color%d", index);
}

void readInt(const QSettings& store, const char* key, int& value)
{
    const QVariant v = store.value(key);
    // A missing key or a value of any other type leaves value unchanged.
    if (v.typeId() == QMetaType::Int)
        value = v.toInt();
}

void readBool(const QSettings& store, const char* key, bool& value)
{
    const QVariant v = store.value(key);
    if (v.typeId() == QMetaType::Bool)
        value = v.toBool();
}

// A whole number of millimetres comes back from the settings as an int.
void readMillimetres(const QSettings& store, const char* key, double low, double high, double& value)
{
    const QVariant v = store.value(key);
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::Double)
        return;
    const double mm = v.toDouble();
    // Values outside the bounds are dropped, not clamped: with bounds 0.1 and 10, a stored 12
    // keeps the current width.
    if (mm >= low && mm <= high)
        value = mm;
}

void readString(const QSettings& store, const char* key, QString& value)
{
    const QVariant v = store.value(key);
    // A longer string is ignored as a whole, not cut down to 259 characters.
    if (v.typeId() == QMetaType::QString && v.toString().size() <= kMaxStringLength)
        value = v.toString();
}

} // namespace

QString defaultDesignFolder()
{
    return paths::dataFolder(QStringLiteral("sample_data"));
}

void loadSettings(const QSettings* stored, AppSettings& settings, CColorHolder& colors)
{
    // This is set before the null check, so a missing store still leaves Open a folder to start
    // in.
    settings.defaultFileDir = defaultDesignFolder();
    if (!stored)
        return;
    const QSettings& store = *stored;
    readString(store, "defaultFileDir", settings.defaultFileDir);
    readString(store, "defaultImageDir", settings.defaultImageDir);
    readBool(store, "isReverseTenkaizu", settings.isReverseTenkaizu);
    readInt(store, "tenkaizuSizeRatio", settings.tenkaizuSizeRatio);
    loadCuttingOptions(store, settings.cutting);
    readMillimetres(store, "checkMinimumWidth", check::CheckSettings::kMinMinimumWidth,
                    check::CheckSettings::kMaxMinimumWidth, settings.checkMinimumWidth);
    for (int i = 0; i < colors::kCount; ++i) {
        // -1 marks "nothing read", so only colours stored as ints overwrite the holder's current
        // values.
        int stored = -1;
        // The key is turned into Latin-1 bytes because readInt takes a C string, e.g. "color3" for
        // index 3.
        readInt(store, colorKey(i).toLatin1().constData(), stored);
        if (stored != -1)
            colors.set(i, static_cast<ColorValue>(stored));
    }
    readBool(store, "bFirstLaunch", settings.firstLaunch);
}

void saveSettings(QSettings& store, AppSettings& settings, const CColorHolder& colors)
{
    // This is cleared before writing, so the stored bFirstLaunch is false after any save.
    settings.firstLaunch = false;
    // loadSettings does not read this key back into settings.
    store.setValue("iUI_Language", settings.uiLanguage);
    store.setValue("bFirstLaunch", settings.firstLaunch);
    store.setValue("defaultFileDir", settings.defaultFileDir);
    store.setValue("defaultImageDir", settings.defaultImageDir);
    store.setValue("isReverseTenkaizu", settings.isReverseTenkaizu);
    store.setValue("tenkaizuSizeRatio", settings.tenkaizuSizeRatio);
    saveCuttingOptions(store, settings.cutting);
    store.setValue("checkMinimumWidth", settings.checkMinimumWidth);
    for (int i = 0; i < colors::kCount; ++i)
        store.setValue(colorKey(i), static_cast<int>(colors.get(i)));
    store.sync();
}
