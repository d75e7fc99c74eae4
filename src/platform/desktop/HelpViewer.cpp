// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/HelpViewer.h"

#include "platform/desktop/Shell.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString chmScheme = QStringLiteral("chm");
constexpr int pathRole = Qt::UserRole;
} // namespace

ChmBrowser::ChmBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QUrl ChmBrowser::urlFor(const QString& objectPath)
{
    QUrl url;
    url.setScheme(chmScheme);
    const QString normalised = ChmFile::normalisePath(objectPath);
    const qsizetype hash = normalised.indexOf(QLatin1Char('#'));
    url.setPath(hash < 0 ? normalised : normalised.left(hash));
    if (hash >= 0)
        url.setFragment(normalised.mid(hash + 1));
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl& name)
{
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(url);
    if (url.scheme() != chmScheme || !m_file)
        return {};
    const QByteArray bytes = m_file->read(url.path(QUrl::FullyDecoded));
    if (bytes.isEmpty())
        return {};
    Q_UNUSED(type);
    return bytes;
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Help"));
    resize(900, 640);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("helpError"));
    m_error->setWordWrap(true);
    m_error->hide();

    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setAccessibleName(tr("Contents"));

    m_browser = new ChmBrowser;
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    m_browser->setChmFile(&m_file);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_error);
    layout->addWidget(splitter, 1);

    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpViewer::showTopic);
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpViewer::showTopic);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
}

bool HelpViewer::load(const QString& fileName)
{
    m_fileName = fileName;
    m_browser->clear();
    m_contents->clear();
    const bool opened = m_file.open(fileName);
    if (!opened) {
        m_error->setText(tr("The help cannot be shown: %1").arg(m_file.errorString()));
        m_error->show();
        m_contents->hide();
        m_browser->setPlainText(m_error->text());
        setWindowTitle(tr("Help"));
        return false;
    }
    m_error->clear();
    m_error->hide();
    const QString title = m_file.title();
    setWindowTitle(title.isEmpty() ? QFileInfo(fileName).fileName() : title);
    fillContents();
    showPage(ChmBrowser::urlFor(m_file.defaultTopic()));
    return true;
}

void HelpViewer::showPage(const QUrl& url)
{
    if (m_file.read(url.path(QUrl::FullyDecoded)).isEmpty()) {
        m_browser->setPlainText(tr("The page %1 is missing from the help file.").arg(url.path()));
        return;
    }
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

QString HelpViewer::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void HelpViewer::fillContents()
{
    const QList<ChmFile::ContentsEntry> entries = m_file.contents();
    QList<QTreeWidgetItem*> parents;
    for (const ChmFile::ContentsEntry& entry : entries) {
        const int level = qMin(entry.level, int(parents.size()));
        parents.resize(level);
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.name.isEmpty() ? entry.path : entry.name);
        item->setData(0, pathRole, entry.path);
        parents.append(item);
    }
    m_contents->expandAll();
    m_contents->setVisible(!entries.isEmpty());
}

void HelpViewer::showTopic(QTreeWidgetItem* item)
{
    const QString path = item ? item->data(0, pathRole).toString() : QString();
    if (!path.isEmpty())
        showPage(ChmBrowser::urlFor(path));
}

void HelpViewer::followLink(const QUrl& url)
{
    const QUrl target = url.isRelative() ? m_browser->source().resolved(url) : url;
    if (target.scheme() == chmScheme) {
        showPage(target);
        return;
    }
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        (void)Shell::open(target.toString());
}
