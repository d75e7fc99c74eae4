// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/w_valors_ind.h"

#include "common/OpeningReads.h"
#include "common/ProgramHelp.h"
#include "common/SaveSequence.h"
#include "common/UnsavedEdits.h"
#include "common/ValueText.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/EditMask.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Clock.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include <QTime>

#include <algorithm>
#include <limits>

namespace {

// Messages of the dialog's own: a date that is no real date, a traffic light with no colour
// chosen, a key beyond the 32-bit range of the key column, a value field whose text is no number
// or one beyond a double's range (with a line that shows the edition's number form), and an
// indicator that could not be read.
constexpr int invalidDateLiteral = 105;
constexpr int noColourLiteral = 106;
constexpr int noKeyLiteral = 107;
constexpr int notANumberLiteral = 133;
constexpr int outOfRangeLiteral = 134;
constexpr int numberFormLiteral = 135;
constexpr int noIndicatorLiteral = 136;

const QString verdana = QStringLiteral("Verdana");

// The traffic light's place among the shown fields (after the date and the five values).
constexpr int lightField = 6;

PictureButton* button(QWidget* window, const char* name, int x, const char* picture)
{
    auto* control = new PictureButton(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, x, 1700, 247, 216);
    control->setPictureName(QLatin1String(picture));
    return control;
}

StaticText* label(QWidget* window, const char* name, int x, int y, int width, int height)
{
    auto* text = new StaticText(window);
    text->setObjectName(QLatin1String(name));
    placeInUnits(text, x, y, width, height);
    text->setDesignFont(verdana, 10, true);
    text->setTextColor(Color::WindowText);
    text->setBackColor(Color::White);
    return text;
}

SingleLineEdit* valueEdit(QWidget* window, const char* name, int y)
{
    auto* edit = new SingleLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 1170, y, 640, 112);
    edit->setDesignFont(verdana, 10, false);
    edit->setTextColor(Color::WindowText);
    return edit;
}

MultiLineEdit* shownText(QWidget* window, const char* name, int y, int height)
{
    auto* edit = new MultiLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    placeInUnits(edit, 923, y, 2377, height);
    edit->setDesignFont(verdana, 10, false);
    edit->setTextColor(Color::WindowText);
    edit->setDisplayOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setText(QStringLiteral("none"));
    return edit;
}

RadioButton* lightButton(QWidget* window, const char* name, int y, int width)
{
    auto* control = new RadioButton(window);
    control->setObjectName(QLatin1String(name));
    placeInUnits(control, 2898, y, width, 68);
    control->setDesignFont(verdana, 10, true);
    control->setTextColor(Color::WindowText);
    control->setBackColor(Color::White);
    return control;
}

/** The lamp picture of a traffic-light code (0 red, 1 amber, 2 green; -1 off) for vector 1 to 3; empty otherwise. */
QString lampPicture(int code, int vector)
{
    static const char* const colours[] = {"vermell", "ambar", "verd"};
    static const char* const vectors[] = {"_ca", "_ve", "_v"};
    if (vector < 1 || vector > 3 || code < -1 || code > 2)
        return {};
    const QLatin1String colour(code < 0 ? "apagat" : colours[code]);
    return gs_dir + QStringLiteral("grafic_i_1\\semafor") + colour + QLatin1String(vectors[vector - 1])
        + QStringLiteral(".jpg");
}

QString columnName(int k)
{
    return QStringLiteral("camp_") + QString::number(k);
}

QVariant numberOrNull(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

void tell(QWidget* window, const QString& text)
{
    MessageBox::show(window, gs_literal[86], text, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}

void tell(QWidget* window, int literal)
{
    tell(window, gs_literal[literal]);
}

} // namespace

w_valors_ind::w_valors_ind(QWidget* parent)
    : ResponseWindow(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(3785, 2076);
    setCentered(true);
    setIconName(QStringLiteral("ICONES\\ico256.ico"));
    setBackColor(Color::White);
    createControls();
    connectSignals();
}

w_valors_ind::~w_valors_ind() = default;

void w_valors_ind::createControls()
{
    pb_help = button(this, "pb_help", 3387, "ICONES\\ico_ajuda.gif");
    pb_sortir = button(this, "pb_sortir", 3077, "ICONES\\ico_sortir.gif");
    mle_11 = shownText(this, "mle_11", 76, 272);
    rb_sema3 = lightButton(this, "rb_sema3", 1064, 530);
    rb_sema2 = lightButton(this, "rb_sema2", 1216, 539);
    rb_sema1 = lightButton(this, "rb_sema1", 1368, 535);

    p_1 = new Picture(this);
    p_1->setObjectName(QStringLiteral("p_1"));
    placeInUnits(p_1, 2514, 1000, 270, 508);
    p_1->setPictureName(QStringLiteral("GRAFIC_I_1\\semaforambar_ca.jpg"));

    pb_3 = button(this, "pb_3", 2171, "icones\\ico_borrar.gif");
    pb_2 = button(this, "pb_2", 2459, "icones\\ico_cancelar.gif");

    em_1 = new EditMask(this);
    em_1->setObjectName(QStringLiteral("em_1"));
    placeInUnits(em_1, 1170, 972, 402, 112);
    em_1->setDesignFont(verdana, 10, false);
    em_1->setTextColor(Color::WindowText);

    mle_1 = shownText(this, "mle_1", 376, 548);
    st_vi9 = label(this, "st_vi9", 105, 376, 667, 64);
    st_vi8 = label(this, "st_vi8", 105, 72, 667, 64);
    st_vi6 = label(this, "st_vi6", 105, 1712, 960, 124);
    sle_6 = valueEdit(this, "sle_6", 1712);

    dw_2 = new DataWindowControl(this);
    dw_2->setObjectName(QStringLiteral("dw_2"));
    static_cast<void>(dw_2->setDataObject(QStringLiteral("d_w_indicador")));
    dw_2->setFocusPolicy(Qt::NoFocus);

    sle_5 = valueEdit(this, "sle_5", 1564);
    sle_4 = valueEdit(this, "sle_4", 1416);
    sle_3 = valueEdit(this, "sle_3", 1268);
    sle_2 = valueEdit(this, "sle_2", 1120);

    dw_1 = new DataWindowControl(this);
    dw_1->setObjectName(QStringLiteral("dw_1"));
    static_cast<void>(dw_1->setDataObject(QStringLiteral("d_valor_ind")));
    dw_1->setFocusPolicy(Qt::NoFocus);

    st_vi5 = label(this, "st_vi5", 105, 1564, 960, 124);
    st_vi4 = label(this, "st_vi4", 105, 1416, 960, 124);
    st_vi3 = label(this, "st_vi3", 105, 1268, 960, 124);
    st_vi2 = label(this, "st_vi2", 105, 1120, 960, 124);
    st_vi1 = label(this, "st_vi1", 105, 972, 960, 124);
    pb_1 = button(this, "pb_1", 2775, "icones\\ico_tornar.gif");

    gb_1 = new GroupBox(this);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    placeInUnits(gb_1, 2848, 948, 681, 572);
    gb_1->setDesignFont(verdana, 10, true);
    gb_1->setBackColor(Color::White);
    gb_1->setFocusPolicy(Qt::NoFocus);

    // A screen reader names each field by the label beside it.
    st_vi8->setLabelFor(mle_11);
    st_vi9->setLabelFor(mle_1);
    st_vi1->setLabelFor(em_1);
    st_vi2->setLabelFor(sle_2);
    st_vi3->setLabelFor(sle_3);
    st_vi4->setLabelFor(sle_4);
    st_vi5->setLabelFor(sle_5);
    st_vi6->setLabelFor(sle_6);

    // The traffic light takes the frame's place in the tab order, so it can be set from the keyboard.
    QWidget* const order[]
        = {em_1, sle_2, sle_3, sle_4, sle_5, sle_6, rb_sema3, rb_sema2, rb_sema1, pb_3, pb_2, pb_1, pb_sortir, pb_help};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void w_valors_ind::connectSignals()
{
    connect(pb_1, &PictureButton::clicked, this, &w_valors_ind::pb_1_clicked);
    connect(pb_2, &PictureButton::clicked, this, &w_valors_ind::pb_2_clicked);
    connect(pb_3, &PictureButton::clicked, this, &w_valors_ind::pb_3_clicked);
    connect(pb_help, &PictureButton::clicked, this, &w_valors_ind::pb_help_clicked);
    connect(pb_sortir, &PictureButton::clicked, this, &w_valors_ind::pb_sortir_clicked);
    connect(rb_sema3, &RadioButton::clicked, this, [this] { showLamp(0); });
    connect(rb_sema2, &RadioButton::clicked, this, [this] { showLamp(1); });
    connect(rb_sema1, &RadioButton::clicked, this, [this] { showLamp(2); });
    connect(em_1, &EditMask::modified, this, &w_valors_ind::em_1_modified);
    SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    for (int k = 0; k < 5; ++k)
        connect(edits[k], &SingleLineEdit::modified, this, [this, k] { valueModified(k); });
}

void w_valors_ind::openEvent()
{
    ResponseWindow::openEvent();
    dressDialog();
    // A failed read (a database another program holds, a server gone) is said once; after a
    // failed read of the indicator the row is not read.
    OpeningReads reads;
    readIndicator();
    if (!reads.failed())
        loadRow();
    m_readFailed = reads.failed();
    if (m_readFailed)
        UnsavedEdits::showReadFailure(this, sqlca.lastReadError());
    // A read ends its transaction, so the dialog holds no lock while it is shown.
    static_cast<void>(sqlca.commit());
    m_shownState = shownState();
    em_1->setFocus(Qt::OtherFocusReason);
}

QStringList w_valors_ind::shownState() const
{
    QStringList state{em_1->text()};
    for (const SingleLineEdit* edit : {sle_2, sle_3, sle_4, sle_5, sle_6})
        state << edit->text();
    const std::optional<int> code = checkedCode();
    state << (code ? QString::number(*code) : QString());
    return state;
}

bool w_valors_ind::hasUnsavedEdits() const
{
    return !m_readFailed && shownState() != m_shownState;
}

bool w_valors_ind::saveUnsavedEdits()
{
    pb_1_clicked();
    return isClosed();
}

void w_valors_ind::dressDialog()
{
    st_vi8->setText(gs_literal[32]);
    st_vi9->setText(gs_literal[18]);
    st_vi1->setText(gs_literal[27]);
    rb_sema1->setText(gs_literal[58]);
    rb_sema2->setText(gs_literal[59]);
    rb_sema3->setText(gs_literal[60]);
    pb_1->setToolTip(gs_literal[62]);
    pb_2->setToolTip(gs_literal[63]);
    pb_3->setToolTip(gs_literal[67]);
    pb_sortir->setToolTip(gs_literal[82]);
    pb_help->setToolTip(gs_literal[76]);

    for (QWidget* control : std::initializer_list<QWidget*>{dw_2, dw_1, gb_1, rb_sema1, rb_sema2, rb_sema3, p_1})
        control->setVisible(false);

    StaticText* const labels[] = {st_vi1, st_vi2, st_vi3, st_vi4, st_vi5, st_vi6, st_vi8, st_vi9};
    RadioButton* const lights[] = {rb_sema1, rb_sema2, rb_sema3};
    for (StaticText* text : labels)
        text->setTextColor(gl_color[48]);
    for (RadioButton* light : lights)
        light->setTextColor(gl_color[48]);

    static constexpr int vectorColour[] = {11, 8, 4};
    if (gi_vector >= 1 && gi_vector <= 3) {
        const long colour = gl_color[vectorColour[gi_vector - 1]];
        setBackColor(colour);
        for (StaticText* text : labels)
            text->setBackColor(colour);
        gb_1->setBackColor(colour);
        for (RadioButton* light : lights)
            light->setBackColor(colour);
        p_1->setPictureName(lampPicture(-1, gi_vector));
    }

    em_1->setDate(Clock::today());

    for (QWidget* control :
        std::initializer_list<QWidget*>{st_vi2, st_vi3, st_vi4, st_vi5, st_vi6, sle_2, sle_3, sle_4, sle_5, sle_6})
        control->setVisible(false);

    setWindowTitle(gs_literal[38]);
}

void w_valors_ind::readIndicator()
{
    dw_1->store().setTransObject(sqlca);
    DataStore& indicator = dw_2->store();
    indicator.setTransObject(sqlca);
    indicator.retrieveWhere(QStringLiteral("t_indicadors.k_indicador = ?"), {gi_kindicador});
    const long row = indicator.getRow();
    m_indicatorFound = row >= 1;

    si_grafic = indicator.getItemInteger(row, QStringLiteral("t_indicadors_format_grafic"));
    mle_11->setText(indicator.getItemString(row, QStringLiteral("t_indicadors_nom_cat")));
    mle_1->setText(indicator.getItemString(row, QStringLiteral("t_indicadors_des_cat")));
    si_cols = indicator.getItemInteger(row, QStringLiteral("t_indicadors_cols"));

    if (si_cols == 0) {
        for (QWidget* control : std::initializer_list<QWidget*>{gb_1, rb_sema1, rb_sema2, rb_sema3, p_1})
            control->setVisible(true);
    }
    StaticText* const captions[] = {st_vi2, st_vi3, st_vi4, st_vi5, st_vi6};
    SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    for (int k = 0; k < 5; ++k) {
        if (si_cols && *si_cols >= k + 1) {
            captions[k]->setVisible(true);
            edits[k]->setVisible(true);
        }
    }
    for (int k = 0; k < 5; ++k)
        captions[k]->setText(indicator.getItemString(row, QStringLiteral("ncol%1_cat").arg(k + 1)));

    sd_data = em_1->date();
}

void w_valors_ind::loadRow()
{
    m_loaded.reset();
    if (gi_row_valors == 0) {
        // A new value starts from nothing, whatever an earlier opening left.
        si_valor.fill(0.0);
        return;
    }

    DataStore& rows = dw_1->store();
    rows.retrieveWhere(QStringLiteral("id_indicador = ?"), {gi_kindicador});
    const long row = gi_row_valors;
    // A position that names no stored row leaves the dialog as for a new value, but its save and
    // delete are refused: they could only touch another row.
    if (row < 1 || rows.setRow(row) != 1)
        return;

    LoadedRow loaded;
    loaded.key = rows.getItemInteger(row, QStringLiteral("id_valors")).value_or(0);
    loaded.data = rows.getItem(row, QStringLiteral("data"));
    for (int k = 0; k < 5; ++k)
        loaded.values[static_cast<std::size_t>(k)] = rows.getItem(row, columnName(k + 1));
    m_loaded = loaded;

    const std::optional<QDateTime> stored = rows.getItemDateTime(row, QStringLiteral("data"));
    em_1->setDate(stored ? stored->date() : QDate());
    sd_data = em_1->date();

    SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    for (int k = 0; k < 5; ++k) {
        const std::optional<double> value = rows.getItemNumber(row, columnName(k + 1));
        edits[k]->setText(value ? ValueText::number(*value) : QString());
        si_valor[static_cast<std::size_t>(k)] = value;
    }

    if (si_cols == 0 && si_valor[0]) {
        const double code = *si_valor[0];
        RadioButton* const lights[] = {rb_sema3, rb_sema2, rb_sema1};
        for (int c = 0; c <= 2; ++c) {
            if (code == c) {
                showLamp(c);
                lights[c]->setChecked(true);
            }
        }
    }
}

void w_valors_ind::showLamp(int code)
{
    const QString picture = lampPicture(code, gi_vector);
    if (!picture.isEmpty())
        p_1->setPictureName(picture);
}

void w_valors_ind::em_1_modified()
{
    sd_data = em_1->date();
}

void w_valors_ind::valueModified(int k)
{
    // The text stays as typed; one that is no number is refused by the save. The empty text is 0.
    const SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    si_valor[static_cast<std::size_t>(k)] = ValueText::parseNumber(edits[k]->text()).value_or(0.0);
}

bool w_valors_ind::shownValuesAreNumbers()
{
    SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    StaticText* const captions[] = {st_vi2, st_vi3, st_vi4, st_vi5, st_vi6};
    const qint64 count = si_cols ? std::clamp<qint64>(*si_cols, 0, 5) : 0;
    for (int k = 0; k < count; ++k) {
        const QString typed = edits[k]->text();
        const ValueText::NumberForm form = ValueText::readNumber(typed).form;
        if (form != ValueText::NumberForm::NotANumber && form != ValueText::NumberForm::OutOfRange)
            continue;
        const QString caption = captions[k]->text().trimmed();
        QString text
            = form == ValueText::NumberForm::NotANumber ? gs_literal[notANumberLiteral] : gs_literal[outOfRangeLiteral];
        text += QLatin1Char('\n') + (caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) + QLatin1Char('"')
            + typed + QLatin1Char('"');
        if (form == ValueText::NumberForm::NotANumber)
            text += QStringLiteral("\n\n") + gs_literal[numberFormLiteral];
        tell(this, text);
        edits[k]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

std::optional<int> w_valors_ind::checkedCode() const
{
    if (rb_sema3->isChecked())
        return 0;
    if (rb_sema2->isChecked())
        return 1;
    if (rb_sema1->isChecked())
        return 2;
    return std::nullopt;
}

long w_valors_ind::findLoadedRow(DataStore& rows, bool sameValues) const
{
    if (!m_loaded)
        return 0;
    rows.setTransObject(sqlca);
    if (rows.retrieveWhere(QStringLiteral("id_indicador = ?"), {gi_kindicador}) == -1)
        return -1;
    const long row = gi_row_valors;
    if (row < 1 || rows.setRow(row) != 1 || rows.getItemInteger(row, QStringLiteral("id_valors")) != m_loaded->key)
        return 0;
    if (sameValues) {
        if (rows.getItem(row, QStringLiteral("data")) != m_loaded->data)
            return 0;
        for (int k = 0; k < 5; ++k) {
            if (rows.getItem(row, columnName(k + 1)) != m_loaded->values[static_cast<std::size_t>(k)])
                return 0;
        }
    }
    return row;
}

long w_valors_ind::loadedRowOrSay(DataStore& rows, bool sameValues)
{
    const long row = findLoadedRow(rows, sameValues);
    if (row == -1) {
        static_cast<void>(SaveSequence::reread(row, rows, this));
        return 0;
    }
    if (row == 0) {
        static_cast<void>(sqlca.rollback());
        SaveSequence::showRowChanged(this);
    }
    return row;
}

void w_valors_ind::setRowItems(DataStore& rows, long row) const
{
    // A stored row gets only the fields whose text differs from the text the dialog showed: a
    // number is shown rounded to 15 digits, so reading an untouched field back could change what
    // is stored.
    const QStringList shown = shownState();
    const auto set = [&](int field, const QString& column, const QVariant& value) {
        if (!m_loaded || shown.at(field) != m_shownState.at(field))
            rows.setItem(row, column, value);
    };
    set(0, QStringLiteral("data"), QDateTime(sd_data, QTime(0, 0)));
    // The first value is the traffic light's code when the count is 0.
    set(si_cols == 0 ? lightField : 1, QStringLiteral("camp_1"), numberOrNull(si_valor[0]));
    if (si_cols == 0)
        return;
    const SingleLineEdit* const edits[] = {sle_2, sle_3, sle_4, sle_5, sle_6};
    const qint64 count = std::min<qint64>(*si_cols, 5);
    for (int k = 2; k <= count; ++k) {
        if (!edits[k - 1]->text().trimmed().isEmpty())
            set(k, columnName(k), numberOrNull(si_valor[static_cast<std::size_t>(k - 1)]));
    }
}

void w_valors_ind::pb_1_clicked()
{
    if (m_readFailed) {
        UnsavedEdits::showNotStored(this);
        return;
    }
    // The save takes the focus first, so an edit still being typed in reports its change.
    pb_1->setFocus(Qt::OtherFocusReason);

    // With no indicator read there is nothing to store the value to; the user is told rather
    // than the dialog closing as if it had been saved.
    if (!m_indicatorFound) {
        tell(this, noIndicatorLiteral);
        return;
    }
    if (!sd_data.isValid()) {
        tell(this, invalidDateLiteral);
        em_1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!shownValuesAreNumbers())
        return;
    if (si_cols == 0) {
        const std::optional<int> code = checkedCode();
        if (!code) {
            tell(this, noColourLiteral);
            return;
        }
        si_valor[0] = *code;
    }
    if (si_grafic == 6 && si_valor[0] == 0.0) {
        MessageBox::show(this, gs_literal[80], gs_literal[81]);
        return;
    }
    // An indicator without a column count (null or negative) has nothing to store.
    if (!si_cols || *si_cols < 0) {
        showStoredRows();
        return;
    }

    DataStore& rows = dw_1->store();
    rows.setTransObject(sqlca);
    long row = 0;
    if (gi_row_valors == 0) {
        DataStore largest;
        static_cast<void>(largest.setDataObject(QStringLiteral("d_valor_ind_max")));
        largest.setTransObject(sqlca);
        if (largest.retrieve() < 0) {
            static_cast<void>(sqlca.rollback());
            SaveSequence::showFailure(this, largest.lastError());
            return;
        }
        const qint64 top = largest.getItemInteger(1, 1).value_or(0);
        if (top >= std::numeric_limits<qint32>::max()) {
            static_cast<void>(sqlca.rollback());
            tell(this, noKeyLiteral);
            return;
        }
        rows.reset();
        row = rows.insertRow(0);
        rows.setItem(row, QStringLiteral("id_valors"), static_cast<qlonglong>(std::max<qint64>(top, 0) + 1));
        rows.setItem(row, QStringLiteral("id_indicador"), static_cast<qlonglong>(gi_kindicador));
    } else {
        row = loadedRowOrSay(rows, true);
        if (row == 0)
            return;
    }
    setRowItems(rows, row);
    if (!SaveSequence::run(rows, this))
        return;
    si_valor.fill(0.0);
    showStoredRows();
}

void w_valors_ind::pb_3_clicked()
{
    if (gi_row_valors == 0) {
        showStoredRows();
        return;
    }
    DataStore& rows = dw_1->store();
    const long row = loadedRowOrSay(rows, false);
    if (row == 0)
        return;
    rows.deleteRow(row);
    if (!SaveSequence::run(rows, this))
        return;
    showStoredRows();
}

void w_valors_ind::showStoredRows()
{
    WindowRegistry::close(this);
    WindowRegistry::close(QStringLiteral("w_detall_indicador"));
    WindowRegistry::open(QStringLiteral("w_detall_indicador"), WindowRegistry::find(QStringLiteral("w_menu")));
}

void w_valors_ind::pb_2_clicked()
{
    WindowRegistry::close(this);
}

void w_valors_ind::pb_help_clicked()
{
    ProgramHelp::show(this);
}

void w_valors_ind::pb_sortir_clicked()
{
    (void)WindowRegistry::leave(QStringLiteral("w_menu"));
}

VEK_REGISTER_WINDOW(w_valors_ind)
