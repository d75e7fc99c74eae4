// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

/**
 * The main window's menu bar. Its items are QActions named by their item names (m_idioma,
 * m_idiomasel, m_accesibilitat, m_altcontrast, m_criteris, m_ajuda, m_textajuda, m_about,
 * m_textabout, m_zelorin, m_vekdalu, m_probes); the drop-down menus carry the names of their
 * titles too. Each item's click opens one window with the frame as parent (m_probes: without
 * parent) or shows the help, except the hidden m_zelorin, which does nothing; the main window sets
 * the texts and the high-contrast mark when it opens.
 *
 * The high-contrast item shows a check mark that only setAltContrastMark() changes: choosing
 * the item opens the high-contrast window and leaves the mark as it was. F1 anywhere in the
 * frame chooses the help item; the item's text shows no key name unless its literal holds one.
 */
class m_menu : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(m_menu)

public:
    /** Creates the items with their design texts; `frame` is the window the menu belongs to. */
    explicit m_menu(QWidget* frame);
    ~m_menu() override;

    /** The item called `name` (a drop-down's title included), or nullptr. */
    QAction* item(const QString& name) const;

    /** Checked: shows or removes the check mark of m_altcontrast. */
    void setAltContrastMark(bool checked);

private:
    void createItems();
    void connectSignals();

    QMenu* addDropDown(const QString& name, const QString& text);
    QAction* addItem(QMenu* menu, const QString& name, const QString& text);

    void m_idiomasel_clicked();
    void m_altcontrast_clicked();
    void m_criteris_clicked();
    void m_textajuda_clicked();
    void m_textabout_clicked();
    void m_vekdalu_clicked();
    void m_probes_clicked();

    QWidget* m_frame;
    bool m_altContrastMark = false;
};
