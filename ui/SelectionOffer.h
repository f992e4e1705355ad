#pragma once

#include "LineStore.h"

#include <QMimeData>
#include <QPointer>

class ReportViewText;

// Selected text offered to the primary selection and to drags, as text/plain. It keeps only
// where the selection lies and builds the text when a taker asks for it, so that selecting
// costs the same however much is selected. Once its view is gone or shows other lines, it
// gives nothing.
class TSelectionMime : public QMimeData {
    Q_OBJECT
public:
    TSelectionMime(const ReportViewText& view, starfold::TextSpot from, starfold::TextSpot to);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

    starfold::TextSpot From() const { return m_from; }
    starfold::TextSpot To() const { return m_to; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    const ReportViewText* m_view;
    QPointer<const QObject> m_viewport; // gone with the view
    quint64 m_generation;
    starfold::TextSpot m_from;
    starfold::TextSpot m_to;

    bool Live() const;
};

// Hands an offer to the primary selection, which takes it over and drops the one before;
// without a primary selection (offscreen, on Wayland without one) the offer is deleted.
void OfferToPrimarySelection(TSelectionMime* offer);

// Clears the primary selection if it still holds `offer`.
void WithdrawFromPrimarySelection(const QMimeData* offer);

// Puts text on the clipboard.
void CopyToClipboard(const QString& text);
