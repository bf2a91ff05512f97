/*
 * Reads the stored language, picks a default from the locale, and installs translators. A
 * Catalogues object owns at most two QTranslators, one for the program and one for Qt itself.
 * install always removes the earlier ones first, so calling it again switches language. The
 * destructor unregisters them before they are freed.
 */
#include "app/InterfaceLanguage.h"

#include "app/ProgramPaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace language {

std::optional<int> storedLanguage(const QSettings& store)
{
    const QVariant value = store.value(QStringLiteral("iUI_Language"));
    // A value of any other type, text included, counts as missing.
    if (value.typeId() != QMetaType::Int)
        return std::nullopt;
    return value.toInt();
}

int languageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Japanese ? kJapanese : kEnglish;
}

QString catalogueFolder()
{
    return paths::dataFolder(QStringLiteral("translations"));
}

Catalogues::Catalogues() = default;

Catalogues::~Catalogues()
{
    removeAll();
}

int Catalogues::install(int wanted, const QString& folder)
{
    removeAll();
    if (wanted != kJapanese)
        return kEnglish;
    auto program = std::make_unique<QTranslator>();
    // A file that loads but holds no translations is treated like a missing one, and English is
    // reported.
    if (!program->load(QStringLiteral("rs_Japanese.qm"), folder) || program->isEmpty())
        return kEnglish;
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);

    // The standard buttons (Yes, No, Cancel) and Qt's own dialogs speak
    // Japanese too when Qt's catalogue is installed; without it they stay
    // English and the rest of the interface is still Japanese.
    auto toolkit = std::make_unique<QTranslator>();
    // If Qt's own catalogue fails to load, the result is still Japanese; only the toolkit's
    // buttons and dialogs stay English.
    if (toolkit->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        toolkit_ = std::move(toolkit);
    }
    return kJapanese;
}

void Catalogues::removeAll()
{
    // Unregistering before the reset keeps the application from holding a pointer to a freed
    // translator.
    for (auto* translator : {program_.get(), toolkit_.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    program_.reset();
    toolkit_.reset();
}

} // namespace language
