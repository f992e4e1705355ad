#include "SelectorBox.h"

#include "Latin1.h"
#include "SelectorEntries.h"
#include "SelectorNames.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace {

// How many of a selector's names, the widest by their characters' advances, it measures whole.
constexpr std::size_t kMeasured = 64;

// The kMeasured names of `names` widest by the advances of their characters in `metrics`, as
// when they were added.
std::vector<std::size_t> WidestNames(const SelectorSource& names, const QFontMetrics& metrics)
{
    std::array<int, 256> advance{};
    for (std::size_t c = 0; c < advance.size(); ++c)
        advance[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    const auto widthOf = [&names, &advance](std::size_t n) {
        int width = 0;
        for (const char c : names.Name(n))
            width += advance[static_cast<unsigned char>(c)];
        return std::pair(width, n);
    };
    // Of equal widths, the name added later counts as the wider.
    std::vector<std::pair<int, std::size_t>> widest(std::min(kMeasured, names.Count()));
    std::ranges::partial_sort_copy(
        std::views::iota(std::size_t{0}, names.Count()) | std::views::transform(widthOf), widest,
        std::greater<>());
    std::vector<std::size_t> added;
    for (const auto& [width, n] : widest)
        added.push_back(n);
    return added;
}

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
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_hints.reset();
        QComboBox::changeEvent(event);
    }

private:
    std::pair<QSize, QSize> Hints() const
    {
        if (m_hints)
            return *m_hints;
        QComboBox twin;
        twin.setStyle(style());
        twin.setFont(font());
        twin.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (const SelectorEntries* entries = SelectorEntries::Of(*this)) {
            for (const std::size_t added : WidestNames(entries->Source(), fontMetrics()))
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
    QObject::connect(entries, &QAbstractItemModel::modelReset, box, &SelectorBox::EntriesChanged);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}
