// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportChart.h"

#include <QString>

#include <memory>
#include <optional>

class DataStore;
class ProgressBar;
class WordApplication;
class WordDocument;

/** What the full report asks of the window that holds the chart control. */
class ReportChartHost {
public:
    virtual ~ReportChartHost() = default;
    /**
     * Takes `indicator` as the indicator fields, draws its chart completely and captures the chart
     * control to the clipboard. True only when the clipboard now holds this capture's picture.
     */
    virtual bool captureChart(const ReportIndicator& indicator) = 0;
    /** Empties the chart control (series, categories, data) and hides it. */
    virtual void clearChart() = 0;
};

/** The report window's views as the full report reads them, and its current key text. */
struct ReportViews {
    DataStore& templateRows; ///< dw_1, d_memoria, retrieved when the window opened
    DataStore& commitments; ///< dw_2, d_compromisos
    DataStore& indicators; ///< dw_3, d_indicadors
    DataStore& values; ///< dw_4, d_valor_ind
    DataStore& items; ///< dw_5, d_items
    DataStore& company; ///< dw_6, d_empresa, retrieved when the window opened
    QString& currentKey; ///< is_datos: the datos text of the template row being written
};

/**
 * The full report: the cover picture, the contents table, one section per row of the report
 * template and a closing page break, written with WordApplication and shown as an ODT.
 *
 * Design note: every key a template row names is its `datos` text, trimmed and parsed as a
 * decimal integer, and reaches the database as a bound value. A row whose key does not parse or
 * names no record keeps its heading and its line in the contents table, and gets no block. Bold
 * is always set, never toggled, so no row can leave it inverted for the rest of the document, and
 * a contents row whose title stays empty keeps its cells in place.
 *
 * The progress bar gets a maximum of four steps per template row and moves one step per row in
 * the contents pass and one in the body pass.
 */
class FullReport {
public:
    enum class Outcome {
        Shown, ///< written and opened with the desktop's program
        NoWordProcessor, ///< no document could be started
        NotWritten, ///< the document could not be written
        NotOpened, ///< written (see writtenFile()) but not opened
    };

    FullReport(const ReportViews& views, ProgressBar& progress, ReportChartHost& charts);
    ~FullReport();
    FullReport(const FullReport&) = delete;
    FullReport& operator=(const FullReport&) = delete;

    /** Writes the whole report and shows it. The database is only read. */
    Outcome run();
    /** The ODT file the run wrote; empty when none was written. */
    QString writtenFile() const { return m_writtenFile; }
    /** Why the run did not end with Shown. */
    QString errorString() const { return m_error; }
    /** The word processor of the last run, disconnected, with what its showing wrote. */
    const WordApplication& word() const { return *m_word; }

private:
    struct TemplateRow {
        std::optional<QString> numero;
        std::optional<QString> titulo;
        std::optional<QString> origen;
        std::optional<QString> datos;
    };

    TemplateRow readRow(long row);
    void step();
    std::optional<qint32> currentKey() const;
    bool lookup(DataStore& view, const QString& keyColumn);
    QString resolveTitle(const TemplateRow& row);

    void cover();
    void contents();
    void body();
    void heading(const QString& number, const QString& title);
    void itemSection();
    void companyBlock();
    void commitmentSection();
    void indicatorSection();
    void chartBlock(const ReportIndicator& indicator);
    void valueBlock(const ReportIndicator& indicator);
    void description(const QString& text, bool withFontName);
    void attachment(const std::optional<QString>& path);

    ReportViews m_views;
    ProgressBar& m_progress;
    ReportChartHost& m_charts;
    std::unique_ptr<WordApplication> m_word;
    WordDocument* m_selection = nullptr;
    QString m_writtenFile;
    QString m_error;
};
