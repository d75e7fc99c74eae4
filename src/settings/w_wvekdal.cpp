// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_wvekdal.h"

#include "platform/controls/Color.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/units.h"
#include "platform/windows/WindowRegistry.h"

namespace {

// The desktop's menu colour.
constexpr long menuColour = Color::SystemBase + 4;

} // namespace

w_wvekdal::w_wvekdal(QWidget* parent)
    : Window(parent)
{
    setWindowTitle(QStringLiteral("VEKDalu"));
    setDesignSize(1221, 1160);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(menuColour);
    createControls();
}

w_wvekdal::~w_wvekdal() = default;

QString w_wvekdal::productPageUrl()
{
    return QStringLiteral("https://www.example.org/vekdalu/");
}

void w_wvekdal::createControls()
{
    phl_1 = new PictureHyperlink(this);
    phl_1->setObjectName(QStringLiteral("phl_1"));
    placeInUnits(phl_1, 0, 20, 1179, 1036);
    phl_1->setPictureName(QStringLiteral("LOGOS\\LogotipVEK.gif"));
    phl_1->setUrl(productPageUrl());
}

VEK_REGISTER_WINDOW(w_wvekdal)
