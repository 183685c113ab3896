#pragma once

#include "model/generalrecords.h"

#include <QDialog>
#include <QList>
#include <QTime>

#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTimeEdit;

// Splits one scene-time part in two at a boundary that the installer places
// with the splitter or the boundary time editor. Row 0 is the part before the
// boundary, row 1 the part from the boundary on.
class SetTimeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetTimeDialog(QWidget *parent = nullptr);
    ~SetTimeDialog() override;

    void setTimeInfo(TimeInfo part);
    void setRowValues(int row, QTime startTime, QTime endTime, int sceneNumber, QString sceneName);
    // The two parts; filled when the dialog is accepted.
    QList<TimeInfo> *timeList();

    // The boundary that the pane widths stand for. `sizes` are the splitter's
    // pane widths, left first; fewer than two panes count as a right pane of 0.
    static QTime boundaryForPanes(const TimeInfo &part, const QList<int> &sizes);
    // Left and right pane widths out of `total` for a first part that ends at
    // `firstEnd`.
    static QList<int> panesForBoundary(const TimeInfo &part, QTime firstEnd, int total);

    // How the dialog is run modally; returns the dialog's result. Tests
    // install a runner that answers it; an empty runner restores exec().
    using Runner = std::function<int(SetTimeDialog *)>;
    static void setRunner(Runner runner);
    static int run(SetTimeDialog *dialog);

public slots:
    void sPartTime();
    void sChange(int i, int j);
    void sEditTimeStartChange(QTime time);

private:
    QList<TimeInfo> m_result;
    TimeInfo m_part;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QSplitter *m_splitter;
    QTableWidget *m_table;
    QTimeEdit *m_firstStart;
    QTimeEdit *m_boundary;
    QTimeEdit *m_firstEnd;
    QTimeEdit *m_secondEnd;
    QSpinBox *m_firstScene;
    QSpinBox *m_secondScene;
    QLineEdit *m_firstName;
    QLineEdit *m_secondName;
};
