// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/m_menu.h"

#include "common/ProgramHelp.h"
#include "platform/windows/WindowRegistry.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

m_menu::m_menu(QWidget* frame)
    : QMenuBar(frame)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("m_menu"));
    createItems();
    connectSignals();
}

m_menu::~m_menu() = default;

void m_menu::createItems()
{
    QMenu* idioma = addDropDown(QStringLiteral("m_idioma"), QStringLiteral("Itextidioma"));
    addItem(idioma, QStringLiteral("m_idiomasel"), QStringLiteral("tex idiomasel"));

    QMenu* accesibilitat = addDropDown(QStringLiteral("m_accesibilitat"), QStringLiteral("Texte acc"));
    addItem(accesibilitat, QStringLiteral("m_altcontrast"), QStringLiteral("texte alt.conta"))->setCheckable(true);
    addItem(accesibilitat, QStringLiteral("m_criteris"), QStringLiteral("text criteris"));

    QMenu* ajuda = addDropDown(QStringLiteral("m_ajuda"), QStringLiteral("text ajuda"));
    addItem(ajuda, QStringLiteral("m_textajuda"), QStringLiteral("text ajuda\tF1"));

    QMenu* about = addDropDown(QStringLiteral("m_about"), QStringLiteral("text about"));
    addItem(about, QStringLiteral("m_textabout"), QStringLiteral("text about"));
    // Kept hidden and without an action: nothing opens the brand window.
    addItem(about, QStringLiteral("m_zelorin"), QStringLiteral("Zelorin"))->setVisible(false);

    addAction(QStringLiteral("VEKDalu"))->setObjectName(QStringLiteral("m_vekdalu"));
    QAction* probes = addAction(QStringLiteral("probes"));
    probes->setObjectName(QStringLiteral("m_probes"));
    probes->setVisible(false);
}

QMenu* m_menu::addDropDown(const QString& name, const QString& text)
{
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* m_menu::addItem(QMenu* menu, const QString& name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

void m_menu::connectSignals()
{
    connect(item(QStringLiteral("m_idiomasel")), &QAction::triggered, this, &m_menu::m_idiomasel_clicked);
    connect(item(QStringLiteral("m_altcontrast")), &QAction::triggered, this, &m_menu::m_altcontrast_clicked);
    connect(item(QStringLiteral("m_criteris")), &QAction::triggered, this, &m_menu::m_criteris_clicked);
    connect(item(QStringLiteral("m_textajuda")), &QAction::triggered, this, &m_menu::m_textajuda_clicked);
    connect(item(QStringLiteral("m_textabout")), &QAction::triggered, this, &m_menu::m_textabout_clicked);
    connect(item(QStringLiteral("m_vekdalu")), &QAction::triggered, this, &m_menu::m_vekdalu_clicked);
    connect(item(QStringLiteral("m_probes")), &QAction::triggered, this, &m_menu::m_probes_clicked);

    // The help item's key, while the frame is the active window. It is not the action's own
    // shortcut, which would add the key name to the item's text.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), m_frame);
    f1->setObjectName(QStringLiteral("m_textajuda_shortcut"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, item(QStringLiteral("m_textajuda")), &QAction::trigger);
}

QAction* m_menu::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

void m_menu::setAltContrastMark(bool checked)
{
    m_altContrastMark = checked;
    item(QStringLiteral("m_altcontrast"))->setChecked(checked);
}

void m_menu::m_idiomasel_clicked()
{
    WindowRegistry::open(QStringLiteral("w_idioma1"), m_frame);
}

void m_menu::m_altcontrast_clicked()
{
    // Choosing the item toggled the action; the mark only follows the flag read at start-up.
    item(QStringLiteral("m_altcontrast"))->setChecked(m_altContrastMark);
    WindowRegistry::open(QStringLiteral("w_accessibilitat_1"), m_frame);
}

void m_menu::m_criteris_clicked()
{
    WindowRegistry::open(QStringLiteral("w_accessibilitat_2"), m_frame);
}

void m_menu::m_textajuda_clicked()
{
    ProgramHelp::show(m_frame);
}

void m_menu::m_textabout_clicked()
{
    WindowRegistry::open(QStringLiteral("w_about"), m_frame);
}

void m_menu::m_vekdalu_clicked()
{
    WindowRegistry::open(QStringLiteral("w_wvekdal"), m_frame);
}

void m_menu::m_probes_clicked()
{
    WindowRegistry::open(QStringLiteral("w_probes4"));
}
