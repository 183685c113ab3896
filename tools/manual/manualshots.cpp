// Renders the manual's screenshots with the program's own windows, offscreen:
// the main window before and with a project, the dialogs a user meets, the
// KNX and the RS485 variants.
//
//   panel_manualshots <sources.rcc> <output folder>
//
// Needs PANEL_SETTING_DB pointing at the built catalogue. Exits non-zero
// when a window cannot be reached or renders blank.
#include "app/features.h"
#include "app/mainwindow.h"
#include "app/mydockwidget.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/protolsetting.h"
#include "app/startup.h"
#include "general/generalconfig.h"
#include "general/generalwidget.h"
#include "general/logicfuncsettingdialog.h"
#include "general/onekeywidget.h"
#include "general/timeswitchalterwidget.h"
#include "general/timeswitchsetwidget.h"
#include "general/timeswitchwidget.h"
#include "groupaddr/groupaddrdockwidget.h"
#include "groupaddr/groupaddrlistaddwidget.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "groupaddr/importaddrleader.h"
#include "items/bgmusicui.h"
#include "items/bgmusicsecondscene.h"
#include "items/curtainui.h"
#include "items/secondscene.h"
#include "items/dialogfactory.h"
#include "items/nodeui.h"
#include "model/knxcodes.h"
#include "model/notifier.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <type_traits>
#include <variant>

namespace {

// Answers every box without showing it; Yes/Ok where asked, no file names.
class QuietNotifier : public Notifier
{
public:
    // Ok, Yes and Save are tried in that order and the first one the box offers is returned, so a
    // box offering both Yes and Save gets Yes. A box offering none of the three gets NoButton.
    int message(Icon, QObject *, const QString &, const QString &, int buttons, int) override
    {
        for (int b : {Ok, Yes, Save})
            if (buttons & b)
                return b;
        return NoButton;
    }
    // An empty string is also what Qt's own file dialogs return on cancel, so callers see a user
    // who backed out.
    QString saveFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    // A default-constructed QColor is invalid, the same result a cancelled QColorDialog gives.
    QColor color(QObject *, const QColor &, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    // Ignored, so a quit request cannot end the run before the remaining pictures are taken.
    void quit(bool) override {}
    bool openUrl(const QUrl &) override { return true; }
};

// Keeps the outcome of the whole run. A failed picture is recorded and the run goes on, so one
// pass can report several problems; main turns the flag into the exit code.
class Shots
{
public:
    // The folder must already exist, because QImage::save does not create directories; main makes
    // it beforehand.
    explicit Shots(const QString &dir) : m_dir(dir) {}
    bool failed() const { return m_failed; }
    int count() const { return m_count; }

    // The flag is never cleared again, so later successes do not hide an earlier failure.
    void fail(const QString &what)
    {
        std::fprintf(stderr, "panel_manualshots: %s\n", qPrintable(what));
        m_failed = true;
    }

    // Saves the widget as <name>.png; a picture of one colour is a failure.
    void take(QWidget *widget, const QString &name)
    {
        // Null is expected input: callers pass the result of a window lookup straight in, and a
        // window that did not open is reported here under the picture's name.
        if (!widget) {
            fail(QStringLiteral("%1: window not found").arg(name));
            return;
        }
        // Pending show, layout and paint events have to run first, or the grab could catch a
        // half-built window.
        settle();
        save(widget->grab().toImage(), name);
    }

    // Widget grabs and rendered scenes both end here. The count goes up only after the file is
    // written, so it equals the number of successful saves.
    void save(const QImage &image, const QString &name)
    {
        // The null test must come first, since isBlank reads pixel (0, 0), which a null image does
        // not have.
        if (image.isNull() || isBlank(image)) {
            fail(QStringLiteral("%1: rendered blank").arg(name));
            return;
        }
        if (!image.save(m_dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            fail(QStringLiteral("%1: cannot write").arg(name));
            return;
        }
        ++m_count;
    }

    // A page or sub-page as the panel shows it, at the panel's own size.
    void takeScene(QGraphicsScene *scene, const QString &name)
    {
        if (!scene) {
            fail(QStringLiteral("%1: page not found").arg(name));
            return;
        }
        settle();
        const QRectF rect = scene->sceneRect();
        QImage image(rect.size().toSize(), QImage::Format_RGB32);
        // A new QImage holds uninitialised memory, so areas the scene leaves unpainted would
        // otherwise contain random pixels.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is examined and saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            scene->render(&painter, QRectF(image.rect()), rect);
        }
        save(image, name);
    }

    // Handling one event can post others, for example a show that leads to a layout and then a
    // paint, so several rounds are run instead of one.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }

private:
    // Compares every third pixel in both directions with the top-left one. A 1100 by 680 window
    // gives 367 x 227 samples, and the first differing one ends the scan.
    static bool isBlank(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    }

    QString m_dir;
    bool m_failed = false;
    int m_count = 0;
};

// Returns the first visible match, subclasses of T included, or null. The order of topLevelWidgets
// is not defined, so close an earlier window of the same type before looking for a new one.
template<typename T>
T *visibleTopLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w))
            if (t->isVisible())
                return t;
    return nullptr;
}

// The dialog a control opened, closed again once it is on the picture.
QWidget *openedDialog(QWidget *except = nullptr)
{
    // Events are processed first so that a dialog still being shown counts as visible. The
    // function only finds the dialog; closing it is left to the caller, usually through
    // closeTopLevels.
    Shots::settle();
    // The except argument skips a dialog that is already open, which is needed when one dialog
    // opens a second.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != except && qobject_cast<QDialog *>(w))
            return w;
    return nullptr;
}

// Closes each visible window but the kept one, so the next lookup cannot pick up a leftover.
// Visibility is tested per window because closing one may already have hidden another.
void closeTopLevels(QWidget *keep)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible() && w->isWindow())
            w->close();
    Shots::settle();
}

// Null when there is no PageDockWidget; newProject uses this as its sign of success.
PageEditWidget *pages(MainWindow &mw)
{
    auto *dock = mw.findChild<PageDockWidget *>();
    return dock ? dock->getPageEditWidget() : nullptr;
}

// Starts a project through the same actions the menu offers. An empty protocolShot means the
// protocol window is not pictured.
bool newProject(MainWindow &mw, const QString &model, bool rs485, Shots *shots, const QString &protocolShot)
{
    QAction *chosen = nullptr;
    // The added space makes the model match as a whole word: "3.5" accepts "3.5 inch" but not
    // "3.50 inch". Without a break, the last matching action wins.
    for (QAction *a : mw.newProjectActions())
        if (a->text().startsWith(model + QLatin1Char(' ')))
            chosen = a;
    if (!chosen) {
        shots->fail(QStringLiteral("no model %1 under New Project").arg(model));
        return false;
    }
    chosen->trigger();
    Shots::settle();
    // If no protocol window appears the block is skipped, and rs485 then has no effect.
    if (auto *protocol = visibleTopLevel<ProtolSetting>()) {
        // The picture comes before the choice is made, so it shows the window as it first opens.
        if (!protocolShot.isEmpty())
            shots->take(protocol, protocolShot);
        if (rs485)
            protocol->clicked_485();
        else
            protocol->clicked_knx();
        protocol->OK_clicked();
    }
    Shots::settle();
    return pages(mw) != nullptr;
}

// Each row needs three entries, passed on in order: address, data length and name, as in "1/1/1",
// "1 Bit", "Living room light". A shorter row would trip the bounds check of at().
void addAddresses(MainWindow &mw, const QList<QStringList> &rows)
{
    auto *dock = mw.findChild<GroupAddrDockWidget *>();
    if (!dock)
        return;
    for (const QStringList &r : rows)
        dock->getGroupAddrListWidget()->sAddGroupAddr(r.at(0), r.at(1), r.at(2));
}

// Tells at compile time whether a record type has a member called name. Where the expression in
// the specialisation below is ill-formed, that specialisation drops out and this false version
// applies.
template<typename R, typename = void>
struct HasName : std::false_type {};
template<typename R>
struct HasName<R, std::void_t<decltype(std::declval<R &>().name)>> : std::true_type {};

// Gives a control a caption, and a switch its addresses, as a user would.
void label(NodeUI *item, const QString &name, const QString &knxAddr = QString(),
           const QString &knxStatus = QString(), const QString &rs485Addr = QString())
{
    if (!item)
        return;
    // This is a local copy. The visitor edits the copy, and nothing reaches the control until
    // setRecord at the end.
    ControlRecord record = item->record();
    std::visit(
        [&](auto &r) {
            using R = std::decay_t<decltype(r)>;
            // The lambda is compiled for every alternative of the variant, so a plain if would not
            // build for a record without a name.
            if constexpr (HasName<R>::value)
                r.name = name;
            // Only switches take addresses; for other records those arguments are ignored. A
            // defaulted argument overwrites the switch's field with an empty string, so "Hall" in
            // the RS485 project gets addr_485 "1/12" and empty KNX addresses.
            if constexpr (std::is_same_v<R, Switch_S>) {
                r.knx.addr = knxAddr;
                r.knx.addr_read = knxStatus;
                r.addr_485 = rs485Addr;
            }
        },
        record);
    item->setRecord(record);
}

// Puts each control at its slot of the 3.5-inch "2*4" grid, where a drop into that cell lands.
void placeInSlots(GraphicsScene *page, const QList<QPair<NodeUI *, QPointF>> &items)
{
    Q_UNUSED(page)
    for (const auto &entry : items) {
        if (!entry.first)
            continue;
        // The position must be set before adjustPos, which stores it. The curtain, for example, is
        // added at (180, 50) and ends up being placed from (172, 42).
        entry.first->setPos(entry.second);
        entry.first->adjustPos();   // stores the position in the control's record
    }
}

// Opens the control's settings dialog, pictures it and closes it.
void shootSettings(NodeUI *item, Shots *shots, const QString &name, QWidget *mainWindow)
{
    if (!item) {
        shots->fail(name + QStringLiteral(": no control"));
        return;
    }
    // This call has to return while the dialog is still open, because the lookup and the picture
    // follow it. If no dialog appeared, take records the failure.
    item->sEditWidShow();
    QWidget *dialog = openedDialog();
    shots->take(dialog, name);
    closeTopLevels(mainWindow);
}

// Shows one page of the general settings window by its row in the page list.
bool showGeneralPage(GeneralConfig *general, int row)
{
    // Rows count from 0. The first list widget found in the window is taken to be the page list;
    // with no list or too few rows the current page stays as it is and false is returned.
    auto *list = general->findChild<QListWidget *>();
    if (!list || row >= list->count())
        return false;
    list->setCurrentRow(row);
    Shots::settle();
    return true;
}

// Looks a child up by type and object name together. A null parent gives null, so the result of a
// failed window lookup can be passed in unchecked.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A missing field is passed over silently, so a renamed object shows up only as an empty field in
// the picture.
void setText(QWidget *parent, const char *name, const QString &text)
{
    if (auto *edit = child<QLineEdit>(parent, name))
        edit->setText(text);
}

// Changing the index emits the combo box's change signals, so connected slots run as they would
// for a user's choice.
void setChoice(QWidget *parent, const char *name, int index)
{
    if (auto *box = child<QComboBox>(parent, name))
        box->setCurrentIndex(index);
}

TimeInfo timePart(const QString &start, const QString &end, int scene, const QString &name)
{
    TimeInfo part;
    // The format wants two-digit hours, as in "07:00"; text that does not match yields an invalid
    // QTime.
    part.startTime = QTime::fromString(start, QStringLiteral("hh:mm"));
    part.endTime = QTime::fromString(end, QStringLiteral("hh:mm"));
    part.sceneNumber = scene;
    part.sceneName = name;
    return part;
}

TimeswitchListNode_S timedTelegram(int day, const QString &time, const QString &name,
                                   const QString &addr, int length, int value)
{
    TimeswitchListNode_S node;
    node.send_day = day;
    // The time stays text here, unlike the QTime values that timePart produces.
    node.send_time = time;
    node.name = name;
    node.addr = addr;
    node.length = length;
    node.value = value;
    node.interval_time = 1;
    return node;
}

// The KNX general settings: each page, the time switch editors and the logic functions.
void shootKnxGeneral(GeneralConfig *general, Shots *shots)
{
    shots->take(general, QStringLiteral("general-knx"));

    if (showGeneralPage(general, 1))
        shots->take(general, QStringLiteral("general-onekey"));

    // findChild also reaches pages that are not showing, so the times can be filled in before
    // their page is selected.
    if (auto *sceneTimes = general->findChild<OneKeyWidget *>()) {
        // The three parts cover the day without gap or overlap: one ends at 06:59 and the next
        // begins at 07:00.
        QList<TimeInfo> parts = {timePart(QStringLiteral("00:00"), QStringLiteral("06:59"), 1, QStringLiteral("Night")),
                                 timePart(QStringLiteral("07:00"), QStringLiteral("18:59"), 2, QStringLiteral("Day")),
                                 timePart(QStringLiteral("19:00"), QStringLiteral("23:59"), 3, QStringLiteral("Evening"))};
        // The pointer refers to a list local to this block and is valid only until the block ends.
        sceneTimes->setTimeList(&parts);
    }
    if (showGeneralPage(general, 2))
        shots->take(general, QStringLiteral("general-scenetime"));

    auto *timeswitch = general->findChild<TimeswitchSetWidget *>();
    if (timeswitch && showGeneralPage(general, 3)) {
        DataTimeswitchStru data;
        data.Sun_enable = data.Mon_enable = data.Tue_enable = data.Wed_enable = 1;
        data.Thu_enable = data.Fri_enable = 1;
        // The blinds' address gets value 0 at 07:00 and 1 at 22:30; the lights' telegram shares
        // the 22:30 time but goes to another address.
        data.node_l = {timedTelegram(0, QStringLiteral("07:00"), QStringLiteral("Blinds up"), QStringLiteral("2/1/1"), 0, 0),
                       timedTelegram(0, QStringLiteral("22:30"), QStringLiteral("Blinds down"), QStringLiteral("2/1/1"), 0, 1),
                       timedTelegram(0, QStringLiteral("22:30"), QStringLiteral("Lights off"), QStringLiteral("1/1/1"), 0, 0)};
        // The data goes in before both the page picture and the opening of the editor, so it is
        // there for each.
        timeswitch->importParameter(&data);
        shots->take(general, QStringLiteral("general-timeswitch"));
        timeswitch->sSettingPageShow();
        Shots::settle();
        // If the editor did not open, take records it, child returns null and the telegram picture
        // is skipped.
        auto *editor = visibleTopLevel<TimeSwitchWidget>();
        shots->take(editor, QStringLiteral("timeswitch-editor"));
        if (auto *alter = child<QPushButton>(editor, "pushButton_time_alter")) {
            alter->click();
            Shots::settle();
            shots->take(visibleTopLevel<TimeswitchAlterWidget>(), QStringLiteral("timeswitch-telegrams"));
        }
    } else {
        shots->fail(QStringLiteral("general-timeswitch: page not found"));
    }

    // The logic functions, opened from the common page once enabled.
    showGeneralPage(general, 0);
    auto *common = general->findChild<GeneralWidget *>();
    // The choice comes before the click because the logic functions have to be enabled before
    // their dialog can be opened.
    setChoice(common, "logicBox", 1);
    if (auto *open = child<QPushButton>(common, "logicSettingButton"))
        open->click();
    Shots::settle();
    // May be null; the setters below then do nothing and the final take records the failure. The
    // dialog is left open for the closeTopLevels at the end of shootKnx.
    auto *logic = visibleTopLevel<LogicFuncSettingDialog>();
    setText(logic, "lineEdit_input_A_group_addr", QStringLiteral("4/0/1"));
    setText(logic, "lineEdit_input_B_group_addr", QStringLiteral("4/0/2"));
    setChoice(logic, "comboBox_input_1", 1);
    setChoice(logic, "comboBox_input_2", 3);
    setChoice(logic, "comboBox_operate_result_true", 1);
    setText(logic, "lineEdit_result_true_group_addr", QStringLiteral("4/0/10"));
    shots->take(logic, QStringLiteral("logic-dialog"));
}

void shootKnx(Shots *shots)
{
    // The window lives on the stack, so it is gone before shootRs485 builds its own.
    MainWindow mw;
    mw.resize(1100, 680);
    mw.show();
    // Must come before newProject, as it shows the window without a project.
    shots->take(&mw, QStringLiteral("main-empty"));

    if (!newProject(mw, QStringLiteral("3.5"), false, shots, QStringLiteral("protocol-choice")))
        return;
    PageEditWidget *editor = pages(mw);
    editor->sPageAdd();
    GraphicsScene *page = editor->sceneAt(0);
    if (!page) {
        shots->fail(QStringLiteral("no page after add"));
        return;
    }
    NodeUI *sw = page->addControl(SwitchItemType, QPointF(20, 50));
    NodeUI *dim = page->addControl(DimmingItemType, QPointF(100, 50));
    // The cast is unchecked and relies on CurtainItemType creating a CurtainUI; it is needed for
    // secondScene further down.
    auto *curtain = static_cast<CurtainUI *>(page->addControl(CurtainItemType, QPointF(180, 50)));
    NodeUI *scene = page->addControl(SceneItemType, QPointF(260, 50));
    NodeUI *custom = page->addControl(CustomItemType, QPointF(20, 140));
    addAddresses(mw, {{QStringLiteral("1/1/1"), QStringLiteral("1 Bit"), QStringLiteral("Living room light")},
                      {QStringLiteral("1/1/2"), QStringLiteral("1 Bit"), QStringLiteral("Living room light status")},
                      {QStringLiteral("1/2/1"), QStringLiteral("1 Byte(0...100%)"), QStringLiteral("Dimmer value")},
                      {QStringLiteral("2/1/1"), QStringLiteral("1 Bit"), QStringLiteral("Curtain up/down")},
                      {QStringLiteral("3/0/5"), QStringLiteral("1 Byte"), QStringLiteral("Scene")}});
    label(sw, QStringLiteral("Ceiling"), QStringLiteral("1/1/1"), QStringLiteral("1/1/2"));
    label(dim, QStringLiteral("Spots"));
    label(curtain, QStringLiteral("Curtain"));
    label(scene, QStringLiteral("Evening"));
    label(custom, QStringLiteral("Fan"));
    placeInSlots(page, {{sw, QPointF(12, 42)}, {dim, QPointF(92, 42)}, {curtain, QPointF(172, 42)},
                        {scene, QPointF(252, 42)}, {custom, QPointF(12, 135)}});
    // These become pages 1 to 3 by index and later take one full-page control each.
    editor->sPageAdd();
    editor->sPageAdd();
    editor->sPageAdd();
    if (GraphicsScene *first = editor->sceneAt(0)) {
        // Setting the row does not emit itemClicked, so the click slot is called directly as well.
        // The switch is then selected for the next two pictures.
        editor->listWidget()->setCurrentRow(0);
        editor->sListItemClick(editor->listWidget()->item(0));
        first->selectItem(sw);
    }
    shots->take(&mw, QStringLiteral("main-knx"));
    shots->take(mw.findChild<ViewDockWidget *>(), QStringLiteral("property-window"));

    shootSettings(sw, shots, QStringLiteral("switch-knx"), &mw);
    shootSettings(dim, shots, QStringLiteral("dimming-knx"), &mw);
    shootSettings(curtain, shots, QStringLiteral("curtain-knx"), &mw);
    shootSettings(scene, shots, QStringLiteral("scene-knx"), &mw);
    shootSettings(custom, shots, QStringLiteral("custom-knx"), &mw);

    // A dropped group address asks which object it binds to.
    if (DialogFactory::hasCreator(DialogFactory::KnxAddressSelect)) {
        // Stands in for a drag from the address list: the text joins address, length and name with
        // semicolons, and the switch is both target and receiver. Without a registered creator
        // this picture is skipped and not counted as a failure.
        DialogFactory::Request drop;
        drop.kind = DialogFactory::KnxAddressSelect;
        drop.item = sw;
        drop.receiver = sw;
        drop.text = QStringLiteral("1/1/1;1 Bit;Hall");
        DialogFactory::open(drop);
        shots->take(openedDialog(), QStringLiteral("address-drop-knx"));
        closeTopLevels(&mw);
    }

    if (curtain && curtain->secondScene()) {
        shots->takeScene(curtain->secondScene(), QStringLiteral("curtain-page"));
    }

    // Full-page controls, each on a page of its own.
    const QList<QPair<int, QString>> fullPages = {{ThermostatItemType, QStringLiteral("thermostat")},
                                                  {AirCondictionItemType, QStringLiteral("aircondition-knx")},
                                                  {BgMusicItemType, QStringLiteral("music-knx")}};
    for (int i = 0; i < fullPages.size(); ++i) {
        // Index 0 holds the small controls, so the thermostat goes to index 1, the air conditioner
        // to 2 and the music control to 3. The message counts from one: a missing index 1 is
        // reported as "no page 2".
        GraphicsScene *full = editor->sceneAt(1 + i);
        if (!full) {
            shots->fail(QStringLiteral("no page %1").arg(2 + i));
            continue;
        }
        editor->listWidget()->setCurrentRow(1 + i);
        editor->sListItemClick(editor->listWidget()->item(1 + i));
        NodeUI *control = full->addControl(fullPages.at(i).first, QPointF(0, 0));
        if (fullPages.at(i).first == ThermostatItemType)
            shots->takeScene(full, QStringLiteral("thermostat-page"));
        shootSettings(control, shots, fullPages.at(i).second, &mw);
        // Only the music control passes this cast; for the others, or a null control, the sub-page
        // picture is skipped.
        if (auto *music = qobject_cast<BgMusicUI *>(control)) {
            shots->takeScene(music->secondScene(), QStringLiteral("music-page"));
        }
    }

    // The address list's own windows.
    if (auto *list = mw.findChild<GroupAddrListWidget *>()) {
        list->sAddItem();
        shots->take(visibleTopLevel<GroupAddrListAddWidget>(), QStringLiteral("address-add"));
        // The first window is closed before the import window opens, so each picture starts from
        // the main window alone.
        closeTopLevels(&mw);
        list->sImportFromFile();
        shots->take(visibleTopLevel<ImportAddrLeader>(), QStringLiteral("address-import"));
        closeTopLevels(&mw);
    }

    mw.sGeneralSet();
    Shots::settle();
    if (auto *general = visibleTopLevel<GeneralConfig>()) {
        shootKnxGeneral(general, shots);
        general->close();
    } else {
        shots->fail(QStringLiteral("general settings window did not open"));
    }
    closeTopLevels(&mw);
}

void shootRs485(Shots *shots)
{
    MainWindow mw;
    mw.resize(1100, 680);
    mw.show();
    // The empty name leaves out the protocol picture, which the KNX run has already taken.
    if (!newProject(mw, QStringLiteral("3.5"), true, shots, QString()))
        return;
    PageEditWidget *editor = pages(mw);
    editor->sPageAdd();
    GraphicsScene *page = editor->sceneAt(0);
    if (!page) {
        shots->fail(QStringLiteral("no RS485 page"));
        return;
    }
    NodeUI *sw = page->addControl(SwitchItemType, QPointF(20, 50));
    NodeUI *lamp = page->addControl(DimmingItemType, QPointF(100, 50));
    NodeUI *welcome = page->addControl(SceneItemType, QPointF(180, 50));
    label(sw, QStringLiteral("Hall"), QString(), QString(), QStringLiteral("1/12"));
    label(lamp, QStringLiteral("Lamp"));
    label(welcome, QStringLiteral("Welcome"));
    placeInSlots(page, {{sw, QPointF(12, 42)}, {lamp, QPointF(92, 42)}, {welcome, QPointF(172, 42)}});
    page->selectItem(sw);
    shots->take(&mw, QStringLiteral("main-rs485"));

    // shootSettings is not used here because it would close the dialog, and the messages button
    // inside it is still needed.
    sw->sEditWidShow();
    QWidget *dialog = openedDialog();
    shots->take(dialog, QStringLiteral("switch-rs485"));
    if (dialog) {
        // Either caption is accepted, but the comparison is exact and case-sensitive. Only the
        // first match is clicked.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("show messages") || b->text() == QLatin1String("Show Message")) {
                b->click();
                break;
            }
        // The settings dialog is still visible and must be excluded, or it could be returned
        // again. If no button matched, the lookup gives null and a failure is recorded.
        shots->take(openedDialog(dialog), QStringLiteral("messages-rs485"));
    }
    closeTopLevels(&mw);

    // More pages, for more buttons on the quick-navigation page.
    editor->sPageAdd();
    editor->sPageAdd();
    editor->sPageAdd();
    mw.sGeneralSet();
    Shots::settle();
    if (auto *general = visibleTopLevel<GeneralConfig>()) {
        shots->take(general, QStringLiteral("general-rs485"));
        if (showGeneralPage(general, 1))
            shots->take(general, QStringLiteral("general-quicknav"));
        general->close();
    } else {
        shots->fail(QStringLiteral("RS485 general settings window did not open"));
    }
    closeTopLevels(&mw);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication has removed Qt's own options by now, so "-platform offscreen" does not count
    // towards the three arguments checked next.
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: panel_manualshots <sources.rcc> <output folder>\n");
        return 2;
    }
    // Made absolute before the working directory changes below; a relative folder would otherwise
    // end up inside the scratch directory and be deleted with it.
    const QString out = QDir(args.at(2)).absolutePath();
    if (!QDir().mkpath(out) || !QResource::registerResource(args.at(1))) {
        std::fprintf(stderr, "panel_manualshots: cannot use %s or %s\n", qPrintable(args.at(1)),
                     qPrintable(out));
        return 1;
    }
    // "configure.ini" and the screen-saver folder go to a scratch working directory.
    QTemporaryDir work;
    // The directory is removed when work is destroyed at the end of main, so it outlasts both
    // runs.
    if (!work.isValid() || !QDir::setCurrent(work.path()))
        return 1;
    QuietNotifier quiet;
    // Set before any window exists, so that no message box can stop an unattended run. The
    // notifier is a local object and is unset again before main returns.
    setNotifier(&quiet);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/G.png")));
    startup::createScreensaverDir();
    startup::installFontFallbacks();
    // The pictures show the English interface the manual quotes, with the
    // spellings of its catalogue ("configure.ini" of the scratch folder says English).
    QTranslator english;
    // Loaded and installed before the first window is built, because tr() looks its text up at the
    // moment it is called.
    startup::loadTranslator(&english);
    QCoreApplication::installTranslator(&english);
    installFeatures();

    Shots shots(out);
    shootKnx(&shots);
    shootRs485(&shots);
    setNotifier(nullptr);
    // One failed picture is enough for exit code 1, even though the others are on disk. The count
    // is printed only after a run without failures.
    if (shots.failed())
        return 1;
    std::printf("panel_manualshots: %d pictures\n", shots.count());
    return 0;
}
