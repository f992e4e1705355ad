/*
 * Builds the drop-down and computes its size hints from a few candidate entries. Hints() takes the
 * widest names from the SelectorEntries model, lets a temporary combo box measure them, and caches
 * both sizes. The cache is dropped when the model resets or the font or style changes, and the
 * next request measures again.
 */
#include "SelectorBox.h"

#include "Latin1.h"
#include "SelectorEntries.h"
#include "SelectorNames.h"
#include "WidestNames.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>

#include <cstdint>
#include <optional>
#include <utility>

namespace {

// A selector whose size hints are QComboBox::AdjustToContents's, without measuring every
// entry: the entries widest by their characters' advances are measured, by a combo box of the
// same font and style that holds them alone.
class SelectorBox final : public QComboBox {
public:
    explicit SelectorBox(QWidget* parent)
        : QComboBox(parent)
    {
    }

    QSize sizeHint() const override { return Hints().first; }
    QSize minimumSizeHint() const override { return Hints().second; }

    void EntriesChanged()
    {
        m_hints.reset();
        updateGeometry();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // The cache goes before the base class handles the event, so a hint requested during that
        // handling already uses the new font or style.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_hints.reset();
        QComboBox::changeEvent(event);
    }

private:
    std::pair<QSize, QSize> Hints() const
    {
        if (m_hints)
            return *m_hints;
        // Without a parent the twin inherits nothing from this box, so style and font are copied
        // before it measures.
        QComboBox twin;
        twin.setStyle(style());
        twin.setFont(font());
        twin.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (const SelectorEntries* entries = SelectorEntries::Of(*this)) {
            for (const std::uint32_t added : entries->Widest(AdvancesOf(fontMetrics())))
                twin.addItem(ToQString(entries->Source().Name(added)));
        }
        m_hints.emplace(twin.sizeHint(), twin.minimumSizeHint());
        return *m_hints;
    }

    mutable std::optional<std::pair<QSize, QSize>> m_hints;
};

} // namespace

QComboBox* NewSelector(const QString& name, QWidget* parent)
{
    auto* box = new SelectorBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    auto* entries = new SelectorEntries(box);
    box->setModel(entries);
    // SelectorEntries::Reset reaches the box this way: without the connection the cached hints
    // would still fit the old names after a refill.
    QObject::connect(entries, &QAbstractItemModel::modelReset, box, &SelectorBox::EntriesChanged);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}
