// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/w_avaluacio.h"
#include "summary/grafic_resum.h"

#include <array>

class DataWindowControl;
class Graph;

/**
 * The commitment summary: the commitment at position gi_row_preguntes among the commitments of
 * vector gi_vector, with up to eight of its indicators in slots. Slot k is the button pb_2k with
 * the indicator's name, which opens the indicator's detail, and in the place above it either the
 * chart gr_k or the picture p_k1 (the traffic light of the latest value, or the not-applicable
 * picture). The window reads everything when it opens and writes nothing.
 */
class w_resum_ind : public w_avaluacio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_resum_ind)

public:
    /** The slots shown; further indicators up to maxIndicators are read but have no slot. */
    static constexpr int slotCount = 8;
    /** The indicators of a commitment that are read; any beyond are left out. */
    static constexpr int maxIndicators = 12;

    explicit w_resum_ind(QWidget* parent = nullptr);
    ~w_resum_ind() override;

protected:
    void openEvent() override;

    void pb_1_clicked() override;
    void pb_2_clicked() override;
    void pb_3_clicked() override;
    void pb_4_clicked() override;
    void pb_5_clicked() override;
    void pb_6_clicked() override;
    /** Back: opens the commitment list of the vector, then closes. */
    void pb_tornar_clicked() override;

private:
    void createControls();
    void connectSignals();
    void applyVectorLook();
    void loadCommitment();
    void fillSlots();
    void showIndicators();
    void showTrafficLight(int position);
    void showNotApplicable();
    void indicatorClicked(int slot);
    void pb_8_clicked();

    PictureButton* slotButton(int slot) const { return m_buttons.at(static_cast<size_t>(slot - 1)); }
    Picture* slotPicture(int slot) const { return m_pictures.at(static_cast<size_t>(slot - 1)); }
    Graph* slotChart(int slot) const { return m_charts.at(static_cast<size_t>(slot - 1)); }

    // Own controls in creation order.
    Picture* p_11 = nullptr;
    DataWindowControl* dw_1 = nullptr;
    StaticText* st_1 = nullptr;
    StaticText* st_2 = nullptr;
    DataWindowControl* dw_2 = nullptr;
    Picture* p_31 = nullptr;
    Picture* p_21 = nullptr;
    Picture* p_41 = nullptr;
    Picture* p_51 = nullptr;
    Picture* p_61 = nullptr;
    Picture* p_71 = nullptr;
    Picture* p_81 = nullptr;
    DataWindowControl* dw_4 = nullptr;
    PictureButton* pb_21 = nullptr;
    PictureButton* pb_22 = nullptr;
    PictureButton* pb_23 = nullptr;
    PictureButton* pb_25 = nullptr;
    PictureButton* pb_24 = nullptr;
    PictureButton* pb_26 = nullptr;
    PictureButton* pb_28 = nullptr;
    PictureButton* pb_27 = nullptr;
    Graph* gr_1 = nullptr;
    Graph* gr_2 = nullptr;
    Graph* gr_3 = nullptr;
    Graph* gr_4 = nullptr;
    Graph* gr_5 = nullptr;
    Graph* gr_6 = nullptr;
    Graph* gr_7 = nullptr;
    Graph* gr_8 = nullptr;
    PictureButton* pb_8 = nullptr;
    Picture* p_peu = nullptr;

    // Slot k's controls at index k - 1.
    std::array<PictureButton*, slotCount> m_buttons{};
    std::array<Picture*, slotCount> m_pictures{};
    std::array<Graph*, slotCount> m_charts{};

    // The slot table: the commitment's indicators in id_indicador order, m_indicatorCount of them.
    std::array<IndicatorSlot, maxIndicators> m_slots{};
    int m_indicatorCount = 0;
    std::optional<qint32> ii_idcompromis;
};
