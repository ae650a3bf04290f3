// SPDX-License-Identifier: MIT
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace wendimore {

// Loads the locale's qtbase catalogue and installs it in the application; m_loaded is true only if
// both steps succeed, and the destructor removes the translator only then.
QtTranslations::QtTranslations(const QLocale &locale)
{
    m_loaded = m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_translator);
}

QtTranslations::~QtTranslations()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace wendimore
