// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

struct Edition {
    const char* folderWord;
    QLocale::Language language;
    const char* qtFile; // Qt's own file for it, or null where Qt has none
};

constexpr Edition editions[] = {
    {"cat", QLocale::Catalan, "qtbase_ca"},
    {"cas", QLocale::Spanish, "qtbase_es"},
    {"eus", QLocale::Basque, nullptr},
    {"gal", QLocale::Galician, "qt_gl"},
    {"eng", QLocale::English, nullptr},
};

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QLocale s_locale = QLocale::system();

void removeInstalled()
{
    for (const auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

} // namespace

bool QtTranslations::install(const QString& folderWord)
{
    removeInstalled();
    s_locale = QLocale::system();
    const Edition* edition = nullptr;
    for (const Edition& candidate : editions) {
        if (folderWord.compare(QLatin1String(candidate.folderWord), Qt::CaseInsensitive) == 0)
            edition = &candidate;
    }
    if (!edition)
        return false;
    if (QLatin1String(edition->folderWord) == QLatin1String("eng"))
        return true;

    // Qt's first, then ours: the translator installed last is searched first.
    std::vector<std::unique_ptr<QTranslator>> loaded;
    if (edition->qtFile) {
        auto qt = std::make_unique<QTranslator>();
        if (!qt->load(QLatin1String(edition->qtFile), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        loaded.push_back(std::move(qt));
    }
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/translations/vek_%1.qm").arg(QLatin1String(edition->folderWord))))
        return false;
    loaded.push_back(std::move(ours));

    for (auto& translator : loaded) {
        QCoreApplication::installTranslator(translator.get());
        installed().push_back(std::move(translator));
    }
    s_locale = QLocale(edition->language, QLocale::Spain);
    return true;
}

QLocale QtTranslations::locale()
{
    return s_locale;
}
