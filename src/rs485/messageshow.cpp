/*
 * Shows the RS485 telegrams of one control in a dialog, with a label and a text field for each.
 * The constructors share one order: buildFrame makes the grid and the button, a set method fills
 * the rows, and finish places the button and fixes the minimum size. Row tables give the grid
 * cell, label, direction, function code and data of each telegram. Controls with one address go
 * through fillSimple, which adds no rows when a check fails; air conditioners and music go through
 * fillGroups, which checks each group by itself.
 */
#include "rs485/messageshow.h"

#include "model/addressrules.h"
#include "model/notifier.h"
#include "rs485/crc_check.h"
#include "rs485/telegramlog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// One telegram and its place in the grid. The label goes into column and the field into column +
// 1, so a row with column 2 fills cells 2 and 3. The text pointers are stored as they are, so they
// have to point to literals or other static data.
struct MessageShow::Row {
    int gridRow;
    int column;             // 0 left pair, 2 right pair
    const char *label;
    // Chooses between feedbackMessage and sendMessage, whose telegrams begin with 5A A5 and A5 5A.
    bool feedback;
    const char *function;   // nullptr: the custom control's own code
    int data;
    const char *disambiguation = nullptr;
};

struct MessageShow::Group {
    QString address;
    QList<Row> rows;
};

namespace {

using Row = MessageShow::Row;

// Grid row 2 stays free between the open and the close pair.
QList<Row> onOffRows(const char *function)
{
    // Each pair carries the same data, 1 for open and 0 for close. A nullptr function goes through
    // to the rows, which then use the code handed to telegram().
    return {
        {0, 0, QT_TRANSLATE_NOOP("MessageShow", "Open message:"), false, function, 1},
        {1, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"), true, function, 1},
        {3, 0, QT_TRANSLATE_NOOP("MessageShow", "Close message:"), false, function, 0},
        {4, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"), true, function, 0},
    };
}

const QList<Row> &dimmingRows()
{
    // Takes grid rows 0, 1, 3 and 4 from onOffRows and continues at 5. The list is built on the
    // first call and kept, so the returned reference stays valid.
    static const QList<Row> rows = onOffRows("11/02") + QList<Row>{
        {5, 0, QT_TRANSLATE_NOOP("MessageShow", "Dimming up message:"), false, "11/02", 2},
        {6, 0, QT_TRANSLATE_NOOP("MessageShow", "Dimming stop message:"), false, "11/02", 4},
        {7, 0, QT_TRANSLATE_NOOP("MessageShow", "Dimming down message:"), false, "11/02", 3},
        {8, 0, QT_TRANSLATE_NOOP("MessageShow", "Dimming-absolute message:"), false, "11/03", 0},
        {9, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(Dimming-absolute):"), true, "11/03", 0},
    };
    return rows;
}

// A curtain opens and closes where a switch turns on and off: its texts are
// translated apart.
const char *const kCurtainTexts[][2] = {
    QT_TRANSLATE_NOOP3("MessageShow", "Open message:", "curtain"),
    QT_TRANSLATE_NOOP3("MessageShow", "Close message:", "curtain"),
};

const QList<Row> &curtainRows()
{
    static const QList<Row> rows = {
        {0, 0, kCurtainTexts[0][0], false, "13/01", 1, kCurtainTexts[0][1]},
        {1, 0, kCurtainTexts[1][0], false, "13/01", 0, kCurtainTexts[1][1]},
        {2, 0, QT_TRANSLATE_NOOP("MessageShow", "Stop message:"), false, "13/01", 2},
    };
    return rows;
}

// The four air conditioner tables share one grid, so their cells must not overlap, or the widgets
// would lie on top of each other. Left pair: power in rows 0 to 3, mode in 4 to 11. Right pair:
// speed in 0 to 7, temperature in 8 to 10.
const QList<Row> kAcPower = {
    {0, 0, QT_TRANSLATE_NOOP("MessageShow", "Open message:"), false, "14/00", 1},
    {1, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"), true, "14/00", 1},
    {2, 0, QT_TRANSLATE_NOOP("MessageShow", "Close message:"), false, "14/00", 0},
    {3, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"), true, "14/00", 0},
};
const QList<Row> kAcMode = {
    {4, 0, QT_TRANSLATE_NOOP("MessageShow", "Cool mode message:"), false, "14/01", 0},
    {5, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-cool):"), true, "14/01", 0},
    {6, 0, QT_TRANSLATE_NOOP("MessageShow", "Heat mode message:"), false, "14/01", 1},
    {7, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-heat):"), true, "14/01", 1},
    {8, 0, QT_TRANSLATE_NOOP("MessageShow", "Humidity mode message:"), false, "14/01", 2},
    {9, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-humidity):"), true, "14/01", 2},
    {10, 0, QT_TRANSLATE_NOOP("MessageShow", "Fan mode message:"), false, "14/01", 3},
    {11, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-fan):"), true, "14/01", 3},
};
const QList<Row> kAcSpeed = {
    {0, 2, QT_TRANSLATE_NOOP("MessageShow", "High speed message:"), false, "14/03", 2},
    {1, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-high):"), true, "14/03", 2},
    {2, 2, QT_TRANSLATE_NOOP("MessageShow", "Middle speed message:"), false, "14/03", 1},
    {3, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-middle):"), true, "14/03", 1},
    {4, 2, QT_TRANSLATE_NOOP("MessageShow", "Low speed message:"), false, "14/03", 0},
    {5, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-low):"), true, "14/03", 0},
    {6, 2, QT_TRANSLATE_NOOP("MessageShow", "Auto speed message:"), false, "14/03", 3},
    {7, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-auto):"), true, "14/03", 3},
};
// The third row is a feedback telegram on 14/04, although its label does not say so; the two above
// it are sent on 14/02.
const QList<Row> kAcTemperature = {
    {8, 2, QT_TRANSLATE_NOOP("MessageShow", "Warmming message:"), false, "14/02", 1},
    {9, 2, QT_TRANSLATE_NOOP("MessageShow", "Cooling message:"), false, "14/02", 0},
    {10, 2, QT_TRANSLATE_NOOP("MessageShow", "Show temperature message:"), true, "14/04", 1},
};

// The six music tables share a grid in the same way. Left pair: power 0 to 3, mode 4 to 11, skip
// 12 to 13. Right pair: play 0 to 3, source 4 to 11, volume 12 to 13. Both sides are full, so
// further rows start at 14.
const QList<Row> kMusicPower = {
    {0, 0, QT_TRANSLATE_NOOP("MessageShow", "Open message:"), false, "15/00", 1},
    {1, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"), true, "15/00", 1},
    {2, 0, QT_TRANSLATE_NOOP("MessageShow", "Close message:"), false, "15/00", 0},
    {3, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"), true, "15/00", 0},
};
const QList<Row> kMusicMode = {
    {4, 0, QT_TRANSLATE_NOOP("MessageShow", "Order cycle message:"), false, "15/05", 0},
    {5, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(order-cycle):"), true, "15/05", 0},
    {6, 0, QT_TRANSLATE_NOOP("MessageShow", "Single cycle message:"), false, "15/05", 1},
    {7, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(single-cycle):"), true, "15/05", 1},
    {8, 0, QT_TRANSLATE_NOOP("MessageShow", "Random message:"), false, "15/05", 2},
    {9, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(random):"), true, "15/05", 2},
    {10, 0, QT_TRANSLATE_NOOP("MessageShow", "All repeate message:"), false, "15/05", 3},
    {11, 0, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(all-repeate):"), true, "15/05", 3},
};
const QList<Row> kMusicSkip = {
    {12, 0, QT_TRANSLATE_NOOP("MessageShow", "Former music message:"), false, "15/02", 0},
    {13, 0, QT_TRANSLATE_NOOP("MessageShow", "Next music message:"), false, "15/02", 1},
};
const QList<Row> kMusicPlay = {
    {0, 2, QT_TRANSLATE_NOOP("MessageShow", "Music play message:"), false, "15/01", 1},
    {1, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(music-play):"), true, "15/01", 1},
    {2, 2, QT_TRANSLATE_NOOP("MessageShow", "Music stop message:"), false, "15/01", 0},
    {3, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(music-stop):"), true, "15/01", 0},
};
const QList<Row> kMusicSource = {
    {4, 2, QT_TRANSLATE_NOOP("MessageShow", "Source U-Disk message:"), false, "15/04", 0},
    {5, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(U-Disk):"), true, "15/04", 0},
    {6, 2, QT_TRANSLATE_NOOP("MessageShow", "Source SD card message:"), false, "15/04", 1},
    {7, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(SD card):"), true, "15/04", 1},
    {8, 2, QT_TRANSLATE_NOOP("MessageShow", "Source external message:"), false, "15/04", 2},
    {9, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(extern):"), true, "15/04", 2},
    {10, 2, QT_TRANSLATE_NOOP("MessageShow", "Source FM message:"), false, "15/04", 3},
    {11, 2, QT_TRANSLATE_NOOP("MessageShow", "Feedback message(FM):"), true, "15/04", 3},
};
const QList<Row> kMusicVolume = {
    {12, 2, QT_TRANSLATE_NOOP("MessageShow", "Volumn up message:"), false, "15/03", 1},
    {13, 2, QT_TRANSLATE_NOOP("MessageShow", "Volumn down message:"), false, "15/03", 0},
};

// Address and function must already be in the "/" form. Address 1/2 and the curtain's stop row
// (13/01, data 2) give A5 5A 01 02 13 01 00 02 00 00 00 EC in XOR mode. A row without a code and
// an empty function give "0".
QString telegram(const CRC_check &crc, const Row &row, const QString &address, const QString &function,
                 int verifyMode)
{
    const QString f = row.function ? QString::fromLatin1(row.function) : function;
    return row.feedback ? crc.feedbackMessage(address, f, row.data, verifyMode)
                        : crc.sendMessage(address, f, row.data, verifyMode);
}

// A field wide enough to show a whole telegram.
QLineEdit *newTelegramField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    // Twelve byte pairs, the length of a telegram; the 16 pixels on top leave room for what the
    // line edit draws around the text.
    const QString widest = QStringLiteral("DD DD DD DD DD DD DD DD DD DD DD DD");
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(widest) + 16);
    return field;
}

} // namespace

// kind is either one of four words or, for a custom control, its function code: "switch" picks the
// switch rows, while "11/02" falls through to the last branch and is used as the code. value is
// handed on, but the set methods ignore it.
MessageShow::MessageShow(QWidget *parent, const QString &address, const QString &kind, int value,
                         int verifyMode)
    : QDialog(parent)
{
    // Has to come before the fill, which adds its widgets to m_grid; finish has to come after it,
    // because it reads the row count and the size the rows need.
    buildFrame();
    if (kind == QLatin1String("switch")) {
        setSwitchMessages(address, value, verifyMode);
    } else if (kind == QLatin1String("dimming")) {
        setDimmingMessages(address, value, verifyMode);
    } else if (kind == QLatin1String("curtain")) {
        setCurtainMessages(address, value, verifyMode);
    } else if (kind == QLatin1String("scene")) {
        setSceneMessages(address, value, verifyMode);
    } else {
        qCDebug(lcTelegram) << "custom";
        setCustomMessages(address, kind, value, verifyMode);
    }
    finish();
}

MessageShow::MessageShow(QWidget *parent, const Background_Music &music, int verifyMode)
    : QDialog(parent)
{
    buildFrame();
    setBgMusicMessages(music, verifyMode);
    finish();
}

MessageShow::MessageShow(QWidget *parent, const Aircondiction &ac, int verifyMode)
    : QDialog(parent)
{
    buildFrame();
    setAirconditionMessages(ac, verifyMode);
    finish();
}

void MessageShow::buildFrame()
{
    setWindowTitle(tr("Message display window"));
    m_okButton = new QPushButton(tr("OK"), this);
    m_grid = new QGridLayout(this);
}

// The OK button goes below the rows, at the right, in every window. The
// window never gets smaller than its rows need.
void MessageShow::finish()
{
    // rowCount is the first row below those in use: rows 0 to 4 give 5, so the button lands in row
    // 5. The span of -1 reaches to the last column, so the button sits at the right edge with two
    // columns as with four.
    m_grid->addWidget(m_okButton, m_grid->rowCount(), 0, 1, -1, Qt::AlignRight);
    // Takes the larger width and the larger height separately: a preset of 420 x 150 and rows
    // needing 480 x 130 give 480 x 150. The fill method has to set its preset before this.
    setMinimumSize(minimumSize().expandedTo(m_grid->totalMinimumSize()));
    connect(m_okButton, &QPushButton::clicked, this, &MessageShow::btn_ok_clicked);
}

void MessageShow::btn_ok_clicked()
{
    accept();
}

// Returns true when the caller may go on, and otherwise tells the user why not. An empty address
// passes without a message; its telegrams then come out as "0".
bool MessageShow::checkAddress(const QString &address)
{
    if (address.isEmpty() || addressrules::isRs485Address(addressrules::storedForm(address)))
        return true;
    notifier().information(this, tr("Group address format error"),
                           tr("Group address format must be [0...255]/[0...255]."), Notifier::Ok);
    return false;
}

// An empty code passes as in checkAddress, so a custom control without a code still gets its rows,
// each showing "0".
bool MessageShow::checkFunction(const QString &function)
{
    if (function.isEmpty()) {
        qCDebug(lcTelegram) << "blank";
        return true;
    }
    if (addressrules::isRs485FunctionCode(addressrules::storedForm(function)))
        return true;
    notifier().information(this, tr("Function format error"), tr("Function format must be [00~FF]/[00~FF]."),
                           Notifier::Ok);
    return false;
}

// The word "switch" takes the place of a function code in the constructor, so none arrives here
// and the rows carry 11/01 themselves.
void MessageShow::setSwitchMessages(const QString &address, int, int verifyMode)
{
    static const QList<Row> rows = onOffRows("11/01");
    fillSimple(QT_TRANSLATE_NOOP("MessageShow", "Switch-Message display window"), QSize(420, 150), address,
               QString(), false, rows, verifyMode);
}

void MessageShow::setDimmingMessages(const QString &address, int, int verifyMode)
{
    fillSimple(QT_TRANSLATE_NOOP("MessageShow", "Dimming-Message display window"), QSize(500, 270), address,
               QString(), false, dimmingRows(), verifyMode);
}

void MessageShow::setCurtainMessages(const QString &address, int, int verifyMode)
{
    fillSimple(QT_TRANSLATE_NOOP("MessageShow", "Curtain-Message display window"), QSize(340, 120), address,
               QString(), false, curtainRows(), verifyMode);
}

void MessageShow::setSceneMessages(const QString &address, int, int verifyMode)
{
    static const QList<Row> rows = onOffRows("12/00");
    fillSimple(QT_TRANSLATE_NOOP("MessageShow", "Scene-Message display window"), QSize(420, 150), address,
               QString(), false, rows, verifyMode);
}

void MessageShow::setCustomMessages(const QString &address, const QString &function, int, int verifyMode)
{
    // These rows have no code of their own, so the function argument is passed on and checked; the
    // other callers of fillSimple pass an empty one and turn the check off.
    static const QList<Row> rows = onOffRows(nullptr);
    fillSimple(QT_TRANSLATE_NOOP("MessageShow", "Custom-Message display window"), QSize(420, 150), address,
               function, true, rows, verifyMode);
}

void MessageShow::fillSimple(const char *title, const QSize &minimum, const QString &address,
                             const QString &function, bool checkCode, const QList<Row> &rows, int verifyMode)
{
    setWindowTitle(tr(title));
    setMinimumSize(minimum);
    // Both checks come before the first widget is made, so a malformed value leaves a window with
    // just the title and the OK button.
    if (!checkAddress(address))
        return;
    if (checkCode && !checkFunction(function))
        return;
    const QString addr = addressrules::storedForm(address);
    const QString code = addressrules::storedForm(function);
    // The dialog is the parent and deletes the calculator with itself.
    auto *crc = new CRC_check(this);

    // Holds the fields in the order of rows, so index i means the same telegram in both lists when
    // the texts are set.
    QList<QLineEdit *> fields;
    for (const Row &r : rows) {
        auto *label = new QLabel(tr(r.label, r.disambiguation), this);
        auto *field = newTelegramField(this);
        m_grid->addWidget(label, r.gridRow, r.column);
        m_grid->addWidget(field, r.gridRow, r.column + 1);
        fields << field;
    }
    for (int i = 0; i < rows.size(); ++i)
        fields.at(i)->setText(telegram(*crc, rows.at(i), addr, code, verifyMode));
}

void MessageShow::setAirconditionMessages(const Aircondiction &ac, int verifyMode)
{
    const Ac_485 &r = ac.rs485;
    // The order of the groups does not affect the layout, which comes from the cells in the rows;
    // it sets the order in which malformed addresses are reported.
    fillGroups(QT_TRANSLATE_NOOP("MessageShow", "Aircondiction-Message display window"), QSize(870, 380),
               {{r.open_close_addr, kAcPower},
                {r.mode_addr, kAcMode},
                {r.speed_addr, kAcSpeed},
                {r.temp_up_down_addr, kAcTemperature}},
               verifyMode);
}

void MessageShow::setBgMusicMessages(const Background_Music &music, int verifyMode)
{
    const BgMusicAddr485_S &r = music.addr_485;
    fillGroups(QT_TRANSLATE_NOOP("MessageShow", "Bgmusic-Message display window"), QSize(870, 450),
               {{r.open_close_addr, kMusicPower},
                {r.mode_addr, kMusicMode},
                {r.music_former_next_addr, kMusicSkip},
                {r.play_stop_addr, kMusicPlay},
                {r.source_addr, kMusicSource},
                {r.volume_addr, kMusicVolume}},
               verifyMode);
}

void MessageShow::fillGroups(const char *title, const QSize &minimum, const QList<Group> &groups, int verifyMode)
{
    setWindowTitle(tr(title));
    setMinimumSize(minimum);
    auto *crc = new CRC_check(this);

    QList<QList<QLineEdit *>> fields;
    // The widgets of all groups are made before an address is checked, so the layout is the same
    // whichever addresses are set.
    for (const Group &g : groups) {
        QList<QLineEdit *> groupFields;
        for (const Row &r : g.rows) {
            m_grid->addWidget(new QLabel(tr(r.label, r.disambiguation), this), r.gridRow, r.column);
            auto *field = newTelegramField(this);
            m_grid->addWidget(field, r.gridRow, r.column + 1);
            groupFields << field;
        }
        fields << groupFields;
    }
    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups.at(g);
        // A malformed address gives one message and leaves the fields of its group blank, and the
        // loop goes on with the next group. An empty address is not skipped: its fields show "0".
        if (!checkAddress(group.address))
            continue;
        const QString addr = addressrules::storedForm(group.address);
        // No function code is passed, because each row of the group tables has its own.
        for (int i = 0; i < group.rows.size(); ++i)
            fields.at(g).at(i)->setText(telegram(*crc, group.rows.at(i), addr, QString(), verifyMode));
    }
}
