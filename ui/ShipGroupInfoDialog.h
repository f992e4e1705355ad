#pragma once

#include <QDialog>

// A reserved window: "Ship Group Information", empty, with no function of its own yet.
class TShipGroupInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TShipGroupInfoDlg(QWidget* parent = nullptr);
};
