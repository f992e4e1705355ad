#pragma once

#include <QDialog>

// A dialog with a form's activation handler: FormActivate runs, guarded, each time the
// dialog becomes the application's active window, except when Qt hands the activation back
// to it as an error report over it closes.
class TFormDlg : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual void FormActivate() { }
    bool event(QEvent* event) override;
};
