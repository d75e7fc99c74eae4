// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/GridPresentation.h"

#include <QHash>

#include <algorithm>

namespace {

QHash<QString, GridPresentation>& registry()
{
    static QHash<QString, GridPresentation> presentations;
    return presentations;
}

template <typename List> auto* findByName(List& objects, const QString& name)
{
    const auto it = std::find_if(objects.begin(), objects.end(),
        [&](const auto& object) { return object.name.compare(name, Qt::CaseInsensitive) == 0; });
    return it == objects.end() ? nullptr : &*it;
}

} // namespace

GridPresentation::GridPresentation(const QString& name)
    : m_name(name)
{
}

GridPresentation& GridPresentation::addText(const GridTextObject& text)
{
    m_texts.append(text);
    return *this;
}

GridPresentation& GridPresentation::addColumn(const GridColumnObject& column)
{
    m_columns.append(column);
    return *this;
}

GridPresentation& GridPresentation::addPicture(const GridPictureObject& picture)
{
    m_pictures.append(picture);
    return *this;
}

const GridTextObject* GridPresentation::text(const QString& name) const
{
    return findByName(m_texts, name);
}

GridTextObject* GridPresentation::text(const QString& name)
{
    return findByName(m_texts, name);
}

const GridColumnObject* GridPresentation::column(const QString& name) const
{
    return findByName(m_columns, name);
}

GridColumnObject* GridPresentation::column(const QString& name)
{
    return findByName(m_columns, name);
}

const GridPictureObject* GridPresentation::picture(const QString& name) const
{
    return findByName(m_pictures, name);
}

GridPictureObject* GridPresentation::picture(const QString& name)
{
    return findByName(m_pictures, name);
}

void GridPresentation::add(const GridPresentation& presentation)
{
    registry().insert(presentation.name().toLower(), presentation);
}

const GridPresentation* GridPresentation::find(const QString& name)
{
    const auto& presentations = registry();
    const auto it = presentations.constFind(name.toLower());
    return it == presentations.constEnd() ? nullptr : &it.value();
}
