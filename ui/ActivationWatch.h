#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Where each activation of one of the program's windows comes from, noted by one
// application-wide event filter before the window sees it: from another program, or the
// return of the activation as an error report closes.
class TActivationWatch : public QObject {
public:
    // The watch, installed on the application by the first call.
    static TActivationWatch& Instance();

    // Whether the activation being delivered came while no window of the program was
    // active: from another program.
    bool FromOutside() const { return m_fromOutside; }

    // An error report opens over `window`: Qt gives the activation back to it as the report
    // closes.
    void ErrorReportOpens(QWidget* report, QWidget* window);

    // True once for the window that an error report has just handed the activation back to,
    // unless another window was activated in between.
    bool IsReturnFromErrorReport(QWidget* window);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TActivationWatch();

    QPointer<QWidget> m_activeWindow; // as the activations and deactivations went
    bool m_fromOutside = false;
    QPointer<QWidget> m_openReport;
    QPointer<QWidget> m_returningTo;
};
