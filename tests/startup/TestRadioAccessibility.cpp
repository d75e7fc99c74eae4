// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the radio buttons of every window class: each is a radio button
// with its checked state, and the buttons that form one group (checking one clears the others)
// share one accessible parent, which lists them among its children.
#include "common/globals.h"
#include "platform/controls/RadioButton.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString describe(const RadioButton* button)
{
    return button->objectName() + QStringLiteral(" (") + button->text() + QLatin1Char(')');
}

/** What is wrong with the radio buttons of `window` as a screen reader reads and presses them. */
QStringList inspect(QWidget* window, int* count)
{
    QStringList faults;
    const QList<RadioButton*> buttons = window->findChildren<RadioButton*>();
    *count = int(buttons.size());
    const auto readState = [&](RadioButton* button) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        if (!iface) {
            faults << describe(button) + QStringLiteral(": no accessible interface");
            return;
        }
        if (iface->role() != QAccessible::RadioButton)
            faults << describe(button) + QStringLiteral(": role %1").arg(int(iface->role()));
        const QAccessible::State state = iface->state();
        if (!state.checkable || bool(state.checked) != button->isChecked())
            faults << describe(button)
                    + QStringLiteral(": checked state %1 for a button that is %2")
                          .arg(int(state.checked))
                          .arg(button->isChecked() ? "checked" : "clear");
        if (bool(state.disabled) == button->isEnabled())
            faults << describe(button) + QStringLiteral(": announced as ")
                    + (state.disabled ? QStringLiteral("disabled") : QStringLiteral("enabled"));
        const QString name = iface->text(QAccessible::Name);
        if (name.isEmpty())
            faults << describe(button) + QStringLiteral(": no name");
        else if (!button->text().isEmpty() && name != button->text())
            faults << describe(button) + QStringLiteral(": named ") + name;
        QAccessibleInterface* parent = iface->parent();
        if (!parent || parent->indexOfChild(iface) < 0)
            faults << describe(button) + QStringLiteral(": not among its accessible parent's children");
    };
    for (RadioButton* button : buttons)
        readState(button);

    // Pressed as a screen reader does, each enabled automatic button checks itself and clears
    // the checked buttons that share its accessible parent, and only those.
    for (RadioButton* button : buttons) {
        if (!button->isAutomatic() || !button->isEnabled() || !button->isVisibleTo(window))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction())) {
            faults << describe(button) + QStringLiteral(": no toggle action");
            continue;
        }
        QSet<RadioButton*> checkedBefore;
        for (RadioButton* other : buttons) {
            if (other->isChecked())
                checkedBefore.insert(other);
        }
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QApplication::processEvents();
        if (!window->isVisible())
            break; // a button whose click closes its window (a language choice) ends the round
        if (!button->isChecked())
            faults << describe(button) + QStringLiteral(": not checked by its toggle action");
        readState(button);
        QAccessibleInterface* parent = iface->parent();
        for (RadioButton* other : buttons) {
            if (other == button || !other->isAutomatic())
                continue;
            QAccessibleInterface* otherParent = QAccessible::queryAccessibleInterface(other)->parent();
            const bool cleared = checkedBefore.contains(other) && !other->isChecked();
            if (cleared && otherParent != parent)
                faults << describe(other) + QStringLiteral(" was cleared by ") + describe(button)
                        + QStringLiteral(" but has another accessible parent");
            if (other->isChecked() && otherParent == parent)
                faults << describe(other) + QStringLiteral(" stays checked beside ") + describe(button)
                        + QStringLiteral(" under one accessible parent");
        }
    }
    return faults;
}

} // namespace

class TestRadioAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolderFixture>(1);
        QVERIFY2(m_folder->isValid(), qPrintable(m_folder->errorString()));
        QString error;
        for (const char* shipped : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"})
            QVERIFY2(m_folder->copyShipped(QLatin1String(shipped), &error), qPrintable(error));
        QVERIFY(carrega_literals());
        carrega_colors();
    }

    void cleanupTestCase()
    {
        // The windows the program gives radio buttons were all seen with them.
        for (const char* name : {"w_idioma", "w_idioma1", "w_accessibilitat_1", "w_valors_ind", "w_detall_preguntes",
                 "w_detall_compromis"}) {
            if (WindowRegistry::isRegistered(QLatin1String(name)))
                QVERIFY2(m_withRadios.contains(QLatin1String(name)), name);
        }
        m_folder.reset();
    }

    void init()
    {
        testsupport::beginWindowTest();
        gi_row_items = 1;
        gi_row_preguntes = 1;
        gi_vector = 1;
        gi_kindicador = 2; // a traffic-light indicator, whose value dialog has the colour choice
        gi_row_valors = 0;
    }

    void cleanup() { testsupport::endWindowTest(); }

    void everyRadioButtonIsAnnouncedAsOne_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString& name : WindowRegistry::registeredClasses())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyRadioButtonIsAnnouncedAsOne()
    {
        QFETCH(QString, className);
        for (int i = 0; i < 8; ++i)
            MessageBox::setNextAnswer(1);
        QStringList faults;
        int count = 0;
        bool seen = false;
        QTimer::singleShot(0, qApp, [&] {
            if (QPointer<QWidget> window = WindowRegistry::find(className)) {
                seen = true;
                faults = inspect(window, &count);
            }
            WindowRegistry::close(className);
        });
        QPointer<QWidget> window = WindowRegistry::open(className);
        QTest::qWait(0);
        if (window)
            WindowRegistry::close(window.data());
        WindowRegistry::closeAll();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        if (seen && count > 0)
            m_withRadios.insert(className);
    }

    // The answer buttons of the two details have no caption: each is named by the value whose
    // digit stands beside it.
    void answerButtonsAreNamedByTheirValues_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("question detail") << QStringLiteral("w_detall_preguntes");
        QTest::newRow("commitment detail") << QStringLiteral("w_detall_compromis");
    }

    void answerButtonsAreNamedByTheirValues()
    {
        QFETCH(QString, className);
        QPointer<QWidget> window = WindowRegistry::open(className, WindowRegistry::find(QStringLiteral("w_menu")));
        QVERIFY(window);
        for (int value = 0; value <= 3; ++value) {
            auto* button = window->findChild<RadioButton*>(QStringLiteral("rb_%1").arg(value + 1));
            QVERIFY(button);
            QVERIFY(button->text().isEmpty());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), QString::number(value));
        }
        WindowRegistry::closeAll();
    }

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    QSet<QString> m_withRadios;
};

VEK_REGISTER_TEST(TestRadioAccessibility)
#include "TestRadioAccessibility.moc"
