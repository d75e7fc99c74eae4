// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"
#include "platform/desktop/FileAsRead.h"

#include <QString>
#include <QVariant>

class DataWindowControl;
class MultiLineEdit;
class Picture;
class PictureButton;
class RichTextEdit;
class SingleLineEdit;
class StaticText;

/**
 * The item detail: the item at list position gi_row_items with its name, description, rich-text
 * document (docs/<lang>/<arxiu>, edited here and saved back) and attachment path.
 *
 * The item's flags decide what shows: arxiu_sn 1 shows the document, adjunt_sn 1 the attachment
 * field with its choose and open buttons. Positions 17, 18 and 19 offer a fixed document of the
 * program folder when the stored attachment names no file.
 *
 * Only the save button pb_10 writes, and only what the user changed: the document to its file, and
 * the attachment path (when its field is shown) to the item's row, committed at once. Each is
 * saved whether or not the other was, and one message tells which of them was not saved, with the
 * file's or the database's error. It first checks that the row at the position still has the key
 * that the window showed. The document is written only over the file as the window read it (or
 * last wrote it): when another copy of the program or another program changed, created or removed
 * it since, nothing is written and the window keeps what was typed. A document that was not read
 * whole opens read-only, with a message, and is never saved over. Back and the section buttons
 * save nothing: they first ask about unsaved edits.
 *
 * A document that holds what the page cannot show (see RtfReader::leftOut()) says so when it
 * opens, and a save that would write the file without it asks first.
 */
class w_items_2 : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_items_2)

public:
    explicit w_items_2(QWidget* parent = nullptr);
    ~w_items_2() override;

    /** Width of t_items.adjunt: the longest attachment path that can be stored. */
    static constexpr int attachmentWidth = 100;

    /** The document's content or the attachment path differs from what the opening showed. */
    bool hasUnsavedEdits() const override;
    /** The save button's save: the document and the attachment; false when either was not saved. */
    bool saveUnsavedEdits() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    void pb_tornar_clicked() override;

private:
    void createControls();
    void connectSignals();
    void loadDocument();
    void settleAttachment();
    /** The attachment field is shown and its text, trimmed, differs from what was read or last saved. */
    bool attachmentEdited() const;

    void pb_8_clicked();
    void pb_9_clicked();
    /**
     * How one half of a save went: not asked for (nothing changed), saved, kept (an unreadable
     * document), changed by another copy since the window read it, failed.
     */
    struct SaveOutcome {
        enum class State { NotAsked, Saved, Kept, Changed, Failed };
        State state = State::NotAsked;
        QString error; ///< the file's or the database's own words, or literal 88, when Failed or Changed
    };

    void pb_10_clicked();
    bool save();
    /** Asks before a save drops what the document cannot show; true when the user keeps the file. */
    bool keepsWhatIsNotShown();
    SaveOutcome saveDocument();
    SaveOutcome saveAttachment();
    /** Shows which half was not saved and why; false when either was not saved. */
    bool reportSave(const SaveOutcome& document, const SaveOutcome& attachment);

    StaticText* st_items1 = nullptr;
    StaticText* st_adjunt = nullptr;
    SingleLineEdit* sle_link1 = nullptr;
    PictureButton* pb_9 = nullptr;
    RichTextEdit* rte_1 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    PictureButton* pb_8 = nullptr;
    SingleLineEdit* sle_1 = nullptr;
    PictureButton* pb_10 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    SingleLineEdit* sle_2 = nullptr;
    MultiLineEdit* mle_1 = nullptr;
    StaticText* st_items2 = nullptr;
    StaticText* st_notes = nullptr;
    Picture* p_1 = nullptr;

    // What the opening showed: the position and key of the item's row, whether it has a
    // document (and where it is) and whether its attachment field is shown.
    long m_row = 0;
    QVariant m_key;
    QVariantList m_shown; // the row as the opening read it: a save writes only over what the user saw
    bool m_hasDocument = false;
    QString m_documentPath;
    FileAsRead m_documentAsRead; // the document file as the opening read it, or the last save wrote it
    bool m_hasAttachment = false;
    bool m_readFailed = false; // the opening read failed: nothing is written over the item
    QString m_linkShown; // the attachment field as the opening or the last save left it
};
