// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/PictureHyperlink.h"

#include "platform/desktop/Shell.h"

PictureHyperlink::PictureHyperlink(QWidget* parent)
    : Picture(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &Picture::clicked, this, &PictureHyperlink::openUrl);
}

PictureHyperlink::~PictureHyperlink() = default;

void PictureHyperlink::openUrl()
{
    if (m_url.trimmed().isEmpty())
        return;
    // The program learns nothing of what the browser does with the address.
    static_cast<void>(Shell::open(m_url.trimmed()));
}
