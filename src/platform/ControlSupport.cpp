// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ControlSupport.h"

#include "platform/Color.h"
#include "platform/PictureCache.h"
#include "platform/ProgramPath.h"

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
    const QString caption = captionOf(control);
    control.setAccessibleName(caption.isEmpty() ? control.toolTip() : caption);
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

} // namespace ControlSupport
