// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_probes4.h"

#include "common/globals.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "SettingsWindowTest.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTest>

class TestRichTextTestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;

    QWidget* openWindow()
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(2, ProgramFolderFixture::Connect::None);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return nullptr;
        }
        return WindowRegistry::open(QStringLiteral("w_probes4"));
    }

    static void press(QWidget* window, const char* name)
    {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void typeName(QWidget* window, const QString& name)
    {
        auto* edit = window->findChild<SingleLineEdit*>(QStringLiteral("sle_1"));
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QCOMPARE(edit->text(), name);
    }

    /** Every file under the program folder whose name contains `part`. */
    QStringList filesNamed(const QString& part) const
    {
        QStringList found;
        QDirIterator it(m_fixture->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).fileName().contains(part))
                found << file;
        }
        return found;
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }
    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
        resetGlobals();
    }

    void documentPathTakesOnlyPlainNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path"); // after gs_dir; empty when refused

        QTest::newRow("design name") << QStringLiteral("none") << QStringLiteral("docs\\cat\\none.rtf");
        QTest::newRow("extension typed") << QStringLiteral("a.rtf") << QStringLiteral("docs\\cat\\a.rtf.rtf");
        QTest::newRow("empty name") << QString() << QStringLiteral("docs\\cat\\.rtf");
        QTest::newRow("spaces kept") << QStringLiteral("my notes") << QStringLiteral("docs\\cat\\my notes.rtf");
        QTest::newRow("parent, backslash") << QStringLiteral("..\\x") << QString();
        QTest::newRow("parent, slash") << QStringLiteral("../x") << QString();
        QTest::newRow("subfolder") << QStringLiteral("a\\b") << QString();
        QTest::newRow("absolute") << QStringLiteral("/tmp/x") << QString();
        QTest::newRow("only dots") << QStringLiteral("..") << QString();
        QTest::newRow("control character") << QStringLiteral("a\tb") << QString();
    }

    void documentPathTakesOnlyPlainNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        gs_dir = QStringLiteral("/prog/");
        gs_ruta = QStringLiteral("cat");
        QCOMPARE(w_probes4::documentPath(typed), path.isEmpty() ? QString() : gs_dir + path);
    }

    void savesAndLoadsUnderTheLanguagesDocsFolder()
    {
        QWidget* window = openWindow();
        QVERIFY(window);
        QVERIFY(!window->isModal());
        QVERIFY(!window->parentWidget());
        auto* area = window->findChild<RichTextEdit*>(QStringLiteral("rte_1"));
        QVERIFY(area && area->isToolbarVisible() && !area->isDisplayOnly());

        typeName(window, QStringLiteral("nota"));
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("Text de prova"));
        press(window, "cb_2");
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(QFile::exists(m_fixture->path(QStringLiteral("docs/cas/nota.rtf"))));

        area->clear();
        press(window, "cb_1");
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(area->toPlainText(), QStringLiteral("Text de prova"));
    }

    void aNameWithAFolderIsRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("parent folder") << QStringLiteral("..\\..\\escape");
        QTest::newRow("sub folder") << QStringLiteral("sub/escape");
    }

    void aNameWithAFolderIsRefusedAndNothingIsWritten()
    {
        QFETCH(QString, typed);
        QWidget* window = openWindow();
        QVERIFY(window);
        auto* area = window->findChild<RichTextEdit*>(QStringLiteral("rte_1"));
        area->setPlainText(QStringLiteral("kept"));
        typeName(window, typed);
        MessageBox::setNextAnswer(1);
        MessageBox::setNextAnswer(1);

        press(window, "cb_2");
        press(window, "cb_1");

        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(filesNamed(QStringLiteral("escape")).isEmpty());
        QVERIFY(!QFile::exists(m_fixture->path(QStringLiteral("../escape.rtf"))));
        QCOMPARE(area->toPlainText(), QStringLiteral("kept"));
    }

    void aMissingDocumentIsTold()
    {
        QWidget* window = openWindow();
        QVERIFY(window);
        MessageBox::setNextAnswer(1);
        press(window, "cb_1"); // "none" does not exist
        QCOMPARE(MessageBox::shownCount(), 1);
    }
};

VEK_REGISTER_TEST(TestRichTextTestWindow)
#include "TestRichTextTestWindow.moc"
