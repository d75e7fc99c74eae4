// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/WordDocument.h"

#include "platform/desktop/ProgramPath.h"
#include "platform/text/RtfReader.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>

namespace {

// The quality at which a JPEG picture is written again into the report.
constexpr int jpegQuality = 90;

/** A chart picture as PNG bytes: light compression, since encoding them is much of a long report's time. */
QByteArray encodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", 80))
        png.clear();
    return png;
}

/**
 * The threads that encode chart pictures: a few, since each keeps memory of its own and the
 * report itself goes on meanwhile.
 */
struct Encoders : QThreadPool {
    Encoders() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3)); }
};
Q_GLOBAL_STATIC(Encoders, encoderThreads)

QThreadPool& encoders()
{
    return *encoderThreads;
}

/**
 * The report's document. Its pictures (a long report holds thousands of charts) wait in files of
 * a private temporary folder rather than in memory, and are read from there each time the
 * document asks for one, which the OpenDocument writer does once per picture. Charts are encoded
 * on the thread pool while the report goes on; a picture that is asked for waits for its file.
 */
class SpooledDocument : public QTextDocument {
public:
    ~SpooledDocument() override
    {
        for (const std::shared_future<bool>& pending : m_pending)
            pending.wait();
    }

    /** Keeps `encoded` as picture `name`; false when it could not be written to the folder. */
    bool spool(const QUrl& name, const QByteArray& encoded)
    {
        const QString path = nextPath();
        if (path.isEmpty() || !writeFile(path, encoded))
            return false;
        std::promise<bool> written;
        written.set_value(true);
        m_files.insert(name, Spooled{path, written.get_future().share()});
        return true;
    }

    /** Keeps `image` as picture `name`, encoded as PNG on the thread pool; false when there is no folder. */
    bool spoolImage(const QUrl& name, const QImage& image)
    {
        const QString path = nextPath();
        if (path.isEmpty())
            return false;
        // Only a few pictures wait for their encoding at a time, so their bitmaps stay few.
        const auto waiting = static_cast<size_t>(encoders().maxThreadCount());
        while (m_pending.size() >= waiting) {
            m_pending.front().wait();
            m_pending.pop_front();
        }
        auto promise = std::make_shared<std::promise<bool>>();
        std::shared_future<bool> done = promise->get_future().share();
        encoders().start([image, path, promise] {
            const QByteArray png = encodePng(image);
            promise->set_value(!png.isEmpty() && writeFile(path, png));
        });
        m_pending.push_back(done);
        m_files.insert(name, Spooled{path, done});
        return true;
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const auto it = m_files.constFind(name);
        if (type != QTextDocument::ImageResource || it == m_files.cend())
            return QTextDocument::loadResource(type, name);
        if (!it->written.get())
            return {};
        QFile file(it->path);
        return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : QVariant();
    }

private:
    struct Spooled {
        QString path;
        std::shared_future<bool> written;
    };

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            file.remove();
            return false;
        }
        return true;
    }

    QString nextPath()
    {
        if (!m_folder)
            m_folder = std::make_unique<QTemporaryDir>();
        return m_folder->isValid() ? m_folder->filePath(QString::number(m_files.size() + 1)) : QString();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QHash<QUrl, Spooled> m_files;
    std::deque<std::shared_future<bool>> m_pending;
};

QTextTableFormat plainTableFormat()
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    return format;
}

} // namespace

WordDocument::WordDocument()
    : m_document(std::make_unique<SpooledDocument>())
    , m_cursor(m_document.get())
    , m_converter(QStandardPaths::findExecutable(QStringLiteral("soffice")))
{
    // Nothing is ever undone, and the undo history would keep every step of a long report.
    m_document->setUndoRedoEnabled(false);
}

WordDocument::~WordDocument()
{
    finishEdits();
}

QTextDocument* WordDocument::document() const
{
    finishEdits();
    return m_document.get();
}

QTextCursor WordDocument::cursor() const
{
    finishEdits();
    return m_cursor;
}

void WordDocument::edit()
{
    if (!m_editing) {
        m_cursor.beginEditBlock();
        m_editing = true;
    }
}

void WordDocument::finishEdits() const
{
    if (m_editing) {
        m_editing = false;
        m_cursor.endEditBlock();
    }
}

QTextTable* WordDocument::currentTable() const
{
    // The innermost table of ours that holds the insertion point.
    const int position = m_cursor.position();
    for (auto it = m_tables.rbegin(); it != m_tables.rend(); ++it) {
        QTextTable* table = *it;
        if (table != nullptr && position >= table->firstPosition() && position <= table->lastPosition())
            return table;
    }
    return nullptr;
}

void WordDocument::typeText(const QString& text)
{
    edit();
    // A line end in the text ends the paragraph, as typeParagraph() would: text from a
    // multi-line edit holds CR LF pairs, and a bare CR or LF counts as well.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = lines.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            typeParagraph();
        if (!parts[i].isEmpty())
            m_cursor.insertText(parts[i], m_format);
    }
}

void WordDocument::typeParagraph()
{
    edit();
    QTextBlockFormat format = m_cursor.blockFormat();
    format.clearProperty(QTextFormat::PageBreakPolicy);
    m_cursor.insertBlock(format, m_format);
}

void WordDocument::boldRun()
{
    setFontBold(m_format.fontWeight() < QFont::DemiBold);
}

void WordDocument::setFontName(const QString& name)
{
    m_format.setFontFamilies(QStringList{name});
    // The OpenDocument writer reads the single family.
    m_format.setProperty(QTextFormat::FontFamily, name);
}

void WordDocument::setFontSize(int points)
{
    if (points > 0)
        m_format.setFontPointSize(points);
}

void WordDocument::setFontBold(bool on)
{
    m_format.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void WordDocument::setFontItalic(bool on)
{
    m_format.setFontItalic(on);
}

void WordDocument::setFontColor(qint32 colour)
{
    const auto value = static_cast<quint32>(colour);
    m_format.setForeground(QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
}

bool WordDocument::addTable(int rows, int columns)
{
    m_error.clear();
    if (rows < 1 || columns < 1) {
        m_error = QStringLiteral("A table needs at least one row and one column (asked for %1 x %2).")
                      .arg(rows)
                      .arg(columns);
        return false;
    }
    edit();
    // The word processor turns the empty paragraph it stands in into the table. A QTextTable
    // goes after the paragraph, so an empty one is first joined to the paragraph before it;
    // one that follows a table, starts its cell or frame, or starts a page has nothing to join
    // and stays.
    if (m_cursor.block().length() == 1 && m_cursor.position() > 0
        && m_document->characterAt(m_cursor.position() - 1) == QChar::ParagraphSeparator
        && !(m_cursor.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        m_cursor.deletePreviousChar();
    QTextTable* table = m_cursor.insertTable(rows, columns, plainTableFormat());
    m_tables.emplace_back(table);
    m_cursor.setPosition(table->cellAt(0, 0).firstCursorPosition().position());
    return true;
}

bool WordDocument::moveRight()
{
    m_error.clear();
    QTextTable* table = currentTable();
    if (table == nullptr) {
        m_error = QStringLiteral("The insertion point is not in a table.");
        return false;
    }
    edit();
    const QTextTableCell cell = table->cellAt(m_cursor);
    int row = cell.row();
    int column = cell.column() + cell.columnSpan();
    if (column >= table->columns()) {
        column = 0;
        ++row;
    }
    if (row >= table->rows()) {
        table->appendRows(1);
        row = table->rows() - 1;
        column = 0;
    }
    m_cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position());
    return true;
}

bool WordDocument::autoFormat(int format, bool applyBorders, bool applyShading, bool applyFont, bool applyColor,
    bool applyHeadingRows, bool applyLastRow, bool applyFirstColumn, bool applyLastColumn)
{
    m_error.clear();
    QTextTable* table = currentTable();
    if (table == nullptr) {
        m_error = QStringLiteral("The insertion point is not in a table.");
        return false;
    }
    edit();
    if (format != 16) {
        m_error = QStringLiteral("Table format %1 is not known.").arg(format);
        return false;
    }

    QTextTableFormat tableFormat = table->format();
    if (applyBorders) {
        tableFormat.setBorder(1);
        tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tableFormat.setBorderBrush(applyColor ? QColor(0x4F, 0x81, 0xBD) : QColor(0x80, 0x80, 0x80));
    } else {
        tableFormat.setBorder(0);
        tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    }
    if (applyHeadingRows)
        tableFormat.setHeaderRowCount(1);
    table->setFormat(tableFormat);

    const QColor heading = applyColor ? QColor(0xB4, 0xC6, 0xE7) : QColor(0xBF, 0xBF, 0xBF);
    const QColor emphasis = applyColor ? QColor(0xDE, 0xE6, 0xF3) : QColor(0xE6, 0xE6, 0xE6);
    const int lastRow = table->rows() - 1;
    const int lastColumn = table->columns() - 1;
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a merged cell
            QBrush shade;
            if (applyShading) {
                if (applyHeadingRows && row == 0)
                    shade = heading;
                else if ((applyLastRow && row == lastRow) || (applyFirstColumn && column == 0)
                    || (applyLastColumn && column == lastColumn))
                    shade = emphasis;
            }
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (shade.style() == Qt::NoBrush)
                cellFormat.clearBackground();
            else
                cellFormat.setBackground(shade);
            cell.setFormat(cellFormat);
            // The OpenDocument writer drops cell backgrounds, so the cell's paragraphs carry the
            // shade as well; paragraphs typed into the cell later take it over.
            const int end = cell.lastCursorPosition().position();
            for (QTextBlock block = cell.firstCursorPosition().block(); block.isValid() && block.position() <= end;
                 block = block.next()) {
                QTextBlockFormat blockFormat = block.blockFormat();
                if (shade.style() == Qt::NoBrush)
                    blockFormat.clearBackground();
                else
                    blockFormat.setBackground(shade);
                QTextCursor(block).setBlockFormat(blockFormat);
            }
            if (applyFont && applyHeadingRows && row == 0) {
                QTextCursor text(m_document.get());
                text.setPosition(cell.firstCursorPosition().position());
                text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                text.mergeCharFormat(bold);
            }
        }
    }
    return true;
}

QTextTable* WordDocument::outermostTable() const
{
    const int position = m_cursor.position();
    for (QTextTable* table : m_tables) {
        if (table != nullptr && position >= table->firstPosition() && position <= table->lastPosition())
            return table;
    }
    return nullptr;
}

void WordDocument::insertBreak()
{
    edit();
    if (QTextTable* table = outermostTable()) {
        m_cursor.setPosition(table->lastPosition() + 1);
        // A table the insertion point has left is never entered again.
        std::erase_if(m_tables, [table](const QPointer<QTextTable>& t) {
            return t == nullptr
                || (t->firstPosition() >= table->firstPosition() && t->lastPosition() <= table->lastPosition());
        });
    }

    QTextBlockFormat format = m_cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (m_cursor.block().length() <= 1)
        m_cursor.setBlockFormat(format); // an empty paragraph simply starts the new page
    else
        m_cursor.insertBlock(format, m_format);
}

bool WordDocument::addPicture(const QString& path)
{
    m_error.clear();
    const QString resolved = ProgramPath::resolve(path);
    QFile file(resolved);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray encoding = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        m_error = QStringLiteral("The picture %1 could not be read.").arg(path);
        return false;
    }
    // A photograph keeps its JPEG encoding in the report; the rest is stored as PNG.
    if (encoding == "jpeg" || encoding == "jpg")
        return insertPicture(image, bytes, jpegQuality);
    return insertImage(image);
}

bool WordDocument::paste()
{
    m_error.clear();
    const QImage image = qGuiApp != nullptr ? QGuiApplication::clipboard()->image() : QImage();
    if (image.isNull()) {
        m_error = QStringLiteral("The clipboard holds no picture.");
        return false;
    }
    return insertImage(image);
}

bool WordDocument::insertImage(const QImage& image)
{
    if (image.isNull())
        return false;
    // Kept as PNG bytes, not as a bitmap: a report holds hundreds of charts, and their bitmaps
    // would take several hundred megabytes.
    const QString name = nextPictureName();
    if (!static_cast<SpooledDocument*>(m_document.get())->spoolImage(QUrl(name), image)) {
        const QByteArray png = encodePng(image);
        if (png.isEmpty())
            m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        else
            m_document->addResource(QTextDocument::ImageResource, QUrl(name), png);
    }
    placePicture(name, image, 100);
    return true;
}

QString WordDocument::nextPictureName()
{
    return QStringLiteral("wordpicture:%1").arg(++m_pictureCount);
}

bool WordDocument::insertPicture(const QImage& image, const QByteArray& encoded, int quality)
{
    const QString name = nextPictureName();
    if (!static_cast<SpooledDocument*>(m_document.get())->spool(QUrl(name), encoded))
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), encoded);
    placePicture(name, image, quality);
    return true;
}

void WordDocument::placePicture(const QString& name, const QImage& image, int quality)
{
    QTextImageFormat format;
    format.merge(m_format);
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    // The OpenDocument writer stores a picture below quality 100 as JPEG, at that quality.
    format.setQuality(quality);
    edit();
    m_cursor.insertImage(format);
}

bool WordDocument::isWordProcessorFile(const QString& path)
{
    static const QStringList accepted{
        QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("rtf")};
    const QString name = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && accepted.contains(name.mid(dot + 1).toLower());
}

bool WordDocument::insertFile(const QString& path, const QString& lineWhenNotInserted)
{
    m_error.clear();
    const QString trimmed = path.trimmed();
    const QString resolved = trimmed.isEmpty() ? QString() : ProgramPath::resolve(trimmed);
    bool inserted = false;
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
        m_error = QStringLiteral("The file %1 does not exist.").arg(trimmed);
    else if (!isWordProcessorFile(resolved))
        m_error = QStringLiteral("The file %1 is not a word-processor document.").arg(trimmed);
    else if (QFileInfo(resolved).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
        inserted = insertRtf(resolved);
    else
        inserted = convertAndInsert(resolved);

    if (!inserted && !lineWhenNotInserted.isEmpty())
        typeLine(lineWhenNotInserted);
    return inserted;
}

bool WordDocument::insertRtf(const QString& path)
{
    QTextDocument scratch;
    scratch.setDefaultFont(m_document->defaultFont());
    RtfReader reader;
    if (!reader.read(path, &scratch)) {
        m_error = QStringLiteral("The file %1 could not be read: %2").arg(path, reader.errorString());
        return false;
    }
    RtfReader::copyPictures(scratch, *m_document);
    edit();
    m_cursor.insertFragment(QTextDocumentFragment(&scratch));
    return true;
}

bool WordDocument::convertAndInsert(const QString& path)
{
    if (m_converter.isEmpty()) {
        m_error = QStringLiteral("The file %1 cannot be inserted: no office converter is installed.").arg(path);
        return false;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        m_error = QStringLiteral("No temporary folder for converting %1: %2").arg(path, work.errorString());
        return false;
    }
    const QString outFolder = work.filePath(QStringLiteral("out"));
    QProcess process;
    process.setProgram(m_converter);
    // A profile of its own, so a converter the user already has running is not disturbed.
    process.setArguments({QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"),
        outFolder, QFileInfo(path).absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted()) {
        m_error = QStringLiteral("The converter %1 could not be started: %2").arg(m_converter, process.errorString());
        return false;
    }
    if (!process.waitForFinished(m_conversionTimeout)) {
        process.kill();
        process.waitForFinished();
        m_error = QStringLiteral("Converting %1 took too long and was stopped.").arg(path);
        return false;
    }
    const QString converted = QDir(outFolder).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".rtf"));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(converted).isFile()) {
        m_error = QStringLiteral("The file %1 could not be converted: %2")
                      .arg(path, QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return insertRtf(converted);
}

void WordDocument::typeLine(const QString& text)
{
    if (m_cursor.positionInBlock() > 0)
        typeParagraph();
    typeText(text);
    typeParagraph();
}
