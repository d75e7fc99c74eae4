// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RichTextEdit.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

QString absolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RichTextEdit::RichTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    createToolbar();
    connect(this, &QTextEdit::currentCharFormatChanged, this, &RichTextEdit::syncToolbar);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextEdit::syncToolbar);
}

RichTextEdit::~RichTextEdit() = default;

int RichTextEdit::insertDocument(const QString& path, bool clear)
{
    m_error.clear();
    const QString absolute = absolutePath(path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        if (clear)
            replaceDocument(nullptr);
        m_loadState = LoadState::Missing;
        m_error = QStringLiteral("The document %1 does not exist.").arg(path);
        return -1;
    }

    auto loaded = std::make_unique<QTextDocument>();
    loaded->setDefaultFont(font());
    RtfReader reader(layoutLimits());
    // An empty file is an empty document (one that was saved empty, or made by hand).
    const bool ok = info.size() == 0 ? true : reader.read(path, loaded.get());
    if (ok) {
        m_loadState = LoadState::Loaded;
        m_unreadFiles.remove(absolute);
    } else {
        m_loadState = LoadState::Failed;
        m_unreadFiles.insert(absolute);
        m_error = reader.errorString();
    }

    if (clear) {
        loaded->setParent(this);
        replaceDocument(loaded.release());
    } else if (ok) {
        RtfReader::copyPictures(*loaded, *document());
        textCursor().insertFragment(QTextDocumentFragment(loaded.get()));
    }
    return ok ? 1 : -1;
}

RtfReader::Limits RichTextEdit::layoutLimits()
{
    // Qt's text layout stops answering on a document some 8 million pixels high, whatever its
    // paragraphs (bench_documentopen: 400,000 empty 12-point paragraphs open in under a second,
    // 450,000 never finish; 70,000 of 72 points open, 80,000 never finish). Half of that is the
    // bound; within it the documents it measures answer input within 2 s.
    RtfReader::Limits limits;
    limits.maxLayoutHeight = 4'000'000;
    return limits;
}

int RichTextEdit::saveDocument(const QString& path)
{
    m_error.clear();
    if (path.isEmpty()) {
        m_error = QStringLiteral("No file name to save the document under.");
        return -1;
    }
    if (m_unreadFiles.contains(absolutePath(path)) && QFileInfo::exists(path)) {
        m_error = QStringLiteral("The document %1 was not read fully, so it is not saved over.").arg(path);
        return -1;
    }
    RtfWriter writer;
    if (!writer.write(*document(), path)) {
        m_error = writer.errorString();
        return -1;
    }
    document()->setModified(false);
    return 1;
}

void RichTextEdit::replaceDocument(QTextDocument* replacement)
{
    if (replacement == nullptr) {
        replacement = new QTextDocument(this);
        replacement->setDefaultFont(font());
    }
    // The document that QTextEdit made itself belongs to its text control, which deletes it in
    // setDocument(); those made here are deleted here.
    QTextDocument* old = document();
    const bool ours = old != nullptr && old->parent() == this;
    setDocument(replacement);
    if (ours)
        delete old;
    syncToolbar();
}

void RichTextEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
    if (m_toolbar != nullptr)
        m_toolbar->setEnabled(!displayOnly);
}

void RichTextEdit::setBackColor(long colour)
{
    ControlSupport::setBackground(*viewport(), QPalette::Base, colour);
}

void RichTextEdit::setToolbarVisible(bool visible)
{
    m_toolbarVisible = visible;
    m_toolbar->setVisible(visible);
    layoutToolbar();
}

void RichTextEdit::setVScrollBar(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextEdit::setHScrollBar(bool shown)
{
    setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextEdit::setBorder(ControlSupport::Border border)
{
    switch (border) {
    case ControlSupport::Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case ControlSupport::Border::Box:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case ControlSupport::Border::Lowered:
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    }
    layoutToolbar();
}

QList<int> RichTextEdit::toolbarFontSizes()
{
    return {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72};
}

void RichTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_popupMenu) {
        event->accept();
        return;
    }
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->setObjectName(QStringLiteral("rte_popup"));
    if (!isReadOnly()) {
        menu->addSeparator();
        menu->addAction(m_bold);
        menu->addAction(m_italic);
        menu->addAction(m_underline);
        menu->addSeparator();
        menu->addAction(m_bullets);
    }
    menu->exec(event->globalPos());
    event->accept();
}

void RichTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    layoutToolbar();
}

void RichTextEdit::layoutToolbar()
{
    if (!m_toolbarVisible) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    const int height = m_toolbar->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    const int frame = frameWidth();
    m_toolbar->setGeometry(frame, frame, width() - 2 * frame, height);
}

void RichTextEdit::createToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("rte_toolbar"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    const auto addToggle = [this](const char* name, const QString& text, const QString& tip) {
        QAction* action = m_toolbar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(tip);
        action->setCheckable(true);
        return action;
    };
    m_bold = addToggle("rte_bold", QStringLiteral("B"), tr("Bold"));
    m_bold->setShortcut(QKeySequence::Bold);
    m_bold->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QFont boldFont;
    boldFont.setBold(true);
    m_bold->setFont(boldFont);
    m_italic = addToggle("rte_italic", QStringLiteral("I"), tr("Italic"));
    m_italic->setShortcut(QKeySequence::Italic);
    m_italic->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QFont italicFont;
    italicFont.setItalic(true);
    m_italic->setFont(italicFont);
    m_underline = addToggle("rte_underline", QStringLiteral("U"), tr("Underline"));
    m_underline->setShortcut(QKeySequence::Underline);
    m_underline->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QFont underlineFont;
    underlineFont.setUnderline(true);
    m_underline->setFont(underlineFont);
    addAction(m_bold);
    addAction(m_italic);
    addAction(m_underline);

    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeFormat(format);
    });
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeFormat(format);
    });

    m_size = new QComboBox(m_toolbar);
    m_size->setObjectName(QStringLiteral("rte_size"));
    m_size->setToolTip(tr("Font size"));
    m_size->setAccessibleName(tr("Font size"));
    m_size->setEditable(true);
    m_size->setFocusPolicy(Qt::ClickFocus);
    for (const int points : toolbarFontSizes())
        m_size->addItem(QString::number(points));
    m_toolbar->addWidget(m_size);
    connect(m_size, &QComboBox::textActivated, this, &RichTextEdit::applyFontSize);

    m_color = new QToolButton(m_toolbar);
    m_color->setObjectName(QStringLiteral("rte_color"));
    m_color->setText(tr("Colour"));
    m_color->setToolTip(tr("Text colour"));
    m_color->setPopupMode(QToolButton::InstantPopup);
    auto* colors = new QMenu(m_color);
    colors->setObjectName(QStringLiteral("rte_colors"));
    QAction* automatic = colors->addAction(tr("Automatic"));
    connect(automatic, &QAction::triggered, this, [this] { applyColor(QColor()); });
    const QList<QColor> standard
        = {Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkYellow, Qt::darkBlue, Qt::darkMagenta, Qt::darkCyan,
            Qt::darkGray, Qt::lightGray, Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::magenta, Qt::cyan, Qt::white};
    for (const QColor& color : standard) {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        QAction* action = colors->addAction(QIcon(swatch), color.name());
        action->setData(color);
        connect(action, &QAction::triggered, this, [this, color] { applyColor(color); });
    }
    m_color->setMenu(colors);
    m_toolbar->addWidget(m_color);
    m_toolbar->addSeparator();

    m_alignGroup = new QActionGroup(this);
    const auto addAlign
        = [this, &addToggle](const char* name, const QString& text, const QString& tip, Qt::Alignment align) {
              QAction* action = addToggle(name, text, tip);
              action->setData(static_cast<int>(align));
              m_alignGroup->addAction(action);
              return action;
          };
    m_alignLeft = addAlign("rte_left", tr("Left"), tr("Align left"), Qt::AlignLeft);
    m_alignCenter = addAlign("rte_center", tr("Centre"), tr("Centre"), Qt::AlignHCenter);
    m_alignRight = addAlign("rte_right", tr("Right"), tr("Align right"), Qt::AlignRight);
    m_alignJustify = addAlign("rte_justify", tr("Justify"), tr("Justify"), Qt::AlignJustify);
    connect(m_alignGroup, &QActionGroup::triggered, this, &RichTextEdit::setAlignmentFromAction);
    m_toolbar->addSeparator();

    m_bullets = addToggle("rte_bullets", tr("Bullets"), tr("Bullet list"));
    connect(m_bullets, &QAction::triggered, this, &RichTextEdit::toggleBullets);

    m_toolbar->hide();
}

void RichTextEdit::mergeFormat(const QTextCharFormat& format)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

void RichTextEdit::setAlignmentFromAction(QAction* action)
{
    if (isReadOnly())
        return;
    setAlignment(Qt::Alignment(action->data().toInt()));
}

void RichTextEdit::toggleBullets(bool on)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (on) {
        if (cursor.currentList() == nullptr) {
            QTextListFormat format;
            format.setStyle(QTextListFormat::ListDisc);
            format.setIndent(1);
            cursor.createList(format);
        }
    } else {
        const int end = cursor.selectionEnd();
        for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList())
                list->remove(block);
            QTextCursor blockCursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            blockCursor.setBlockFormat(format);
            if (block.contains(end) || block.position() > end)
                break;
        }
    }
    cursor.endEditBlock();
    syncToolbar();
}

void RichTextEdit::applyFontSize(const QString& text)
{
    bool ok = false;
    const double points = text.toDouble(&ok);
    if (!ok || points < 1 || points > 1638)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void RichTextEdit::applyColor(const QColor& color)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    if (color.isValid()) {
        QTextCharFormat format;
        format.setForeground(color);
        cursor.mergeCharFormat(format);
        mergeCurrentCharFormat(format);
        return;
    }
    // The automatic colour: the foreground property goes, whatever else the text has.
    const auto clear = [](QTextCharFormat format) {
        format.clearForeground();
        return format;
    };
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        cursor.beginEditBlock();
        for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int from = std::max(start, fragment.position());
                const int to = std::min(end, fragment.position() + fragment.length());
                if (from >= to)
                    continue;
                QTextCursor part(document());
                part.setPosition(from);
                part.setPosition(to, QTextCursor::KeepAnchor);
                part.setCharFormat(clear(fragment.charFormat()));
            }
        }
        cursor.endEditBlock();
    }
    setCurrentCharFormat(clear(currentCharFormat()));
}

void RichTextEdit::syncToolbar()
{
    const QTextCharFormat format = currentCharFormat();
    const QSignalBlocker blockSize(m_size);
    m_bold->setChecked(format.fontWeight() > QFont::Medium);
    m_italic->setChecked(format.fontItalic());
    m_underline->setChecked(format.fontUnderline());
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : font().pointSizeF();
    m_size->setEditText(QString::number(points));

    const Qt::Alignment align = alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        m_alignCenter->setChecked(true);
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        m_alignRight->setChecked(true);
    else if (align & Qt::AlignJustify)
        m_alignJustify->setChecked(true);
    else
        m_alignLeft->setChecked(true);
    m_bullets->setChecked(textCursor().currentList() != nullptr);
}
