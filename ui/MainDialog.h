#pragma once

#include "LineStore.h"
#include "ReportModel.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QFileDialog;
class QMenu;
class QStatusBar;
class TFindBar;
class TReportView;

// The main window: the report view, the menu, the status bar and the open-file dialog. Its
// File > Open command, and a report file dropped on it, run the loading sequence; its caption names
// the loaded report's game, race and turn. The other nine windows are its children and close with
// it; it hands the report dialogs the report it shows.
class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainDlg(QWidget* parent = nullptr);

    // Menu command handlers; each runs guarded, so an error ends up in the error report.
    void Open1Click();
    void Exit1Click();
    void Empires1Click();
    void Systems1Click();
    void ShipTypes1Click();
    void ShipDesign1Click();
    void GameInfo1Click();
    void About1Click();

    // Opens the report at `path` as File > Open does once the file is chosen: under the wait
    // cursor, the loading sequence, then the caption. Throws what the loading throws (the
    // callers run it guarded); a file that cannot be read changes nothing. Once the model has
    // taken the file's lines, the dialogs are handed what the load left, also when it stops.
    void OpenReport(const QString& path);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Open1;
    QAction* SaveOrders1;
    QAction* N1;
    QAction* Exit1;
    QMenu* Reports1;
    QAction* Empires1;
    QAction* Systems1;
    QAction* Groups1;
    QAction* ShipTypes1;
    QAction* Battles1;
    QAction* Bombings1;
    QAction* ShipProduction1;
    QAction* N2;
    QAction* CurrentOrders1;
    QMenu* Tools1;
    QAction* Map1;
    QAction* ShipDesign1;
    QAction* N3;
    QAction* ManualEdit1;
    QMenu* Options1;
    QAction* GameInfo1;
    QMenu* Help1;
    QAction* HelpTopics1;
    QAction* N4;
    QAction* About1;

    // The report view: read-only, plain text, fixed pitch, no wrapping. Its lines are the
    // lines of the report model's store. The find bar sits below it.
    TReportView* CurRpt;
    TFindBar* FindBar1;
    QStatusBar* StatusBar1;
    QFileDialog* OpenDialog1;

protected:
    void closeEvent(QCloseEvent* event) override;
    // One local file dropped on the window opens as File > Open opens it; anything else is
    // refused while it is dragged.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Takes the current model as the report shown and hands it to the report dialogs.
    void ShowLoadedReport();

    // The report the window shows: the model as the last load left it, completed or stopped;
    // an empty report before the first load.
    std::shared_ptr<const starfold::ReportModel> m_shown
        = std::make_shared<const starfold::ReportModel>();
};
