#pragma once

#include "model/panelrecords.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QModelIndex>
#include <QStringList>

class QFileSystemModel;
namespace Ui { class IconBtnSelDialog; }

// The chosen image and its state images, first to fourth.
struct IconGroup_S
{
    QString first;
    QString second;
    QString third;
    QString fourth;
};

// Grid of image thumbnails inside the icon selection dialog.
class MyIconListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit MyIconListWidget(QWidget *parent = nullptr) : QListWidget(parent) {}

public slots:
    void sShowIconFiles(QStringList files);
};

// Modal dialog choosing a control icon or a background: the built-in images of an
// icon kind, or the PNG files of a folder; answers the first image's path.
class IconBtnSelDialog : public QDialog
{
    Q_OBJECT
public:
    // Icon kinds; the number selects built-in images, state images and captions.
    enum Kind {
        KindSwitch = 0, KindDimming = 1, KindCurtain = 2, KindScene = 3, KindCustom = 4,
        KindOnekey = 5, KindOnekeyBg = 6, KindMainBg = 7,
        KindCurtainBack = 11, KindCurtainOpen = 12, KindCurtainStop = 13, KindCurtainClose = 14,
        KindCatalogueIcon = 15
    };

    IconBtnSelDialog(QWidget *parent, int kind, Panel_S &panel);
    ~IconBtnSelDialog() override;

    IconGroup_S chosenPaths() const { return m_paths; }
    QStringList builtinImages() const { return m_builtin; }
    QStringList folderImages() const { return m_folderImages; }
    QFileSystemModel *folderModel() const { return m_model; }

signals:
    void eSaveImage(QString path);
    void eDisplayFiles(QStringList files);

private slots:
    void on_combobox_sel_currentIndexChanged(int index);
    void on_tree_view_dir_clicked(const QModelIndex &index);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void sImageShow(QString name);

private:
    void setupColumns();
    void fillBuiltinList();
    // Number of preview columns the kind uses (1, 2 or 4).
    int usedColumns() const;
    void showPreview(QLabel *label, const QString &path);
    // What the chosen picture needs beside it (its state pictures), and
    // what each is for; empty for a kind that needs none.
    QString twinRule() const;

    Ui::IconBtnSelDialog *ui;
    QFileSystemModel *m_model = nullptr;
    QString m_currentPath;
    IconGroup_S m_paths;
    QStringList m_builtin;
    QStringList m_folderImages;
    int m_kind = 0;
    QStringList m_nameFilters;
    QDir *m_dir = nullptr;
    Panel_S m_panel;
};
