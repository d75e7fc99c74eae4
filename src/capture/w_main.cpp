// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/w_main.h"

#include "platform/windows/BusyPointer.h"
#include "platform/windows/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// Layout units of the design: 7/32 of a pixel across, a quarter of a pixel down.
QRect designRect(int x, int y, int width, int height)
{
    return QRect(x * 7 / 32, y / 4, width * 7 / 32, height / 4);
}

// A picture of our own for the picture control: a few shapes, so a capture has something to show.
QPixmap demoPicture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x20, 0x60, 0xA0));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xC0, 0x30));
    painter.drawEllipse(QRectF(size.width() * 0.1, size.height() * 0.1, size.width() * 0.45, size.height() * 0.45));
    painter.setBrush(QColor(0xE0, 0x40, 0x40));
    painter.drawRect(QRectF(size.width() * 0.45, size.height() * 0.45, size.width() * 0.45, size.height() * 0.4));
    return pixmap;
}

// The bitmap files of the capture buttons, in the order of the Capture enumeration.
constexpr std::array<const char*, 3> bitmapNames{"window.bmp", "control.bmp", "screen.bmp"};

// The private folders of the open windows, for the termination handler, which may only use
// what is safe in a signal handler: a folder's path stays put while its slot is marked in use.
constexpr int folderSlots = 8;
constexpr size_t folderPathSize = 4096;
char s_folders[folderSlots][folderPathSize];
volatile sig_atomic_t s_folderUsed[folderSlots];
constexpr std::array<int, 3> terminationSignals{SIGTERM, SIGINT, SIGHUP};
struct sigaction s_previous[terminationSignals.size()];

// SIGTERM, SIGINT or SIGHUP: removes the bitmap files and the private folders, then lets the
// signal do what it did before (end the program, as a rule).
void removeFoldersAndEnd(int signal)
{
    char file[folderPathSize + 16];
    for (int slot = 0; slot < folderSlots; ++slot) {
        if (!s_folderUsed[slot])
            continue;
        const size_t length = std::strlen(s_folders[slot]);
        for (const char* name : bitmapNames) {
            std::memcpy(file, s_folders[slot], length);
            std::memcpy(file + length, name, std::strlen(name) + 1);
            ::unlink(file);
        }
        ::rmdir(s_folders[slot]);
    }
    for (size_t i = 0; i < terminationSignals.size(); ++i) {
        if (terminationSignals[i] == signal)
            ::sigaction(signal, &s_previous[i], nullptr);
    }
    ::raise(signal);
}

void installTerminationHandler()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action = {};
    action.sa_handler = removeFoldersAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : terminationSignals)
        sigaddset(&action.sa_mask, signal);
    for (size_t i = 0; i < terminationSignals.size(); ++i)
        ::sigaction(terminationSignals[i], &action, &s_previous[i]);
}

// Marks `folder` (ending in "/") for the termination handler; -1 when there is no room.
int registerFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (path.size() + 1 > static_cast<qsizetype>(folderPathSize))
        return -1;
    for (int slot = 0; slot < folderSlots; ++slot) {
        if (s_folderUsed[slot])
            continue;
        std::memcpy(s_folders[slot], path.constData(), static_cast<size_t>(path.size()) + 1);
        s_folderUsed[slot] = 1;
        return slot;
    }
    return -1;
}

// Widens a button to its caption, up to `room` pixels; a caption that does not fit even then
// goes on two lines, broken at the last blank that lets the first line fit.
void fitCaption(QAbstractButton* button, int room)
{
    const int width = std::max(button->width(), button->sizeHint().width());
    if (width <= room) {
        button->resize(width, button->height());
        return;
    }
    const QString text = button->text();
    button->setAccessibleName(text);
    for (qsizetype blank = text.lastIndexOf(QLatin1Char(' ')); blank > 0;
         blank = text.lastIndexOf(QLatin1Char(' '), blank - 1)) {
        button->setText(text.left(blank) + QLatin1Char('\n') + text.mid(blank + 1));
        if (button->sizeHint().width() <= room)
            break;
    }
    button->resize(room, std::max(button->height(), button->sizeHint().height()));
}

} // namespace

w_main::w_main(QWidget* parent)
    : QWidget(parent)
{
    createControls();
    connectSignals();
    open();
}

w_main::~w_main()
{
    if (m_folderSlot >= 0)
        s_folderUsed[m_folderSlot] = 0;
    removeKeptFile();
}

void w_main::createControls()
{
    setObjectName(QStringLiteral("w_main"));
    setWindowTitle(QStringLiteral("Capture Screen to Bitmap file"));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    resize(designRect(0, 0, 1682, 1092).size());
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setWeight(QFont::Normal);
    setFont(font);

    p_picture = new QLabel(this);
    p_picture->setObjectName(QStringLiteral("p_picture"));
    p_picture->setGeometry(designRect(841, 160, 736, 644));
    p_picture->setPixmap(demoPicture(p_picture->size()));
    p_picture->setAccessibleName(QStringLiteral("Picture"));

    rb_clipboard = new QRadioButton(QStringLiteral("Save bitmap to clipboard"), this);
    rb_clipboard->setObjectName(QStringLiteral("rb_clipboard"));
    rb_clipboard->setGeometry(designRect(841, 32, 731, 68));

    rb_file = new QRadioButton(QStringLiteral("Write to file and open in editor"), this);
    rb_file->setObjectName(QStringLiteral("rb_file"));
    rb_file->setGeometry(designRect(37, 32, 773, 68));
    rb_file->setChecked(true);

    auto* group = new QButtonGroup(this);
    group->addButton(rb_clipboard);
    group->addButton(rb_file);

    cb_capture_window = new QPushButton(QStringLiteral("Capture Entire Window"), this);
    cb_capture_window->setObjectName(QStringLiteral("cb_capture_window"));
    cb_capture_window->setGeometry(designRect(37, 672, 699, 132));

    cb_capture_control = new QPushButton(QStringLiteral("Capture Picture Control -->"), this);
    cb_capture_control->setObjectName(QStringLiteral("cb_capture_control"));
    cb_capture_control->setGeometry(designRect(37, 416, 699, 132));

    cb_capture_screen = new QPushButton(QStringLiteral("Capture Entire Screen"), this);
    cb_capture_screen->setObjectName(QStringLiteral("cb_capture_screen"));
    cb_capture_screen->setGeometry(designRect(37, 160, 699, 132));

    cb_close = new QPushButton(QStringLiteral("Close"), this);
    cb_close->setObjectName(QStringLiteral("cb_close"));
    cb_close->setGeometry(designRect(1243, 832, 334, 100));

    // The design's widths suit its font; the substitute is wider, so the captions get the room
    // they need, the file choice up to the clipboard choice, that one up to the window's edge.
    fitCaption(rb_clipboard, width() - rb_clipboard->x() - 4);
    fitCaption(rb_file, rb_clipboard->x() - rb_file->x() - 4);
    for (QPushButton* button : {cb_capture_window, cb_capture_control, cb_capture_screen})
        fitCaption(button, p_picture->x() - button->x() - 4);
    fitCaption(cb_close, width() - cb_close->x() - 4);

    setTabOrder(cb_capture_screen, cb_close);
    setTabOrder(cb_close, cb_capture_control);
    setTabOrder(cb_capture_control, cb_capture_window);
}

void w_main::connectSignals()
{
    connect(cb_capture_window, &QPushButton::clicked, this, [this] { capture(Capture::window); });
    connect(cb_capture_control, &QPushButton::clicked, this, [this] { capture(Capture::control); });
    connect(cb_capture_screen, &QPushButton::clicked, this, [this] { capture(Capture::screen); });
    connect(cb_close, &QPushButton::clicked, this, &QWidget::close);
}

// Esc presses the close button, from whichever control has the focus.
void w_main::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cb_close->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void w_main::open()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = rect();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    m_private = std::make_unique<QTemporaryDir>(in_bitmap.of_gettemppath() + QStringLiteral("quirel-XXXXXX"));
    if (m_private->isValid()) {
        m_tempdir = m_private->path() + QLatin1Char('/');
        installTerminationHandler();
        m_folderSlot = registerFolder(m_tempdir);
    }
}

QByteArray w_main::captureBytes(Capture what, bool clipboard)
{
    switch (what) {
    case Capture::window:
        return in_bitmap.of_windowcapture(this, clipboard);
    case Capture::control:
        return in_bitmap.of_controlcapture(p_picture, clipboard);
    case Capture::screen:
        break;
    }
    return in_bitmap.of_screencapture(clipboard);
}

void w_main::removeKeptFile()
{
    if (!m_keptFile.isEmpty())
        QFile::remove(m_keptFile);
    m_keptFile.clear();
}

void w_main::capture(Capture what)
{
    std::optional<BusyPointer> busy;
    busy.emplace();
    removeKeptFile();
    if (rb_clipboard->isChecked()) {
        captureBytes(what, true);
        return;
    }
    if (m_tempdir.isEmpty())
        return;

    const QString file = m_tempdir + QLatin1String(bitmapNames[static_cast<size_t>(what)]);
    const QByteArray bytes = captureBytes(what, false);
    if (in_bitmap.of_writeblob(file, bytes) != 0)
        return;

    QElapsedTimer timer;
    timer.start();
    const long result = in_runandwait.of_shellrun(file, QStringLiteral("Open"), n_runandwait::WindowState::maximized);
    if (result != n_runandwait::startFailed && timer.elapsed() < m_quickExitMs)
        m_keptFile = file;
    else
        QFile::remove(file);
    if (result == n_runandwait::startFailed) {
        busy.reset();
        tellNotOpened();
    }
}

void w_main::tellNotOpened()
{
    QString text;
    switch (in_runandwait.shellStatus()) {
    case n_runandwait::ShellStatus::noProgram:
        text = QStringLiteral("No program is registered to open bitmap files.");
        break;
    case n_runandwait::ShellStatus::startFailed:
        text = QStringLiteral("The program for bitmap files could not be started.");
        if (!in_runandwait.shellError().isEmpty())
            text += QStringLiteral("\n\n") + in_runandwait.shellError();
        break;
    case n_runandwait::ShellStatus::started:
    case n_runandwait::ShellStatus::notStarted:
        return;
    }
    MessageBox::show(this, windowTitle(), text, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}
