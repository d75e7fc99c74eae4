// SPDX-License-Identifier: GPL-3.0-or-later
// Every window whose opening reads the database says so when the read fails, for every window
// class in the registry: a window that cannot read its data never looks as if there were none, and
// no chart file is written from rows that were not read.
#include "common/globals.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

// The windows that read at opening, and the literal their message opens with: a window that
// could store over what it read says that nothing is stored over it (144), the others that
// their data could not be read (108). The main window reads the literals themselves, so it
// says so in the start-up's fixed words (0), and the run ends.
const QList<QPair<QString, int>> readingWindows = {
    {QStringLiteral("w_menu"), 0},
    {QStringLiteral("w_preguntes"), 108},
    {QStringLiteral("w_detall_preguntes"), 144},
    {QStringLiteral("w_items"), 108},
    {QStringLiteral("w_items_2"), 144},
    {QStringLiteral("w_dades_empresa"), 144},
    {QStringLiteral("w_vector"), 108},
    {QStringLiteral("w_detall_compromis"), 144},
    {QStringLiteral("w_resum_ind"), 108},
    {QStringLiteral("w_detall_indicador"), 144},
    {QStringLiteral("w_valors_ind"), 144},
    {QStringLiteral("w_accessibilitat_1"), 108},
    {QStringLiteral("w_accessibilitat_2"), 108},
    {QStringLiteral("w_informe"), 108},
    {QStringLiteral("w_informe3"), 108},
};

const QString allTables = QStringLiteral("t_literals, t_parametres, t_textes, t_empresa, t_items, t_preguntes, "
                                         "t_compromisos, t_vectors, t_indicadors, t_indicadors_gri, t_indicadors_es, "
                                         "t_valors_indicadors, t_memoria");

const QByteArray chartLeftBefore = "<graph>left by an earlier opening</graph>\r\n";

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestOpeningReads : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::beginEveryWindowTest(); }

    void cleanup() { testsupport::endWindowTest(); }

    void aWindowThatCannotReadSaysSo_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<int>("literal");
        QStringList failures = {QStringLiteral("held by another program")};
        if (TempDatabase::engine() == TempDatabase::Engine::PostgreSql)
            failures << QStringLiteral("server gone");
        for (const QString& name : WindowRegistry::registeredClasses()) {
            bool reads = false;
            int literal = 0;
            for (const auto& [reader, opening] : readingWindows) {
                if (reader == name) {
                    reads = true;
                    literal = opening;
                }
            }
            for (const QString& failure : failures)
                QTest::addRow("%s, %s", qPrintable(name), qPrintable(failure)) << name << failure << reads << literal;
        }
    }

    void aWindowThatCannotReadSaysSo()
    {
        QFETCH(QString, className);
        QFETCH(QString, failure);
        QFETCH(bool, reads);
        QFETCH(int, literal);
        // A short busy timeout: a read that waits for another program's lock fails soon.
        ProgramFolderFixture folder(1, ProgramFolderFixture::Connect::Sqlca, {}, 200);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        QString error;
        for (const char* shipped : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"})
            QVERIFY2(folder.copyShipped(QLatin1String(shipped), &error), qPrintable(error));
        for (const char* chart : {"grafic_1/data.xml", "grafic_2/data.xml"})
            QVERIFY(folder.writeFile(QLatin1String(chart), chartLeftBefore));
        QVERIFY(carrega_literals());
        carrega_colors();

        std::unique_ptr<TempDatabase::OtherProgram> holder;
        QString said; // what the database's words hold
        if (failure == QLatin1String("server gone")) {
            QVERIFY2(folder.database().endSessions(true, &error, folder.dsn()), qPrintable(error));
            said = QStringLiteral("not currently accepting connections");
        } else {
            holder = folder.database().otherProgram(TempDatabase::Hold::Excluding, allTables, folder.dsn());
            QVERIFY2(holder->isHolding(), qPrintable(holder->errorString()));
            said = TempDatabase::engine() == TempDatabase::Engine::PostgreSql ? QStringLiteral("lock timeout")
                                                                              : QStringLiteral("locked");
        }

        testsupport::openAndCloseWindow(className);

        const QString text = MessageBox::lastText();
        if (!reads) {
            QVERIFY2(MessageBox::shownCount() == 0, qPrintable(MessageBox::lastTitle() + u'/' + text));
        } else if (literal == 0) {
            QCOMPARE(MessageBox::shownCount(), 1);
            QCOMPARE(MessageBox::lastTitle(), QStringLiteral("ERROR"));
            QVERIFY2(text.startsWith(QLatin1String("DATABASE ERROR\n\n")), qPrintable(text));
            QVERIFY2(text.contains(said, Qt::CaseInsensitive), qPrintable(text));
        } else {
            QCOMPARE(MessageBox::shownCount(), 1);
            QCOMPARE(MessageBox::lastTitle(), gs_literal[143]);
            QVERIFY2(text.startsWith(gs_literal[literal] + QLatin1Char('\n')), qPrintable(text));
            QVERIFY2(text.contains(gs_literal[132] + QLatin1Char('\n')), qPrintable(text));
            QVERIFY2(text.contains(said, Qt::CaseInsensitive), qPrintable(text));
            // Only a connection that could not be made again is said to be lost.
            QCOMPARE(text.contains(gs_literal[109]), failure == QLatin1String("server gone"));
        }
        for (const char* chart : {"grafic_1/data.xml", "grafic_2/data.xml"})
            QCOMPARE(bytesOf(folder.path(QLatin1String(chart))), chartLeftBefore);

        if (failure == QLatin1String("server gone"))
            QVERIFY2(folder.database().endSessions(false, &error, folder.dsn()), qPrintable(error));
    }
};

VEK_REGISTER_TEST(TestOpeningReads)
#include "TestOpeningReads.moc"
