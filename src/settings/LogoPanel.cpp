// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LogoPanel.h"

#include "platform/controls/Color.h"
#include "platform/controls/Line.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"

namespace {

struct LogoDesign {
    int x;
    int y;
    int width;
    int height;
    const char* url; // nullptr for a logo without an address
};

// Logos 1 to 13: the funding body (1), the partners and public bodies (2 to 12), the maker (13).
// The addresses are placeholders on the reserved example domain.
constexpr std::array<LogoDesign, 13> logos{{
    {197, 456, 654, 144, "https://example.org/funding/"},
    {992, 316, 686, 400, "https://example.org/partners/2/"},
    {1728, 324, 686, 400, "https://example.org/partners/3/"},
    {2491, 380, 1349, 288, "https://example.org/partners/4/"},
    {105, 1020, 837, 96, "https://example.org/partners/5/"},
    {992, 876, 686, 400, "https://example.org/partners/6/"},
    {1728, 868, 686, 400, "https://example.org/partners/7/"},
    {2464, 868, 686, 400, "https://example.org/partners/8/"},
    {3200, 868, 686, 400, "https://example.org/partners/9/"},
    {105, 1540, 754, 280, nullptr},
    {992, 1480, 686, 400, nullptr},
    {1728, 1480, 686, 400, "https://example.org/partners/12/"},
    {105, 2084, 1349, 272, "https://example.org/maker/"},
}};

const char* const brandHost = "example.org";

constexpr std::array<int, 3> headingY{156, 1320, 1920};
constexpr std::array<int, 3> ruleY{256, 1420, 2020};

PictureButton* makeButton(QWidget* window, const QString& name, int y, const char* picture)
{
    auto* button = new PictureButton(window);
    button->setObjectName(name);
    placeInUnits(button, 4119, y, 256, 224);
    button->setDesignFont(QStringLiteral("Arial"), 10, false);
    button->setPictureName(QLatin1String(picture));
    return button;
}

StaticText* makeHeading(QWidget* window, int k)
{
    auto* heading = new StaticText(window);
    heading->setObjectName(QStringLiteral("st_ab_%1").arg(k + 1));
    placeInUnits(heading, 105, headingY[static_cast<std::size_t>(k)], 1984, 80);
    heading->setDesignFont(QStringLiteral("Verdana"), 12, true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setTextColor(Color::WindowText);
    heading->setBackColor(Color::White);
    heading->setText(QStringLiteral("none"));
    return heading;
}

PictureHyperlink* makeLink(QWidget* window, int n, LogoPanel::Links links)
{
    const LogoDesign& design = logos[static_cast<std::size_t>(n - 1)];
    auto* link = new PictureHyperlink(window);
    link->setObjectName(QStringLiteral("phl_%1").arg(n));
    placeInUnits(link, design.x, design.y, design.width, design.height);
    link->setFocusPolicy(Qt::NoFocus);
    link->setPictureName(LogoPanel::logoPicture(n));
    if (links == LogoPanel::Links::About)
        link->setUrl(LogoPanel::aboutUrl(n));
    else if (n == 13)
        link->setUrl(LogoPanel::brandUrl());
    return link;
}

Rectangle* makeBand(QWidget* window, const char* name, int y, int width)
{
    auto* band = new Rectangle(window);
    band->setObjectName(QLatin1String(name));
    band->place(0, y, width, 96);
    band->setLineThickness(4);
    band->setLineColor(Color::WindowText);
    band->setFillColor(Color::WindowBackground);
    return band;
}

Line* makeRule(QWidget* window, int k)
{
    auto* rule = new Line(window);
    rule->setObjectName(QStringLiteral("ln_%1").arg(k + 1));
    const int y = ruleY[static_cast<std::size_t>(k)];
    rule->place(96, y, 3945, y);
    rule->setLineThickness(6);
    rule->setLineColor(Color::WindowText);
    return rule;
}

} // namespace

QString LogoPanel::logoPicture(int n)
{
    return QStringLiteral("LOGOS\\logo_ab_%1.gif").arg(n, 2, 10, QLatin1Char('0'));
}

QString LogoPanel::aboutUrl(int n)
{
    if (n < 1 || n > static_cast<int>(logos.size()))
        return {};
    const char* url = logos[static_cast<std::size_t>(n - 1)].url;
    return url ? QLatin1String(url) : QString();
}

QString LogoPanel::brandUrl()
{
    return QLatin1String(brandHost);
}

LogoPanel LogoPanel::build(QWidget* window, const QString& backName, Links links)
{
    LogoPanel panel;
    // The design order: group 3, group 2, group 1 from the right, then the buttons, bands and rules.
    panel.phl[12] = makeLink(window, 13, links);
    panel.st_ab[2] = makeHeading(window, 2);
    panel.phl[9] = makeLink(window, 10, links);
    panel.phl[11] = makeLink(window, 12, links);
    panel.phl[10] = makeLink(window, 11, links);
    panel.st_ab[1] = makeHeading(window, 1);
    for (int n : {9, 8, 7, 6})
        panel.phl[static_cast<std::size_t>(n - 1)] = makeLink(window, n, links);
    panel.st_ab[0] = makeHeading(window, 0);
    for (int n : {5, 4, 3, 2, 1})
        panel.phl[static_cast<std::size_t>(n - 1)] = makeLink(window, n, links);
    panel.pb_sortir = makeButton(window, QStringLiteral("pb_sortir"), 1896, "ICONES\\ico_sortir.gif");
    panel.pb_help = makeButton(window, QStringLiteral("pb_help"), 2184, "ICONES\\ico_ajuda.gif");
    panel.back = makeButton(window, backName, 1608, "ICONES\\ico_tornar.gif");
    panel.r_cap = makeBand(window, "r_cap", 0, 4933);
    panel.r_peu = makeBand(window, "r_peu", 2444, 5257);
    for (int k = 0; k < 3; ++k)
        panel.ln[static_cast<std::size_t>(k)] = makeRule(window, k);

    QWidget::setTabOrder(panel.back, panel.pb_sortir);
    QWidget::setTabOrder(panel.pb_sortir, panel.pb_help);
    return panel;
}

void LogoPanel::paintBands(long bandColour) const
{
    for (Rectangle* band : {r_cap, r_peu}) {
        band->setFillColor(bandColour);
        band->setLineColor(bandColour);
    }
}
