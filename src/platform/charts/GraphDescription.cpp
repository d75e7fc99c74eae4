// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/GraphDescription.h"

#include "platform/data/DataStoreModel.h"

#include <QCalendar>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace {

bool isDate(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// Dates first (chronological), then numbers (numeric), then texts; a null category counts as empty text.
int rank(const QVariant& value)
{
    if (isNull(value))
        return 2;
    if (isDate(value))
        return 0;
    return isNumber(value) ? 1 : 2;
}

// dd/MM/yyyy as QDate::toString() writes it, without reading the format again for each date;
// years of other than four digits are left to toString().
QString dateText(QDate date)
{
    const QCalendar::YearMonthDay parts = QCalendar().partsFromDate(date);
    if (parts.year < 1 || parts.year > 9999)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    const auto digit = [](int n) { return QLatin1Char(char('0' + n)); };
    const QChar text[] = {digit(parts.day / 10), digit(parts.day % 10), QLatin1Char('/'), digit(parts.month / 10),
        digit(parts.month % 10), QLatin1Char('/'), digit(parts.year / 1000), digit(parts.year / 100 % 10),
        digit(parts.year / 10 % 10), digit(parts.year % 10)};
    return QString(text, qsizetype(std::size(text)));
}

QDateTime dateTimeOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return value.toDateTime();
}

// <0, 0, >0 as `a` sorts before, with or after `b`.
int compareCategories(const GraphCategory& a, const GraphCategory& b)
{
    const int ra = rank(a.value);
    const int rb = rank(b.value);
    if (ra != rb)
        return ra - rb;
    if (ra == 0) {
        const QDateTime da = dateTimeOf(a.value);
        const QDateTime db = dateTimeOf(b.value);
        return da < db ? -1 : (db < da ? 1 : 0);
    }
    if (ra == 1) {
        const double na = a.value.toDouble();
        const double nb = b.value.toDouble();
        return na < nb ? -1 : (nb < na ? 1 : 0);
    }
    return QString::localeAwareCompare(a.text, b.text);
}

QList<int> sortedIndexes(int count, GraphSort sort, const std::function<int(int, int)>& compare)
{
    QList<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    if (sort == GraphSort::Ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    else if (sort == GraphSort::Descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) > 0; });
    return order;
}

} // namespace

GraphDescription::GraphDescription()
    : decimalSeparator(DataStoreModel::decimalSeparator())
{
}

QString GraphDescription::shownText(const QString& text)
{
    return text == noneText() ? QString() : text;
}

int GraphDescription::insertSeries(const QString& name, int position)
{
    GraphSeries added;
    added.name = name;
    added.points.resize(categories.size());
    const int index = (position >= 1 && position <= series.size()) ? position - 1 : int(series.size());
    series.insert(index, added);
    return index + 1;
}

int GraphDescription::insertCategory(const QVariant& value, int position)
{
    const int index = (position >= 1 && position <= categories.size()) ? position - 1 : int(categories.size());
    const QString text = categoryText(value);
    if (m_textIndexValid && index == categories.size())
        m_textIndex[text].append(index);
    else
        m_textIndexValid = false;
    categories.insert(index, GraphCategory{value, text});
    for (GraphSeries& s : series)
        s.points.insert(index, GraphPoint{});
    return index + 1;
}

int GraphDescription::findCategory(int seriesIndex, int point, const QString& text) const
{
    const QList<GraphPoint>& points = series.at(seriesIndex).points;
    if (point >= 1 && point <= categories.size() && categories.at(point - 1).text == text
        && !points.at(point - 1).exists)
        return point - 1;
    if (!m_textIndexValid || m_textIndex.size() > categories.size()) {
        m_textIndex.clear();
        for (int i = 0; i < categories.size(); ++i)
            m_textIndex[categories.at(i).text].append(i);
        m_textIndexValid = true;
    }
    for (int i : m_textIndex.value(text)) {
        if (i < points.size() && !points.at(i).exists)
            return i;
    }
    return -1;
}

namespace {

// The point a value makes, or nothing when the value is not a finite number.
std::optional<GraphPoint> pointOf(const QVariant& value)
{
    if (isNull(value))
        return GraphPoint{true, std::nullopt};
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return GraphPoint{true, number};
}

} // namespace

int GraphDescription::insertData(int seriesNumber, int point, const QVariant& value, const QVariant& category)
{
    if (seriesNumber < 1 || seriesNumber > series.size())
        return -1;
    const std::optional<GraphPoint> made = pointOf(value);
    if (!made)
        return -1;
    const int seriesIndex = seriesNumber - 1;
    int index = findCategory(seriesIndex, point, categoryText(category));
    if (index < 0)
        index = insertCategory(category) - 1;
    series[seriesIndex].points[index] = *made;
    return index + 1;
}

int GraphDescription::insertData(int seriesNumber, int point, const QVariant& value)
{
    if (seriesNumber < 1 || seriesNumber > series.size() || point < 1 || point > categories.size())
        return -1;
    const std::optional<GraphPoint> made = pointOf(value);
    if (!made)
        return -1;
    series[seriesNumber - 1].points[point - 1] = *made;
    return point;
}

void GraphDescription::reset()
{
    series.clear();
    categories.clear();
    m_textIndex.clear();
    m_textIndexValid = false;
}

int GraphDescription::setSeriesStyle(const QString& name, const QColor& colour)
{
    int found = -1;
    for (GraphSeries& s : series) {
        if (s.name == name) {
            s.colour = colour;
            found = 1;
        }
    }
    return found;
}

QList<int> GraphDescription::categoryOrder() const
{
    return sortedIndexes(int(categories.size()), categorySort,
        [this](int a, int b) { return compareCategories(categories.at(a), categories.at(b)); });
}

QList<int> GraphDescription::seriesOrder() const
{
    return sortedIndexes(int(series.size()), seriesSort,
        [this](int a, int b) { return QString::localeAwareCompare(series.at(a).name, series.at(b).name); });
}

QString GraphDescription::categoryText(const QVariant& value) const
{
    if (isNull(value))
        return {};
    if (isDate(value)) {
        if (m_lastSeparator == decimalSeparator && m_lastCategoryValue.typeId() == value.typeId()
            && m_lastCategoryValue == value)
            return m_lastCategoryText;
        m_lastCategoryValue = value;
        m_lastSeparator = decimalSeparator;
        // A date is shown as it stands, without the round trip through its day's start in local time.
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
        m_lastCategoryText = dateText(date);
        return m_lastCategoryText;
    }
    if (isNumber(value))
        return numberText(value.toDouble());
    return value.toString();
}

QString GraphDescription::numberText(double value) const
{
    return DataStoreModel::numberText(value, decimalSeparator);
}

QString GraphDescription::pieLabel(int seriesIndex, int categoryIndex) const
{
    if (seriesIndex < 0 || seriesIndex >= series.size() || categoryIndex < 0 || categoryIndex >= categories.size())
        return {};
    const GraphSeries& s = series.at(seriesIndex);
    const GraphPoint& p = s.points.at(categoryIndex);
    if (!p.exists || !p.value || *p.value <= 0)
        return {};
    if (series.size() > 1)
        return s.name;
    double total = 0;
    for (const GraphPoint& each : s.points) {
        if (each.exists && each.value && *each.value > 0)
            total += *each.value;
    }
    if (!std::isfinite(total) || total <= 0)
        return {};
    QString text = QString::number(*p.value * 100 / total, 'f', 2);
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text + QLatin1Char('%');
}
