/*
 * Maps a background-music row to an editor kind and lets that kind decide which widget is built,
 * how it is filled and how its content returns to the cell. The panel's protocol picks the set of
 * captions; on KNX panels the title of the parent row counts as well, because the send-value rows
 * of different groups share one caption. The kind is worked out afresh in createEditor,
 * setEditorData and setModelData, so the caption and the parent's title must not change while an
 * editor is open.
 */
#include "properties/bgmusicdelegate.h"

#include "model/addressrules.h"
#include "properties/celleditors.h"
#include "properties/propertieslog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace celleditors;

namespace {

using E = BgMusicDelegate::Editor;

// Reads column 0 of the parent row, where the group's title stands. A top-level row has an invalid
// parent, which gives an empty text and so matches none of the group titles.
QString groupOf(const QModelIndex &index)
{
    return index.parent().sibling(index.parent().row(), 0).data(Qt::DisplayRole).toString();
}

// Defined by exclusion, in step with the default branch of createEditor: a new Editor value counts
// as a combo in both places until it is given a case there and is excluded here.
bool isComboKind(E kind)
{
    return kind != E::None && kind != E::KnxAddress && kind != E::Rs485Address
        && kind != E::Volume && kind != E::Name;
}

} // namespace

BgMusicDelegate::BgMusicDelegate(QObject *parent, Panel_S panel)
    : CellDelegate(parent), panel(panel)
{
}

BgMusicDelegate::~BgMusicDelegate() = default;

BgMusicDelegate::Editor BgMusicDelegate::editorFor(const QString &caption,
                                                   const QString &group) const
{
    switch (panelProtocol(panel.panel_type)) {
    case PanelProtocol::Knx: {
        // Has to come before the groups: inside a listed group the loop below answers None for a
        // caption without "send value setting", so an address row there would get no editor.
        if (caption.contains(tr("group addr")))
            return Editor::KnxAddress;
        const struct {
            const char *group;
            Editor editor;
        } groups[] = {{QT_TR_NOOP("power setting"), Editor::PowerSendValue},
                      {QT_TR_NOOP("play-stop setting"), Editor::PlayStopSendValue},
                      {QT_TR_NOOP("mode setting"), Editor::ModeSendValue},
                      {QT_TR_NOOP("music-source setting"), Editor::SourceSendValue},
                      {QT_TR_NOOP("pre-next music setting"), Editor::PreNextSendValue}};
        // The titles are only marked for translation in the table and translated here, at each
        // lookup, so they are compared in the language in use. The first matching group settles
        // the answer.
        for (const auto &g : groups) {
            if (group == tr(g.group))
                return caption.contains(tr("send value setting")) ? g.editor : Editor::None;
        }
        return Editor::None;
    }
    case PanelProtocol::Rs485:
        // The RS485 project keeps the name; the KNX one does not.
        if (caption == tr("name"))
            return Editor::Name;
        // RS485 captions are compared whole, which keeps "volume" apart from "volume addr" and
        // "mode" apart from "mode addr" whatever the order of the tests.
        if (caption == tr("volume"))
            return Editor::Volume;
        if (caption == tr("mode"))
            return Editor::Mode;
        if (caption == tr("audio source"))
            return Editor::AudioSource;
        if (caption == tr("status"))
            return Editor::Status;
        if (caption == tr("play status"))
            return Editor::PlayStatus;
        if (caption == tr("mode addr") || caption == tr("status addr")
            || caption == tr("volume addr") || caption == tr("play addr")
            || caption == tr("audio source addr") || caption == tr("music changed addr"))
            return Editor::Rs485Address;
        return Editor::None;
    case PanelProtocol::Other:
        break;
    }
    return Editor::None;
}

// The order of each list matters: optionValue repeats these lists and returns positions in them,
// which createEditor uses as combo indexes. A text added or moved here must be changed there too.
QStringList BgMusicDelegate::itemsOf(Editor editor) const
{
    switch (editor) {
    case Editor::PowerSendValue:
        return {tr("order(on/off=1/0)"), tr("reverse(on/off=0/1)")};
    case Editor::PlayStopSendValue:
        return {tr("order(play/stop=1/0)"), tr("reverse(play/stop=0/1)")};
    case Editor::ModeSendValue:
    case Editor::SourceSendValue:
        return {tr("custom"), tr("default")};
    case Editor::PreNextSendValue:
        return {tr("order(next/pre=1/0)"), tr("reverse(next/pre=0/1)")};
    case Editor::Mode:
        return {tr("order cycle"), tr("single cycle"), tr("random"), tr("all repeate")};
    case Editor::AudioSource:
        return {tr("U disk"), tr("SD card"), tr("External audio source"), tr("FM")};
    case Editor::Status:
        return {tr("close"), tr("open")};
    case Editor::PlayStatus:
        return {tr("stop"), tr("start")};
    default:
        return {};
    }
}

// Searches all the lists without knowing the editor, which works as long as no text stands at
// different positions in two of them; otherwise the first list wins. "open" gives 1 and "FM" gives
// 3.
int BgMusicDelegate::optionValue(const QString &text) const
{
    static const char *const lists[][4] = {
        {QT_TR_NOOP("order cycle"), QT_TR_NOOP("single cycle"), QT_TR_NOOP("random"),
         QT_TR_NOOP("all repeate")},
        {QT_TR_NOOP("close"), QT_TR_NOOP("open")},
        {QT_TR_NOOP("stop"), QT_TR_NOOP("start")},
        {QT_TR_NOOP("U disk"), QT_TR_NOOP("SD card"), QT_TR_NOOP("External audio source"),
         QT_TR_NOOP("FM")},
        {QT_TR_NOOP("order(on/off=1/0)"), QT_TR_NOOP("reverse(on/off=0/1)")},
        {QT_TR_NOOP("order(play/stop=1/0)"), QT_TR_NOOP("reverse(play/stop=0/1)")},
        {QT_TR_NOOP("custom"), QT_TR_NOOP("default")},
        {QT_TR_NOOP("order(next/pre=1/0)"), QT_TR_NOOP("reverse(next/pre=0/1)")}};
    for (const auto &list : lists) {
        // Shorter lists are filled up with null pointers, so the test of list[i] ends a list of
        // two after index 1.
        for (int i = 0; i < 4 && list[i]; ++i) {
            if (text == tr(list[i]))
                return i;
        }
    }
    return 0;
}

QWidget *BgMusicDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    const QString caption = captionOf(index);
    qCDebug(lcProperties) << "music editor for" << caption;
    const Editor kind = editorFor(caption, groupOf(index));
    switch (kind) {
    case Editor::None:
        return nullptr;
    case Editor::KnxAddress:
        return newLineEdit(parent, &addressrules::newKnxAddressValidator);
    case Editor::Rs485Address:
        return newLineEdit(parent, &addressrules::newRs485AddressValidator);
    case Editor::Name:
        return newLineEdit(parent);
    case Editor::Volume: {
        QSpinBox *spin = newSpin(parent, 0, 100);
        // setEditorData loads the same text again. A cell of 150 shows as 100 and stays unchosen,
        // so it is not overwritten unless the user edits it.
        loadSpin(spin, cellText(index));
        return spin;
    }
    default: {
        QComboBox *combo = newCombo(parent, itemsOf(kind));
        // Only a first selection: an unknown text gives index 0 here, but setEditorData then runs
        // loadCombo, which selects no item for it. Without that second step, closing the editor
        // would write the first option over the unknown text.
        combo->setCurrentIndex(optionValue(cellText(index)));
        return combo;
    }
    }
}

void BgMusicDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index), groupOf(index));
    const QString text = cellText(index);
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    // Both the widget's type and the row's kind must fit; otherwise nothing is loaded.
    if (line && (kind == Editor::KnxAddress || kind == Editor::Rs485Address || kind == Editor::Name))
        line->setText(text);
    else if (spin && kind == Editor::Volume)
        loadSpin(spin, text);
    else if (combo && isComboKind(kind))
        loadCombo(combo, text);
}

// The two address kinds need different write-backs because their formats differ, while a name is
// stored exactly as typed. A combo with no current item writes nothing.
void BgMusicDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index), groupOf(index));
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (line && kind == Editor::KnxAddress)
        writeText(model, index, addressrules::knxWriteBack(line->text()));
    else if (line && kind == Editor::Rs485Address)
        writeText(model, index, addressrules::rs485WriteBack(line->text()));
    else if (line && kind == Editor::Name)
        writeText(model, index, line->text());
    else if (spin && kind == Editor::Volume)
        writeSpin(spin, model, index);
    else if (combo && isComboKind(kind))
        writeCombo(combo, model, index);
}
