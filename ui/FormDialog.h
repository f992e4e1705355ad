#pragma once

#include <QDialog>

// A dialog with a form's activation handler: FormActivate runs, guarded, each time the
// dialog becomes the application's active window by a showing, or by a move from another
// window of this application while the application stays active. Coming back to the program
// from another one is no activation, and neither is Qt's return of the activation as an
// error report over the dialog closes. Escape does not close a form: it is closed with its
// close button.
class TFormDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFormDlg(QWidget* parent = nullptr);

    // Shows the dialog modeless, in front and active, as a menu command does: a showing,
    // also when the dialog was open already. Returns at once.
    void ShowModeless();

protected:
    virtual void FormActivate() { }
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A showing by the program (or a menu command) whose activation has not come yet.
    bool m_shown = false;
};
