// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/ChmFile.h"

#include <QTextBrowser>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

/** A text browser whose pages and pictures come from inside a compiled help file. */
class ChmBrowser : public QTextBrowser {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChmBrowser)

public:
    explicit ChmBrowser(QWidget* parent = nullptr);
    void setChmFile(const ChmFile* file) { m_file = file; }

    /** URL of an object inside the help file: scheme "chm", the object path as path. */
    static QUrl urlFor(const QString& objectPath);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile* m_file = nullptr;
};

/**
 * The help window: the file's contents on the left, its pages on the right. Links inside the
 * file stay in the window; web and mail links go through Shell.
 */
class HelpViewer : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpViewer)

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    /**
     * Loads a compiled help file and shows its default topic. When the file cannot be read the
     * window shows a line saying so instead, and false is returned.
     */
    [[nodiscard]] bool load(const QString& fileName);

    QString fileName() const { return m_fileName; }
    /** The line shown when the last load failed, or empty. */
    QString errorText() const;
    ChmBrowser* browser() const { return m_browser; }
    QTreeWidget* contentsTree() const { return m_contents; }
    const ChmFile& chmFile() const { return m_file; }

private:
    void showTopic(QTreeWidgetItem* item);
    void showPage(const QUrl& url);
    void followLink(const QUrl& url);
    void fillContents();

    ChmFile m_file;
    QString m_fileName;
    QLabel* m_error = nullptr;
    QTreeWidget* m_contents = nullptr;
    ChmBrowser* m_browser = nullptr;
};
