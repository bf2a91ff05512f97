/*
 * Opens the two remembered-state files by explicit path inside one folder: the settings through a
 * JSON format registered with QSettings, and the profile as INI. QSettings hands readTyped and
 * writeTyped a flat map with '/'-separated keys, and the JSON side nests one object per key part,
 * so "MySettings/Grid" is stored as {"MySettings": {"Grid": ...}}. Before either file is opened,
 * plainFileRefusal checks it, and a refused file gets no QSettings object at all. filesSetAside
 * runs the same check to build the start-up message. The folder is looked up afresh on each open,
 * so useFolder affects every later open.
 */
#include "app/SettingsStore.h"

#include "model/PlainFileReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>
#include <limits>

namespace settingsstore {
namespace {

const char* const kOrganisation = "orlith";
const char* const kApplication = "vornel";

// A JSON number that is a whole 32-bit value comes back as an int; booleans
// and strings keep their kinds. Anything else is not one of our values.
QVariant fromJson(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers within int range come back as int, so 12.0 gives 12, while 12.5 and 3e10
        // stay double.
        if (std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
        return d;
    }
    // Null and array values give an invalid QVariant, which readObject skips.
    return {};
}

void readObject(const QJsonObject& object, const QString& prefix, QSettings::SettingsMap& map)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Nested objects flatten into '/' keys: {"a": {"b": 1}} gives the key "a/b" with the value
        // 1.
        const QString key = prefix.isEmpty() ? it.key() : prefix + '/' + it.key();
        if (it->isObject()) {
            readObject(it->toObject(), key, map);
        } else if (const QVariant v = fromJson(*it); v.isValid()) {
            map.insert(key, v);
        }
    }
}

bool readTyped(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    // An empty or whitespace-only file is a successful read of no values, so a blank file is not
    // reported as a format error.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Malformed JSON, or a top level that is not an object, fails the whole read.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    readObject(doc.object(), {}, map);
    return true;
}

QJsonValue toJson(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Every integer kind is written as a JSON number, which fromJson turns back into int when
        // it is whole and within int range.
        return static_cast<double>(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    default:
        // Any other kind is written as the string QVariant gives for it, and is read back as a
        // string.
        return v.toString();
    }
}

void insertPath(QJsonObject& object, const QStringList& path, qsizetype index, const QJsonValue& value)
{
    // At the last key part the value is stored. Each earlier part descends into a child object.
    if (index == path.size() - 1) {
        object.insert(path[index], value);
        return;
    }
    // The child object is copied out, filled and inserted back. A missing entry, or one that is
    // not an object, starts as an empty object.
    QJsonObject child = object.value(path[index]).toObject();
    insertPath(child, path, index + 1, value);
    object.insert(path[index], child);
}

bool writeTyped(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject root;
    for (auto it = map.begin(); it != map.end(); ++it)
        insertPath(root, it.key().split('/'), 0, toJson(it.value()));
    return device.write(QJsonDocument(root).toJson()) >= 0;
}

QSettings::Format typedFormat()
{
    // The function-local static registers the format once, on first use, and every later call
    // returns the same handle.
    static const QSettings::Format format = QSettings::registerFormat("json", readTyped, writeTyped);
    return format;
}

QString& chosenFolder()
{
    // Empty until useFolder is called; an empty value means the system's generic configuration
    // folder.
    static QString folder;
    return folder;
}

QString folder()
{
    // Where QSettings keeps a user's files on Linux.
    const QString chosen = chosenFolder();
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : chosen;
}

QString pathOf(const char* extension)
{
    // The path is the folder, then the organisation subfolder, then the application name with the
    // given extension.
    return folder() + '/' + kOrganisation + '/' + kApplication + '.' + extension;
}

// Opened by its path, not by organisation and application: QSettings would
// then also read files of the whole organisation and of the system, where
// nothing of ours lives, and open each before it could be looked at.
std::unique_ptr<QSettings> openUnlessSetAside(const QString& path, QSettings::Format format)
{
    // Any refusal reason means the file is left untouched and the caller gets null.
    if (plainFileRefusal(path, kMostBytes))
        return nullptr;
    return std::make_unique<QSettings>(path, format);
}

} // namespace

QString settingsPath()
{
    return pathOf("json");
}

QString profilePath()
{
    return pathOf("ini");
}

std::unique_ptr<QSettings> openSettings()
{
    auto settings = openUnlessSetAside(settingsPath(), typedFormat());
    // Values are read and written under the "MySettings" group, so other top-level entries in the
    // file are not seen through this object.
    if (settings)
        settings->beginGroup("MySettings");
    return settings;
}

std::unique_ptr<QSettings> openProfile()
{
    return openUnlessSetAside(profilePath(), QSettings::IniFormat);
}

std::vector<SetAside> filesSetAside()
{
    std::vector<SetAside> files;
    // Both paths are checked again at each call, so the list describes the files as they are at
    // that moment.
    for (const QString& path : {settingsPath(), profilePath()})
        if (std::optional<QString> reason = plainFileRefusal(path, kMostBytes))
            files.push_back({path, *reason});
    return files;
}

QString setAsideMessage(const std::vector<SetAside>& files)
{
    QStringList paragraphs;
    for (const SetAside& file : files)
        paragraphs.push_back(
            QCoreApplication::translate("SettingsStore",
                                        "The settings file %1 was not read: %2. Vornel starts with its default "
                                        "settings and leaves the file as it is; settings changed now are not saved.")
                .arg(QDir::toNativeSeparators(file.path), file.reason));
    // Gives one paragraph per file, separated by a blank line, and an empty string for an empty
    // list.
    return paragraphs.join(QStringLiteral("\n\n"));
}

void useFolder(const QString& folder)
{
    // Only files opened after this call use the new folder.
    chosenFolder() = folder;
}

} // namespace settingsstore
