// SPDX-License-Identifier: MIT
#pragma once
// Qt's own texts (standard buttons, file and colour dialogs) in the user's language, as the
// system's dialogs speak it.
#include <QLocale>
#include <QTranslator>

namespace wendimore {

// Installs Qt's translations for `locale` for as long as it lives; without translations for that
// language Qt's texts stay English.
class QtTranslations {
public:
    explicit QtTranslations(const QLocale &locale = QLocale());
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace wendimore
