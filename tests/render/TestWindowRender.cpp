// SPDX-License-Identifier: GPL-3.0-or-later
// Every window class of the program as it is painted: opened through the registry on the fixture
// with each edition's content, in both palettes, grabbed whole (menu bar included) and read pixel
// by pixel. In high contrast every text reaches 4.5:1 against what is painted behind it and every
// mark 3:1; in the normal palette each control shows the background its design gives it; no
// caption is cut at the edge of its control.
#include "common/globals.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"
#include "startup/vek_dalu_d.h"

#include "PaintedImage.h"
#include "PartColours.h"
#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

constexpr double textContrast = 4.5;
constexpr double markContrast = 3.0;
constexpr int colourTolerance = 6;

/** A control's place in the grabbed window, less what lies over it. */
QRegion visibleRegion(const QWidget* widget, const QWidget* window)
{
    QRegion region(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            break;
        region &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (above && above->isVisible() && !above->isWindow()
                && !above->testAttribute(Qt::WA_TransparentForMouseEvents))
                region -= QRect(above->mapTo(window, QPoint(0, 0)), above->size());
        }
    }
    return region;
}

QRect inWindow(const QWidget* widget, const QRect& local, const QWidget* window)
{
    return local.translated(widget->mapTo(window, QPoint(0, 0)));
}

/** What one window, in one edition and palette, gets wrong. */
class WindowInspector {
public:
    WindowInspector(QString label, QWidget* window, bool highContrast)
        : m_label(std::move(label))
        , m_window(window)
        , m_highContrast(highContrast)
    {
    }

    /** The normal palette's texts below the contrast rule, as the designs colour them. */
    QStringList shortfalls() const { return m_shortfalls; }

    QStringList run()
    {
        m_shot = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (m_shot.isNull()) {
            fail(QString(), QStringLiteral("could not be grabbed"));
            return m_failures;
        }
        // VEK_RENDER_SAVE=folder keeps every grab, to look at what the test saw.
        if (const QString folder = qEnvironmentVariable("VEK_RENDER_SAVE"); !folder.isEmpty())
            m_shot.save(folder + QLatin1Char('/') + QString(m_label).replace(QLatin1Char(' '), QLatin1Char('_'))
                + QStringLiteral(".png"));
        const QList<QWidget*> all = m_window->findChildren<QWidget*>();
        for (QWidget* widget : all) {
            if (!widget->isVisibleTo(m_window) || widget->isWindow() || widget->width() <= 0 || widget->height() <= 0)
                continue;
            inspect(widget);
        }
        if (!m_highContrast)
            checkDesignColours();
        return m_failures;
    }

private:
    QString nameOf(const QWidget* widget) const
    {
        QString name = widget->objectName();
        for (const QWidget* w = widget->parentWidget(); name.isEmpty() && w && w != m_window; w = w->parentWidget())
            name = w->objectName().isEmpty()
                ? QString()
                : w->objectName() + QStringLiteral(" > ") + QLatin1String(widget->metaObject()->className());
        return name.isEmpty() ? QLatin1String(widget->metaObject()->className()) : name;
    }

    void fail(const QString& control, const QString& what)
    {
        m_failures.append(
            QStringLiteral("%1, %2: %3").arg(m_label, control.isEmpty() ? QStringLiteral("window") : control, what));
    }

    /** A text in `area` (window coordinates, within `region`): its ink against what lies behind it. */
    void checkText(const QString& control, const QString& text, const QRect& area, const QRegion& region)
    {
        if (text.trimmed().isEmpty())
            return;
        const QRegion where = region & area;
        if (where.isEmpty())
            return;
        const QColor back = painted::dominant(m_shot, where);
        const painted::Ink ink = painted::inkOf(m_shot, where, back);
        if (ink.contrast >= textContrast)
            return;
        const QString what = QStringLiteral("text \"%1\" in %2 on %3, contrast %4:1")
                                 .arg(text.left(40), painted::name(ink.colour), painted::name(back))
                                 .arg(ink.contrast, 0, 'f', 2);
        // The normal palette keeps the colours the designs give; where they fall short it is noted.
        if (m_highContrast)
            fail(control, what);
        else
            m_shortfalls.append(QStringLiteral("%1, %2: %3").arg(m_label, control, what));
    }

    /** A mark (indicator, icon) in `area` against the background `back`. */
    void checkMark(
        const QString& control, const QString& what, const QRect& area, const QRegion& region, const QColor& back)
    {
        if (!m_highContrast)
            return;
        const QRegion where = region & area;
        if (where.isEmpty() || !back.isValid())
            return;
        const painted::Ink ink = painted::inkOf(m_shot, where, back);
        if (ink.contrast < markContrast) {
            fail(control,
                QStringLiteral("%1 in %2 on %3, contrast %4:1")
                    .arg(what, painted::name(ink.colour), painted::name(back))
                    .arg(ink.contrast, 0, 'f', 2));
        }
    }

    void checkFits(const QString& control, const QString& text, const QSize& needed, const QSize& room)
    {
        if (text.trimmed().isEmpty())
            return;
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1) {
            fail(control,
                QStringLiteral("caption \"%1\" is cut: it needs %2 x %3 pixels, the control gives %4 x %5")
                    .arg(text.left(40))
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(room.width())
                    .arg(room.height()));
        }
    }

    void inspect(QWidget* widget)
    {
        const QString name = nameOf(widget);
        const QRegion region = visibleRegion(widget, m_window);
        if (region.isEmpty())
            return;
        const QRect whole = inWindow(widget, widget->rect(), m_window);

        if (auto* grid = qobject_cast<DataWindowControl*>(widget)) {
            inspectGrid(grid, name, region);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                const QRect item = bar->actionGeometry(action);
                if (!action->isVisible() || action->text().isEmpty())
                    continue;
                if (item.isEmpty() || !bar->rect().contains(item)) {
                    fail(name, QStringLiteral("menu \"%1\" does not show in the menu bar").arg(action->text()));
                    continue;
                }
                checkText(name, action->text(), inWindow(bar, item, m_window), region);
            }
        } else if (auto* picture = qobject_cast<PictureButton*>(widget)) {
            const QColor back = painted::dominant(m_shot, region & whole);
            if (!picture->text().isEmpty()) {
                const QRect room = picture->captionRect();
                const QRect needed = QFontMetrics(picture->captionFont())
                                         .boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                             picture->captionFlags(), picture->text());
                checkFits(name, picture->text(), needed.size(), room.size());
                checkText(name, picture->text(), inWindow(picture, room, m_window), region);
            }
            if (picture->hasPicture() && picture->text().isEmpty())
                checkMark(
                    name, QStringLiteral("picture"), inWindow(picture, picture->pictureRect(), m_window), region, back);
        } else if (qobject_cast<RadioButton*>(widget) || qobject_cast<CheckBox*>(widget)) {
            inspectIndicatorButton(static_cast<QAbstractButton*>(widget), name, region);
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            const QColor back = painted::dominant(m_shot, region & whole);
            if (!tool->icon().isNull())
                checkMark(name, QStringLiteral("icon"), whole.adjusted(2, 2, -2, -2), region, back);
            else
                checkText(name, tool->text(), whole, region);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
                return;
            const QRect contents = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(contents.topLeft(), QSize(contents.width(), 10000)), flags, label->text());
            checkFits(name, label->text(), needed.size(), contents.size());
            const QRect drawn = label->fontMetrics().boundingRect(contents, flags, label->text()) & contents;
            checkText(name, label->text(), inWindow(label, drawn, m_window), region);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty())
                return;
            const QFontMetrics metrics = group->fontMetrics();
            checkFits(name, group->title(), QSize(metrics.horizontalAdvance(group->title()) + 8, 0), group->size());
            checkText(name, group->title(), QRect(whole.topLeft(), QSize(whole.width(), metrics.height() + 4)), region);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            checkText(name, line->text(), inWindow(line, line->rect().adjusted(2, 2, -2, -2), m_window), region);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            QWidget* viewport = plain->viewport();
            checkText(name, plain->toPlainText(), inWindow(viewport, viewport->rect(), m_window),
                visibleRegion(viewport, m_window));
        } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            const QString text = edit->toPlainText();
            QWidget* viewport = edit->viewport();
            const int height = qMin(viewport->height(), qMax(1, int(edit->document()->size().height())));
            checkText(name, text, inWindow(viewport, QRect(0, 0, viewport->width(), height), m_window),
                visibleRegion(viewport, m_window));
        }
    }

    static QRect indicatorRect(QAbstractButton* button)
    {
        const bool radio = qobject_cast<RadioButton*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        return button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    }

    void inspectIndicatorButton(QAbstractButton* button, const QString& name, const QRegion& region)
    {
        const bool radio = qobject_cast<RadioButton*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        QStyle* style = button->style();
        const QRect indicator = style->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        const QRect contents = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QRect whole = inWindow(button, button->rect(), m_window);
        const QRect mark = inWindow(button, indicator, m_window);
        const QColor back = painted::dominant(m_shot, (region & whole) - mark);
        checkMark(name, radio ? QStringLiteral("radio indicator") : QStringLiteral("check box"), mark, region, back);
        if (!button->text().isEmpty()) {
            const QSize needed(button->fontMetrics().horizontalAdvance(button->text()), button->fontMetrics().height());
            checkFits(name, button->text(), needed, QSize(button->width() - contents.left(), button->height()));
            checkText(name, button->text(), inWindow(button, contents, m_window), region);
        }
    }

    /** The tooltip that the grid shows at `at` (grid coordinates). */
    static QString toolTipAt(DataWindowControl* grid, const QPoint& at)
    {
        QWidget* target = grid->childAt(at);
        if (!target)
            return {};
        const QPoint local = target->mapFrom(grid, at);
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
        QCoreApplication::sendEvent(target, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

    void inspectGrid(DataWindowControl* grid, const QString& name, const QRegion& region)
    {
        const GridPresentation& presentation = grid->presentation();
        // The header band: captions, which must fit.
        for (const GridTextObject& text : presentation.texts()) {
            if (!text.visible || text.text.trimmed().isEmpty())
                continue;
            const QRect rect = grid->objectRect(0, text.name);
            if (rect.isEmpty())
                continue;
            const QString control = name + QLatin1Char('/') + text.name;
            // A header text that its design makes too small for it must show whole in a tooltip.
            if (!grid->cutText(0, text.name).isEmpty()) {
                const QString tip = toolTipAt(grid, rect.center());
                if (tip != text.text)
                    fail(control,
                        QStringLiteral("header text \"%1\" is cut and its tooltip shows \"%2\"")
                            .arg(text.text.left(40), tip));
                else
                    m_shortfalls.append(
                        QStringLiteral("%1, %2: header text \"%3\" is cut by its design; its tooltip shows it whole")
                            .arg(m_label, control, text.text));
            }
            checkText(control, text.text, inWindow(grid, rect, m_window), region);
        }
        // The rows in view: texts, radio buttons and check boxes.
        const DataWindowDef& def = grid->store().definition();
        const long rows = grid->store().rowCount();
        for (long row = 1; row <= rows; ++row) {
            for (const GridColumnObject& column : presentation.columns()) {
                if (!column.visible)
                    continue;
                const QRect rect = inWindow(grid, grid->objectRect(row, column.name), m_window);
                // A cell that the control's edge leaves mostly out of view is not read.
                const QRect shown = (region & rect).boundingRect();
                if (rect.isEmpty() || shown.width() * 2 < rect.width() || shown.height() * 2 < rect.height())
                    continue;
                const QString control = QStringLiteral("%1/%2:%3").arg(name, column.name).arg(row);
                const int col = def.columnIndex(column.name);
                if (column.editStyle == GridEditStyle::Edit) {
                    const QString text
                        = col > 0 ? grid->model().index(int(row - 1), col - 1).data().toString() : QString();
                    checkText(control, text, rect, region);
                } else {
                    checkMark(control, QStringLiteral("radio buttons and check boxes"), rect, region,
                        painted::dominant(m_shot, region & rect));
                }
            }
        }
    }

    /** The normal palette: each design colour of the table is what is painted behind its control. */
    void checkDesignColours()
    {
        const QString className = m_window->property("vekClassName").toString();
        for (const partcolours::Expected& row : partcolours::table()) {
            if (row.window != className)
                continue;
            if (row.control.isEmpty()) {
                checkWindowBackground(row.colour);
                continue;
            }
            QRegion area;
            const QString gridName = row.control.section(QLatin1Char('/'), 0, 0);
            if (row.control.contains(QLatin1Char('/'))) {
                auto* grid = m_window->findChild<DataWindowControl*>(gridName);
                const QString object = row.control.section(QLatin1Char('/'), 1).section(QLatin1Char(':'), 0, 0);
                if (grid && grid->isVisibleTo(m_window)) {
                    if (row.control.endsWith(QStringLiteral(":rows"))) {
                        // The object in every row that is in view.
                        const QRegion rows = visibleRegion(grid->view()->viewport(), m_window);
                        for (long r = 1; r <= grid->store().rowCount(); ++r)
                            area += rows & inWindow(grid, grid->objectRect(r, object), m_window);
                    } else {
                        area = visibleRegion(grid, m_window) & inWindow(grid, grid->objectRect(0, object), m_window);
                    }
                }
            } else if (QWidget* control = m_window->findChild<QWidget*>(row.control)) {
                if (control->isVisibleTo(m_window)) {
                    area = visibleRegion(control, m_window);
                    // Behind a radio button or check box is what surrounds its indicator.
                    if (auto* button = qobject_cast<QAbstractButton*>(control);
                        button && (qobject_cast<RadioButton*>(button) || qobject_cast<CheckBox*>(button)))
                        area -= inWindow(button, indicatorRect(button), m_window);
                    if (auto* edit = qobject_cast<QAbstractScrollArea*>(control))
                        area &= QRect(edit->viewport()->mapTo(m_window, QPoint(0, 0)), edit->viewport()->size());
                }
            }
            if (area.isEmpty()) {
                fail(row.control,
                    QStringLiteral("does not show, its design gives it %1").arg(painted::name(row.colour)));
                continue;
            }
            const QColor shown = painted::dominant(m_shot, area);
            if (painted::shareOf(m_shot, area, row.colour, colourTolerance) < 0.5) {
                fail(row.control,
                    QStringLiteral("background %1, its design gives it %2")
                        .arg(painted::name(shown), painted::name(row.colour)));
            }
        }
    }

    void checkWindowBackground(const QColor& expected)
    {
        QRegion free(m_shot.rect());
        for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow())
                free -= child->geometry();
        }
        if (free.isEmpty())
            return;
        if (painted::shareOf(m_shot, free, expected, colourTolerance) < 0.1) {
            fail(QString(),
                QStringLiteral("background %1, its design gives it %2")
                    .arg(painted::name(painted::dominant(m_shot, free)), painted::name(expected)));
        }
    }

    QString m_label;
    QWidget* m_window;
    bool m_highContrast;
    QImage m_shot;
    QStringList m_failures;
    QStringList m_shortfalls;
};

} // namespace

class TestWindowRender : public QObject {
    Q_OBJECT

    /** The classes to open: every registered window class. */
    static QStringList windowClasses() { return WindowRegistry::registeredClasses(); }

    /** Sets the globals that the windows read of the user's place in the assessment. */
    static void setPlace(int altContrast)
    {
        gi_altcontrast = altContrast;
        gi_vector = 1;
        gi_row_items = 1;
        gi_row_preguntes = 1;
        gi_row_valors = 0;
        gi_kindicador = 1;
        carrega_literals();
        carrega_colors();
    }

    /** Opens `className` and inspects it once it shows, modal or not; returns what is wrong. */
    static QStringList openAndInspect(const QString& className, const QString& label, int altContrast)
    {
        setPlace(altContrast);
        return openAndCheck(className, label, [=](QWidget* window) {
            WindowInspector inspector(label, window, altContrast == 1);
            const QStringList failures = inspector.run();
            for (const QString& shortfall : inspector.shortfalls())
                qInfo("as designed: %s", qPrintable(shortfall));
            return failures;
        });
    }

    /** Opens `className` and runs `check` on it once it shows, modal or not; returns what is wrong. */
    static QStringList openAndCheck(
        const QString& className, const QString& label, const std::function<QStringList(QWidget*)>& check)
    {
        QStringList failures;
        auto done = std::make_shared<bool>(false);
        auto inspect = [=, &failures](QWidget* window) {
            *done = true;
            window->setProperty("vekClassName", className);
            if (!QTest::qWaitForWindowExposed(window, 3000)) {
                failures.append(label + QStringLiteral(": the window did not show"));
                return;
            }
            // Let pending layouts, pictures and charts settle before the grab, on any screen.
            testsupport::growToItsControls(window);
            QCoreApplication::processEvents();
            failures += check(window);
        };
        // A modal window runs its loop inside open(): it is inspected from there, then closed.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            QWidget* window = WindowRegistry::find(className);
            if (*done || !window || !window->isVisible() || !qobject_cast<QDialog*>(window))
                return;
            poll->stop();
            inspect(window);
            WindowRegistry::close(window);
        });
        poll->start(20);
        QPointer<QWidget> opened = WindowRegistry::open(className);
        if (!*done) {
            if (opened && !opened->isHidden() && WindowRegistry::find(className) == opened)
                inspect(opened);
            else if (!*done)
                failures.append(label + QStringLiteral(": the window did not open"));
        }
        poll->stop();
        poll->deleteLater();
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return failures;
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        QVERIFY2(windowClasses().size() >= 20, qPrintable(windowClasses().join(u' ')));
        // Every window class with design colours is one that the program has.
        for (const QString& name : partcolours::windowsWithRows())
            QVERIFY2(WindowRegistry::isRegistered(name), qPrintable(name));
    }

    void init() { testsupport::beginWindowTest(); }
    void cleanup() { testsupport::endWindowTest(); }

    void everyWindowIsReadable_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("altContrast");
        for (int language = 1; language <= 5; ++language) {
            const QByteArray word = ProgramFolderFixture::folderWordOf(language).toLatin1();
            QTest::newRow(word + " normal") << language << 0;
            QTest::newRow(word + " high contrast") << language << 1;
        }
    }

    void everyWindowIsReadable()
    {
        QFETCH(int, language);
        QFETCH(int, altContrast);
        const QString word = ProgramFolderFixture::folderWordOf(language);
        ProgramFolderFixture fixture(language, ProgramFolderFixture::Connect::Sqlca,
            QStringLiteral(VEK_SOURCE_DIR "/db/content/%1.sql").arg(word));
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        for (const char* folder : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"})
            QVERIFY(fixture.copyShipped(QLatin1String(folder)));
        QVERIFY(fixture.copyShipped(QStringLiteral("docs/") + word));
        QString error;
        QVERIFY2(fixture.database().execute(
                     QStringLiteral("UPDATE t_parametres SET valor = '%1' WHERE id_parametres = 2;").arg(altContrast),
                     &error, fixture.dsn()),
            qPrintable(error));

        QStringList failures;
        for (const QString& className : windowClasses()) {
            const QString label
                = QStringLiteral("%1 (%2, %3)")
                      .arg(className, word, altContrast ? QStringLiteral("high contrast") : QStringLiteral("normal"));
            failures += openAndInspect(className, label, altContrast);
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(QStringLiteral("\n") + failures.join(QLatin1Char('\n'))));
    }

    /** An edition's shipped content and pictures, in the palette asked for; nullptr when it cannot be made. */
    static std::unique_ptr<ProgramFolderFixture> shippedEdition(int language, int altContrast)
    {
        const QString word = ProgramFolderFixture::folderWordOf(language);
        auto fixture = std::make_unique<ProgramFolderFixture>(language, ProgramFolderFixture::Connect::Sqlca,
            QStringLiteral(VEK_SOURCE_DIR "/db/content/%1.sql").arg(word));
        bool ok = fixture->isValid();
        for (const char* folder : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"})
            ok = ok && fixture->copyShipped(QLatin1String(folder));
        ok = ok
            && fixture->database().execute(
                QStringLiteral("UPDATE t_parametres SET valor = '%1' WHERE id_parametres = 2;").arg(altContrast),
                nullptr, fixture->dsn());
        return ok ? std::move(fixture) : nullptr;
    }

    void notApplicableGridStaysReadable_data()
    {
        QTest::addColumn<int>("altContrast");
        QTest::newRow("normal") << 0;
        QTest::newRow("high contrast") << 1;
    }

    /**
     * The indicator detail's value grid, once the user marks the indicator not applicable, takes
     * no clicks, and its values keep 4.5:1 against what is painted behind them; in the normal
     * palette that is the window background of an edit.
     */
    void notApplicableGridStaysReadable()
    {
        QFETCH(int, altContrast);
        const std::unique_ptr<ProgramFolderFixture> fixture = shippedEdition(5, altContrast);
        QVERIFY(fixture);
        setPlace(altContrast);
        // An indicator with columns of values, given values as the user enters them.
        gi_kindicador = fixture->database()
                            .query(QStringLiteral("SELECT MIN(k_indicador) FROM t_indicadors WHERE cols >= 2 AND "
                                                  "format_grafic BETWEEN 2 AND 6"),
                                fixture->dsn())
                            .trimmed()
                            .toInt();
        QVERIFY(gi_kindicador > 0);
        QString error;
        QVERIFY2(
            fixture->database().execute(
                QStringLiteral("INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2) VALUES "
                               "(9001, %1, '2024-01-31 00:00:00', 1280000, 48.15), "
                               "(9002, %1, '2024-06-30 00:00:00', 7, 12345.5);")
                    .arg(gi_kindicador),
                &error, fixture->dsn()),
            qPrintable(error));
        const QStringList failures = openAndCheck(
            QStringLiteral("w_detall_indicador"), QStringLiteral("w_detall_indicador"), [=](QWidget* window) {
                QStringList problems;
                auto* notApplicable = window->findChild<QAbstractButton*>(QStringLiteral("cbx_3"));
                auto* grid = window->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
                if (!notApplicable || !grid || grid->store().rowCount() < 1)
                    return QStringList{QStringLiteral("no not-applicable box or no values")};
                if (!notApplicable->isChecked())
                    QTest::mouseClick(notApplicable, Qt::LeftButton, {}, QPoint(8, notApplicable->height() / 2));
                if (!notApplicable->isChecked())
                    return QStringList{QStringLiteral("the indicator could not be marked not applicable")};
                QCoreApplication::processEvents();

                QSignalSpy clicks(grid, &DataWindowControl::clicked);
                const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QRegion shown = visibleRegion(grid->view()->viewport(), window);
                const QColor background = painted::dominant(shot, shown);
                if (altContrast == 0 && background != QApplication::palette().color(QPalette::Base))
                    problems << QStringLiteral("grid background %1, an edit's is %2")
                                    .arg(painted::name(background),
                                        painted::name(QApplication::palette().color(QPalette::Base)));
                int read = 0;
                const DataWindowDef& def = grid->store().definition();
                for (long row = 1; row <= grid->store().rowCount(); ++row) {
                    for (const GridColumnObject& column : grid->presentation().columns()) {
                        const int col = def.columnIndex(column.name);
                        const QRect rect = inWindow(grid, grid->objectRect(row, column.name), window);
                        if (!column.visible || col <= 0 || rect.isEmpty() || !shown.contains(rect.center())
                            || grid->model().index(int(row - 1), col - 1).data().toString().isEmpty())
                            continue;
                        const QRegion area = shown & rect;
                        const QColor behind = painted::dominant(shot, area);
                        const painted::Ink ink = painted::inkOf(shot, area, behind);
                        ++read;
                        if (ink.contrast < textContrast)
                            problems << QStringLiteral("%1:%2 at %3:1")
                                            .arg(column.name)
                                            .arg(row)
                                            .arg(ink.contrast, 0, 'f', 2);
                        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                            grid->view()->viewport()->mapFrom(window, rect.center()));
                    }
                }
                if (read == 0)
                    problems << QStringLiteral("no value of the grid is in view");
                if (!clicks.isEmpty())
                    problems << QStringLiteral("the grid took %1 clicks").arg(clicks.size());
                return problems;
            });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void valueDialogFrameShowsItsColour_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("vector 1") << 1 << QColor(42, 187, 237);
        QTest::newRow("vector 2") << 2 << QColor(189, 188, 72);
        QTest::newRow("vector 3") << 3 << QColor(254, 134, 12);
    }

    /** The traffic light's frame in the value dialog paints the vector's colour itself, unshaded. */
    void valueDialogFrameShowsItsColour()
    {
        QFETCH(int, vector);
        QFETCH(QColor, colour);
        const std::unique_ptr<ProgramFolderFixture> fixture = shippedEdition(1, 0);
        QVERIFY(fixture);
        setPlace(0);
        gi_vector = vector;
        // A traffic-light indicator.
        gi_kindicador
            = fixture->database()
                  .query(QStringLiteral("SELECT MIN(k_indicador) FROM t_indicadors WHERE cols = 0"), fixture->dsn())
                  .trimmed()
                  .toInt();
        QVERIFY(gi_kindicador > 0);
        const QStringList failures
            = openAndCheck(QStringLiteral("w_valors_ind"), QStringLiteral("w_valors_ind"), [=](QWidget* window) {
                  auto* frame = window->findChild<QWidget*>(QStringLiteral("gb_1"));
                  if (!frame || !frame->isVisible())
                      return QStringList{QStringLiteral("no traffic-light frame in view")};
                  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
                  // Inside the frame's line, less the controls that lie on it.
                  QRegion inside
                      = visibleRegion(frame, window) & inWindow(frame, frame->rect().adjusted(3, 20, -3, -3), window);
                  for (QWidget* other : window->findChildren<QWidget*>()) {
                      if (other != frame && other->isVisible() && !other->isAncestorOf(frame)
                          && !frame->isAncestorOf(other) && other->parentWidget() == frame->parentWidget()
                          && other->geometry() != frame->geometry())
                          inside -= QRect(other->mapTo(window, QPoint(0, 0)), other->size());
                  }
                  const double share = painted::shareOf(shot, inside, colour, 0);
                  if (share < 0.9)
                      return QStringList{QStringLiteral("the frame shows %1 on %2 % of it, %3 elsewhere")
                                             .arg(painted::name(colour))
                                             .arg(int(share * 100))
                                             .arg(painted::name(painted::dominant(shot, inside)))};
                  return QStringList{};
              });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    /**
     * Every answer label of the question list shows whole beside its button, also the last one
     * beside the scroll bar (run at 1600 x 1000 too). English has the widest texts.
     */
    void questionListAnswersShowWhole()
    {
        const std::unique_ptr<ProgramFolderFixture> fixture = shippedEdition(5, 0);
        QVERIFY(fixture);
        setPlace(0);
        const QStringList failures
            = openAndCheck(QStringLiteral("w_preguntes"), QStringLiteral("w_preguntes"), [](QWidget* window) {
                  QStringList problems;
                  auto* grid = window->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
                  if (!grid || grid->store().rowCount() < 1)
                      return QStringList{QStringLiteral("no question list")};
                  const GridColumnObject* answers = grid->presentation().column(QStringLiteral("valor"));
                  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
                  const QRegion shown = visibleRegion(grid->view()->viewport(), window);
                  QFont font(answers->font.family);
                  font.setPointSize(answers->font.pointSize);
                  const auto count = int(answers->codeTable.size());
                  const QColor textColor = grid->objectColor(answers->name);
                  int rows = 0;
                  for (long row = 1; row <= grid->store().rowCount(); ++row) {
                      const QRect rect = inWindow(grid, grid->objectRect(row, answers->name), window);
                      if (!shown.contains(QPoint(rect.left() + 2, rect.center().y())))
                          continue;
                      ++rows;
                      // Runs of ink columns across the answers in view: a button, then its label, for each.
                      const QRect visible = (shown & rect).boundingRect();
                      const QColor behind = painted::dominant(shot, QRegion(visible));
                      auto inkAt = [&](int x) {
                          for (int y = visible.top(); y <= visible.bottom(); ++y) {
                              const QColor c = shot.pixelColor(x, y);
                              if (std::abs(c.red() - behind.red()) + std::abs(c.green() - behind.green())
                                      + std::abs(c.blue() - behind.blue())
                                  > 150)
                                  return true;
                          }
                          return false;
                      };
                      QList<std::pair<int, int>> runs;
                      for (int x = visible.left(); x <= visible.right(); ++x) {
                          if (!inkAt(x))
                              continue;
                          if (!runs.isEmpty() && runs.last().second == x - 1)
                              runs.last().second = x;
                          else
                              runs.append({x, x});
                      }
                      if (runs.size() != 2 * count) {
                          problems << QStringLiteral("row %1: %2 runs of ink for %3 answers")
                                          .arg(row)
                                          .arg(runs.size())
                                          .arg(count);
                          continue;
                      }
                      for (int i = 0; i < count; ++i) {
                          const QString label = answers->codeTable.at(i).label;
                          QPixmap alone(60, 40);
                          alone.fill(behind);
                          {
                              QPainter painter(&alone);
                              painter.setFont(font);
                              painter.setPen(textColor);
                              painter.drawText(20, 30, label);
                          }
                          const QImage aloneImage = alone.toImage();
                          int aloneLeft = 60;
                          int aloneRight = -1;
                          for (int x = 0; x < 60; ++x) {
                              for (int y = 0; y < 40; ++y) {
                                  const QColor c = aloneImage.pixelColor(x, y);
                                  if (std::abs(c.red() - behind.red()) + std::abs(c.green() - behind.green())
                                          + std::abs(c.blue() - behind.blue())
                                      > 150) {
                                      aloneLeft = std::min(aloneLeft, x);
                                      aloneRight = std::max(aloneRight, x);
                                  }
                              }
                          }
                          const std::pair<int, int> run = runs.at(2 * i + 1);
                          const int width = run.second - run.first + 1;
                          if (std::abs(width - (aloneRight - aloneLeft + 1)) > 1 || run.second >= visible.right())
                              problems << QStringLiteral("row %1: label \"%2\" shows %3 px of ink, alone %4 px")
                                              .arg(row)
                                              .arg(label)
                                              .arg(width)
                                              .arg(aloneRight - aloneLeft + 1);
                      }
                  }
                  if (rows == 0)
                      problems << QStringLiteral("no answer in view");
                  return problems;
              });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    /** A grid cell whose text does not fit shows the whole text in a tooltip; one that fits shows none. */
    void cutGridTextsShowWhole()
    {
        ProgramFolderFixture fixture(
            5, ProgramFolderFixture::Connect::Sqlca, QStringLiteral(VEK_SOURCE_DIR "/db/content/eng.sql"));
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        setPlace(0);
        QPointer<QWidget> list = WindowRegistry::open(QStringLiteral("w_preguntes"));
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        auto* grid = list->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
        QVERIFY(grid);
        const QString column = QStringLiteral("pregunta");
        const int col = grid->store().definition().columnIndex(column);
        const GridColumnObject* object = grid->presentation().column(column);
        QVERIFY(col > 0 && object);
        QFont font(object->font.family);
        font.setPointSize(object->font.pointSize);
        font.setBold(object->font.bold);
        const QFontMetrics metrics(font);

        int cut = 0;
        int whole = 0;
        QWidget* viewport = grid->view()->viewport();
        for (long row = 1; row <= grid->store().rowCount(); ++row) {
            const QRect rect = grid->objectRect(row, column);
            const QPoint at = viewport->mapFrom(grid, rect.center());
            if (rect.isEmpty() || !viewport->rect().contains(at))
                continue;
            const QString text = grid->model().index(int(row - 1), col - 1).data().toString();
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &help);
            const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
            if (metrics.horizontalAdvance(text) > rect.width() - 2) {
                QCOMPARE(shown, text);
                ++cut;
            } else {
                QVERIFY2(shown.isEmpty(), qPrintable(shown));
                ++whole;
            }
        }
        QToolTip::hideText();
        // The shipped questions are long: most are cut in the list, and the check saw some.
        QVERIFY2(cut > 0, "no question text is cut in the list");
    }
};

VEK_REGISTER_TEST(TestWindowRender)
#include "TestWindowRender.moc"
