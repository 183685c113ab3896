#include "properties/celleditors.h"

#include "model/panelparameter.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QModelIndex>
#include <QSpinBox>
#include <QValidator>
#include <QVariant>

#include <cmath>

namespace celleditors {

namespace {
// Set on a spin box whose shown value is not the cell's number.
const char *const kUnchosen = "panelUnchosen";

// Writes "." as the decimal sign whatever the desktop's locale; a typed ","
// (the decimal sign of many desktops) is read as ".".
class DecimalSpinBox : public QDoubleSpinBox
{
public:
    explicit DecimalSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
    {
        setLocale(QLocale::c());
    }

    QValidator::State validate(QString &text, int &pos) const override
    {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }

protected:
    QString textFromValue(double value) const override { return decimalText(value, decimals()); }
};

// The value a box showed for a cell it could not show as it stands.
const char *const kShown = "panelShown";

// Marks a box whose shown value is not the cell's number. It stays unchosen
// until the user types into it or moves it off that value (Return re-sends
// the shown value, which is no choice).
void markUnchosen(QAbstractSpinBox *spin, bool unchosen, const QVariant &shown)
{
    spin->setProperty(kUnchosen, unchosen);
    spin->setProperty(kShown, shown);
    if (!unchosen)
        return;
    if (auto *line = spin->findChild<QLineEdit *>()) {
        QObject::connect(line, &QLineEdit::textEdited, spin,
                         [spin] { spin->setProperty(kUnchosen, false); });
    }
}

// Whether the box still shows what it showed for a cell it could not show.
bool stillUnchosen(const QAbstractSpinBox *spin, const QVariant &value)
{
    return spin->property(kUnchosen).toBool() && spin->property(kShown) == value;
}
} // namespace

QString captionOf(const QModelIndex &index)
{
    return index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
}

QString cellText(const QModelIndex &index)
{
    return index.data(Qt::EditRole).toString();
}

QComboBox *newCombo(QWidget *parent, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}

void loadCombo(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool writeCombo(QComboBox *combo, QAbstractItemModel *model, const QModelIndex &index)
{
    if (combo->currentIndex() < 0)
        return false;
    writeText(model, index, combo->currentText());
    return true;
}

QSpinBox *newSpin(QWidget *parent, int minimum, int maximum)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    return spin;
}

void loadSpin(QSpinBox *spin, const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    const bool whole = ok && std::isfinite(number) && number == std::floor(number)
        && number >= spin->minimum() && number <= spin->maximum();
    spin->blockSignals(true);
    spin->setValue(ok && std::isfinite(number) ? int(qBound<double>(spin->minimum(), number,
                                                                      spin->maximum()))
                                               : 0);
    spin->blockSignals(false);
    markUnchosen(spin, !whole, spin->value());
}

void writeSpin(QSpinBox *spin, QAbstractItemModel *model, const QModelIndex &index)
{
    spin->interpretText();
    if (stillUnchosen(spin, spin->value()))
        return;
    writeText(model, index, QString::number(spin->value()));
}

QString decimalText(double value, int decimals)
{
    QString text = QLocale::c().toString(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QDoubleSpinBox *newDecimal(QWidget *parent, double minimum, double maximum, const QString &suffix)
{
    auto *spin = new DecimalSpinBox(parent);
    spin->setDecimals(1);
    spin->setSingleStep(0.1);
    spin->setRange(minimum, maximum);
    spin->setSuffix(suffix);
    return spin;
}

void loadDecimal(QDoubleSpinBox *spin, const QString &text)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.section(QLatin1Char('('), 0, 0).trimmed(), &ok);
    const bool usable = ok && std::isfinite(number);
    const double shown = usable ? qBound(spin->minimum(), number, spin->maximum()) : 0.0;
    spin->blockSignals(true);
    spin->setValue(shown);
    spin->blockSignals(false);
    const bool unchosen = !usable || shown != number
        || decimalText(spin->value(), spin->decimals()) != decimalText(number, 6);
    markUnchosen(spin, unchosen, spin->value());
}

void writeDecimal(QDoubleSpinBox *spin, QAbstractItemModel *model, const QModelIndex &index)
{
    spin->interpretText();
    if (stillUnchosen(spin, spin->value()))
        return;
    writeText(model, index, decimalText(spin->value(), spin->decimals()) + spin->suffix());
}

QPoint maxPosition(const Panel_S &panel, const QSizeF &extent)
{
    // As the control clamps itself into the panel: whole pixels, never below 0.
    const QSizeF size = extent.isValid() ? extent
                                         : QSizeF(PanelParameter::getInstance()->getItemSize());
    return QPoint(qMax(0, int(panel.panel_size.width() - size.width())),
                  qMax(0, int(panel.panel_size.height() - size.height())));
}

QLineEdit *newLineEdit(QWidget *parent, QValidator *(*validator)(QObject *parent))
{
    auto *edit = new QLineEdit(parent);
    if (validator)
        edit->setValidator(validator(edit));
    return edit;
}

void writeText(QAbstractItemModel *model, const QModelIndex &index, const QString &text)
{
    model->setData(index, text, Qt::EditRole);
}

} // namespace celleditors
