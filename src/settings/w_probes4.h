// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class QPushButton;
class RichTextEdit;
class SingleLineEdit;

/**
 * The developer test window for rich text (not modal, opened without a parent). The name typed
 * in sle_1 names an RTF document in the program folder's docs/<language> folder, which cb_1
 * loads into rte_1 and cb_2 saves from it. The name must be a plain file name: one with a folder
 * separator, "..", or a control character is refused and nothing is read or written.
 */
class w_probes4 : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_probes4)

public:
    explicit w_probes4(QWidget* parent = nullptr);
    ~w_probes4() override;

    /**
     * The stored path of the document that `typedName` names (gs_dir + "docs\" + gs_ruta + "\"
     * + name + ".rtf"), or an empty string when the name is not a plain file name.
     */
    static QString documentPath(const QString& typedName);

private:
    void createControls();
    void connectSignals();

    void cb_1_clicked();
    void cb_2_clicked();
    /** The resolved path for the name in sle_1, or empty after telling the user it is refused. */
    QString checkedPath();

    QPushButton* cb_2 = nullptr;
    QPushButton* cb_1 = nullptr;
    SingleLineEdit* sle_1 = nullptr;
    RichTextEdit* rte_1 = nullptr;
};
