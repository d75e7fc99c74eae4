// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/Window.h"

class PictureHyperlink;

/**
 * The product-link window (not modal, single instance): the product logo as a picture link to
 * the product's web page. Its title, colours, picture and address are the same in every language
 * and contrast setting; it has no handlers of its own, and its control keeps its design place
 * when the window is resized.
 */
class w_wvekdal : public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_wvekdal)

public:
    explicit w_wvekdal(QWidget* parent = nullptr);
    ~w_wvekdal() override;

    /** The product's web page that the logo links to. */
    static QString productPageUrl();

private:
    void createControls();

    PictureHyperlink* phl_1 = nullptr;
};
