// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ProgressBar.h"

#include <algorithm>

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    apply();
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setMinPosition(int position)
{
    m_min = position;
    setPosition(m_position);
}

void ProgressBar::setMaxPosition(int position)
{
    m_max = position;
    setPosition(m_position);
}

void ProgressBar::setPosition(int position)
{
    m_position = std::clamp(position, m_min, std::max(m_min, m_max));
    apply();
}

void ProgressBar::stepIt()
{
    const long long next = static_cast<long long>(m_position) + m_step;
    setPosition(static_cast<int>(std::clamp<long long>(next, m_min, std::max(m_min, m_max))));
}

void ProgressBar::apply()
{
    if (m_max > m_min) {
        setRange(m_min, m_max);
        setValue(m_position);
    } else {
        setRange(0, 1);
        setValue(0);
    }
}
