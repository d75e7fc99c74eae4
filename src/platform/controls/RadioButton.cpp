// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RadioButton.h"

#include "platform/controls/ControlSupport.h"
#include "platform/controls/GroupBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

/** The group box among the button's siblings that holds its centre, or nullptr. */
const GroupBox* enclosingGroupBox(const QWidget& button)
{
    const QWidget* parent = button.parentWidget();
    if (!parent)
        return nullptr;
    const QPoint centre = button.geometry().center();
    for (const QObject* child : parent->children()) {
        const auto* box = qobject_cast<const GroupBox*>(child);
        if (box && box->geometry().contains(centre))
            return box;
    }
    return nullptr;
}

/** The radio buttons of the box's window that lie inside it, in creation order. */
QList<RadioButton*> enclosedRadioButtons(const GroupBox& box)
{
    QList<RadioButton*> buttons;
    if (!box.parentWidget())
        return buttons;
    for (QObject* child : box.parentWidget()->children()) {
        auto* button = qobject_cast<RadioButton*>(child);
        if (button && enclosingGroupBox(*button) == &box)
            buttons.append(button);
    }
    return buttons;
}

/**
 * What screen readers learn of a radio button. Qt takes a checkable button that is not
 * auto-exclusive for a check box, and ours keep their groups themselves; so the role is given
 * here, with the checked state and the toggle action. A button that lies inside a group box has
 * the box as its parent, so that a screen reader names the group.
 */
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(RadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessibleInterface* parent() const override
    {
        if (const GroupBox* box = enclosingGroupBox(*button()))
            return QAccessible::queryAccessibleInterface(const_cast<GroupBox*>(box));
        return QAccessibleWidget::parent();
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == toggleAction() || action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    RadioButton* button() const { return static_cast<RadioButton*>(widget()); }
};

/**
 * A group box, for screen readers: a grouping named by its caption whose children are its own
 * and the radio buttons that lie inside it (they are its window's children, placed over it).
 */
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBox* box)
        : QAccessibleWidget(box, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return box()->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(enclosedRadioButtons(*box()).size());
    }

    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<RadioButton*> buttons = enclosedRadioButtons(*box());
        return index - own < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(index - own)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const auto index = enclosedRadioButtons(*box()).indexOf(qobject_cast<RadioButton*>(child->object()));
        return index < 0 ? -1 : QAccessibleWidget::childCount() + int(index);
    }

private:
    GroupBox* box() const { return static_cast<GroupBox*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("RadioButton")) {
        if (auto* button = qobject_cast<RadioButton*>(object))
            return new RadioButtonAccessible(button);
    }
    if (className == QLatin1String("GroupBox")) {
        if (auto* box = qobject_cast<GroupBox*>(object))
            return new GroupBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Groups are kept here, by position, not by Qt's sibling rule.
    setAutoExclusive(false);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    ControlSupport::watchToolTip(*this);
}

RadioButton::~RadioButton() = default;

void RadioButton::setText(const QString& text)
{
    QRadioButton::setText(text);
    ControlSupport::refreshAccessibleName(*this);
}

void RadioButton::setAutomatic(bool automatic)
{
    m_automatic = automatic;
}

void RadioButton::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::WindowText, colour);
}

void RadioButton::setBackColor(long colour)
{
    // Buttons fill their background with the Button role, not the Window role.
    ControlSupport::setBackground(*this, backgroundRole(), colour);
}

void RadioButton::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void RadioButton::setFocusRectangle(bool shown)
{
    m_focusRectangle = shown;
    update();
}

void RadioButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    if (isChecked())
        clearOthersInGroup();
}

void RadioButton::nextCheckState()
{
    if (!m_automatic || isChecked())
        return;
    setChecked(true);
    clearOthersInGroup();
}

void RadioButton::clearOthersInGroup()
{
    if (!m_automatic || !parentWidget())
        return;
    const GroupBox* mine = enclosingGroupBox(*this);
    for (QObject* child : parentWidget()->children()) {
        auto* other = qobject_cast<RadioButton*>(child);
        if (!other || other == this || !other->m_automatic || !other->isChecked())
            continue;
        if (enclosingGroupBox(*other) == mine)
            other->setChecked(false);
    }
}

bool RadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void RadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_focusRectangle)
        option.state &= ~QStyle::State_HasFocus;
    // The style draws the indicator's ring a shade darker than the Window role. Taking the
    // caption's colour there gives the ring the contrast that the design gives the caption
    // against the control's background, light or dark; the face inside stays the Base colour.
    option.palette.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    painter.drawControl(QStyle::CE_RadioButton, option);
}
