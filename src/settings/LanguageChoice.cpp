// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageChoice.h"

#include "platform/desktop/Profile.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/Restart.h"

namespace LanguageChoice {

Outcome storeAndRestart(int language, QString* error)
{
    if (Profile::setProfileString(QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"),
            QString::number(language), error)
        != 1)
        return Outcome::IniNotWritten;
    if (!WindowRegistry::mayClose(QStringLiteral("w_menu")))
        return Outcome::Stayed;
    return Restart::start(error) ? Outcome::Restarted : Outcome::NotRestarted;
}

} // namespace LanguageChoice
