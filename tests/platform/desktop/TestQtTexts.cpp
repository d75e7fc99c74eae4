// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RichTextEdit.h"
#include "platform/desktop/QtTranslations.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"

#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Runs `act` on the first visible top-level widget of type T (a dialog or a pop-up menu) as
// soon as one is shown, checking every 20 ms; gives up after ten seconds.
template <typename T> void whenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, ticks] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<T*>(widget); shown && shown->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(shown);
                return;
            }
        }
        if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// A text as the user reads it: without mnemonic marks and the shortcut after a tab.
QString readable(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.trimmed();
}

void addText(QStringList* texts, const QString& text)
{
    const QString shown = readable(text);
    if (shown.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}"))))
        texts->append(shown);
}

void addMenu(QStringList* texts, const QMenu* menu)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        addText(texts, action->text());
        if (action->menu())
            addMenu(texts, action->menu());
    }
}

// What a shown widget and its shown children say: captions, labels, tooltips of buttons, the
// items of combo boxes other than paths, column headings. File names and paths are left out.
void addShown(QStringList* texts, const QWidget* root)
{
    addText(texts, root->windowTitle());
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            addText(texts, button->text());
            addText(texts, button->toolTip());
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget);
            combo && combo->objectName() != QLatin1String("lookInCombo")) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, combo->itemText(i));
        }
        // The columns of a file list after the name: size, type, date.
        if (const auto* view = qobject_cast<const QTreeView*>(widget); view && view->model()) {
            const QModelIndex shownFolder = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(shownFolder); ++row) {
                for (int column = 1; column < view->model()->columnCount(shownFolder); ++column) {
                    if (!view->isColumnHidden(column))
                        addText(texts, view->model()->index(row, column, shownFolder).data().toString());
                }
            }
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    addText(texts, header->model()->headerData(i, header->orientation()).toString());
            }
        }
    }
}

// Everything the user sees of Qt's own controls and of our toolbar, shown one after another.
QStringList shownTexts()
{
    QStringList texts;

    // The file dialog, with the pop-up menu of its file name field.
    whenShown<QFileDialog>([&texts](QFileDialog* dialog) {
        static_cast<void>(QTest::qWaitForWindowExposed(dialog));
        addShown(&texts, dialog);
        texts.append(QStringLiteral("@dir ") + dialog->directory().absolutePath());
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
            addMenu(&texts, menu.get());
        }
        dialog->reject();
    });
    static_cast<void>(FileDialog::getOpenFileName(nullptr, QStringLiteral("@title")));

    // The buttons of every kind of message box.
    using Buttons = MessageBox::Buttons;
    for (const Buttons buttons :
        {Buttons::Ok, Buttons::OkCancel, Buttons::YesNoCancel, Buttons::RetryCancel, Buttons::AbortRetryIgnore}) {
        whenShown<QMessageBox>([&texts](QMessageBox* box) {
            static_cast<void>(QTest::qWaitForWindowExposed(box));
            for (const QAbstractButton* button : box->buttons())
                addText(&texts, button->text());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        MessageBox::show(nullptr, QStringLiteral("@title"), QStringLiteral("@text"), buttons);
    }

    // The rich-text control: its toolbar's tooltips, the colour menu and its pop-up menu.
    RichTextEdit edit;
    edit.resize(900, 300);
    edit.setToolbarVisible(true);
    edit.setPopupMenu(true);
    edit.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&edit));
    const auto* toolbar = edit.findChild<QToolBar*>(QStringLiteral("rte_toolbar"));
    for (const QWidget* child : toolbar->findChildren<QWidget*>()) {
        if (child->isVisible())
            addText(&texts, child->toolTip());
    }
    addMenu(&texts, edit.findChild<QMenu*>(QStringLiteral("rte_colors")));
    whenShown<QMenu>([&texts](QMenu* menu) {
        addMenu(&texts, menu);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 60), edit.mapToGlobal(QPoint(20, 60)));
    QApplication::sendEvent(edit.viewport(), &event);
    return texts;
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
    QByteArray m_savedConfig;
    QStringList m_english;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("config")));
        QFile file(m_home.filePath(QStringLiteral("Documents/memoria.odt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        m_savedHome = qgetenv("HOME");
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));

        QVERIFY(QtTranslations::install(QStringLiteral("eng")));
        m_english = shownTexts();
        // The English texts are there to compare with: the dialog's, the buttons', the toolbar's.
        for (const char* text : {"Look in:", "File name:", "Files of type:", "All files (*)", "Cancel", "Yes", "Retry",
                 "Abort", "Bold", "Bullet list", "Dark red", "Copy", "Select All"})
            QVERIFY2(m_english.contains(QLatin1String(text)), text);
    }

    void cleanupTestCase()
    {
        QVERIFY(QtTranslations::install(QStringLiteral("eng")));
        qputenv("HOME", m_savedHome);
        if (m_savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfig);
    }

    void noEnglishTextInAnotherEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("sameWord"); // words that the language shares with English
        QTest::newRow("cat") << "cat" << QStringList{QStringLiteral("No")};
        QTest::newRow("cas") << "cas" << QStringList{QStringLiteral("No")};
        QTest::newRow("eus") << "eus" << QStringList();
        QTest::newRow("gal") << "gal" << QStringList();
    }

    void noEnglishTextInAnotherEdition()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, sameWord);
        QVERIFY(QtTranslations::install(edition));
        const QStringList shown = shownTexts();
        QVERIFY(shown.size() >= m_english.size() / 2);

        QStringList english;
        for (const QString& text : shown) {
            if (!text.startsWith(QLatin1Char('@')) && m_english.contains(text) && !sameWord.contains(text))
                english.append(text);
        }
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    }

    void fileDialogOpensInTheDocumentsFolder()
    {
        const QString documents = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(m_english.contains(QStringLiteral("@dir ") + documents));
        QVERIFY(QDir::setCurrent(m_home.path()));
        QVERIFY(QtTranslations::install(QStringLiteral("cat")));
        QVERIFY(shownTexts().contains(QStringLiteral("@dir ") + documents));
    }

    void unknownEditionInstallsNothing()
    {
        QVERIFY(QtTranslations::install(QStringLiteral("cat")));
        QVERIFY(QCoreApplication::translate("RichTextEdit", "Bold") != QLatin1String("Bold"));
        QVERIFY(!QtTranslations::install(QStringLiteral("fra")));
        QCOMPARE(QCoreApplication::translate("RichTextEdit", "Bold"), QStringLiteral("Bold"));
    }
};

VEK_REGISTER_TEST(TestQtTexts)
#include "TestQtTexts.moc"
