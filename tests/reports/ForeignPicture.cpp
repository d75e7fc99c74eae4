// SPDX-License-Identifier: GPL-3.0-or-later
#include "ForeignPicture.h"

#include "platform/windows/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

ForeignPicture::ForeignPicture(Way way)
    : m_way(way)
{
    m_error = QStringLiteral("the clipboard did not change");
    m_connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] { replace(); });
}

ForeignPicture::~ForeignPicture()
{
    QObject::disconnect(m_connection);
    if (m_other) {
        m_other->closeWriteChannel();
        if (!m_other->waitForFinished(10'000))
            m_other->kill();
        m_other->waitForFinished(10'000);
    }
}

void ForeignPicture::replace()
{
    QObject::disconnect(m_connection);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_way == Way::Replaced) {
        clipboard->setImage(picture());
        m_happened = clipboard->ownsClipboard();
        m_error = m_happened ? QString() : QStringLiteral("the picture could not be put on the clipboard");
        return;
    }
    // The other program says when the clipboard is its own; this program knows it once it has
    // handled the X server's word that it lost the clipboard.
    m_other = std::make_unique<QProcess>();
    m_other->start(QStringLiteral(CLIPBOARD_PROBE));
    if (!m_other->waitForReadyRead(30'000) || !m_other->readAllStandardOutput().startsWith("owner")) {
        m_error = QStringLiteral("the other program did not take the clipboard: ")
            + QString::fromLocal8Bit(m_other->readAllStandardError());
        return;
    }
    m_happened = QTest::qWaitFor([clipboard] { return !clipboard->ownsClipboard(); }, 30'000);
    m_error = m_happened ? QString() : QStringLiteral("the program still owns the clipboard");
}

void ForeignPicture::addRows()
{
    QTest::addColumn<int>("way");
    QTest::newRow("another program takes the clipboard") << int(Way::AnotherProgram);
    QTest::newRow("another picture on the program's clipboard") << int(Way::Replaced);
}

bool ForeignPicture::during(Way way, const std::function<void()>& action, QString* error)
{
    MessageBox::setNextAnswer(1);
    const ForeignPicture foreign(way);
    action();
    *error = foreign.errorString();
    return foreign.happened();
}
