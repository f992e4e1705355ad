#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TReportView;

// The find bar below the report view: a text field, Previous and Next, "Match case" and a
// status. Ctrl+F opens it (so does F3 while it is closed); Enter and F3 find the next match
// after the caret, Shift+Enter and Shift+F3 the previous one, wrapping around at either end
// of the report with a note; Escape closes it and gives the view back the focus, the match
// still selected. Matching is by bytes, Latin-1 case folded unless "Match case" is checked,
// and never across lines.
class TFindBar : public QWidget {
    Q_OBJECT
public:
    // The bar searches `view`; its keys work anywhere in `window`.
    TFindBar(TReportView* view, QWidget* window);

    void Open();
    void Close();
    // Each returns whether a match was found.
    bool FindNext();
    bool FindPrevious();

    QLineEdit* FindText;
    QPushButton* PreviousButton;
    QPushButton* NextButton;
    QCheckBox* MatchCase;
    QLabel* FindStatus;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TReportView* m_view;

    bool Find(bool forward);
    // Sizes the parts so that each stays readable in a narrow window.
    void FitWidths();
};
