#pragma once

#include <QDialog>

// A reserved window: "Groups Information", empty, with no function of its own yet.
class TGroupsInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TGroupsInfoDlg(QWidget* parent = nullptr);
};
