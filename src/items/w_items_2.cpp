// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/w_items_2.h"

#include "common/OpenWithDesktop.h"
#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/globals.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace {

StaticText* label(QWidget* window, const char* name, int x, int y)
{
    auto* text = new StaticText(window);
    text->setObjectName(QLatin1String(name));
    placeInUnits(text, x, y, 402, 64);
    text->setDesignFont(QStringLiteral("Verdana"), 10, true);
    text->setBackColor(Color::ButtonFace);
    text->setText(QStringLiteral("none"));
    text->setFocusPolicy(Qt::NoFocus);
    return text;
}

SingleLineEdit* edit(QWidget* window, const char* name, int x, int y, int width, const QString& face)
{
    auto* control = new SingleLineEdit(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, width, 112);
    control->setDesignFont(face, 10, false);
    control->setTextColor(Color::WindowText);
    control->setBorder(ControlSupport::Border::Lowered);
    return control;
}

PictureButton* button(QWidget* window, const char* name, int x, int y, const QString& picture)
{
    auto* control = new PictureButton(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, 247, 216);
    control->setPictureName(picture);
    return control;
}

DataWindowControl* holder(QWidget* window, const char* name, int x, int y)
{
    auto* control = new DataWindowControl(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, y, 686, 400);
    control->setDataObject(QStringLiteral("d_items"));
    return control;
}

// A yes/no flag of t_items: set only when the number, without its fraction, is 1.
bool flagSet(const DataStore& store, long row, const QString& column)
{
    const std::optional<double> value = store.getItemNumber(row, column);
    return value && std::trunc(*value) == 1.0;
}

bool namesExistingFile(const QString& path)
{
    const QString trimmed = path.trimmed();
    return !trimmed.isEmpty() && QFileInfo::exists(ProgramPath::resolve(trimmed));
}

QString fallbackDocument(const QString& fileName)
{
    return ProgramPath::resolve(gs_dir + QStringLiteral("DOCS\\") + gs_ruta + QStringLiteral("\\") + fileName);
}

} // namespace

w_items_2::w_items_2(QWidget* parent)
    : w_avaluacio(parent)
{
    createControls();
    connectSignals();
}

w_items_2::~w_items_2() = default;

void w_items_2::createControls()
{
    pb_2->setEnabled(false);
    r_peu->place(0, 2740, 7209, 1092);

    st_items1 = label(this, "st_items1", 119, 580);
    st_adjunt = label(this, "st_adjunt", 110, 2520);

    sle_link1 = edit(this, "sle_link1", 571, 2496, 2958, QStringLiteral("Verdana"));
    sle_link1->setLimit(attachmentWidth);

    pb_9 = button(this, "pb_9", 3840, 2452, QStringLiteral("icones\\ico_visualitza.gif"));

    rte_1 = new RichTextEdit(this);
    rte_1->setObjectName(QStringLiteral("rte_1"));
    placeInUnits(rte_1, 581, 1152, 3223, 1280);
    rte_1->setBorder(ControlSupport::Border::Lowered);
    rte_1->setHScrollBar(true);
    rte_1->setVScrollBar(true);
    rte_1->setToolbarVisible(true);
    rte_1->setPopupMenu(true);

    dw_2 = holder(this, "dw_2", 4046, 1420);
    pb_8 = button(this, "pb_8", 3557, 2452, QStringLiteral("icones\\ico_adjuntar.gif"));

    // The name and the description can be typed into but are never stored, and Tab skips them.
    sle_1 = edit(this, "sle_1", 581, 580, 3223, QStringLiteral("Verdana"));
    sle_1->setText(QStringLiteral("none"));
    sle_1->setFocusPolicy(Qt::ClickFocus);

    pb_10 = button(this, "pb_10", 3840, 1152, QStringLiteral("icones\\ico_grabar_sortir.gif"));
    dw_1 = holder(this, "dw_1", 4069, 1860);

    sle_2 = edit(this, "sle_2", 4027, 1516, 782, QStringLiteral("Arial"));
    sle_2->setText(QStringLiteral("none"));
    sle_2->setFocusPolicy(Qt::NoFocus);

    mle_1 = new MultiLineEdit(this);
    mle_1->setObjectName(QStringLiteral("mle_1"));
    placeInUnits(mle_1, 581, 732, 3223, 388);
    mle_1->setDesignFont(QStringLiteral("Verdana"), 10, false);
    mle_1->setTextColor(Color::WindowText);
    mle_1->setVScrollBar(true);
    mle_1->setBorder(ControlSupport::Border::Lowered);
    mle_1->setText(QStringLiteral("none"));
    mle_1->setFocusPolicy(Qt::ClickFocus);

    st_items2 = label(this, "st_items2", 119, 744);
    st_notes = label(this, "st_notes", 119, 1152);

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 4160, 2288, 457, 400);
    p_1->setOriginalSize(true);
    p_1->setPictureName(QStringLiteral("IMATGES\\VEK-fonsBlauVEK.gif"));
    p_1->setFocusPolicy(Qt::NoFocus);

    for (QWidget* control : std::initializer_list<QWidget*>{st_items1, st_adjunt, sle_link1, pb_9, rte_1, dw_2, pb_8,
             sle_1, pb_10, dw_1, sle_2, mle_1, st_items2, st_notes})
        control->raise();

    setTabOrder(pb_6, rte_1);
    setTabOrder(rte_1, pb_10);
    setTabOrder(pb_10, sle_link1);
    setTabOrder(sle_link1, pb_8);
    setTabOrder(pb_8, pb_9);
    setTabOrder(pb_9, pb_tornar);
    setTabOrder(pb_tornar, pb_sortir);
    setTabOrder(pb_sortir, pb_help);
}

void w_items_2::connectSignals()
{
    connect(pb_8, &PictureButton::clicked, this, &w_items_2::pb_8_clicked);
    connect(pb_9, &PictureButton::clicked, this, &w_items_2::pb_9_clicked);
    connect(pb_10, &PictureButton::clicked, this, &w_items_2::pb_10_clicked);
}

void w_items_2::openEvent()
{
    w_avaluacio::openEvent();

    for (StaticText* text : {st_items1, st_items2, st_adjunt, st_notes}) {
        text->setBackColor(gl_color[34]);
        text->setTextColor(gl_color[48]);
    }
    setBackColor(gl_color[34]);

    dw_1->hide();
    dw_2->hide();
    sle_2->hide();

    st_items1->setText(gs_literal[50]);
    st_items2->setText(gs_literal[18]);
    st_adjunt->setText(gs_literal[51]);
    st_notes->setText(gs_literal[19]);

    pb_8->setToolTip(gs_literal[65]);
    pb_tornar->setToolTip(gs_literal[62]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_10->setToolTip(gs_literal[68]);
    pb_9->setToolTip(gs_literal[66]);
    pb_help->setToolTip(gs_literal[76]);

    // A position that names no row of the read shows an empty item that cannot be saved: every
    // value below is read from that row itself, never from whichever row happens to be current.
    m_row = gi_row_items;
    DataStore& names = dw_1->store();
    DataStore& items = dw_2->store();
    names.setTransObject(sqlca);
    items.setTransObject(sqlca);
    // A failed read (a database another program holds) is said once, and the second read is not
    // tried: it would only wait as long again.
    m_readFailed = names.retrieve() < 0 || items.retrieve() < 0;
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, names.lastError().isEmpty() ? items.lastError() : names.lastError());
    names.setRow(m_row);
    items.setRow(m_row);
    m_key = items.getItem(m_row, QStringLiteral("id_items"));
    m_shown = items.rowValues(m_row);

    sle_1->setText(names.getItemString(m_row, QStringLiteral("nom")));
    mle_1->setText(names.getItemString(m_row, QStringLiteral("descripcio")));

    gs_docname = items.getItemString(m_row, QStringLiteral("arxiu"));
    loadDocument();
    settleAttachment();

    sle_2->setText(gs_docname);
    // pb_2 is disabled, so the request leaves the focus where the frame put it.
    pb_2->setFocus();
}

void w_items_2::loadDocument()
{
    // A stored name with a folder in it, or "..", would reach outside docs/<lang>/ when the
    // document is written back, so only a bare file name counts as a document.
    m_hasDocument
        = flagSet(dw_2->store(), m_row, QStringLiteral("arxiu_sn")) && ProgramPath::isBareFileName(gs_docname);
    if (!m_hasDocument) {
        m_documentPath.clear();
        rte_1->hide();
        st_notes->hide();
        placeInUnits(pb_10, 3840, 2192, 247, 216);
        return;
    }
    rte_1->show();
    m_documentPath
        = ProgramPath::resolve(gs_dir + QStringLiteral("docs\\") + gs_ruta + QStringLiteral("\\") + gs_docname);
    // The file as read, from the very bytes the document was made of: a change made after the
    // read shows at the save.
    (void)rte_1->insertDocument(m_documentPath, true, &m_documentAsRead);
    rte_1->setDocumentName(gs_docname);
    st_notes->show();
    // What was not read whole could not be saved back whole, so nothing can be typed into it.
    if (rte_1->loadState() == RichTextEdit::LoadState::Failed) {
        rte_1->setDisplayOnly(true);
        MessageBox::show(this, gs_literal[1], gs_literal[101] + QStringLiteral("\n\n") + rte_1->errorString(),
            MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
    }
    // What the page cannot show stays in the file; the user learns of it now, and a save asks.
    if (rte_1->loadState() == RichTextEdit::LoadState::Loaded && rte_1->leftOut())
        MessageBox::show(
            this, gs_literal[118], gs_literal[113], MessageBox::Buttons::Ok, MessageBox::Icon::Information);
}

void w_items_2::settleAttachment()
{
    const DataStore& items = dw_2->store();
    const QVariant stored = items.getItem(m_row, QStringLiteral("adjunt"));
    const bool isNull = !stored.isValid() || stored.isNull();
    QString link = isNull ? QString() : stored.toString();
    m_hasAttachment = flagSet(items, m_row, QStringLiteral("adjunt_sn"));

    // The fixed documents of positions 17 to 19 stand in for an attachment that names no file;
    // only position 17 takes a missing (null) attachment as such. A path too long for the column
    // could not be stored, so it is not offered.
    QString fallback;
    if (m_row == 17 && (isNull || !namesExistingFile(link)))
        fallback = fallbackDocument(QStringLiteral("tabla_GRI.doc"));
    else if (m_row == 18 && !isNull && !namesExistingFile(link))
        fallback = fallbackDocument(QStringLiteral("tabla_PES.doc"));
    else if (m_row == 19 && !isNull && !namesExistingFile(link))
        fallback = fallbackDocument(QStringLiteral("verificacio_memoria.doc"));
    if (!fallback.isEmpty() && fallback.size() <= attachmentWidth)
        link = fallback;

    for (QWidget* control : std::initializer_list<QWidget*>{st_adjunt, sle_link1, pb_8, pb_9})
        control->setVisible(m_hasAttachment);
    if (m_hasAttachment)
        sle_link1->setText(link);
    m_linkShown = sle_link1->text().trimmed();
}

bool w_items_2::hasUnsavedEdits() const
{
    if (m_readFailed)
        return false;
    // A document that could not be read is never saved over, so its edits are not asked about.
    const bool documentEdited
        = m_hasDocument && rte_1->loadState() != RichTextEdit::LoadState::Failed && rte_1->contentChanged();
    return documentEdited || attachmentEdited();
}

bool w_items_2::attachmentEdited() const
{
    return m_hasAttachment && sle_link1->text().trimmed() != m_linkShown;
}

bool w_items_2::saveUnsavedEdits()
{
    return save();
}

void w_items_2::pb_10_clicked()
{
    (void)save();
}

bool w_items_2::save()
{
    if (m_readFailed) {
        UnsavedEdits::showNotStored(this);
        return false;
    }
    // Only what the user changed is written: an untouched document or attachment stays as read.
    const bool documentChanged = m_hasDocument && rte_1->contentChanged();
    const bool attachmentChanged = attachmentEdited();
    if (!documentChanged && !attachmentChanged)
        return true;
    if (!SaveSequence::fitsLimits(this))
        return false;
    // The row is written where the opening found it: when another row stands at that position
    // now, or none, nothing is saved.
    DataStore& items = dw_2->store();
    if (!SaveSequence::reread(items.retrieve(), items, this))
        return false;
    if (!m_key.isValid() || items.getItem(m_row, QStringLiteral("id_items")) != m_key) {
        SaveSequence::showRowChanged(this);
        return false;
    }
    items.setRow(m_row);
    items.setOriginalValues(m_row, m_shown);
    if (documentChanged && keepsWhatIsNotShown())
        return false;

    // The document file and the attachment field are saved one after the other, each on its
    // own; one message then says which of them was saved and which not, and why.
    SaveOutcome document;
    SaveOutcome attachment;
    if (documentChanged)
        document = saveDocument();
    if (attachmentChanged)
        attachment = saveAttachment();
    return reportSave(document, attachment);
}

// A save that would write the document without what the page cannot show asks first: save
// without it, or keep the file as it is, and then nothing is written and the window keeps what
// was typed.
bool w_items_2::keepsWhatIsNotShown()
{
    if (rte_1->loadState() == RichTextEdit::LoadState::Failed || !rte_1->leftOut())
        return false;
    return MessageBox::choose(
               this, gs_literal[118], gs_literal[114], {gs_literal[116], gs_literal[117]}, MessageBox::Icon::Question)
        != 1;
}

w_items_2::SaveOutcome w_items_2::saveDocument()
{
    if (rte_1->loadState() == RichTextEdit::LoadState::Failed)
        return {SaveOutcome::State::Kept, {}};
    if (!m_documentAsRead.isCurrent())
        return {SaveOutcome::State::Changed, gs_literal[88]};
    QByteArray written;
    if (rte_1->saveDocument(m_documentPath, &written) != 1)
        return {SaveOutcome::State::Failed, rte_1->errorString()};
    // The file is now the one this window wrote, so its next save goes over it.
    m_documentAsRead = FileAsRead::written(m_documentPath, written);
    return {SaveOutcome::State::Saved, {}};
}

w_items_2::SaveOutcome w_items_2::saveAttachment()
{
    DataStore& items = dw_2->store();
    items.setItem(m_row, QStringLiteral("adjunt"), sle_link1->text().trimmed());
    QString error;
    if (!SaveSequence::commit(items, &error))
        return {items.rowChanged() ? SaveOutcome::State::Changed : SaveOutcome::State::Failed, error};
    // What is stored now is what the window shows, so a later save from it compares with that.
    m_shown = items.rowValues(m_row);
    m_linkShown = sle_link1->text().trimmed();
    return {SaveOutcome::State::Saved, {}};
}

bool w_items_2::reportSave(const SaveOutcome& document, const SaveOutcome& attachment)
{
    using State = SaveOutcome::State;
    const bool documentDone = document.state == State::Saved || document.state == State::NotAsked;
    const bool attachmentDone = attachment.state == State::Saved || attachment.state == State::NotAsked;
    if (documentDone && attachmentDone)
        return true;

    const bool both = document.state != State::NotAsked && attachment.state != State::NotAsked;
    if (!both && document.state == State::Kept) {
        MessageBox::show(this, gs_literal[86], gs_literal[52], MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return false;
    }
    if (!both && (document.state == State::Changed || attachment.state == State::Changed)) {
        SaveSequence::showRowChanged(this);
        return false;
    }
    if (!both && attachment.state == State::Failed) {
        SaveSequence::showFailure(this, attachment.error);
        return false;
    }

    // What was and was not saved comes first, then each failure's own words under its heading.
    QStringList summary;
    if (document.state == State::Saved)
        summary << gs_literal[127];
    else if (document.state == State::Kept)
        summary << gs_literal[52];
    else if (document.state == State::Failed || document.state == State::Changed)
        summary << gs_literal[128];
    if (attachment.state == State::Saved)
        summary << gs_literal[129];
    else if (attachment.state == State::Failed || attachment.state == State::Changed)
        summary << gs_literal[130];

    QStringList text{summary.join(QLatin1Char('\n'))};
    if (document.state == State::Failed || document.state == State::Changed)
        text << gs_literal[131] + QLatin1Char('\n') + document.error;
    if (attachment.state == State::Failed || attachment.state == State::Changed)
        text << gs_literal[132] + QLatin1Char('\n') + attachment.error;

    const bool somethingSaved = document.state == State::Saved || attachment.state == State::Saved;
    MessageBox::show(this, somethingSaved ? gs_literal[126] : gs_literal[86], text.join(QStringLiteral("\n\n")),
        MessageBox::Buttons::Ok, somethingSaved ? MessageBox::Icon::Exclamation : MessageBox::Icon::StopSign);
    return false;
}

void w_items_2::pb_8_clicked()
{
    const QString chosen = FileDialog::getOpenFileName(this).trimmed();
    if (chosen.isEmpty())
        return;
    // A path cut to the column's width would name another file, so a longer one is refused.
    if (chosen.size() > attachmentWidth) {
        MessageBox::show(this, gs_literal[1], gs_literal[100], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return;
    }
    sle_link1->setText(chosen);
}

void w_items_2::pb_9_clicked()
{
    const QString path = sle_link1->text().trimmed();
    if (path.isEmpty())
        return;
    if (!namesExistingFile(path)) {
        MessageBox::show(this, gs_literal[1], gs_literal[89], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return;
    }
    OpenWithDesktop::attachment(this, gs_literal[1], path);
}

void w_items_2::pb_1_clicked()
{
    navigationStub(Button::pb_1);
}

void w_items_2::pb_2_clicked()
{
    navigationStub(Button::pb_2);
}

void w_items_2::pb_3_clicked()
{
    navigationStub(Button::pb_3);
}

void w_items_2::pb_4_clicked()
{
    navigationStub(Button::pb_4);
}

void w_items_2::pb_5_clicked()
{
    navigationStub(Button::pb_5);
}

void w_items_2::pb_6_clicked()
{
    navigationStub(Button::pb_6);
}

void w_items_2::pb_tornar_clicked()
{
    // Back stores nothing, so it asks about unsaved edits first.
    if (!WindowRegistry::mayClose(this))
        return;
    frameClicked(Button::pb_tornar);
    WindowRegistry::open(QStringLiteral("w_items"), mainWindow());
    WindowRegistry::close(this);
}

VEK_REGISTER_WINDOW(w_items_2)
