// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class WordDocument;

/**
 * The word-processor automation object of the report runs. The document is built in process
 * (WordDocument); showing it writes it as an OpenDocument text file under
 * `$XDG_CACHE_HOME/vek_dalu/reports/` (default `~/.cache/vek_dalu/reports/`) with a time-stamped
 * name, and opens that file through Shell with the desktop's program for it. The file is not
 * removed when the program ends, so the report stays open after it, unsaved as far as the user
 * is concerned. In Shell's recording mode the file is written but nothing starts.
 */
class WordApplication {
public:
    WordApplication();
    ~WordApplication();
    WordApplication(const WordApplication&) = delete;
    WordApplication& operator=(const WordApplication&) = delete;

    /**
     * ConnectToNewObject(className): a new, hidden word processor with no document. Only
     * "word.application" and its numbered forms ("word.application.8"), in any case, are
     * known. Returns 0 on success, -2 for another class name (nothing is connected).
     */
    int connectToNewObject(const QString& className);
    /** DisconnectObject(): drops the connection and the document; returns 0, or -1 when not connected. */
    int disconnectObject();
    /** Whether connectToNewObject() succeeded and disconnectObject() has not been called since. */
    bool isConnected() const { return m_connected; }

    /**
     * documents.add(): a new empty document, which becomes the active one, with the insertion
     * point at its start. Returns it (owned by this object), or null when not connected.
     */
    WordDocument* addDocument();
    /** activedocument: the document added last, or null. */
    WordDocument* activeDocument() const { return m_document.get(); }
    /** selection: the insertion point, which lives in the active document; null when there is none. */
    WordDocument* selection() const { return m_document.get(); }

    /**
     * application.visible = true: writes the active document to a new file in the reports folder
     * and opens it with the desktop's program. Returns false with errorString() set, and opens
     * nothing, when there is no document, the folder or file cannot be written, or the desktop
     * refuses to open it. Setting false does nothing and returns true (the document is never
     * shown before the run ends).
     */
    [[nodiscard]] bool setVisible(bool visible);
    /** The file the last successful setVisible(true) wrote. */
    QString shownFile() const { return m_shownFile; }
    /**
     * The file the last setVisible(true) wrote, also when it could not be opened afterwards;
     * empty when that call wrote nothing.
     */
    QString writtenFile() const { return m_writtenFile; }

    /**
     * The file (or the reports folder) that the last setVisible(true) could not write, and the
     * system's reason; both empty when it wrote its file.
     */
    QString failedFile() const { return m_failedFile; }
    QString failureReason() const { return m_failureReason; }

    /** The folder reports are written to: `$XDG_CACHE_HOME/vek_dalu/reports` or `~/.cache/vek_dalu/reports`. */
    static QString reportsFolder();

    /** Why the last operation that failed did so. */
    QString errorString() const { return m_error; }

private:
    bool m_connected = false;
    std::unique_ptr<WordDocument> m_document;
    QString m_shownFile;
    QString m_writtenFile;
    QString m_failedFile;
    QString m_failureReason;
    QString m_error;
};
