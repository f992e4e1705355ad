#pragma once

#include <QDialog>

// A form: FormActivate runs, guarded, on each activation that a showing or a switch
// between the program's own windows brings; not when focus returns from another program or
// from a closing error report. Escape does not close it.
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
