// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_probes4.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/units.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include <QPushButton>

namespace {

// The window is a developer tool outside the literal table, so its texts are fixed.
const QString messageTitle = QStringLiteral("probes");

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* button = new QPushButton(QLatin1String(text), parent);
    button->setObjectName(QLatin1String(name));
    placeInUnits(button, x, y, 402, 112);
    ControlSupport::setDesignFont(*button, QStringLiteral("Arial"), 10, false);
    return button;
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

w_probes4::w_probes4(QWidget* parent)
    : Window(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(4786, 2456);
    setCentered(true);
    setBackColor(Color::ButtonFace);
    createControls();
    connectSignals();
}

w_probes4::~w_probes4() = default;

QString w_probes4::documentPath(const QString& typedName)
{
    const QString fileName = typedName + QStringLiteral(".rtf");
    if (typedName.contains(QStringLiteral("..")) || hasControlCharacter(typedName)
        || !ProgramPath::isBareFileName(fileName))
        return {};
    return gs_dir + QStringLiteral("docs\\") + gs_ruta + QLatin1Char('\\') + fileName;
}

void w_probes4::createControls()
{
    cb_2 = makeButton(this, "cb_2", "guardar", 2194, 244);
    cb_1 = makeButton(this, "cb_1", "abrir", 1248, 232);

    sle_1 = new SingleLineEdit(this);
    sle_1->setObjectName(QStringLiteral("sle_1"));
    placeInUnits(sle_1, 608, 224, 402, 112);
    sle_1->setDesignFont(QStringLiteral("Arial"), 10, false);
    sle_1->setTextColor(Color::WindowText);
    sle_1->setText(QStringLiteral("none"));

    rte_1 = new RichTextEdit(this);
    rte_1->setObjectName(QStringLiteral("rte_1"));
    placeInUnits(rte_1, 78, 572, 4434, 1632);
    rte_1->setDisplayOnly(false);
    rte_1->setToolbarVisible(true);
    rte_1->setPopupMenu(false);
    rte_1->setVScrollBar(false);
    rte_1->setHScrollBar(false);
    rte_1->setBackColor(Color::SystemBase + 2);

    setTabOrder(sle_1, cb_1);
    setTabOrder(cb_1, cb_2);
    setTabOrder(cb_2, rte_1);
}

void w_probes4::connectSignals()
{
    connect(cb_1, &QPushButton::clicked, this, &w_probes4::cb_1_clicked);
    connect(cb_2, &QPushButton::clicked, this, &w_probes4::cb_2_clicked);
}

QString w_probes4::checkedPath()
{
    const QString path = documentPath(sle_1->text());
    if (path.isEmpty()) {
        MessageBox::show(this, messageTitle,
            QStringLiteral("The document name must be a plain file name, without folders or \"..\"."),
            MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return {};
    }
    return ProgramPath::resolve(path);
}

void w_probes4::cb_1_clicked()
{
    const QString path = checkedPath();
    if (path.isEmpty())
        return;
    if (rte_1->insertDocument(path, true) != 1)
        MessageBox::show(
            this, messageTitle, rte_1->errorString(), MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}

void w_probes4::cb_2_clicked()
{
    const QString path = checkedPath();
    if (path.isEmpty())
        return;
    if (rte_1->saveDocument(path) != 1)
        MessageBox::show(this, messageTitle, rte_1->errorString(), MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}

VEK_REGISTER_WINDOW(w_probes4)
