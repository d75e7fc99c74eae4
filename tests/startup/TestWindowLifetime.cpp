// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing a window leaves none of its objects behind, for every window class in the
// registry: no QObject made while a window opens and closes outlives it (ObjectCensus), after one
// opening that lets Qt build what it keeps for every later one (styles, fonts, themes).
#include "common/globals.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include "ObjectCensus.h"
#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

class TestWindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolderFixture>(5);
        QVERIFY2(m_folder->isValid(), qPrintable(m_folder->errorString()));
        QString error;
        for (const char* shipped : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"})
            QVERIFY2(m_folder->copyShipped(QLatin1String(shipped), &error), qPrintable(error));
        QVERIFY(carrega_literals());
        carrega_colors();
    }

    void cleanupTestCase() { m_folder.reset(); }

    void init() { testsupport::beginEveryWindowTest(); }

    void cleanup()
    {
        static_cast<void>(ObjectCensus::stop());
        testsupport::endWindowTest();
    }

    void openingAndClosingLeavesNothing_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString& name : WindowRegistry::registeredClasses())
            QTest::newRow(qPrintable(name)) << name;
    }

    void openingAndClosingLeavesNothing()
    {
        QFETCH(QString, className);
        testsupport::openAndCloseWindow(className);

        QVERIFY2(ObjectCensus::start(), "another tool holds QtCore's object hooks");
        for (int i = 0; i < 3; ++i)
            testsupport::openAndCloseWindow(className);
        // What a closed window deletes later goes as the events that follow its closing are handled.
        (void)QTest::qWaitFor([] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return ObjectCensus::alive().isEmpty();
        });
        const QStringList left = ObjectCensus::stop();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left behind: ") + left.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
};

VEK_REGISTER_TEST(TestWindowLifetime)
#include "TestWindowLifetime.moc"
