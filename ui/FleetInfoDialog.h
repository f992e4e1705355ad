#pragma once

#include <QDialog>

// A reserved window: "Fleet Information", empty, with no function of its own yet.
class TFleetInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFleetInfoDlg(QWidget* parent = nullptr);
};
