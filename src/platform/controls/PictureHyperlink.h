// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Picture.h"

/**
 * A picture link: a picture stretched to its rectangle under the hand pointer. A click opens its
 * web address through Shell (the desktop's browser); without an address a click does nothing.
 * It takes no focus and no tab stop.
 */
class PictureHyperlink : public Picture {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureHyperlink)

public:
    explicit PictureHyperlink(QWidget* parent = nullptr);
    ~PictureHyperlink() override;

    /** URL = address; empty for none. */
    void setUrl(const QString& url) { m_url = url; }
    QString url() const { return m_url; }

private:
    void openUrl();

    QString m_url;
};
