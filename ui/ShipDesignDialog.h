#pragma once

#include <QDialog>

// A reserved window: "Ship Design", empty, with no function of its own yet.
class TShipDesignDlg : public QDialog {
    Q_OBJECT
public:
    explicit TShipDesignDlg(QWidget* parent = nullptr);
};
