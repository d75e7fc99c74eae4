// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/ControlSupport.h"
#include "platform/text/RtfReader.h"

#include <QSet>
#include <QTextEdit>
#include <QTimer>

class FileAsRead;
class QAction;
class QActionGroup;
class QComboBox;
class QTextBlock;
class QToolBar;
class QToolButton;

/**
 * The rich-text control: a QTextEdit that loads and saves RTF files, display-only or editable,
 * with an optional formatting tool bar (bold, italic, underline, font size, colour, alignment,
 * bullet list) above the text and an optional pop-up menu.
 *
 * A document that exists but was not read fully (unreadable, not RTF, cut short) is never
 * saved over: saveDocument() to that file fails until another load succeeds. A missing file
 * loads as an empty document, and saving then creates it; so does an empty (0-byte) file.
 * What the reader left out of the document (see RtfReader::leftOut()) is kept for the window,
 * which asks before a save drops it from the file.
 *
 * The edit draws the markers of list items that Qt cannot number itself (a list that starts at 7,
 * "a)" or "1.1." items; see ListNumbering) where Qt draws its own.
 */
class RichTextEdit : public QTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RichTextEdit)

public:
    /** What the last insertDocument() found. */
    enum class LoadState { None, Loaded, Missing, Failed };

    explicit RichTextEdit(QWidget* parent = nullptr);
    ~RichTextEdit() override;

    /**
     * InsertDocument(path, clear, FileTypeRichText!): reads the RTF file. With `clear` it
     * replaces the content (a missing or unreadable file leaves the control empty, or with what
     * could be read of a damaged file); without it the document is inserted at the cursor.
     * Returns 1 when the file was read fully, -1 otherwise. `asRead`, when given, gets the file as
     * this read found it (see FileAsRead), from the same bytes.
     */
    int insertDocument(const QString& path, bool clear, FileAsRead* asRead = nullptr);

    /**
     * SaveDocument(path, FileTypeRichText!): writes the whole content as RTF, creating or
     * replacing the file through QSaveFile (never through a symbolic link). Returns 1, with the
     * bytes written in `written` when it is given, or -1 when the file could not be written or is
     * a document that the last load failed to read.
     */
    int saveDocument(const QString& path, QByteArray* written = nullptr);

    /** True when the last insertDocument() read its file fully. */
    bool documentLoaded() const { return m_loadState == LoadState::Loaded; }
    LoadState loadState() const { return m_loadState; }
    /**
     * True when the content (text and formats) differs from what the last insertDocument() with
     * `clear` read or the last saveDocument() wrote: typing and undoing changes nothing, and the
     * bytes the RTF writer would produce do not count.
     */
    bool contentChanged() const;

    /**
     * What the file that the last insertDocument() with `clear` read holds and the document does
     * not show; none once saveDocument() wrote the document over it.
     */
    RtfReader::LeftOutKinds leftOut() const { return m_leftOut; }

    /** Why the last insertDocument() or saveDocument() failed. */
    QString errorString() const { return m_error; }

    /** DocumentName: held for the window, not used by the control. */
    void setDocumentName(const QString& name) { m_documentName = name; }
    QString documentName() const { return m_documentName; }

    /** DisplayOnly: the user can read, select and copy, but not change the text. */
    void setDisplayOnly(bool displayOnly);
    bool isDisplayOnly() const { return isReadOnly(); }

    /** BackColor (a colour long). */
    void setBackColor(long colour);

    /** Toolbar: the formatting tool bar above the text. */
    void setToolbarVisible(bool visible);
    bool isToolbarVisible() const { return m_toolbarVisible; }
    QToolBar* toolbar() const { return m_toolbar; }

    /** PopMenu: the pop-up menu on a right click; without it a right click shows nothing. */
    void setPopupMenu(bool enabled) { m_popupMenu = enabled; }
    bool hasPopupMenu() const { return m_popupMenu; }

    /** VScrollBar and HScrollBar: shown when the text needs them, or never. */
    void setVScrollBar(bool shown);
    void setHScrollBar(bool shown);

    /** Border and BorderStyle. */
    void setBorder(ControlSupport::Border border);

    /**
     * What the control reads of a document: the reader's bounds, with the document's height
     * bounded to what the control lays out without stalling the window. A longer document
     * counts as not read.
     */
    static RtfReader::Limits layoutLimits();

    /** The font sizes, in points, that the tool bar offers. */
    static QList<int> toolbarFontSizes();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /** A paste or drop keeps no half of a surrogate pair without its other half. */
    void insertFromMimeData(const QMimeData* source) override;

private:
    void createToolbar();
    void layoutToolbar();
    void mergeFormat(const QTextCharFormat& format);
    void setAlignmentFromAction(QAction* action);
    void toggleBullets(bool on);
    void applyFontSize(const QString& text);
    void applyColor(const QColor& color);
    void syncToolbar();
    void replaceDocument(QTextDocument* document);
    void settleStoredDigest() const;
    void settleBeforeInput(const QEvent* event) const;

    void paintListMarkers();
    /** The document holds a list that Qt does not number, whose markers the edit draws. */
    static bool hasListsToNumber(const QTextDocument& document);
    QTextBlock firstPaintedBlock(const QRectF& visible) const;

    LoadState m_loadState = LoadState::None;
    RtfReader::LeftOutKinds m_leftOut;
    // The digest of the document as read or last written, for contentChanged(). A document just
    // read has its digest taken once it is painted, so the window answers sooner; every input
    // event and every edit of our own takes it first, so no edit lands before it.
    mutable QByteArray m_storedDigest;
    mutable bool m_digestPending = false;
    QTimer m_digestTimer;
    QSet<QString> m_unreadFiles; // absolute paths of documents that a load failed to read
    QString m_error;
    QString m_documentName;
    bool m_popupMenu = true;
    bool m_toolbarVisible = false;

    QToolBar* m_toolbar = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QComboBox* m_size = nullptr;
    QToolButton* m_color = nullptr;
    QActionGroup* m_alignGroup = nullptr;
    QAction* m_alignLeft = nullptr;
    QAction* m_alignCenter = nullptr;
    QAction* m_alignRight = nullptr;
    QAction* m_alignJustify = nullptr;
    QAction* m_bullets = nullptr;
};
