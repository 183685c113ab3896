/*
 * Shows a small dialog that edits its own copy of a panel record and reports the outcome by
 * signal. A click on a radio button rewrites the copy's type code, Ok sends the copy out, and
 * Cancel or closing the window emits cancelled. These ways out share one answered flag that is
 * never cleared, so an instance serves a single question.
 */
#include "app/protolsetting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ProtolSetting::ProtolSetting(QWidget *parent, Panel_S *p)
    : QDialog(parent)
{
    auto *outer = new QVBoxLayout;
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *inner = new QWidget(this);

    // The record is copied and the pointer not kept, so the caller's panel stays untouched; a null
    // p leaves the default-built one.
    if (p)
        panel = *p;

    m_knx = new QRadioButton(tr("Knx protocol"));
    m_rs485 = new QRadioButton(tr("RS485 protocol"));
    m_ok = new QPushButton(tr("Ok"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_label = new QLabel(tr("Please choose the protocol of translation:"));

    // KNX is offered first whatever code the panel came with; the code only
    // changes through a click.
    m_knx->setChecked(true);

    auto *grid = new QGridLayout;
    grid->addWidget(m_label, 0, 0, 1, 3);
    auto *radios = new QVBoxLayout;
    radios->addWidget(m_knx);
    radios->addWidget(m_rs485);
    grid->addLayout(radios, 1, 0, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    inner->setLayout(grid);
    outer->addWidget(inner);
    setLayout(outer);

    connect(m_ok, &QPushButton::clicked, this, &ProtolSetting::OK_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &ProtolSetting::Cancel_clicked);
    connect(m_knx, &QRadioButton::clicked, this, &ProtolSetting::clicked_knx);
    // clicked comes only from the user, not from setChecked, so preselecting a button leaves the
    // type code alone.
    connect(m_rs485, &QRadioButton::clicked, this, &ProtolSetting::clicked_485);
    // Closing through the title bar answers like Cancel.
    connect(this, &QDialog::rejected, this, [this] {
        if (!m_answered) {
            m_answered = true;
            emit cancelled();
        }
    });
}

ProtolSetting::~ProtolSetting() = default;

void ProtolSetting::clicked_knx()
{
    m_rs485->setChecked(false);
    panel.panel_type = knxVariantOf(panel.panel_type);
}

void ProtolSetting::clicked_485()
{
    m_knx->setChecked(false);
    panel.panel_type = rs485VariantOf(panel.panel_type);
}

void ProtolSetting::OK_clicked()
{
    if (m_answered)
        return;
    // Set before the signal, so that a slot closing the dialog cannot trigger a second answer
    // through rejected.
    m_answered = true;
    emit sendPanel(panel);
    accept();
}

void ProtolSetting::Cancel_clicked()
{
    if (m_answered)
        return;
    m_answered = true;
    emit cancelled();
    // Ends with accept() as Ok does, so the dialog's result code is the same for both; only the
    // signals tell them apart.
    accept();
}
