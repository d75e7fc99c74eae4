// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/EditMask.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Line.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/ResponseWindow.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QStringList g_eventLog;

// A dialog with a value edit and a button, as the value dialogs have.
class tc_dialog : public ResponseWindow {
public:
    explicit tc_dialog(QWidget* parent)
        : ResponseWindow(parent)
    {
        edit = new SingleLineEdit(this);
        edit->setObjectName(QStringLiteral("sle_2"));
        placeInUnits(edit, 40, 40, 800, 80);
        button = new PictureButton(this);
        button->setObjectName(QStringLiteral("pb_3"));
        placeInUnits(button, 40, 200, 247, 216);
        connect(edit, &SingleLineEdit::modified, this, [] { g_eventLog << QStringLiteral("modified"); });
        connect(button, &QPushButton::clicked, this, [] { g_eventLog << QStringLiteral("clicked"); });
    }

    SingleLineEdit* edit;
    PictureButton* button;
    static inline std::function<void(tc_dialog*)> whileRunning;

protected:
    void openEvent() override
    {
        ResponseWindow::openEvent();
        QTimer::singleShot(0, this, [this] {
            if (whileRunning)
                whileRunning(this);
            WindowRegistry::close(this);
        });
    }
};

/** Ends an edit the way leaving it with Tab does. */
void leave(QWidget* edit)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

VEK_REGISTER_WINDOW(tc_dialog)

class TestControls : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_previousDir;

    [[nodiscard]] bool writePicture(
        const QString& relative, const QSize& size, const QColor& colour, const char* format)
    {
        const QString path = m_folder.filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path, format, 100);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(writePicture(QStringLiteral("ICONES/ico_boto.JPG"), QSize(120, 30), Qt::red, "JPG"));
        QVERIFY(writePicture(QStringLiteral("ICONES/ico_blau.png"), QSize(120, 30), Qt::blue, "PNG"));
        QVERIFY(writePicture(QStringLiteral("ICONES/ico_quadrat.png"), QSize(32, 32), Qt::red, "PNG"));
        QVERIFY(writePicture(QStringLiteral("IMATGES/senefa.png"), QSize(30, 20), Qt::green, "PNG"));
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        g_eventLog.clear();
    }

    void cleanup()
    {
        tc_dialog::whileRunning = nullptr;
        Shell::setRecording(false);
        Shell::clearRecorded();
    }

    void layoutUnits_data()
    {
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("a control") << QRect(320, 400, 640, 80) << QRect(70, 100, 140, 20);
        QTest::newRow("a quarter of the width") << QRect(320, 400, 320, 80) << QRect(70, 100, 70, 20);
        QTest::newRow("the frame's design size") << QRect(0, 0, 5230, 3164) << QRect(0, 0, 1144, 791);
        QTest::newRow("fractions are dropped") << QRect(31, 3, 33, 7) << QRect(6, 0, 7, 1);
    }

    void layoutUnits()
    {
        QFETCH(QRect, units);
        QFETCH(QRect, pixels);
        QCOMPARE(unitRect(units.x(), units.y(), units.width(), units.height()), pixels);
        QWidget window;
        StaticText text(&window);
        placeInUnits(&text, units.x(), units.y(), units.width(), units.height());
        QCOMPARE(text.geometry(), pixels);
    }

    void colourLongs_data()
    {
        QTest::addColumn<long>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("black") << 0L << QColor(0, 0, 0);
        QTest::newRow("white") << Color::White << QColor(255, 255, 255);
        QTest::newRow("red is the low byte") << 255L << QColor(255, 0, 0);
        QTest::newRow("green times 256") << 65280L << QColor(0, 255, 0);
        QTest::newRow("blue times 65536") << 16711680L << QColor(0, 0, 255);
        QTest::newRow("a palette blue") << Color::rgb(0, 131, 215) << QColor(0, 131, 215);
        QTest::newRow("window text") << Color::WindowText << QGuiApplication::palette().color(QPalette::WindowText);
        QTest::newRow("button face") << Color::ButtonFace << QGuiApplication::palette().color(QPalette::Button);
        QTest::newRow("window background")
            << Color::WindowBackground << QGuiApplication::palette().color(QPalette::Base);
        QTest::newRow("transparent") << Color::Transparent << QColor(Qt::transparent);
        QTest::newRow("highlighted text by number")
            << Color::SystemBase + 14 << QGuiApplication::palette().color(QPalette::HighlightedText);
    }

    void colourLongs()
    {
        QFETCH(long, colour);
        QFETCH(QColor, expected);
        QCOMPARE(Color::toQColor(colour), expected);
        if (colour >= 0 && colour <= Color::White)
            QCOMPARE(Color::fromQColor(expected), colour);
    }

    void accessibleNameIsCaptionElseTooltip()
    {
        QWidget window;
        PictureButton captioned(&window);
        captioned.setToolTip(QStringLiteral("tooltip"));
        captioned.setText(QStringLiteral("Avaluació"));
        QCOMPARE(captioned.accessibleName(), QStringLiteral("Avaluació"));

        PictureButton iconOnly(&window);
        iconOnly.setToolTip(QStringLiteral("Sortir"));
        QCOMPARE(iconOnly.accessibleName(), QStringLiteral("Sortir"));
        iconOnly.setToolTip(QStringLiteral("Ajuda"));
        QCOMPARE(iconOnly.accessibleName(), QStringLiteral("Ajuda"));

        StaticText heading(&window);
        heading.setText(QStringLiteral("Títol"));
        QCOMPARE(heading.accessibleName(), QStringLiteral("Títol"));

        RadioButton radio(&window);
        radio.setToolTip(QStringLiteral("Valor 1"));
        QCOMPARE(radio.accessibleName(), QStringLiteral("Valor 1"));
        radio.setText(QStringLiteral("u"));
        QCOMPARE(radio.accessibleName(), QStringLiteral("u"));

        PictureHyperlink link(&window);
        link.setToolTip(QStringLiteral("Logo"));
        QCOMPARE(link.accessibleName(), QStringLiteral("Logo"));

        SingleLineEdit edit(&window);
        edit.setToolTip(QStringLiteral("Nom"));
        QCOMPARE(edit.accessibleName(), QStringLiteral("Nom"));
    }

    void pictureButtonShowsPictureAndCaption()
    {
        QWidget window;
        window.resize(300, 100);
        PictureButton button(&window);
        placeInUnits(&button, 64, 40, 1024, 160);
        // Stored with other case and backslashes than the file on disk.
        button.setPictureName(QStringLiteral("icones\\ICO_BOTO.jpg"));
        QVERIFY(button.hasPicture());
        button.setTextColor(Color::Black);
        button.setDesignFont(QStringLiteral("Verdana"), 9, true);
        button.setText(QStringLiteral("WWWWWW"));

        const QImage face = button.grab().toImage();
        const QPoint centre = face.rect().center();
        const QPoint probe(centre.x() - 55, centre.y()); // on the picture, left of the caption
        QVERIFY(isRed(face.pixel(probe)));
        int dark = 0;
        for (int x = centre.x() - 30; x <= centre.x() + 30; ++x) {
            for (int y = centre.y() - 4; y <= centre.y() + 4; ++y)
                dark += qGray(face.pixel(x, y)) < 80 ? 1 : 0;
        }
        QVERIFY2(dark > 10, "the caption is drawn over the picture");

        button.setEnabled(false);
        const QRgb greyed = button.grab().toImage().pixel(probe);
        QVERIFY2(!isRed(greyed), "a disabled button shows its picture greyed");

        button.setEnabled(true);
        button.setPictureName(QStringLiteral("ICONES\\ico_blau.png"));
        const QRgb swapped = button.grab().toImage().pixel(probe);
        QVERIFY(qBlue(swapped) > 200 && qRed(swapped) < 60);

        button.setPictureName(QStringLiteral("ICONES\\missing.gif"));
        QVERIFY(!button.hasPicture());
    }

    void anIconStandsBesideItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::newRow("short caption") << QStringLiteral("Social") << 160;
        QTest::newRow("caption that takes a smaller size") << QStringLiteral("Environmental") << 150;
    }

    void anIconStandsBesideItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QWidget window;
        PictureButton button(&window);
        button.setGeometry(0, 0, width, 32);
        button.setPictureName(QStringLiteral("ICONES\\ico_quadrat.png"));
        button.setTextColor(Color::Black);
        button.setDesignFont(QStringLiteral("Verdana"), 12, true);
        button.setText(caption);

        const QImage face = button.grab().toImage();
        QRect red;
        QRect ink;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (isRed(face.pixel(x, y)))
                    red |= QRect(x, y, 1, 1);
                else if (qGray(face.pixel(x, y)) < 80 && x > 2 && x < face.width() - 3 && y > 2
                    && y < face.height() - 3)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(red.width() > 16, "the icon is not drawn");
        QVERIFY2(ink.width() > 20, "the caption is not drawn");
        // The caption starts right of the icon and ends inside the button, whole.
        QVERIFY2(ink.left() > red.right(),
            qPrintable(QStringLiteral("caption at x %1, icon to x %2").arg(ink.left()).arg(red.right())));
        QVERIFY2(ink.right() < face.width() - 4,
            qPrintable(QStringLiteral("caption to x %1 of %2").arg(ink.right()).arg(face.width())));
    }

    void editLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* kind : {"single-line", "multi-line"}) {
            for (const char* way : {"typed", "pasted"})
                QTest::addRow("%s, %s", kind, way) << QString::fromLatin1(kind) << QString::fromLatin1(way);
        }
    }

    void editLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QWidget window;
        QWidget* edit = nullptr;
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
        std::function<void()> paste;
        if (kind == QLatin1String("single-line")) {
            auto* sle = new SingleLineEdit(&window);
            sle->setLimit(50);
            text = [sle] { return sle->text(); };
            setText = [sle](const QString& t) { sle->setText(t); };
            paste = [sle] { sle->paste(); };
            edit = sle;
        } else {
            auto* mle = new MultiLineEdit(&window);
            mle->setLimit(50);
            text = [mle] { return mle->text(); };
            setText = [mle](const QString& t) { mle->setText(t); };
            paste = [mle] { mle->paste(); };
            edit = mle;
        }
        const QString long60(60, QLatin1Char('x'));
        if (way == QLatin1String("typed")) {
            QTest::keyClicks(edit, QString(51, QLatin1Char('x')));
        } else {
            QGuiApplication::clipboard()->setText(long60);
            paste();
        }
        QCOMPARE(text(), QString(50, QLatin1Char('x')));
    }

    void aLimitCountsCharactersAndKeepsNulOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("single-line") << QStringLiteral("single-line");
        QTest::newRow("multi-line") << QStringLiteral("multi-line");
    }

    void aLimitCountsCharactersAndKeepsNulOut()
    {
        QFETCH(QString, kind);
        QWidget window;
        QWidget* edit = nullptr;
        std::function<QString()> text;
        std::function<void()> paste;
        if (kind == QLatin1String("single-line")) {
            auto* sle = new SingleLineEdit(&window);
            sle->setLimit(5);
            text = [sle] { return sle->text(); };
            paste = [sle] { sle->paste(); };
            edit = sle;
        } else {
            auto* mle = new MultiLineEdit(&window);
            mle->setLimit(5);
            text = [mle] { return mle->text(); };
            paste = [mle] { mle->paste(); };
            edit = mle;
        }
        window.show();
        edit->setFocus();
        const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units, one character
        // Four emoji and "ab" do not fit five characters: the paste ends after "a", no pair is split.
        QGuiApplication::clipboard()->setText(emoji + emoji + emoji + emoji + QStringLiteral("ab"));
        paste();
        QCOMPARE(text(), emoji + emoji + emoji + emoji + QStringLiteral("a"));
        // At the limit a typed emoji does not get in, nor half of it.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
        QApplication::sendEvent(edit, &typed);
        QCOMPARE(text(), emoji + emoji + emoji + emoji + QStringLiteral("a"));

        // A NUL is dropped from a paste; what follows it comes in.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("x") + QChar(u'\0') + QStringLiteral("yz"));
        paste();
        QCOMPARE(text(), QStringLiteral("xyz"));
    }

    void aHalfOfAPairBecomesAReplacement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("single-line") << QStringLiteral("single-line");
        QTest::newRow("multi-line") << QStringLiteral("multi-line");
    }

    // Neither a paste nor a stored text leaves half of a surrogate pair in an edit; the rest of
    // the text and whole pairs stay.
    void aHalfOfAPairBecomesAReplacement()
    {
        QFETCH(QString, kind);
        QWidget window;
        QWidget* edit = nullptr;
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
        if (kind == QLatin1String("single-line")) {
            auto* sle = new SingleLineEdit(&window);
            text = [sle] { return sle->text(); };
            setText = [sle](const QString& t) { sle->setText(t); };
            edit = sle;
        } else {
            auto* mle = new MultiLineEdit(&window);
            text = [mle] { return mle->text(); };
            setText = [mle](const QString& t) { mle->setText(t); };
            edit = mle;
        }
        window.show();
        edit->setFocus();
        const QString emoji = QStringLiteral("\U0001F600");
        const QString replacement(QChar(0xFFFD));
        QGuiApplication::clipboard()->setText(QStringLiteral("x") + emoji.at(0) + QStringLiteral("y") + emoji);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), QStringLiteral("x") + replacement + QStringLiteral("y") + emoji);
        QGuiApplication::clipboard()->setText(emoji.at(1));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), QStringLiteral("x") + replacement + QStringLiteral("y") + emoji + replacement);

        // A text another program stored with a half in it is shown with U+FFFD in its place.
        setText(QStringLiteral("before ") + emoji.at(1) + QStringLiteral(" after"));
        QCOMPARE(text(), QStringLiteral("before ") + replacement + QStringLiteral(" after"));
    }

    void aStoredTextLongerThanTheLimitIsShownWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("single-line") << QStringLiteral("single-line");
        QTest::newRow("multi-line") << QStringLiteral("multi-line");
    }

    void aStoredTextLongerThanTheLimitIsShownWhole()
    {
        QFETCH(QString, kind);
        QWidget window;
        QWidget* edit = nullptr;
        std::function<QString()> text;
        std::function<bool()> exceeds;
        const QString stored = QString(69, QLatin1Char('s')) + QStringLiteral("\U0001F600");
        if (kind == QLatin1String("single-line")) {
            auto* sle = new SingleLineEdit(&window);
            sle->setLimit(50);
            sle->setText(stored);
            text = [sle] { return sle->text(); };
            exceeds = [sle] { return sle->exceedsLimit(); };
            edit = sle;
        } else {
            auto* mle = new MultiLineEdit(&window);
            mle->setLimit(50);
            mle->setText(stored);
            text = [mle] { return mle->text(); };
            exceeds = [mle] { return mle->exceedsLimit(); };
            edit = mle;
        }
        window.show();
        edit->setFocus();
        QCOMPARE(text(), stored);
        QVERIFY(!exceeds()); // untouched, it is written back as it was

        // Typing does not make it longer; taking characters away does, but it stays too long to save.
        QTest::keyClick(edit, Qt::Key_End, kind == QLatin1String("multi-line") ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(edit, QStringLiteral("more"));
        QCOMPARE(text(), stored);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(text(), QString(69, QLatin1Char('s')));
        QVERIFY(exceeds());
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(text(), QString(50, QLatin1Char('s')));
        QVERIFY(!exceeds());
    }

    void multiLineLimitCountsLineBreaksTwice()
    {
        QWidget window;
        MultiLineEdit edit(&window);
        edit.setLimit(5);
        QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("ab\r\nc"));

        edit.setText(QStringLiteral("abcd"));
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Return); // two characters, room for one
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
        QTest::keyClick(&edit, Qt::Key_E);
        QCOMPARE(edit.text(), QStringLiteral("abcde"));
    }

    void multiLineTextKeepsWhatWasWritten_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF kept") << "one\r\ntwo"
                                    << "one\r\ntwo";
        QTest::newRow("LF becomes CR LF") << "one\ntwo"
                                          << "one\r\ntwo";
        QTest::newRow("lone CR becomes CR LF") << "one\rtwo"
                                               << "one\r\ntwo";
        QTest::newRow("empty lines and a final break") << "a\r\n\r\nb\r\n"
                                                       << "a\r\n\r\nb\r\n";
        QTest::newRow("tabs, no-break spaces and trailing blanks")
            << QStringLiteral("a\tb\u00A0c  ") << QStringLiteral("a\tb\u00A0c  ");
    }

    void multiLineTextKeepsWhatWasWritten()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QWidget window;
        MultiLineEdit edit(&window);
        edit.setText(given);
        QCOMPARE(edit.text(), expected);
    }

    void multiLineTypedBreakIsCrLf()
    {
        QWidget window;
        MultiLineEdit edit(&window);
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(&edit, QStringLiteral("c"));
        QCOMPARE(edit.text(), QStringLiteral("ab\r\n\r\nc"));
    }

    void modifiedRunsAfterAUserChange()
    {
        QWidget window;
        SingleLineEdit line(&window);
        MultiLineEdit multi(&window);
        EditMask date(&window);
        QSignalSpy lineSpy(&line, &SingleLineEdit::modified);
        QSignalSpy multiSpy(&multi, &MultiLineEdit::modified);
        QSignalSpy dateSpy(&date, &SingleLineEdit::modified);

        line.setText(QStringLiteral("from code"));
        multi.setText(QStringLiteral("from code"));
        leave(&line);
        leave(&multi);
        QCOMPARE(lineSpy.count(), 0);
        QCOMPARE(multiSpy.count(), 0);

        QTest::keyClicks(&line, QStringLiteral("x"));
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(lineSpy.count(), 1);
        QTest::keyClick(&line, Qt::Key_Return); // no change since
        leave(&line);
        QCOMPARE(lineSpy.count(), 1);
        QTest::keyClicks(&line, QStringLiteral("y"));
        leave(&line);
        QCOMPARE(lineSpy.count(), 2);

        QTest::keyClicks(&multi, QStringLiteral("x"));
        QCOMPARE(multiSpy.count(), 0);
        leave(&multi);
        QCOMPARE(multiSpy.count(), 1);
        leave(&multi);
        QCOMPARE(multiSpy.count(), 1);

        QCOMPARE(date.text(), QString());
        date.setCursorPosition(0);
        QTest::keyClicks(&date, QStringLiteral("05032024"));
        QCOMPARE(date.text(), QStringLiteral("05/03/2024"));
        QCOMPARE(date.date(), QDate(2024, 3, 5));
        leave(&date);
        QCOMPARE(dateSpy.count(), 1);
        date.setDate(QDate(2023, 12, 31));
        QCOMPARE(date.text(), QStringLiteral("31/12/2023"));
        date.setText(QStringLiteral("31/02/2023"));
        QVERIFY(date.date().isNull());
    }

    void radioButtonsInAGroupBoxExcludeEachOther()
    {
        Window window;
        window.resize(600, 400);
        // Created before their group box, as the designs do.
        auto* a1 = new RadioButton(&window);
        auto* a2 = new RadioButton(&window);
        auto* a3 = new RadioButton(&window);
        placeInUnits(a1, 200, 120, 300, 64);
        placeInUnits(a2, 200, 220, 300, 64);
        placeInUnits(a3, 200, 320, 300, 64);
        auto* groupA = new GroupBox(&window);
        placeInUnits(groupA, 100, 80, 900, 400);
        groupA->setBackColor(Color::rgb(200, 200, 255));
        auto* groupB = new GroupBox(&window);
        placeInUnits(groupB, 1200, 80, 900, 400);
        auto* b1 = new RadioButton(&window);
        auto* b2 = new RadioButton(&window);
        placeInUnits(b1, 1300, 120, 300, 64);
        placeInUnits(b2, 1300, 220, 300, 64);
        auto* loose = new RadioButton(&window);
        placeInUnits(loose, 200, 1000, 300, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The group box lies beneath the radio buttons it was created after.
        QCOMPARE(window.childAt(a1->geometry().center()), a1);

        QTest::mouseClick(a1, Qt::LeftButton);
        QTest::mouseClick(b1, Qt::LeftButton);
        QTest::mouseClick(loose, Qt::LeftButton);
        QVERIFY(a1->isChecked() && b1->isChecked() && loose->isChecked());

        QTest::mouseClick(a2, Qt::LeftButton);
        QVERIFY(!a1->isChecked() && a2->isChecked());
        QVERIFY(b1->isChecked() && loose->isChecked());

        a3->setChecked(true); // from code
        QVERIFY(!a2->isChecked() && a3->isChecked());
        QVERIFY(b1->isChecked());

        QTest::mouseClick(a3, Qt::LeftButton); // a click never clears
        QVERIFY(a3->isChecked());
        a3->setChecked(false); // code can clear
        QVERIFY(!a1->isChecked() && !a2->isChecked() && !a3->isChecked());
    }

    void radioButtonNotAutomaticKeepsItsState()
    {
        Window window;
        window.resize(400, 200);
        auto* manual = new RadioButton(&window);
        auto* other = new RadioButton(&window);
        manual->setAutomatic(false);
        placeInUnits(manual, 100, 100, 400, 64);
        placeInUnits(other, 100, 300, 400, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy clicked(manual, &QAbstractButton::clicked);
        QTest::mouseClick(manual, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!manual->isChecked());

        // The handler sets the state; an automatic button checked later does not clear it.
        connect(manual, &QAbstractButton::clicked, manual, [manual] { manual->setChecked(!manual->isChecked()); });
        QTest::mouseClick(manual, Qt::LeftButton);
        QVERIFY(manual->isChecked());
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(manual->isChecked() && other->isChecked());
        QTest::mouseClick(manual, Qt::LeftButton);
        QVERIFY(!manual->isChecked());
    }

    void checkBoxClickedSeesTheNewState()
    {
        QWidget window;
        CheckBox box(&window);
        box.setGeometry(10, 10, 120, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<Qt::CheckState> seen;
        connect(&box, &QAbstractButton::clicked, &box, [&] { seen << box.checkState(); });

        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(seen, QList<Qt::CheckState>({Qt::Checked, Qt::Unchecked}));

        box.setThreeState(true);
        box.setCheckState(Qt::PartiallyChecked);
        QVERIFY(box.isThirdState());
    }

    void hyperlinkOpensItsAddressThroughShell()
    {
        Shell::setRecording(true);
        Shell::clearRecorded();
        QWidget window;
        PictureHyperlink withAddress(&window);
        PictureHyperlink without(&window);
        withAddress.setGeometry(0, 0, 60, 40);
        without.setGeometry(80, 0, 60, 40);
        withAddress.setUrl(QStringLiteral("https://example.org/"));
        withAddress.setPictureName(QStringLiteral("imatges\\SENEFA.png"));
        QVERIFY(withAddress.hasPicture());
        QCOMPARE(withAddress.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(withAddress.focusPolicy(), Qt::NoFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(&without, Qt::LeftButton);
        QCOMPARE(Shell::recorded(), QStringList());
        QTest::mouseClick(&withAddress, Qt::LeftButton);
        QCOMPARE(Shell::recorded(), QStringList({QStringLiteral("https://example.org/")}));
    }

    void pictureOwnSizeOrStretched()
    {
        QWidget window;
        Picture own(&window);
        placeInUnits(&own, 0, 2356, 5851, 300);
        own.setOriginalSize(true);
        own.setPictureName(QStringLiteral("IMATGES\\senefa.png"));
        QCOMPARE(own.geometry(), QRect(QPoint(0, 589), QSize(30, 20)));

        Picture stretched(&window);
        placeInUnits(&stretched, 0, 0, 859, 168);
        stretched.setPictureName(QStringLiteral("IMATGES\\senefa.png"));
        QCOMPARE(stretched.size(), QSize(187, 42));
        const QImage image = stretched.grab().toImage();
        QCOMPARE(image.pixelColor(186, 41), QColor(Qt::green));

        QSignalSpy clicked(&stretched, &Picture::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(&stretched, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void progressBarStepsWithinItsRange()
    {
        ProgressBar bar;
        bar.setMaxPosition(4);
        bar.setStep(1);
        for (int i = 0; i < 6; ++i)
            bar.stepIt();
        QCOMPARE(bar.position(), 4);
        QCOMPARE(bar.value(), 4);

        // A run over no rows: maximum 0 shows an empty bar, not Qt's busy animation.
        bar.setMaxPosition(0);
        QCOMPARE(bar.position(), 0);
        QVERIFY(bar.maximum() > bar.minimum());
        QCOMPARE(bar.value(), bar.minimum());
    }

    void drawingControlsPaintBeneathTheControls()
    {
        Window window;
        window.setDesignSize(4462, 2612); // 976 x 653 pixels outside, the nominal frame within
        window.setBackColor(Color::White);
        auto* band = new Rectangle(&window);
        band->place(0, 0, 4933, 460); // runs past the right edge
        band->setFillColor(Color::rgb(0, 0, 255));
        band->setLineColor(Color::rgb(255, 0, 0));
        band->setLineThickness(4);
        auto* text = new StaticText(&window);
        placeInUnits(text, 320, 40, 640, 200);
        text->setBackColor(Color::rgb(0, 255, 0));
        auto* later = new Rectangle(&window); // drawn over the band, still beneath the text
        later->place(640, 120, 1280, 320);
        later->setFillColor(Color::rgb(255, 255, 0));
        later->setLineStyle(DrawingControl::LineStyle::Transparent);
        auto* rule = new Line(&window);
        rule->place(96, 1020, 3945, 1020);
        rule->setLineThickness(6);
        rule->setLineColor(Color::Black);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage image = window.grab().toImage();
        QCOMPARE(image.width(), 976 - WindowBase::nominalFrame().left() - WindowBase::nominalFrame().right());
        QCOMPARE(image.pixelColor(100, 30), QColor(0, 255, 0)); // under the static text
        QCOMPARE(image.pixelColor(30, 60), QColor(0, 0, 255)); // band fill
        QCOMPARE(image.pixelColor(image.width() - 1, 60), QColor(0, 0, 255)); // band clipped at the edge
        QCOMPARE(image.pixelColor(30, 0), QColor(255, 0, 0)); // band outline
        QCOMPARE(image.pixelColor(250, 60), QColor(255, 255, 0)); // the later rectangle
        QCOMPARE(image.pixelColor(419, 109), QColor(255, 255, 0)); // no outline with line style 5
        QCOMPARE(image.pixelColor(400, 255), QColor(0, 0, 0)); // the rule
        QCOMPARE(image.pixelColor(400, 300), QColor(255, 255, 255));

        band->setVisible(false);
        QCOMPARE(window.grab().toImage().pixelColor(30, 60), QColor(255, 255, 255));
    }

    void enterInADialogEndsTheEditAndPressesNothing()
    {
        bool active = false;
        bool stillOpen = false;
        tc_dialog::whileRunning = [&](tc_dialog* dialog) {
            dialog->activateWindow();
            active = QTest::qWaitForWindowActive(dialog);
            dialog->edit->setFocus();
            QTest::keyClicks(dialog->edit, QStringLiteral("12"));
            QTest::keyClick(dialog->edit, Qt::Key_Return);
            stillOpen = dialog->isVisible();
            QTest::keyClicks(dialog->edit, QStringLiteral("3"));
            // A click on the button takes the focus first, so the edit reports before the click.
            QTest::mouseClick(dialog->button, Qt::LeftButton);
        };
        WindowRegistry::open(QStringLiteral("tc_dialog"));
        QVERIFY(active);
        QVERIFY(stillOpen);
        QCOMPARE(g_eventLog,
            QStringList({QStringLiteral("modified"), QStringLiteral("modified"), QStringLiteral("clicked")}));
    }
};

VEK_REGISTER_TEST(TestControls)
#include "TestControls.moc"
