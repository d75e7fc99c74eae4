// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct chmFile;

/**
 * Read access to a compiled help file through chmlib: its title, default topic, contents and
 * the bytes of each page or picture. Object paths are absolute inside the file ("/index.html").
 * A file that is missing or is not a compiled help file fails open() with an error text; the
 * other calls then return empty values.
 */
class ChmFile {
public:
    struct ContentsEntry {
        int level = 0; // 0 for a top-level topic
        QString name;
        QString path; // absolute object path, possibly with a "#anchor"; empty for a heading
    };

    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    /** Opens the file; closes any file opened before. */
    [[nodiscard]] bool open(const QString& fileName);
    void close();
    bool isOpen() const { return m_handle != nullptr; }
    QString errorString() const { return m_error; }

    /** The title from the file's system data, or empty. */
    QString title() const { return m_title; }
    /** The page to show first: the system data's default topic, else /index.html, else the first page. */
    QString defaultTopic() const { return m_defaultTopic; }
    /** The table of contents from the file's .hhc sitemap, in order; empty when there is none. */
    QList<ContentsEntry> contents() const { return m_contents; }
    /** Paths of every file stored inside, in the order the file keeps them. */
    QStringList objectPaths() const;

    /**
     * The bytes of one object; an empty array when the path names nothing inside the file or the
     * object cannot be read. The path is taken whole: `#` is part of names such as "/#SYSTEM".
     */
    QByteArray read(const QString& objectPath) const;
    bool contains(const QString& objectPath) const;

    /** Turns a path as written in a page or a sitemap into an absolute object path. */
    static QString normalisePath(const QString& path);

private:
    void readSystemData();
    void readContents(const QString& sitemapPath);

    chmFile* m_handle = nullptr;
    QString m_error;
    QString m_title;
    QString m_defaultTopic;
    QList<ContentsEntry> m_contents;
};
