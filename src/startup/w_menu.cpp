// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/w_menu.h"

#include "common/ProgramHelp.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/DrawingControl.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"
#include "startup/m_menu.h"
#include "startup/vek_dalu_d.h"

#include <QAction>
#include <QGridLayout>
#include <QPainter>

namespace {

/** A transparent layer over the window's client area that paints its drawing controls. */
class ControlLayer : public QWidget {
public:
    explicit ControlLayer(QWidget* parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DrawingControl::paintAll(*this, painter);
    }
};

} // namespace

w_menu::w_menu(QWidget* parent)
    : Window(parent)
{
    setDesignSize(4960, 4124);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(designBackColor);
    setMaximized();
    createControls();
    connectSignals();
}

w_menu::~w_menu() = default;

QStringList w_menu::pictureNames()
{
    return {QStringLiteral("ICONES\\ico256.ico"), QStringLiteral("IMATGES\\pfons.gif"),
        QStringLiteral("LOGOS\\logo_programa.gif"), QStringLiteral("LOGOS\\logo_entitat.gif"),
        QStringLiteral("ICONES\\ico_sortir.gif"), QStringLiteral("ICONES\\ico_boto.JPG"),
        QStringLiteral("ICONES\\ico_ajuda.gif"), QStringLiteral("LOGOS\\LogotipVEK.gif")};
}

void w_menu::createControls()
{
    m_menuBar = new m_menu(this);
    m_bandLayer = new QWidget(this);
    m_bandLayer->setObjectName(QStringLiteral("w_menu_bands"));
    m_controlLayer = new ControlLayer(this);
    m_controlLayer->setObjectName(QStringLiteral("w_menu_client"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_bandLayer, 0, 0);
    layout->addWidget(m_controlLayer, 0, 0);

    // The frame's client area: no window is ever opened in it.
    mdi_1 = new QWidget(m_controlLayer);
    mdi_1->setObjectName(QStringLiteral("mdi_1"));
    mdi_1->setGeometry(0, 0, 0, 0);

    p_5 = new Picture(m_bandLayer);
    p_5->setObjectName(QStringLiteral("p_5"));
    placeInUnits(p_5, 0, 3520, 5851, 992);
    p_5->setPictureName(QStringLiteral("IMATGES\\pfons.gif"));

    p_4 = new Picture(m_bandLayer);
    p_4->setObjectName(QStringLiteral("p_4"));
    placeInUnits(p_4, 0, 2624, 5851, 992);
    p_4->setPictureName(QStringLiteral("IMATGES\\pfons.gif"));

    p_3 = new Picture(m_controlLayer);
    p_3->setObjectName(QStringLiteral("p_3"));
    placeInUnits(p_3, 3584, 184, 315, 124);
    p_3->setPictureName(QStringLiteral("LOGOS\\logo_programa.gif"));

    p_2 = new Picture(m_controlLayer);
    p_2->setObjectName(QStringLiteral("p_2"));
    placeInUnits(p_2, 4059, 120, 315, 248);
    p_2->setPictureName(QStringLiteral("LOGOS\\logo_entitat.gif"));

    st_subtitulo = new StaticText(m_controlLayer);
    st_subtitulo->setObjectName(QStringLiteral("st_subtitulo"));
    placeInUnits(st_subtitulo, 123, 1376, 3392, 136);
    st_subtitulo->setDesignFont(QStringLiteral("Verdana"), 16, false);
    st_subtitulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    st_titulo = new StaticText(m_controlLayer);
    st_titulo->setObjectName(QStringLiteral("st_titulo"));
    placeInUnits(st_titulo, 123, 1168, 3392, 208);
    st_titulo->setDesignFont(QStringLiteral("Verdana"), 24, false);
    st_titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pb_sortir = new PictureButton(m_controlLayer);
    pb_sortir->setObjectName(QStringLiteral("pb_sortir"));
    placeInUnits(pb_sortir, 4091, 2404, 247, 216);
    pb_sortir->setPictureName(QStringLiteral("ICONES\\ico_sortir.gif"));

    pb_2 = new PictureButton(m_controlLayer);
    pb_2->setObjectName(QStringLiteral("pb_2"));
    placeInUnits(pb_2, 1975, 2156, 823, 112);
    pb_2->setPictureName(QStringLiteral("ICONES\\ico_boto.JPG"));
    pb_2->setDesignFont(QStringLiteral("Verdana"), 10, true);

    pb_help = new PictureButton(m_controlLayer);
    pb_help->setObjectName(QStringLiteral("pb_help"));
    placeInUnits(pb_help, 3744, 2404, 247, 224);
    pb_help->setPictureName(QStringLiteral("ICONES\\ico_ajuda.gif"));

    pb_1 = new PictureButton(m_controlLayer);
    pb_1->setObjectName(QStringLiteral("pb_1"));
    placeInUnits(pb_1, 553, 2156, 823, 116);
    pb_1->setPictureName(QStringLiteral("ICONES\\ico_boto.JPG"));
    pb_1->setDesignFont(QStringLiteral("Verdana"), 10, true);
    pb_1->raise();

    r_boto1 = new Rectangle(m_controlLayer);
    r_boto1->setObjectName(QStringLiteral("r_boto1"));
    r_boto1->place(507, 2116, 914, 192);
    r_boto1->setLineThickness(4);
    r_boto1->setLineColor(Color::ButtonFace);

    p_fonsp = new Picture(m_bandLayer);
    p_fonsp->setObjectName(QStringLiteral("p_fonsp"));
    p_fonsp->move(ux(0), uy(1732));
    p_fonsp->setOriginalSize(true);
    p_fonsp->setPictureName(QStringLiteral("IMATGES\\pfons.gif"));

    p_logo_menu = new Picture(m_controlLayer);
    p_logo_menu->setObjectName(QStringLiteral("p_logo_menu"));
    placeInUnits(p_logo_menu, 3625, 992, 873, 740);
    p_logo_menu->setPictureName(QStringLiteral("LOGOS\\LogotipVEK.gif"));
    p_logo_menu->setCursor(Qt::PointingHandCursor);
    p_logo_menu->raise();

    p_fons = new Picture(m_bandLayer);
    p_fons->setObjectName(QStringLiteral("p_fons"));
    p_fons->move(0, 0);
    p_fons->setOriginalSize(true);
    p_fons->setPictureName(QStringLiteral("IMATGES\\pfons.gif"));

    r_boto2 = new Rectangle(m_controlLayer);
    r_boto2->setObjectName(QStringLiteral("r_boto2"));
    r_boto2->place(1925, 2116, 923, 192);
    r_boto2->setLineThickness(4);
    r_boto2->setLineColor(Color::ButtonFace);

    setTabOrder(pb_1, pb_2);
    setTabOrder(pb_2, pb_help);
    setTabOrder(pb_help, pb_sortir);
}

void w_menu::connectSignals()
{
    connect(pb_1, &PictureButton::clicked, this, &w_menu::pb_1_clicked);
    connect(pb_2, &PictureButton::clicked, this, &w_menu::pb_2_clicked);
    connect(p_logo_menu, &Picture::clicked, this, &w_menu::p_logo_menu_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_menu::pb_help_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_menu::pb_sortir_clicked);
}

void w_menu::openEvent()
{
    Window::openEvent();
    setMaximized();
    m_menuBar->setAltContrastMark(gi_altcontrast == 1);

    QString error;
    if (!carrega_literals(&error)) {
        // Without its texts the program would run blank and fail at every save: the run ends
        // here, before the window shows, as after a failed connection.
        vek_dalu_d::showDatabaseError(error);
        WindowRegistry::close(this);
        return;
    }
    st_titulo->setText(gs_literal[1]);
    st_subtitulo->setText(gs_literal[94]);
    m_menuBar->item(QStringLiteral("m_altcontrast"))->setText(gs_literal[77]);
    m_menuBar->item(QStringLiteral("m_criteris"))->setText(gs_literal[79]);
    m_menuBar->item(QStringLiteral("m_accesibilitat"))->setText(gs_literal[75]);
    m_menuBar->item(QStringLiteral("m_ajuda"))->setText(gs_literal[76]);
    m_menuBar->item(QStringLiteral("m_textajuda"))->setText(gs_literal[76]);
    m_menuBar->item(QStringLiteral("m_about"))->setText(gs_literal[78]);
    m_menuBar->item(QStringLiteral("m_textabout"))->setText(gs_literal[78]);
    m_menuBar->item(QStringLiteral("m_idioma"))->setText(gs_literal[91]);
    m_menuBar->item(QStringLiteral("m_idiomasel"))->setText(gs_literal[91]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);

    carrega_colors();
    r_boto1->setFillColor(gl_color[1]);
    r_boto2->setFillColor(gl_color[1]);
    st_titulo->setBackColor(gl_color[50]);
    st_subtitulo->setBackColor(gl_color[50]);
    st_titulo->setTextColor(gl_color[1]);
    st_subtitulo->setTextColor(gl_color[1]);

    if (gi_altcontrast == 1) {
        st_titulo->setBackColor(gl_color[49]);
        st_subtitulo->setBackColor(gl_color[49]);
        setBackColor(gl_color[49]);
        st_titulo->setTextColor(gl_color[48]);
        st_subtitulo->setTextColor(gl_color[48]);
        p_fons->hide();
        p_fonsp->hide();
        p_4->hide();
    }

    pb_1->setText(gs_literal[3]);
    pb_2->setText(gs_literal[2]);
    setWindowTitle(gs_literal[1]);
}

void w_menu::pb_1_clicked()
{
    WindowRegistry::open(QStringLiteral("w_introduccio"), this);
}

void w_menu::pb_2_clicked()
{
    WindowRegistry::open(QStringLiteral("w_intro_avaluacio"), this);
}

void w_menu::p_logo_menu_clicked()
{
    WindowRegistry::open(QStringLiteral("w_about"), this);
}

void w_menu::pb_help_clicked()
{
    ProgramHelp::show(this);
}

void w_menu::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(this);
}

VEK_REGISTER_WINDOW(w_menu)
