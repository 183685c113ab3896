/*
 * Stands in for the window by connecting to the database object's signals and calling its slots
 * back from inside the handlers. Since the connections are direct, each answer has run before the
 * emit returns. The handlers and addPage() share one state, current, which holds the open
 * project's settings, while the counters and lists record what was asked for.
 */
#pragma once

// Answers MyDatabase as the main window does, directly and at once.

#include "project/mydatabase.h"

#include <QObject>

#include <functional>

class FakeMainWindow : public QObject
{
public:
    explicit FakeMainWindow(MyDatabase &d) : db(d)
    {
        connect(&db, &MyDatabase::eNew, this, [this](Panel_S p) {
            newPanels << p;
            current = Parameter_S();
            current.panel = p;
            shown = true;
            db.setPanel(p);
            db.sNewOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eOpen, this, [this](Parameter_S *p) {
            ++opens;
            // Copies the settings, so later changes here do not touch what the signal pointed to.
            current = *p;
            if (!current.page_s.page_l.isEmpty())
                db.sChangePageNumFlg(true);
            db.sOpenOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eClose, this, [this] {
            ++closes;
            shown = false;
            current = Parameter_S();
            db.sCloseOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eSaveAllSettings, this, [this] {
            ++gathers;
            // Hands over a local copy: whatever the slot changes through the pointer stays out of
            // current.
            Parameter_S p = current;
            db.sSaveAllSettings(&p);
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eSetRecentFile, this, [this](QString f) {
            // Keeps names unique with the newest first: b after a, b gives b, a.
            recent.removeAll(f);
            recent.prepend(f);
            db.setNewProject(false);
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eProjectSaved, this, [this](Parameter_S saved) {
            savedProjects << saved;
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eMendedOnOpen, this, [this] {
            ++mended;
            db.sChangeNeedSave();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eAskProtocol, this, [this](Panel_S p, QString title) {
            asked << p;
            askTitle = title;
            // With no answer set, the question is only recorded and stays open.
            if (protocolAnswer)
                protocolAnswer(p);
        }, Qt::DirectConnection);
    }

    void addPage(const QString &name, int layout)
    {
        // Numbers pages from 1: with two pages present, the new one gets 3 and page_num becomes 3.
        const int n = int(current.page_s.page_l.size()) + 1;
        current.page_s.page_l.append({n, name, layout});
        current.general_s.general.page_num = n;
        db.sChangePageNumFlg(true);
        db.sChangeNeedSave();
    }

    MyDatabase &db;
    Parameter_S current;
    bool shown = false;
    QList<Panel_S> newPanels;
    QStringList recent;
    int opens = 0;
    int closes = 0;
    int mended = 0;   // opens that mended the project
    int gathers = 0;
    QList<Parameter_S> savedProjects;   // what eProjectSaved handed over
    QList<Panel_S> asked;
    QString askTitle;
    std::function<void(Panel_S)> protocolAnswer;
};

