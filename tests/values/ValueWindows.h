// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "WindowTestScope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

/**
 * What the value and notes dialog tests share: the program on the fixture as the user sees it
 * (w_menu open, literals and palette loaded, the lamp pictures in the program folder), the
 * database through a second connection, and the user's typing and clicks inside a modal dialog.
 *
 * Fixture indicators used here: K1 (vector 1, format 2, one column), K2 (vector 1, traffic
 * light), K3 (vector 1, format 6, three columns), K6 (vector 3, five columns), K7 (vector 3,
 * traffic light), K8 (vector 1, three columns), K9 (vector 2, format 6, null notes).
 */
class ValueWindows {
public:
    std::unique_ptr<ProgramFolderFixture> fixture;
    QPointer<QWidget> menu;

    static void initOnce() { vek_dalu_d::create(); }

    bool openMenu(int language = 1, int altContrast = 0)
    {
        fixture = std::make_unique<ProgramFolderFixture>(language);
        if (!fixture->isValid()) {
            qWarning("%s", qPrintable(fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        QString error;
        if (!fixture->copyShipped(QStringLiteral("grafic_i_1"), &error)
            || !fixture->copyShipped(QStringLiteral("ICONES"), &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        return menu && gs_literal[105].startsWith(QLatin1String("L105"));
    }

    void tearDown()
    {
        testsupport::endWindowTest();
        fixture.reset();
    }

    /** Sets the selection globals as the commitment summary and the detail leave them. */
    static void select(int indicator, int vector, qint32 row)
    {
        gi_kindicador = indicator;
        gi_vector = vector;
        gi_row_valors = row;
    }

    /**
     * Opens the modal dialog `className` (parent `parent`), runs `act` on it from inside its
     * modal loop once it shows, and returns when it has closed; a dialog that `act` leaves open
     * is closed through its close box, as a user would.
     */
    static void runDialog(const QString& className, const std::function<void(QWidget*)>& act, QWidget* parent = nullptr)
    {
        auto* timer = new QTimer(qApp);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            QPointer<QWidget> dialog = WindowRegistry::find(className);
            const bool shown = dialog && dialog->isVisible();
            if (!shown && clock->elapsed() < 5000)
                return;
            timer->stop();
            timer->deleteLater();
            if (!shown)
                return;
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("the dialog did not become active");
            act(dialog);
            // A dialog the test left open is closed without the question about unsaved edits.
            if (dialog && WindowRegistry::find(className) == dialog)
                WindowRegistry::close(dialog);
        });
        timer->start(10);
        WindowRegistry::open(className, parent);
    }

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }

    static void click(QWidget* window, const char* name)
    {
        QWidget* target = control<QWidget>(window, name);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    /** Clicks into an edit, selects what it holds and types `text` over it. */
    static void typeInto(QWidget* window, const char* name, const QString& text)
    {
        auto* edit = control<QLineEdit>(window, name);
        if (!edit)
            return;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    /** Types a date into the date field from its first position, as the mask takes digits. */
    static void typeDate(QWidget* window, const QString& digits)
    {
        auto* edit = control<QLineEdit>(window, "em_1");
        if (!edit)
            return;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, digits);
    }

    /** One query through the second connection (the sqlite3 command line), trimmed. */
    QString query(const QString& sql) const { return fixture->database().query(sql, fixture->dsn()).trimmed(); }

    /** Runs SQL through the second connection; ends the program's open read transaction first. */
    bool execute(const QString& sql)
    {
        sqlca.rollback();
        QString error;
        const bool ok = fixture->database().execute(sql, &error, fixture->dsn());
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

    /** The stored value rows of indicator `key` as "id|data|camp_1|…|camp_5", one per line, in key order. */
    QString rows(int key) const
    {
        return query(QStringLiteral("SELECT id_valors, data, camp_1, camp_2, camp_3, camp_4, camp_5 FROM "
                                    "t_valors_indicadors WHERE id_indicador = %1 ORDER BY id_valors")
                         .arg(key));
    }

    /** Every stored value row, with its indicator, in key order. */
    QString allRows() const
    {
        return query(QStringLiteral("SELECT id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5 FROM "
                                    "t_valors_indicadors ORDER BY id_valors"));
    }

    /** Inserts a stored value row through the second connection; NULL for a missing value. */
    bool insertRow(int id, int indicator, const QString& date, const QString& values)
    {
        return execute(QStringLiteral("INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, "
                                      "camp_3, camp_4, camp_5) VALUES (%1, %2, '%3 00:00:00', %4);")
                           .arg(id)
                           .arg(indicator)
                           .arg(date, values));
    }

    /** The colour painted at `pos` of a grab of `widget`. */
    static QColor paintedAt(QWidget* widget, const QPoint& pos) { return widget->grab().toImage().pixelColor(pos); }

    static QColor paletteColour(int index) { return Color::toQColor(gl_color[index]); }

    /** The mean colour of an image. */
    static QColor meanColour(const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        qint64 r = 0;
        qint64 g = 0;
        qint64 b = 0;
        const qint64 n = qint64(rgb.width()) * rgb.height();
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb p = rgb.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        }
        return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
    }

    /**
     * The lamp file ("semafor<colour>_<vector>.jpg") whose picture looks most like what `lamp`
     * paints: the one with the nearest mean colour, for a control that stretches its picture.
     */
    QString paintedLamp(QWidget* lamp) const
    {
        const QColor painted = meanColour(lamp->grab().toImage());
        QString best;
        int bestDistance = 1 << 30;
        for (const char* colour : {"apagat", "vermell", "ambar", "verd"}) {
            for (const char* vector : {"ca", "ve", "v"}) {
                const QString name
                    = QStringLiteral("semafor%1_%2.jpg").arg(QLatin1String(colour), QLatin1String(vector));
                const QColor mean = meanColour(QImage(fixture->path(QStringLiteral("grafic_i_1/") + name)));
                const int d = std::abs(mean.red() - painted.red()) + std::abs(mean.green() - painted.green())
                    + std::abs(mean.blue() - painted.blue());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = name;
                }
            }
        }
        return best;
    }
};
