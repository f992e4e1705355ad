#pragma once

#include "BufferedWriter.h"
#include "DigestAllies.h"
#include "DigestNotes.h"
#include "DigestThreats.h"
#include "PlayerFigures.h"
#include "ReportModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::digest {

// The races of a report: the entries of Empires that the players table gave, 0 to
// LastEmpire less the two pseudo-empires that follow them ("Uninhabited", "Unknown").
std::int64_t RaceCount(const ReportModel& model);

// What the latest turn brought, for "This turn": the turn before it (none for a series of one
// turn), the threats and the parts of the notes.
struct ThisTurn {
    const ReportModel* previous = nullptr;
    const Threats* threats = nullptr;
    const std::vector<NotePart>* notes = nullptr;
    // The reports merged into the page's lists (the own report first), where allies' reports
    // are; the systems known only through an ally, by system.
    const std::vector<MergedReport>* merged = nullptr;
    const std::vector<bool>* allyOnly = nullptr;
};

// The systems whose owner changed from `old` to `now` (systems paired by Number, the k-th of a
// number in one turn with the k-th in the other, as the changes pair them) to the own race of
// `now` (gained) and from it (lost), by index in now.Systems, in list order.
struct OwnerChanges {
    std::vector<std::int32_t> gained;
    std::vector<std::int32_t> lost;
};
OwnerChanges FindOwnerChanges(const ReportModel& old, const ReportModel& now);

// The own race's place among the races by a figure of the players table: "2nd of 5", with
// " (tied)" where another race has the same figure; races without the figure are not counted.
// Empty where the own race has none.
std::string RankText(const ReportModel& model, std::optional<Real> PlayerFigures::*figure);

// The `summary` section: "This turn" first (the systems the own race gained and lost since the
// turn before, the other races' groups at the own systems and near them, those of races at war
// apart, the own race's rank by population, industry and planets, and a link to each part of
// the notes), then the file, its line count, the options that are on, the turns of the series,
// the own race, the reports merged (each FILE, its race and what it added) where there are
// allies' reports, and the sizes of the lists, races counted apart from the owners
// "Uninhabited" and "Unknown". The lists must walk to their counters.
void WriteSummarySection(outputs::BufferedWriter& writer, const ReportModel& model,
    std::string_view file, const std::vector<std::string>& turns, const ThisTurn& thisTurn = {});

} // namespace starfold::digest
