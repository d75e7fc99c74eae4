// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/FullReport.h"

#include "common/ValueText.h"
#include "common/globals.h"
#include "platform/controls/ProgressBar.h"
#include "platform/data/DataStore.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/text/WordApplication.h"
#include "platform/text/WordDocument.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString verdana = QStringLiteral("Verdana");
constexpr qint32 descriptionColour = 10762772; // red 20, green 58, blue 164
constexpr int dateColumnLiteral = 27;
constexpr int firstCompanyLabel = 40;
constexpr int contentsTitleLiteral = 69;
constexpr int stateLabelLiteral = 83;
constexpr int indicatorNotApplicableLiteral = 92;
constexpr int commitmentNotApplicableLiteral = 93;
constexpr int notInsertedLiteral = 99;
constexpr int documentNotInsertedLiteral = 148;

const char* const companyColumns[] = {"nom", "direccio", "localitat", "naturalesa", "forma_juridica",
    "numero_treballadors", "telefon", "fax", "mail", "web"};

/** The text at `row`, `column`; nullopt for NULL (an empty text is a text). */
std::optional<QString> textAt(const DataStore& store, long row, const QString& column)
{
    if (store.getItem(row, column).isNull())
        return std::nullopt;
    return store.getItemString(row, column);
}

/** A number read into an integer, its fraction dropped; `otherwise` for NULL. */
qint64 integerAt(const DataStore& store, long row, const QString& column, qint64 otherwise = 0)
{
    return store.getItemInteger(row, column).value_or(otherwise);
}

bool isExactly(const std::optional<QString>& text, const char* expected)
{
    return text && *text == QLatin1String(expected);
}

void autoFormat16(WordDocument& selection)
{
    selection.autoFormat(16, true, true, false, true, true, false, false, true);
}

} // namespace

FullReport::FullReport(const ReportViews& views, ProgressBar& progress, ReportChartHost& charts)
    : m_views(views)
    , m_progress(progress)
    , m_charts(charts)
    , m_word(std::make_unique<WordApplication>())
{
}

FullReport::~FullReport() = default;

FullReport::Outcome FullReport::run()
{
    m_error.clear();
    m_writtenFile.clear();
    const long rows = m_views.templateRows.rowCount();
    m_progress.setMaxPosition(static_cast<int>(std::min<long>(4L * rows, std::numeric_limits<int>::max())));
    // A run after a failed one starts from an empty bar, not from where that one stopped.
    m_progress.setPosition(m_progress.minPosition());

    m_word = std::make_unique<WordApplication>();
    WordApplication& word = *m_word;
    if (word.connectToNewObject(QStringLiteral("word.application.8")) != 0 || word.addDocument() == nullptr) {
        m_error = word.errorString();
        return Outcome::NoWordProcessor;
    }
    m_selection = word.selection();

    cover();
    contents();
    body();
    m_selection->insertBreak();

    const bool shown = word.setVisible(true);
    m_writtenFile = word.writtenFile();
    m_error = word.errorString();
    (void)word.disconnectObject();
    m_selection = nullptr;
    if (shown)
        return Outcome::Shown;
    return m_writtenFile.isEmpty() ? Outcome::NotWritten : Outcome::NotOpened;
}

FullReport::TemplateRow FullReport::readRow(long row)
{
    DataStore& rows = m_views.templateRows;
    rows.setRow(row);
    TemplateRow read{textAt(rows, row, QStringLiteral("numero")), textAt(rows, row, QStringLiteral("titulo")),
        textAt(rows, row, QStringLiteral("origen")), textAt(rows, row, QStringLiteral("datos"))};
    m_views.currentKey = read.datos.value_or(QString());
    return read;
}

void FullReport::step()
{
    // The run does not return to the event loop; the bar paints itself at once whenever its
    // filled part grows by a pixel or more.
    m_progress.stepIt();
}

std::optional<qint32> FullReport::currentKey() const
{
    bool ok = false;
    const qint32 key = m_views.currentKey.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(key) : std::nullopt;
}

bool FullReport::lookup(DataStore& view, const QString& keyColumn)
{
    const std::optional<qint32> key = currentKey();
    if (!key) {
        view.reset();
        return false;
    }
    return view.retrieveWhere(keyColumn + QStringLiteral(" = ?"), {*key}) >= 1;
}

QString FullReport::resolveTitle(const TemplateRow& row)
{
    // A record that is not there gives an empty title.
    if (isExactly(row.origen, "compromis") && lookup(m_views.commitments, QStringLiteral("num_compromis")))
        return m_views.commitments.getItemString(1, QStringLiteral("nom_cat"));
    if ((isExactly(row.origen, "item") || isExactly(row.origen, "dw"))
        && lookup(m_views.items, QStringLiteral("id_items")))
        return m_views.items.getItemString(1, QStringLiteral("nom"));
    if (isExactly(row.origen, "indicador") && lookup(m_views.indicators, QStringLiteral("k_indicador")))
        return m_views.indicators.getItemString(1, QStringLiteral("nom_cat"));
    return {};
}

void FullReport::cover()
{
    const QString path = ProgramPath::resolve(gs_dir + QStringLiteral("docs\\portada.jpg"));
    if (QFileInfo(path).isFile() && m_selection->addPicture(path))
        m_selection->insertBreak();
}

void FullReport::contents()
{
    WordDocument& s = *m_selection;
    s.setFontName(verdana);
    s.setFontSize(11);
    s.setFontBold(false);
    s.typeText(gs_literal[contentsTitleLiteral]);
    s.typeParagraph();

    const long rows = m_views.templateRows.rowCount();
    int numbered = 0;
    for (long r = 1; r <= rows; ++r) {
        if (!m_views.templateRows.getItem(r, QStringLiteral("numero")).isNull())
            ++numbered;
    }
    (void)s.addTable(numbered + 1, 3);

    for (long r = 1; r <= rows; ++r) {
        step();
        const TemplateRow row = readRow(r);
        if (!row.numero)
            continue;
        s.setFontBold(true);
        s.setFontName(verdana);
        s.setFontSize(11);
        s.typeText(*row.numero);
        s.moveRight();
        // A title that stays empty leaves its cell empty; the later cells keep their places.
        const QString title = row.titulo ? *row.titulo : resolveTitle(row);
        s.setFontBold(false);
        s.setFontName(verdana);
        s.setFontSize(11);
        s.typeText(title);
        s.moveRight();
        s.moveRight();
    }

    s.moveRight();
    s.moveRight();
    autoFormat16(s);
    s.insertBreak();
}

void FullReport::body()
{
    const long rows = m_views.templateRows.rowCount();
    for (long r = 1; r <= rows; ++r) {
        step();
        const TemplateRow row = readRow(r);
        if (row.numero)
            heading(*row.numero, row.titulo ? *row.titulo : resolveTitle(row));

        if (isExactly(row.origen, "item"))
            itemSection();
        if (isExactly(row.origen, "dw") && isExactly(row.datos, "5"))
            companyBlock();
        if (isExactly(row.origen, "compromis"))
            commitmentSection();
        if (isExactly(row.origen, "indicador"))
            indicatorSection();
    }
}

void FullReport::heading(const QString& number, const QString& title)
{
    WordDocument& s = *m_selection;
    s.setFontName(verdana);
    s.setFontSize(11);
    s.setFontBold(true);
    s.typeText(number + QStringLiteral(". "));
    s.typeText(title);
    s.setFontBold(false);
    s.typeParagraph();
}

void FullReport::description(const QString& text, bool withFontName)
{
    WordDocument& s = *m_selection;
    s.setFontBold(false);
    if (withFontName)
        s.setFontName(verdana);
    s.setFontSize(9);
    s.setFontItalic(true);
    s.setFontColor(descriptionColour);
    s.typeText(text);
    s.setFontItalic(false);
    s.setFontColor(0);
    s.typeParagraph();
}

void FullReport::attachment(const std::optional<QString>& path)
{
    if (!path)
        return;
    const QString stored = path->trimmed();
    if (stored.isEmpty())
        return;
    const QString resolved = ProgramPath::resolve(stored);
    // Only a word-processor document that is there goes in; anything else is left out, as for a
    // missing document. One that cannot be converted or read is named in one line.
    if (!QFileInfo(resolved).isFile() || !WordDocument::isWordProcessorFile(resolved))
        return;
    m_selection->insertFile(
        resolved, gs_literal[notInsertedLiteral] + QLatin1Char(' ') + QFileInfo(resolved).fileName());
}

void FullReport::itemSection()
{
    DataStore& items = m_views.items;
    if (!lookup(items, QStringLiteral("id_items")))
        return;
    description(items.getItemString(1, QStringLiteral("descripcio")), true);

    const std::optional<QString> name = textAt(items, 1, QStringLiteral("arxiu"));
    if (integerAt(items, 1, QStringLiteral("arxiu_sn")) == 1 && name && ProgramPath::isBareFileName(*name)) {
        const QString path
            = ProgramPath::resolve(gs_dir + QStringLiteral("docs\\") + gs_ruta + QLatin1Char('\\') + *name);
        if (QFileInfo(path).isFile())
            m_selection->insertFile(path, gs_literal[documentNotInsertedLiteral] + QLatin1Char(' ') + *name);
    }
    if (integerAt(items, 1, QStringLiteral("adjunt_sn")) == 1)
        attachment(textAt(items, 1, QStringLiteral("adjunt")));
    m_selection->typeParagraph();
}

void FullReport::companyBlock()
{
    WordDocument& s = *m_selection;
    DataStore& company = m_views.company;
    QStringList lines;
    for (int k = 0; k < 10; ++k) {
        const QString value = company.getItemString(1, QLatin1String(companyColumns[k]));
        lines << gs_literal[firstCompanyLabel + k] + QStringLiteral(": ") + value;
    }
    for (const QString& line : lines) {
        s.setFontName(verdana);
        s.setFontSize(10);
        s.setFontBold(true);
        s.typeText(line);
        s.typeParagraph();
    }
    s.setFontBold(false);
    s.typeParagraph();
}

void FullReport::commitmentSection()
{
    WordDocument& s = *m_selection;
    DataStore& commitments = m_views.commitments;
    if (!lookup(commitments, QStringLiteral("num_compromis")))
        return;
    const QString text = commitments.getItemString(1, QStringLiteral("des_cat"));
    const std::optional<QString> notes = textAt(commitments, 1, QStringLiteral("notas"));
    const bool notApplicable = integerAt(commitments, 1, QStringLiteral("aplica")) == 1;

    description(text, false);
    if (notApplicable) {
        s.typeParagraph();
        s.setFontName(verdana);
        s.setFontSize(9);
        s.typeText(gs_literal[commitmentNotApplicableLiteral]);
        s.typeParagraph();
    }
    if (notes) {
        s.typeText(*notes);
        s.typeParagraph();
    }
}

void FullReport::indicatorSection()
{
    WordDocument& s = *m_selection;
    DataStore& indicators = m_views.indicators;
    if (!lookup(indicators, QStringLiteral("k_indicador")))
        return;

    // One key for the value rows of this section and of the chart.
    ReportIndicator indicator;
    indicator.key = *currentKey();
    indicator.name = indicators.getItemString(1, QStringLiteral("nom_cat"));
    indicator.format = static_cast<int>(integerAt(indicators, 1, QStringLiteral("format_grafic")));
    // A negative count is no value column, but still a count that is not 0: the value table
    // with its date column only, never the traffic-light state line.
    const qint64 columns = integerAt(indicators, 1, QStringLiteral("cols"));
    indicator.columns = static_cast<int>(std::clamp<qint64>(columns, 0, 5));
    indicator.valueTable = columns != 0;
    indicator.xLabel = indicators.getItemString(1, QStringLiteral("x_cat"));
    indicator.yLabel = indicators.getItemString(1, QStringLiteral("y_cat"));
    for (int k = 1; k <= 5; ++k)
        indicator.columnNames.at(static_cast<size_t>(k - 1))
            = indicators.getItemString(1, QStringLiteral("ncol%1_cat").arg(k));
    const QString text = indicators.getItemString(1, QStringLiteral("des_cat"));
    const std::optional<QString> notes = textAt(indicators, 1, QStringLiteral("notes"));
    const bool notApplicable = integerAt(indicators, 1, QStringLiteral("no_aplica")) == 1;
    const std::optional<QString> attached = textAt(indicators, 1, QStringLiteral("adjunt"));

    s.setFontName(verdana);
    s.setFontSize(11);
    s.setFontBold(true);
    s.typeText(indicator.name);
    s.setFontBold(false);
    s.typeParagraph();

    description(text, true);
    if (notApplicable) {
        s.typeParagraph();
        s.setFontName(verdana);
        s.setFontSize(9);
        s.typeText(gs_literal[indicatorNotApplicableLiteral]);
        s.typeParagraph();
    }

    // In date order, then key order: the last row is the latest value.
    m_views.values.retrieveWhere(QStringLiteral("id_indicador = ?"), {indicator.key});
    for (int k = 0; k < 3; ++k)
        s.typeParagraph();
    if (m_views.values.rowCount() >= 1) {
        chartBlock(indicator);
        valueBlock(indicator);
    }

    if (notes) {
        s.typeText(*notes);
        s.typeParagraph();
    }
    attachment(attached);
    s.typeParagraph();
}

void FullReport::chartBlock(const ReportIndicator& indicator)
{
    // Only formats 2 to 6 are charts; the picture goes in only when this capture made it.
    if (indicator.format >= 2 && indicator.format <= 6) {
        if (m_charts.captureChart(indicator))
            m_selection->paste();
        m_charts.clearChart();
    }
    for (int k = 0; k < 4; ++k)
        m_selection->typeParagraph();
}

void FullReport::valueBlock(const ReportIndicator& indicator)
{
    WordDocument& s = *m_selection;
    const DataStore& values = m_views.values;
    const long rows = values.rowCount();

    if (indicator.valueTable) {
        const int columns = indicator.columns + 1;
        (void)s.addTable(static_cast<int>(rows), columns);
        s.setFontName(verdana);
        const auto cell = [&s](const QString& text) {
            s.setFontSize(8);
            s.typeText(text);
            s.moveRight();
        };
        cell(gs_literal[dateColumnLiteral]);
        for (int c = 2; c <= columns; ++c)
            cell(indicator.columnNames.at(static_cast<size_t>(c - 2)));
        for (long r = 1; r <= rows; ++r) {
            const std::optional<QDateTime> when = values.getItemDateTime(r, QStringLiteral("data"));
            cell(when ? ValueText::date(when->date()) : QString());
            for (int k = 1; k <= indicator.columns; ++k) {
                const std::optional<double> value = values.getItemNumber(r, QStringLiteral("camp_%1").arg(k));
                cell(value ? ValueText::number(*value) : QString());
            }
        }
        s.moveRight();
        autoFormat16(s);
        s.moveRight();
        autoFormat16(s);
        s.insertBreak();
    } else {
        const std::optional<double> state = values.getItemNumber(rows, QStringLiteral("camp_1"));
        s.setFontSize(10);
        int name = 0;
        if (state && *state == 1.0)
            name = 59;
        else if (state && *state == 2.0)
            name = 58;
        else if (state && *state == 0.0)
            name = 60;
        if (name != 0)
            s.typeText(gs_literal[stateLabelLiteral] + QStringLiteral(":   ") + gs_literal[name]);
    }
    s.typeParagraph();
}
