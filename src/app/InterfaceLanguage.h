#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLocale;
class QSettings;
class QTranslator;

// The language of the menus, dialogs and messages: 0 English (built in),
// 1 Japanese (the catalogue rs_Japanese.qm shipped with the program).
namespace language {

constexpr int kEnglish = 0;
constexpr int kJapanese = 1;

// The language stored in the settings; nothing when it is missing or not
// stored as an integer.
std::optional<int> storedLanguage(const QSettings& store);
// The language for a user without a stored choice: Japanese for a Japanese
// locale, English otherwise.
int languageOfLocale(const QLocale& locale);

// Where the Japanese catalogue is looked for: "translations" among the data
// shipped with the program.
QString catalogueFolder();

// The translations in use. While it lives, texts come out in its language.
class Catalogues {
public:
    Catalogues();
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // Puts the interface into `wanted` with the catalogue from `folder`.
    // A missing or unreadable catalogue leaves the built-in English,
    // without a word; the language actually in use is returned.
    int install(int wanted, const QString& folder = catalogueFolder());

private:
    void removeAll();

    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;  // Qt's own buttons and dialogs
};

} // namespace language
