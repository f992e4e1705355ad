/*
 * Turns a typed text into a selected match in the report view. The buttons, the window's shortcuts
 * and Enter in the field all end in Find, which takes its start from the view's selection and
 * hands a hit to ShowMatch. Because the selection is the only search position, moving the caret in
 * the view also moves where the next search begins. The status label describes the last search and
 * is cleared once the text or the case setting changes.
 */
#include "FindBar.h"

#include "Latin1.h"
#include "ReportView.h"
#include "TextSearch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

const QString kNotFound = QStringLiteral("Not found");
const QString kWrapped = QStringLiteral("Wrapped around");

// Sizes a push button to its text, a character's width of room and the style's frame around
// it, narrower than the width the style gives every button by default: the bar is short of
// room in a narrow window.
void FitToText(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QFontMetrics metrics = button->fontMetrics();
    const QSize text(
        metrics.horizontalAdvance(button->text()) + metrics.averageCharWidth(), metrics.height());
    // The style adds its frame to the bare text size; taking the smaller of this and the size hint
    // below means a button is never wider than its default.
    const QSize fitted
        = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    button->setFixedWidth(std::min(fitted.width(), button->sizeHint().width()));
}

} // namespace

TFindBar::TFindBar(TReportView* view, QWidget* window)
    : QWidget(window)
    , m_view(view)
{
    FindText = new QLineEdit(this);
    FindText->setObjectName(QStringLiteral("FindText"));
    // The filter sees Enter before the field does, which lets eventFilter turn it into a search.
    FindText->installEventFilter(this);
    PreviousButton = new QPushButton(QStringLiteral("Previous"), this);
    PreviousButton->setObjectName(QStringLiteral("PreviousButton"));
    NextButton = new QPushButton(QStringLiteral("Next"), this);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    MatchCase = new QCheckBox(QStringLiteral("Match case"), this);
    MatchCase->setObjectName(QStringLiteral("MatchCase"));
    FindStatus = new QLabel(this);
    FindStatus->setObjectName(QStringLiteral("FindStatus"));
    // Inside a dialog, an auto-default button could be pressed by an Enter meant for another
    // widget.
    for (QPushButton* button : {PreviousButton, NextButton})
        button->setAutoDefault(false);
    FitWidths();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(FindText, 1);
    row->addWidget(PreviousButton);
    row->addWidget(NextButton);
    row->addWidget(MatchCase);
    row->addWidget(FindStatus);

    connect(PreviousButton, &QPushButton::clicked, this, &TFindBar::FindPrevious);
    connect(NextButton, &QPushButton::clicked, this, &TFindBar::FindNext);
    connect(FindText, &QLineEdit::textEdited, FindStatus, &QLabel::clear);
    connect(MatchCase, &QCheckBox::toggled, FindStatus, &QLabel::clear);

    // The shortcuts belong to the window, not to the bar, because they must also work while the
    // bar is hidden.
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    connect(open, &QShortcut::activated, this, &TFindBar::Open);
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), window);
    // The cast to void gives both branches the same type, as FindNext returns bool and Open
    // returns nothing.
    connect(next, &QShortcut::activated, this, [this] { isVisible() ? void(FindNext()) : Open(); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window);
    connect(previous, &QShortcut::activated, this,
        [this] { isVisible() ? void(FindPrevious()) : Open(); });
    // An explicitly hidden child stays hidden when its window is shown, so the bar waits for Open.
    hide();
}

void TFindBar::FitWidths()
{
    for (QPushButton* button : {PreviousButton, NextButton})
        FitToText(button);
    // Room for the longest note at all times: a note neither squeezes nor moves the rest.
    const QFontMetrics metrics = FindStatus->fontMetrics();
    FindStatus->setFixedWidth(
        std::max(metrics.horizontalAdvance(kNotFound), metrics.horizontalAdvance(kWrapped))
        + 2 * FindStatus->margin() + 2);
    // The field takes whatever room is left, but keeps a few characters in sight.
    FindText->setMinimumWidth(FindText->fontMetrics().averageCharWidth() * 8);
}

void TFindBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The fixed widths were measured with the old font or style and would not follow the change by
    // themselves.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitWidths();
}

void TFindBar::Open()
{
    // Showing comes first, as a hidden field cannot take the focus at once; selecting the old text
    // lets typing replace it.
    show();
    FindText->setFocus(Qt::ShortcutFocusReason);
    FindText->selectAll();
}

void TFindBar::Close()
{
    hide();
    m_view->setFocus(Qt::OtherFocusReason);
}

bool TFindBar::FindNext() { return Find(true); }

bool TFindBar::FindPrevious() { return Find(false); }

bool TFindBar::Find(bool forward)
{
    const QString text = FindText->text();
    FindStatus->clear();
    if (text.isEmpty())
        return false;
    // Report text is Latin-1: a character beyond it is in no report.
    const bool latin1
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
    // The test above admits "é" (233) but not "Ł" (321), which has no single Latin-1 byte to
    // convert to.
    const starfold::TextFinder finder(
        latin1 ? ToReportText(text) : std::string(), MatchCase->isChecked());
    const starfold::LineStore& lines = m_view->Lines();
    // Going forward starts at the selection's end and going backward at its start, so a repeated
    // search passes the match already selected.
    std::optional<starfold::TextMatch> match = forward
        ? finder.Next(lines, m_view->SelectionEnd())
        : finder.Previous(lines, m_view->SelectionStart());
    bool wrapped = false;
    if (!match) {
        // The second try starts from the opposite end and does not stop at the old position: if
        // the only match is the selected one, it is found again and reported as wrapped.
        match = forward ? finder.Next(lines, starfold::TextSpot{})
                        : finder.Previous(lines, starfold::TextSpot{lines.Count(), 0});
        wrapped = match.has_value();
    }
    if (!match) {
        FindStatus->setText(kNotFound);
        return false;
    }
    // Reached only with a match; a failed search leaves the view's selection as it was.
    m_view->ShowMatch(*match);
    if (wrapped)
        FindStatus->setText(kWrapped);
    return true;
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FindText && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                FindPrevious();
            else
                FindNext();
            // Consuming the key keeps it from the field and from any default button of the window.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFindBar::keyPressEvent(QKeyEvent* event)
{
    // Keys that the focused child leaves unhandled arrive here. Returning without the base call
    // keeps Escape accepted, so it does not travel on to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}
