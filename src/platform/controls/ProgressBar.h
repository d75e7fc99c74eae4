// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

/**
 * A horizontal progress bar without a percentage text. An empty range (maximum not above the
 * minimum) shows an empty bar, never Qt's busy animation.
 */
class ProgressBar : public QProgressBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressBar)

public:
    explicit ProgressBar(QWidget* parent = nullptr);
    ~ProgressBar() override;

    /** MinPosition and MaxPosition; the position is kept within them. */
    void setMinPosition(int position);
    void setMaxPosition(int position);
    int minPosition() const { return m_min; }
    int maxPosition() const { return m_max; }

    /** Position: where the bar stands, within the range. */
    void setPosition(int position);
    int position() const { return m_position; }

    /** SetStep(step): how far stepIt() advances. */
    void setStep(int step) { m_step = step; }
    int step() const { return m_step; }

    /** StepIt(): advances the position by the step; it stops at the range's ends. */
    void stepIt();

private:
    void apply();

    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_step = 10;
};
