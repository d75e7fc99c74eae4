// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RichTextEdit.h"

#include "platform/desktop/FileAsRead.h"
#include "platform/desktop/ReadFile.h"
#include "platform/desktop/SaveFile.h"
#include "platform/text/DocumentDigest.h"
#include "platform/text/ListNumbering.h"
#include "platform/text/RtfReader.h"
#include "platform/text/RtfWriter.h"
#include "platform/text/WholeCharacters.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTextOption>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QString absolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The desktop's icon theme: the one the platform names, else Adwaita from the XDG data folders.
void useDesktopIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QStringList paths = QIcon::themeSearchPaths();
    QStringList dataDirs{qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    dataDirs += qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                    .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& dir : dataDirs) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths.append(icons);
    }
    QIcon::setThemeSearchPaths(paths);
    const QString adwaita = QStringLiteral("Adwaita");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(adwaita);
    else if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(adwaita);
}

// A picture of our own for a button the theme has no icon for, drawn at 16 and 32 pixels.
QIcon drawnIcon(const std::function<void(QPainter&, qreal)>& draw)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size / 16.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon themeIcon(const char* name, const std::function<void(QPainter&, qreal)>& fallback = {})
{
    useDesktopIconTheme();
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (icon.isNull() && fallback)
        icon = drawnIcon(fallback);
    return icon;
}

// Three bullets with their lines.
void drawBullets(QPainter& painter, qreal scale)
{
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0x34, 0x36));
    for (const int y : {3, 8, 13}) {
        painter.drawEllipse(QRectF(1.5, y - 1.5, 3, 3));
        painter.drawRect(QRectF(6.5, y - 0.75, 8, 1.5));
    }
}

// A letter A over a bar of the colour the text takes.
void drawTextColour(QPainter& painter, qreal scale)
{
    painter.scale(scale, scale);
    QPen pen(QColor(0x2e, 0x34, 0x36), 1.6);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF({QPointF(3.5, 11), QPointF(8, 1.5), QPointF(12.5, 11)}));
    painter.drawLine(QPointF(5.2, 7.5), QPointF(10.8, 7.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x1c, 0x28));
    painter.drawRect(QRectF(1, 12.5, 14, 3));
}

} // namespace

RichTextEdit::RichTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    createToolbar();
    // At the next turn of the event loop once the paint is on screen.
    m_digestTimer.setSingleShot(true);
    m_digestTimer.setInterval(0);
    connect(&m_digestTimer, &QTimer::timeout, this, &RichTextEdit::settleStoredDigest);
    connect(this, &QTextEdit::currentCharFormatChanged, this, &RichTextEdit::syncToolbar);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextEdit::syncToolbar);
}

RichTextEdit::~RichTextEdit() = default;

int RichTextEdit::insertDocument(const QString& path, bool clear, FileAsRead* asRead)
{
    m_error.clear();
    const QString absolute = absolutePath(path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        if (asRead)
            *asRead = FileAsRead::fromRead(path, false, {}, {});
        if (clear) {
            replaceDocument(nullptr);
            m_storedDigest = DocumentDigest::of(*document());
            m_digestPending = false;
            m_leftOut = {};
        }
        m_loadState = LoadState::Missing;
        m_error = QStringLiteral("The document %1 does not exist.").arg(path);
        return -1;
    }

    auto loaded = std::make_unique<QTextDocument>();
    loaded->setDefaultFont(font());
    const RtfReader::Limits limits = layoutLimits();
    RtfReader reader(limits);
    // Only a regular file is read: anything else in a document's place (a FIFO, a device) is
    // refused unopened. An empty file is an empty document (one that was saved empty, or made by
    // hand).
    QByteArray bytes;
    ReadFile::Stamp stamp;
    QString readError;
    const bool fileRead
        = ReadFile::readAll(path, limits.maxInputBytes, &bytes, &readError, ReadFile::Links::Follow, &stamp);
    if (asRead)
        *asRead = FileAsRead::fromRead(path, fileRead, bytes, stamp);
    const bool ok = fileRead && (bytes.isEmpty() || reader.readData(bytes, loaded.get()));
    bytes = QByteArray();
    if (ok) {
        m_loadState = LoadState::Loaded;
        m_unreadFiles.remove(absolute);
    } else {
        m_loadState = LoadState::Failed;
        m_unreadFiles.insert(absolute);
        m_error = fileRead ? reader.errorString() : readError;
    }

    if (clear) {
        loaded->setParent(this);
        replaceDocument(loaded.release());
        m_storedDigest.clear();
        m_digestPending = true;
        // Shown already, nothing may wait for the next paint.
        if (isVisible())
            settleStoredDigest();
        m_leftOut = reader.leftOut();
    } else if (ok) {
        settleStoredDigest();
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
    // A table cell costs Qt two layouts (one to find the column widths); 50,000 one-letter rows
    // open and lay out in about a second (bench_tabledocument), so 90,000 cells stay within 2 s.
    RtfReader::Limits limits;
    limits.maxLayoutHeight = 4'000'000;
    limits.maxTableCells = 90'000;
    return limits;
}

int RichTextEdit::saveDocument(const QString& path, QByteArray* written)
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
    const QByteArray rtf = RtfWriter::toRtf(*document());
    if (!SaveFile::writeAll(path, rtf, &m_error))
        return -1;
    document()->setModified(false);
    m_storedDigest = DocumentDigest::of(*document());
    m_digestPending = false;
    if (written)
        *written = rtf;
    m_leftOut = {};
    return 1;
}

void RichTextEdit::settleStoredDigest() const
{
    if (!m_digestPending)
        return;
    m_digestPending = false;
    m_storedDigest = DocumentDigest::of(*document());
}

void RichTextEdit::settleBeforeInput(const QEvent* event) const
{
    if (!m_digestPending)
        return;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
        settleStoredDigest();
        break;
    default:
        break;
    }
}

bool RichTextEdit::event(QEvent* event)
{
    settleBeforeInput(event);
    return QTextEdit::event(event);
}

bool RichTextEdit::viewportEvent(QEvent* event)
{
    settleBeforeInput(event);
    return QTextEdit::viewportEvent(event);
}

void RichTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    paintListMarkers();
    // Once the document read is on screen, its digest is taken; input that comes before this
    // takes it itself.
    if (m_digestPending && !m_digestTimer.isActive())
        m_digestTimer.start();
}

bool RichTextEdit::contentChanged() const
{
    settleStoredDigest();
    if (m_storedDigest.isNull()) // nothing read or written yet
        return !document()->isEmpty();
    return DocumentDigest::of(*document()) != m_storedDigest;
}

void RichTextEdit::replaceDocument(QTextDocument* replacement)
{
    if (replacement == nullptr) {
        replacement = new QTextDocument(this);
        replacement->setDefaultFont(font());
    }
    // The edit lays a document out when its layout is made, when its text option or its page size
    // changes, and when the viewport's width does. A new document gets the text option the edit
    // would give it and no page size, so that setDocument() lays it out once, at the viewport's
    // width. A control not shown yet shows its vertical scroll bar for that while it sets the
    // document, as a document longer than the control needs it: the width it is laid out at is
    // then the one it is shown at, and only a document that fits is laid out again, wider.
    QTextOption option = replacement->defaultTextOption();
    option.setWrapMode(lineWrapMode() == QTextEdit::NoWrap ? QTextOption::NoWrap : wordWrapMode());
    replacement->setDefaultTextOption(option);
    replacement->setPageSize(QSizeF(0, 0));
    const bool reserveScrollBar = !isVisible() && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    if (reserveScrollBar) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layoutToolbar(); // a control not shown places its scroll bars only when its margins are set
    }
    // The document that QTextEdit made itself belongs to its text control, which deletes it in
    // setDocument(); those made here are deleted here.
    QTextDocument* old = document();
    const bool ours = old != nullptr && old->parent() == this;
    setDocument(replacement);
    if (reserveScrollBar) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layoutToolbar();
    }
    if (ours)
        delete old;
    // An edit that reaches the document before its digest is taken (through the accessibility
    // interface, or code of the window's own) leaves the document counted as changed, never as
    // the one read.
    connect(replacement, &QTextDocument::contentsChange, this, [this] {
        if (!m_digestPending)
            return;
        m_digestPending = false;
        m_storedDigest = QByteArrayLiteral("edited before it was read whole");
    });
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

bool RichTextEdit::hasListsToNumber(const QTextDocument& document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
        return format.isListFormat() && format.toListFormat().style() == QTextListFormat::ListStyleUndefined;
    });
}

// The block at the top of `visible`, or one before it. Where the point holds no text (a margin, a
// table's border) the layout's hit test may name a block far on that is not laid out yet; then
// the blocks are gone through from the first.
QTextBlock RichTextEdit::firstPaintedBlock(const QRectF& visible) const
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const int hit = layout->hitTest(visible.topLeft(), Qt::FuzzyHit);
    QTextBlock block = document()->findBlock(std::max(hit, 0));
    const auto laidOut = [](const QTextBlock& b) { return b.layout() != nullptr && b.layout()->lineCount() > 0; };
    if (!block.isValid() || !laidOut(block))
        return document()->begin();
    while (block.previous().isValid() && laidOut(block.previous())
        && layout->blockBoundingRect(block.previous()).bottom() >= visible.top())
        block = block.previous();
    return block;
}

// The markers of the visible list items whose list Qt does not number (ListStyleUndefined), drawn
// as Qt draws its own: the item's font, right-aligned a space before the start of its first line.
void RichTextEdit::paintListMarkers()
{
    if (!hasListsToNumber(*document()))
        return;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF visible = QRectF(viewport()->rect()).translated(scroll);
    QPainter painter(viewport());
    ListNumbering numbering;
    // Only what the paint laid out is looked at: a block without lines lies past the painted part
    // (the layout goes on from the top), and asking where it is would lay the document out up to it.
    for (QTextBlock block = firstPaintedBlock(visible); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QTextLayout* lines = block.layout();
        if (lines == nullptr || lines->lineCount() == 0)
            break;
        const QRectF bounds = layout->blockBoundingRect(block);
        if (bounds.top() > visible.bottom())
            break;
        const QTextList* list = block.textList();
        if (list == nullptr || list->format().style() != QTextListFormat::ListStyleUndefined
            || bounds.bottom() < visible.top())
            continue;
        const QString marker = numbering.itemText(block);
        if (marker.isEmpty())
            continue;
        const QFont font = block.charFormat().font();
        const QFontMetricsF metrics(font, viewport());
        const QTextLine first = lines->lineAt(0);
        // The block's bounding rectangle begins where its layout lies.
        const QRectF text = first.naturalTextRect().translated(bounds.topLeft());
        const double width = metrics.horizontalAdvance(marker);
        const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
        const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
        const double x = rightToLeft ? text.right() + gap : text.left() - gap - width;
        painter.setFont(font);
        const QBrush ink = block.charFormat().foreground();
        painter.setPen(ink.style() == Qt::NoBrush ? palette().color(QPalette::Text) : ink.color());
        painter.drawText(QPointF(x, text.top() + first.ascent()) - scroll, marker);
    }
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
    // The viewport's resize: a control shown for the first time hears of its size as a change
    // from none. The document is laid out again only when it was not laid out at this width.
    if (lineWrapMode() == QTextEdit::WidgetWidth && event->oldSize().width() != event->size().width()
        && document()->pageSize().width() == event->size().width()) {
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QTextEdit::resizeEvent(&sameWidth);
    } else {
        QTextEdit::resizeEvent(event);
    }
    layoutToolbar();
}

void RichTextEdit::insertFromMimeData(const QMimeData* source)
{
    settleStoredDigest();
    const int start = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    const int end = textCursor().position();
    if (end > start)
        (void)WholeCharacters::cleanDocument(*document(), false, start, end);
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
    // The toolbar paints its own face: whatever lies beneath the control, its buttons show on it.
    m_toolbar->setAutoFillBackground(true);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // Each button shows its icon; its name, in the edition's language, is its tooltip and the
    // text of the pop-up menu's entry.
    const auto addToggle = [this](const char* name, const QIcon& icon, const QString& text) {
        QAction* action = m_toolbar->addAction(icon, text);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(text);
        action->setCheckable(true);
        return action;
    };
    m_bold = addToggle("rte_bold", themeIcon("format-text-bold"), tr("Bold"));
    m_bold->setShortcut(QKeySequence::Bold);
    m_bold->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_italic = addToggle("rte_italic", themeIcon("format-text-italic"), tr("Italic"));
    m_italic->setShortcut(QKeySequence::Italic);
    m_italic->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_underline = addToggle("rte_underline", themeIcon("format-text-underline"), tr("Underline"));
    m_underline->setShortcut(QKeySequence::Underline);
    m_underline->setShortcutContext(Qt::WidgetWithChildrenShortcut);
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
    m_color->setText(tr("Text colour"));
    m_color->setToolTip(tr("Text colour"));
    m_color->setAccessibleName(tr("Text colour"));
    m_color->setIcon(themeIcon("format-text-color", drawTextColour));
    m_color->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_color->setPopupMode(QToolButton::InstantPopup);
    auto* colors = new QMenu(m_color);
    colors->setObjectName(QStringLiteral("rte_colors"));
    QAction* automatic = colors->addAction(tr("Automatic"));
    connect(automatic, &QAction::triggered, this, [this] { applyColor(QColor()); });
    const std::pair<Qt::GlobalColor, QString> standard[] = {{Qt::black, tr("Black")}, {Qt::darkRed, tr("Dark red")},
        {Qt::darkGreen, tr("Dark green")}, {Qt::darkYellow, tr("Dark yellow")}, {Qt::darkBlue, tr("Dark blue")},
        {Qt::darkMagenta, tr("Dark magenta")}, {Qt::darkCyan, tr("Dark cyan")}, {Qt::darkGray, tr("Dark grey")},
        {Qt::lightGray, tr("Light grey")}, {Qt::red, tr("Red")}, {Qt::green, tr("Green")}, {Qt::yellow, tr("Yellow")},
        {Qt::blue, tr("Blue")}, {Qt::magenta, tr("Magenta")}, {Qt::cyan, tr("Cyan")}, {Qt::white, tr("White")}};
    for (const auto& [global, name] : standard) {
        const QColor color(global);
        QPixmap swatch(16, 16);
        swatch.fill(color);
        QAction* action = colors->addAction(QIcon(swatch), name);
        action->setData(color);
        connect(action, &QAction::triggered, this, [this, color] { applyColor(color); });
    }
    m_color->setMenu(colors);
    m_toolbar->addWidget(m_color);
    m_toolbar->addSeparator();

    m_alignGroup = new QActionGroup(this);
    const auto addAlign
        = [this, &addToggle](const char* name, const char* icon, const QString& text, Qt::Alignment align) {
              QAction* action = addToggle(name, themeIcon(icon), text);
              action->setData(static_cast<int>(align));
              m_alignGroup->addAction(action);
              return action;
          };
    m_alignLeft = addAlign("rte_left", "format-justify-left", tr("Align left"), Qt::AlignLeft);
    m_alignCenter = addAlign("rte_center", "format-justify-center", tr("Centre"), Qt::AlignHCenter);
    m_alignRight = addAlign("rte_right", "format-justify-right", tr("Align right"), Qt::AlignRight);
    m_alignJustify = addAlign("rte_justify", "format-justify-fill", tr("Justify"), Qt::AlignJustify);
    connect(m_alignGroup, &QActionGroup::triggered, this, &RichTextEdit::setAlignmentFromAction);
    m_toolbar->addSeparator();

    m_bullets = addToggle("rte_bullets", themeIcon("format-list-unordered", drawBullets), tr("Bullet list"));
    connect(m_bullets, &QAction::triggered, this, &RichTextEdit::toggleBullets);

    m_toolbar->hide();
}

void RichTextEdit::mergeFormat(const QTextCharFormat& format)
{
    if (isReadOnly())
        return;
    settleStoredDigest();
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
    settleStoredDigest();
    setAlignment(Qt::Alignment(action->data().toInt()));
}

void RichTextEdit::toggleBullets(bool on)
{
    if (isReadOnly())
        return;
    settleStoredDigest();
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
    settleStoredDigest();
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
