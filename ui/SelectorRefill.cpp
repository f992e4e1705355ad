/*
 * Gathers names for a selector and replaces its entries in the destructor, so the replacement also
 * happens when filling ends in an exception. Names come either from Add, which copies them, or
 * from Use, which takes a source and may start sorting it on another thread. The destructor
 * completes the sort, resets the model and then looks up the text that was selected at the start.
 */
#include "SelectorRefill.h"

#include "SelectorEntries.h"
#include "SelectorSort.h"
#include "WidestNames.h"

#include <QComboBox>

#include <utility>

// The flag tells having no selection apart from having selected an entry whose text is empty.
SelectorRefill::SelectorRefill(QComboBox& box)
    : m_box(box)
    , m_hadSelection(box.currentIndex() >= 0)
    , m_selected(box.currentText())
{
}

SelectorRefill::~SelectorRefill()
{
    // With nothing added, an empty set takes the place of the old entries.
    if (!m_names)
        m_names = std::make_unique<SortedNames>(std::make_unique<CopiedNames>());
    // No future is held after Add, for a source below kSortAside, or when no thread could be
    // started; the sort then runs here.
    if (m_sorted.valid())
        m_sorted.wait();
    else
        m_names->Sort(AdvancesOf(m_box.fontMetrics()));
    if (SelectorEntries* entries = SelectorEntries::Of(m_box))
        entries->Reset(std::move(*m_names));
    m_names.reset();
    const int kept = m_hadSelection
        ? m_box.findText(m_selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    m_box.setCurrentIndex(kept >= 0 ? kept : (m_box.count() > 0 ? 0 : -1));
}

void SelectorRefill::Add(std::string_view name)
{
    // m_copied points into the source that m_names owns and is null until the first Add after a
    // drop.
    if (!m_copied) {
        DropNames();
        auto copied = std::make_unique<CopiedNames>();
        m_copied = copied.get();
        m_names = std::make_unique<SortedNames>(std::move(copied));
    }
    m_copied->Add(name);
}

void SelectorRefill::DropNames()
{
    // The other thread works on *m_names, so it must finish before they are destroyed.
    if (m_sorted.valid())
        m_sorted.wait();
    m_sorted = {};
    m_names.reset();
    m_copied = nullptr;
}

void SelectorRefill::Use(std::unique_ptr<SelectorSource> source)
{
    DropNames();
    m_names = std::make_unique<SortedNames>(std::move(source));
    // The names stay as they are until the refill ends: the sort reads them alone, and this
    // thread goes on (in the systems dialog, to the groups-at index).
    if (m_names->Source().Count() >= kSortAside)
        m_sorted = SortAside(*m_names, AdvancesOf(m_box.fontMetrics()));
}
