// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

/**
 * Every picture and document that the program's code names by a fixed path must ship under
 * programfolder/, matched part by part without regard to case as the program resolves it. A name
 * without a folder is a language document and must stand in docs/<lang>/ of every edition.
 * Bitmap files are left out: the capture code writes them, nothing ships them.
 */
namespace {

const QString sourceDir = QStringLiteral(VEK_SOURCE_DIR);
const QStringList editions{
    QStringLiteral("cat"), QStringLiteral("cas"), QStringLiteral("eus"), QStringLiteral("gal"), QStringLiteral("eng")};

// Finds `parts` below `folder`, each part matched without regard to case.
bool existsIgnoringCase(QString folder, const QStringList& parts)
{
    for (const QString& part : parts) {
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.cbegin(), entries.cend(),
            [&part](const QString& entry) { return entry.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == entries.cend())
            return false;
        folder += QLatin1Char('/') + *match;
    }
    return true;
}

// The fixed picture and document names in the code, each with the file that names it first.
QMap<QString, QString> namesInCode()
{
    static const QRegularExpression literal(
        QStringLiteral(R"re("((?:[A-Za-z0-9_.-]|\\\\|\\)+\.(?:gif|jpe?g|ico|png|rtf|doc))")re"),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> names;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString code = line.trimmed();
            if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1Char('*'))
                || code.startsWith(QLatin1String("/*")))
                continue;
            auto matches = literal.globalMatch(line);
            while (matches.hasNext()) {
                QString name = matches.next().captured(1);
                name.replace(QLatin1String("\\\\"), QLatin1String("/")).replace(QLatin1Char('\\'), QLatin1Char('/'));
                while (name.startsWith(QLatin1Char('/')))
                    name.remove(0, 1);
                if (!names.contains(name))
                    names.insert(name, QDir(sourceDir).relativeFilePath(path));
            }
        }
    }
    return names;
}

} // namespace

class TestCodeReferences : public QObject {
    Q_OBJECT

private slots:
    void namedFilesShip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where");
        const QMap<QString, QString> names = namesInCode();
        QVERIFY2(names.size() > 10, "the scan of the code found too few picture and document names");
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void namedFilesShip()
    {
        QFETCH(QString, name);
        QFETCH(QString, where);
        const QString shipped = sourceDir + QStringLiteral("/programfolder");
        const QStringList parts = name.split(QLatin1Char('/'));
        if (parts.size() > 1) {
            QVERIFY2(existsIgnoringCase(shipped, parts), qPrintable(name + QStringLiteral(", named in ") + where));
            return;
        }
        for (const QString& edition : editions)
            QVERIFY2(existsIgnoringCase(shipped + QStringLiteral("/docs/") + edition, parts),
                qPrintable(QStringLiteral("docs/%1/%2, named in %3").arg(edition, name, where)));
    }
};

VEK_REGISTER_TEST(TestCodeReferences)
#include "TestCodeReferences.moc"
