/*
 * Serves selected report text lazily: an offer records two places and the view's load count, and
 * reads the text from the view when a taker asks. Whether formats and data are given is decided by
 * Live(), so an offer that outlasts its view or a reload answers with none. The free functions
 * hand an offer to the primary selection, withdraw it again, and put finished text on the
 * clipboard.
 */
#include "SelectionOffer.h"

#include "ReportViewText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

TSelectionMime::TSelectionMime(
    const ReportViewText& view, starfold::TextSpot from, starfold::TextSpot to)
    : m_view(&view)
    , m_viewport(view.TextViewport())
    , m_generation(view.Generation())
    , m_from(std::min(from, to))
    , m_to(std::max(from, to))
{
}

// The viewport is tested first because m_view is a plain pointer: once the QPointer is null,
// asking for Generation() would read a destroyed view.
bool TSelectionMime::Live() const { return m_viewport && m_view->Generation() == m_generation; }

QStringList TSelectionMime::formats() const
{
    return Live() ? QStringList{QStringLiteral("text/plain")} : QStringList();
}

bool TSelectionMime::hasFormat(const QString& mimeType) const
{
    return Live() && mimeType == QLatin1String("text/plain");
}

QVariant TSelectionMime::retrieveData(const QString& mimeType, QMetaType type) const
{
    Q_UNUSED(type);
    if (!hasFormat(mimeType))
        return QVariant();
    // As a string: QMimeData gives it out as UTF-8 where bytes are asked for.
    return m_view->TextBetween(m_from, m_to);
}

void OfferToPrimarySelection(TSelectionMime* offer)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setMimeData(offer, QClipboard::Selection);
    else
        delete offer;
}

void WithdrawFromPrimarySelection(const QMimeData* offer)
{
    // An offer that was already replaced compares unequal, so the newer selection stays. The
    // pointer is compared and not followed.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (offer && clipboard->supportsSelection()
        && clipboard->mimeData(QClipboard::Selection) == offer)
        clipboard->clear(QClipboard::Selection);
}

void CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
