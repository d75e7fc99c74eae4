// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ControlSupport.h"

#include "platform/controls/Color.h"
#include "platform/controls/StaticText.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/ProgramPath.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace ControlSupport {

namespace {

class ToolTipWatcher : public QObject {
public:
    explicit ToolTipWatcher(QWidget* control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                refreshAccessibleName(*widget);
        }
        return false;
    }
};

QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return {};
}

/** The text of the static text beside the control that labels it, or empty. */
QString labelOf(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return {};
    for (const StaticText* label : parent->findChildren<StaticText*>(Qt::FindDirectChildrenOnly)) {
        if (label->labelFor() == &control)
            return label->text();
    }
    return {};
}

} // namespace

void setDesignFont(QWidget& control, const QString& family, int points, bool bold)
{
    QFont font(family);
    if (points > 0)
        font.setPointSize(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    control.setFont(font);
}

void setRoleColor(QWidget& control, QPalette::ColorRole role, long colour)
{
    QPalette palette = control.palette();
    palette.setColor(role, Color::toQColor(colour));
    control.setPalette(palette);
}

void setBackground(QWidget& control, QPalette::ColorRole role, long colour)
{
    setRoleColor(control, role, colour);
    control.setAutoFillBackground(!Color::isTransparent(colour));
}

void refreshAccessibleName(QWidget& control)
{
    QString name = captionOf(control);
    if (name.isEmpty())
        name = labelOf(control);
    control.setAccessibleName(name.isEmpty() ? control.toolTip() : name);
}

void watchToolTip(QWidget& control)
{
    new ToolTipWatcher(&control);
}

QPixmap loadPicture(const QString& pictureName)
{
    if (pictureName.isEmpty())
        return {};
    return PictureCache::picture(ProgramPath::resolve(pictureName));
}

qsizetype characterCount(const QString& text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

QString leftCharacters(const QString& text, qsizetype characters)
{
    qsizetype end = 0;
    for (qsizetype taken = 0; end < text.size() && taken < characters; ++taken) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString withoutNul(QString text)
{
    text.remove(QChar(u'\0'));
    return text;
}

} // namespace ControlSupport
