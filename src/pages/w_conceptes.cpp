// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/w_conceptes.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DrawingControl.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/windows/WindowRegistry.h"

namespace {

const QString sectionPicture = QStringLiteral("ICONES\\ico_boto.JPG");
const QString borderPicture = QStringLiteral("IMATGES\\senefa.gif");
const QString buttonPicture = QStringLiteral("IMATGES\\boto.jpg");
const QString borderPictureHighContrast = QStringLiteral("imatges\\senefa-bn.gif");
const QString buttonPictureHighContrast = QStringLiteral("imatges\\boto_bn.jpg");

// The design background, replaced by the palette when the page opens.
constexpr long designBackground = Color::SystemBase + 14;

PictureButton* sectionButton(QWidget* window, const char* name, int x, int width, const QString& picture)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, 280, width, 108);
    button->setPictureName(picture);
    button->setDesignFont(QStringLiteral("Verdana"), 9, true);
    return button;
}

PictureButton* iconButton(QWidget* window, const char* name, int y, const QString& picture)
{
    auto* button = new PictureButton(window);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, 4370, y, 247, 224);
    button->setPictureName(picture);
    button->setDesignFont(QStringLiteral("Arial"), 10, false);
    return button;
}

Picture* picture(QWidget* window, const char* name, int x, int y, int width, int height, const QString& file)
{
    auto* control = new Picture(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, height);
    if (!file.isEmpty())
        control->setPictureName(file);
    return control;
}

Picture* borderStrip(QWidget* window, const char* name, int x)
{
    Picture* strip = picture(window, name, x, 2356, 5851, 300, {});
    strip->setOriginalSize(true);
    strip->setPictureName(borderPicture);
    return strip;
}

Rectangle* rectangle(QWidget* window, const char* name, int x, int y, int width, int height)
{
    auto* control = new Rectangle(window);
    control->setObjectName(QLatin1String(name));
    control->place(x, y, width, height);
    control->setLineThickness(4);
    return control;
}

} // namespace

w_conceptes::w_conceptes(QWidget* parent)
    : Window(parent)
{
    setDesignSize(5230, 3168);
    // Not centred: the registry centres a window by moving it after its open event, and a move
    // drops the maximised state that the open event set.
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(designBackground);
    setMaximized();
    createControls();
    connectSignals();
}

w_conceptes::~w_conceptes() = default;

void w_conceptes::createControls()
{
    pb_1 = sectionButton(this, "pb_1", 64, 489, sectionPicture);
    p_1 = picture(this, "p_1", 2862, 248, 859, 168, buttonPicture);
    p_cenefa2 = borderStrip(this, "p_cenefa2", 4681);
    p_cenefa1 = borderStrip(this, "p_cenefa1", 0);
    pb_help = iconButton(this, "pb_help", 1200, QStringLiteral("ICONES\\ico_ajuda.gif"));
    pb_tornar = iconButton(this, "pb_tornar", 672, QStringLiteral("ICONES\\ico_tornar.gif"));
    pb_sortir = iconButton(this, "pb_sortir", 936, QStringLiteral("ICONES\\ico_sortir.gif"));
    pb_2 = sectionButton(this, "pb_2", 585, 489, sectionPicture);
    p_logo3 = picture(this, "p_logo3", 3712, 0, 137, 152, {});
    p_logo2 = picture(this, "p_logo2", 4338, 92, 315, 248, QStringLiteral("LOGOS\\logo_entitat.gif"));
    p_logo1 = picture(this, "p_logo1", 3922, 156, 315, 124, QStringLiteral("LOGOS\\logo_programa.gif"));

    st_1 = new StaticText(this);
    st_1->setObjectName(QStringLiteral("st_1"));
    placeInUnits(st_1, 494, 504, 3735, 120);
    st_1->setDesignFont(QStringLiteral("Verdana"), 12, true);
    st_1->setTextColor(Color::WindowText);
    st_1->setBackColor(Color::White);

    pb_5 = sectionButton(this, "pb_5", 2149, 489, sectionPicture);
    pb_4 = sectionButton(this, "pb_4", 1627, 489, QStringLiteral("iCONES\\ico_boto.JPG"));
    pb_3 = sectionButton(this, "pb_3", 1106, 489, sectionPicture);

    r_cap = rectangle(this, "r_cap", 0, 0, 6501, 460);
    r_cap->setLineColor(Color::WindowText);
    r_cap->setFillColor(Color::WindowBackground);

    r_peu = rectangle(this, "r_peu", 0, 2752, 7209, 1092);
    r_peu->setLineColor(Color::WindowText);
    r_peu->setLineStyle(DrawingControl::LineStyle::Transparent);
    r_peu->setFillColor(Color::WindowBackground);

    st_cap = new StaticText(this);
    st_cap->setObjectName(QStringLiteral("st_cap"));
    placeInUnits(st_cap, 0, 0, 3886, 376);
    st_cap->setDesignFont(QStringLiteral("Verdana"), 55, false);
    st_cap->setText(QStringLiteral("theoretical framework"));
    st_cap->setTextColor(Color::WindowText);
    st_cap->setBackColor(Color::ButtonFace);
    st_cap->setEnabled(false);
    // The header box reaches down into the row of section buttons, which lie in front of it.
    st_cap->lower();

    pb_6 = sectionButton(this, "pb_6", 2898, 786, sectionPicture);
    pb_6->raise();

    r_boto7 = rectangle(this, "r_boto7", 2921, 788, 869, 168);
    r_boto7->setLineColor(Color::White);
    r_boto7->setFillColor(Color::rgb(255, 0, 0));

    setTabOrder(pb_1, pb_2);
    setTabOrder(pb_2, pb_3);
    setTabOrder(pb_3, pb_4);
    setTabOrder(pb_4, pb_5);
    setTabOrder(pb_5, pb_6);
    setTabOrder(pb_6, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_conceptes::connectSignals()
{
    connect(pb_1, &PictureButton::clicked, this, &w_conceptes::pb_1_clicked);
    connect(pb_2, &PictureButton::clicked, this, &w_conceptes::pb_2_clicked);
    connect(pb_3, &PictureButton::clicked, this, &w_conceptes::pb_3_clicked);
    connect(pb_4, &PictureButton::clicked, this, &w_conceptes::pb_4_clicked);
    connect(pb_5, &PictureButton::clicked, this, &w_conceptes::pb_5_clicked);
    connect(pb_6, &PictureButton::clicked, this, &w_conceptes::pb_6_clicked);
    connect(pb_tornar, &PictureButton::clicked, this, &w_conceptes::pb_tornar_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_conceptes::pb_help_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_conceptes::pb_sortir_clicked);
}

void w_conceptes::openEvent()
{
    Window::openEvent();
    setMaximized();
    p_logo3->hide();

    setBackColor(gl_color[34]);
    st_1->setBackColor(gl_color[34]);
    st_cap->setBackColor(gl_color[1]);
    st_cap->setTextColor(gl_color[50]);
    r_cap->setFillColor(gl_color[1]);
    r_cap->setLineColor(gl_color[1]);
    r_peu->setFillColor(gl_color[1]);
    r_peu->setLineColor(gl_color[1]);
    r_boto7->setFillColor(gl_color[1]);

    st_cap->setText(gs_literal[3]);
    pb_1->setText(gs_literal[4]);
    pb_2->setText(gs_literal[5]);
    pb_3->setText(gs_literal[6]);
    pb_4->setText(gs_literal[7]);
    pb_5->setText(gs_literal[8]);
    pb_6->setText(gs_literal[2]);

    pb_help->setToolTip(gs_literal[76]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_1->setToolTip(gs_literal[4]);
    pb_2->setToolTip(gs_literal[5]);
    pb_3->setToolTip(gs_literal[6]);
    pb_4->setToolTip(gs_literal[7]);
    pb_5->setToolTip(gs_literal[8]);
    pb_6->setToolTip(gs_literal[2]);

    setWindowTitle(gs_literal[3]);

    // Only the flag's value 1 swaps the pictures, although the palette is the high-contrast one
    // for every value but 0.
    if (gi_altcontrast == 1) {
        p_cenefa1->setPictureName(borderPictureHighContrast);
        p_cenefa2->setPictureName(borderPictureHighContrast);
        p_1->setPictureName(buttonPictureHighContrast);
    }
    setFocus();
}

RichTextEdit* w_conceptes::createDocumentArea()
{
    st_1->move(st_1->x(), uy(524));
    st_1->setTextColor(Color::Black);

    rte_m1 = new RichTextEdit(this);
    rte_m1->setObjectName(QStringLiteral("rte_m1"));
    placeInUnits(rte_m1, 494, 704, 3735, 1412);
    rte_m1->setDisplayOnly(true);
    rte_m1->setVScrollBar(true);
    rte_m1->setHScrollBar(false);
    rte_m1->setToolbarVisible(false);
    rte_m1->setPopupMenu(false);
    rte_m1->setBorder(ControlSupport::Border::None);
    // Out of the Tab chain; a click still focuses it so the reader can select and copy.
    rte_m1->setFocusPolicy(Qt::ClickFocus);
    rte_m1->raise();
    return rte_m1;
}

QString w_conceptes::documentPath(const QString& fileName)
{
    return gs_dir + QStringLiteral("docs\\") + gs_ruta + QLatin1Char('\\') + fileName;
}

void w_conceptes::showPage(int titleLiteral, int headingLiteral, const QString& fileName)
{
    st_1->setText(gs_literal[headingLiteral]);
    setWindowTitle(gs_literal[titleLiteral]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_tornar->setToolTip(gs_literal[62]);
    rte_m1->setBackColor(gl_color[34]);
    st_1->setTextColor(gl_color[48]);
    if (gi_altcontrast == 1)
        rte_m1->setBackColor(gl_color[50]);
    // A missing or unreadable document leaves the area empty; the page says nothing about it.
    static_cast<void>(rte_m1->insertDocument(ProgramPath::resolve(documentPath(fileName)), true));
}

QWidget* w_conceptes::mainWindow()
{
    return WindowRegistry::find(QStringLiteral("w_menu"));
}

void w_conceptes::pb_1_clicked()
{
    WindowRegistry::open(QStringLiteral("w_introduccio"), mainWindow());
}

void w_conceptes::pb_2_clicked()
{
    WindowRegistry::open(QStringLiteral("w_quees"), mainWindow());
}

void w_conceptes::pb_3_clicked()
{
    WindowRegistry::open(QStringLiteral("w_termes"), mainWindow());
}

void w_conceptes::pb_4_clicked()
{
    WindowRegistry::open(QStringLiteral("w_metodologia"), mainWindow());
}

void w_conceptes::pb_5_clicked()
{
    WindowRegistry::open(QStringLiteral("w_mesura"), mainWindow());
}

void w_conceptes::pb_6_clicked()
{
    WindowRegistry::open(QStringLiteral("w_intro_avaluacio"), mainWindow());
    WindowRegistry::close(this);
}

void w_conceptes::pb_tornar_clicked() { }

void w_conceptes::pb_help_clicked()
{
    ProgramHelp::show(this);
}

void w_conceptes::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

void w_conceptes::frameClicked(Button button)
{
    switch (button) {
    case Button::pb_1:
        w_conceptes::pb_1_clicked();
        break;
    case Button::pb_2:
        w_conceptes::pb_2_clicked();
        break;
    case Button::pb_3:
        w_conceptes::pb_3_clicked();
        break;
    case Button::pb_4:
        w_conceptes::pb_4_clicked();
        break;
    case Button::pb_5:
        w_conceptes::pb_5_clicked();
        break;
    case Button::pb_6:
        w_conceptes::pb_6_clicked();
        break;
    case Button::pb_tornar:
        w_conceptes::pb_tornar_clicked();
        break;
    case Button::pb_help:
        w_conceptes::pb_help_clicked();
        break;
    case Button::pb_sortir:
        w_conceptes::pb_sortir_clicked();
        break;
    }
}

void w_conceptes::navigationStub(Button button)
{
    frameClicked(button);
    WindowRegistry::close(this);
}
