/*
 * Fills selector combo boxes with Latin-1 names and checks the order, the selection and the width
 * they end up with. Expected order comes from an independent comparison of QStrings, against which
 * both the byte comparison and the refilled boxes are held. A refill is an object on the stack:
 * names go in by Add or AddNames, and the box is read only after that object is destroyed, even
 * when an exception ends it. Each test makes its own box without a parent and deletes it at the
 * end.
 */
#include "Latin1.h"
#include "ReportErrors.h"
#include "SelectedRecord.h"
#include "SelectorBox.h"
#include "SelectorRefill.h"
#include "SelectorSort.h"

#include <QComboBox>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The order the selectors promise, as QString compares: letter case aside first, then by case.
bool SelectorLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    // The second comparison breaks ties, so two names rank equal only if they are identical: "A"
    // and "a" fold alike, then "A" goes first because 0x41 is below 0x61.
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// Refills `box` with `names`, as the dialogs do.
void Refill(QComboBox& box, const std::vector<std::string_view>& names)
{
    // The refill ends with this function's scope, so callers may read the box as soon as Refill
    // returns.
    SelectorRefill refill(box);
    for (const std::string_view name : names)
        refill.Add(name);
}

} // namespace

class SelectorOrderTest : public QObject {
    Q_OBJECT
private slots:
    void reportTextsSortAsTheirCharactersDo();
    void aRefillSortsOnceKeepingEqualNamesInTheirOrder();
    void aRefillOrdersAsAStableSortOfItsNames();
    void aRefillOfManyRecordsSortsThemAside();
    void addingNamesOneWayDropsTheOther();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void aRefillKeepsTheSelectedName_data();
    void aRefillKeepsTheSelectedName();
    void aRefillStoppedByAnErrorKeepsTheNamesAddedSoFar();
    void theSelectorFitsItsWidestEntry();
};

void SelectorOrderTest::reportTextsSortAsTheirCharactersDo()
{
    // Every pair of single bytes, and words where case, accents, prefixes and the Latin-1
    // letters that fold outside Latin-1 meet.
    std::vector<std::string> texts{"", "a", "A", "ab", "Ab", "aB", "abc", "e", "E", "\xe9", "\xc9",
        "f", "\xb5", "\xff", "\xdf", "ss", "SS", "z", "Z", "[", "_", "1", "10", "9", "P12", "p12",
        "\xd8", "\xf8", std::string(1, '\x01'), std::string("a\0b", 3)};
    // The counter is an int because a char could not reach 256 and the loop would not end; the
    // cast yields the bytes 0x80 to 0xff as well.
    for (int c = 0; c < 256; ++c)
        texts.emplace_back(1, static_cast<char>(c));
    // Both orders of a pair are tried, and each text against itself, where neither may be less.
    // With 30 listed texts and 256 single bytes that makes 286 * 286 = 81796 comparisons.
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            if (ReportTextLess(a, b) != SelectorLess(ToQString(a), ToQString(b)))
                QFAIL(qPrintable(QStringLiteral("%1 against %2").arg(ToQString(a), ToQString(b))));
        }
    }
}

void SelectorOrderTest::aRefillSortsOnceKeepingEqualNamesInTheirOrder()
{
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    Refill(*box, {"b", "A", "a", "B", "a", "\xe9t\xe9", "Eta", "10", "9"});
    // Digits compare as text, so "10" precedes "9", and "\xe9" sorts behind all plain letters, so
    // "Eta" precedes "\xe9t\xe9".
    QCOMPARE(Entries(*box),
        (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("A"),
            QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b"),
            QStringLiteral("Eta"), QStringLiteral("\u00e9t\u00e9")}));
    QCOMPARE(box->currentIndex(), 0);
    // Two entries read "a", at 3 and 4; the search must give the first.
    QCOMPARE(box->findText(QStringLiteral("a"), Qt::MatchExactly | Qt::MatchCaseSensitive), 3);
    QCOMPARE(
        box->findText(QStringLiteral("\u00e9t\u00e9"), Qt::MatchExactly | Qt::MatchCaseSensitive),
        8);
    QCOMPARE(box->findText(QStringLiteral("c"), Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    // U+0100 lies outside Latin-1, so no name made of bytes can match it.
    QCOMPARE(
        box->findText(QStringLiteral("\u0100"), Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    delete box;
}

void SelectorOrderTest::aRefillOrdersAsAStableSortOfItsNames()
{
    // Names alike in their first eight characters or in all but case, prefixes of each other,
    // every byte alone and behind a long common start, each twice.
    std::vector<std::string> names{"Starbase", "starbase", "STARBASE", "Starbase1", "starbase0",
        "Starbasf", "Starbas", "Starbase\xe9", "Starbase\xc9", "Starbase\xb5", "Starbase\xff",
        "Starbase\xdf", "aaaaaaaaB", "AAAAAAAAa", "aaaaaaaa", std::string("aaaaaaa\0", 8),
        std::string("a\0", 2), "\xe9t\xe9", "\xc9T\xc9", "Eta"};
    for (int c = 0; c < 256; ++c) {
        names.emplace_back(1, static_cast<char>(c));
        names.push_back("Starbase" + std::string(1, static_cast<char>(c)));
    }
    // The count is taken before the copies are appended; a loop up to names.size() would chase its
    // own growth. 20 listed names and 2 * 256 built ones give 532, doubled to 1064.
    const std::size_t once = names.size();
    for (std::size_t i = 0; i < once; ++i)
        names.push_back(names[i]);
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    // The views point into the strings of `names`, which must stay unchanged while the refill
    // runs.
    Refill(*box, std::vector<std::string_view>(names.begin(), names.end()));
    QStringList expected;
    for (const std::string& name : names)
        expected << ToQString(name);
    std::stable_sort(expected.begin(), expected.end(), SelectorLess);
    QCOMPARE(Entries(*box), expected);
    delete box;
}

void SelectorOrderTest::aRefillOfManyRecordsSortsThemAside()
{
    // More names than are sorted on the refill's own thread, read from the records of a
    // list, named alike in many ways; the walk's counter lies beyond the list.
    std::vector<std::string> names;
    for (std::size_t i = 0; names.size() < 3 * SelectorRefill::kSortAside; ++i) {
        // 7919 and 5003 share no factor, so the numbers come out scattered and repeat only after
        // 5003 steps: 0, 2916, 829 and so on. Step 0 adds "P0" and "p0", step 1 adds "P2916" and
        // "Starbase\xe9" with 2916.
        const std::string number = std::to_string(i * 7919 % 5003);
        names.push_back("P" + number);
        names.push_back((i % 3 == 0 ? "p" : "Starbase\xe9") + number);
    }
    // Wide names in both halves, which two threads sort.
    names[names.size() - 5] = "WMW\xc6WMW\xc6W";
    names[names.size() / 2 + 1] = "MMMMMMMMW";
    // Many characters but little width, so a count of characters would pick the wrong entry as
    // widest.
    names[7] = "iiiiiiiiiiiiiiiiiiii";
    starfold::RecordList<starfold::TSystem> list;
    for (const std::string& name : names)
        list.Add().Name = name;
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    try {
        SelectorRefill refill(*box);
        // The second argument is the last index to read, inclusive. Count() is one too far, so the
        // walk reads every record and then throws; leaving the try block destroys the refill, and
        // the box must still hold all the names.
        refill.AddNames(list, list.Count(), &starfold::TSystem::Name);
        QFAIL("the walk beyond the list went through");
    } catch (const starfold::ListIndexError&) {
    }
    QStringList expected;
    for (const std::string& name : names)
        expected << ToQString(name);
    std::stable_sort(expected.begin(), expected.end(), SelectorLess);
    QCOMPARE(Entries(*box), expected);
    QCOMPARE(box->currentIndex(), 0);
    QComboBox plain;
    plain.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    plain.addItems(expected);
    QCOMPARE(box->sizeHint(), plain.sizeHint());
    // Of equal names, the one added last.
    box->setCurrentIndex(
        box->findText(QStringLiteral("P0"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The answer is a list of record indexes, empty when nothing matches. Here the walk ends at
    // the last valid index.
    const std::vector<std::int32_t> record
        = SelectedRecord(*box, list, list.Count() - 1, &starfold::TSystem::Name);
    QCOMPARE(record.size(), 1u);
    QCOMPARE(QString::fromStdString(std::string(list[record[0]].Name)), QStringLiteral("P0"));
    // Records were added in the order of `names`, so the index serves both; no later "P0" may
    // follow the one found.
    for (std::size_t i = static_cast<std::size_t>(record[0]) + 1; i < names.size(); ++i)
        QVERIFY(names[i] != "P0");
    // Another list, or another field, is searched by the entry's name: its last record of that
    // name within the walk, if any.
    starfold::RecordList<starfold::TSystem> other;
    for (const char* name : {"P0", "Q", "P0", "P0", "R"})
        other.Add().Name = name;
    // "P0" stands at 0, 2 and 3. A walk to 4 finds 3, one to 2 finds 2, and one to 9, past the
    // five records, still finds 3.
    QCOMPARE(
        SelectedRecord(*box, other, 4, &starfold::TSystem::Name), (std::vector<std::int32_t>{3}));
    QCOMPARE(
        SelectedRecord(*box, other, 2, &starfold::TSystem::Name), (std::vector<std::int32_t>{2}));
    QCOMPARE(
        SelectedRecord(*box, other, 9, &starfold::TSystem::Name), (std::vector<std::int32_t>{3}));
    QCOMPARE(SelectedRecord(*box, list, list.Count() - 1, &starfold::TSystem::Owner),
        std::vector<std::int32_t>());
    // A last index of -1 means an empty walk, so nothing is found even though the name exists.
    QCOMPARE(
        SelectedRecord(*box, other, -1, &starfold::TSystem::Name), std::vector<std::int32_t>());
    delete box;
}

void SelectorOrderTest::addingNamesOneWayDropsTheOther()
{
    // Enough records to be sorted on another thread, dropped while that sort may still run.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 2 * SelectorRefill::kSortAside; ++i)
        names.push_back("P" + std::to_string(i));
    starfold::RecordList<starfold::TSystem> list;
    for (const std::string& name : names)
        list.Add().Name = name;
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    {
        SelectorRefill refill(*box);
        refill.AddNames(list, list.Count() - 1, &starfold::TSystem::Name);
        // The first Add after AddNames discards the records taken so far; the second Add joins the
        // first, leaving two entries.
        refill.Add("Zed");
        refill.Add("Ant");
    }
    QCOMPARE(Entries(*box), (QStringList{QStringLiteral("Ant"), QStringLiteral("Zed")}));
    {
        SelectorRefill refill(*box);
        refill.Add("Zed");
        refill.AddNames(list, list.Count() - 1, &starfold::TSystem::Name);
        // AddNames replaces an earlier AddNames too, besides dropping "Zed". Its last index 2 is
        // inclusive, which gives P0, P1 and P2.
        refill.AddNames(list, 2, &starfold::TSystem::Name);
    }
    QCOMPARE(Entries(*box),
        (QStringList{QStringLiteral("P0"), QStringLiteral("P1"), QStringLiteral("P2")}));
    delete box;
}

void SelectorOrderTest::aRefillKeepsTheSelectedName_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::newRow("kept") << "Pelt"
                          << "Pelt";
    QTest::newRow("gone") << "Quor"
                          << "Ant";
    // Names match by exact case: "pelt" is not among the new names, "Pelt" does not stand in for
    // it, and the selection falls to the first entry, "Ant".
    QTest::newRow("other case") << "pelt"
                                << "Ant";
}

void SelectorOrderTest::aRefillKeepsTheSelectedName()
{
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    Refill(*box, {"Quor", "Pelt", "pelt"});
    box->setCurrentIndex(box->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The second refill must read the selected text before the old entries go, then find it at its
    // new place: "Pelt" moves from index 0 to 1.
    Refill(*box, {"Pelt", "Ant", "Zed"});
    QCOMPARE(box->currentText(), after);
    delete box;
}

void SelectorOrderTest::aRefillStoppedByAnErrorKeepsTheNamesAddedSoFar()
{
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    try {
        SelectorRefill refill(*box);
        refill.Add("Zed");
        refill.Add("Ant");
        // Unwinding destroys the refill before the handler is entered, so the two names are sorted
        // and in the box by the time it is read.
        throw std::runtime_error("List index out of bounds");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(Entries(*box), (QStringList{QStringLiteral("Ant"), QStringLiteral("Zed")}));
    QCOMPARE(box->currentIndex(), 0);
    delete box;
}

void SelectorOrderTest::theSelectorFitsItsWidestEntry()
{
    // More entries than the selector measures whole, the widest neither the longest nor the
    // last; as wide as a combo box that measures every entry.
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i)
        names.push_back("P" + std::to_string(i * 7));
    // The wide name lands at index 101 of 303, between a name of 16 narrow letters and a single
    // letter.
    names.insert(names.begin() + 100, {"iiiiiiiiiiiiiiii", "WMW\xc6W", "\xe6"});
    QComboBox* box = NewSelector(QStringLiteral("Selector"), nullptr);
    QComboBox plain;
    plain.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QCOMPARE(box->sizeHint(), plain.sizeHint());
    // The views are made only after the insertion, which moves strings and would leave earlier
    // views dangling.
    std::vector<std::string_view> views(names.begin(), names.end());
    Refill(*box, views);
    // The plain box gets the names unsorted, since its width does not depend on their order.
    for (const std::string& name : names)
        plain.addItem(ToQString(name));
    QCOMPARE(box->sizeHint(), plain.sizeHint());
    QCOMPARE(box->minimumSizeHint(), plain.minimumSizeHint());
    // A refill with one short name must shrink the box again; a width remembered from the earlier
    // entries would show here.
    Refill(*box, {"Ant"});
    plain.clear();
    plain.addItem(QStringLiteral("Ant"));
    QCOMPARE(box->sizeHint(), plain.sizeHint());
    delete box;
}

QTEST_MAIN(SelectorOrderTest)
#include "SelectorOrderTest.moc"
