#include "DigestWriter.h"

#include "DigestAllies.h"
#include "DigestAssets.h"
#include "DigestChanges.h"
#include "DigestCharts.h"
#include "DigestMap.h"
#include "DigestNotes.h"
#include "DigestSummary.h"
#include "DigestTables.h"
#include "DigestText.h"
#include "DigestThreats.h"
#include "HashEncoding.h"
#include "HeaderColumns.h"
#include "HtmlText.h"
#include "PageMarkup.h"
#include "ReportModel.h"
#include "TurnSeries.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    std::string Html(std::string_view bytes)
    {
        std::string text;
        AppendHtmlText(text, bytes);
        return text;
    }

    // A link of the header to the section of id `id`, and a blank.
    void AppendSectionLink(std::string& out, std::string_view id, std::string_view title)
    {
        out += "<a href=\"#";
        out += id;
        out += "\">";
        out += title;
        out += "</a> ";
    }

    // The page about `latest`; `previous` is the turn before it, if any; `alliance`, where
    // allies' reports of the latest turn are, the merge of `latest` and theirs, which the
    // summary, the threats, the map and the lists show. The changes, the notes, the charts and
    // the report's text are the own reports'.
    void WritePage(BufferedWriter& writer, const std::string& file,
        const std::vector<TurnFigures>& turns, const ReportModel& latest,
        const ReportModel* previous, const AllianceView* alliance, std::int64_t inlineSystems)
    {
        CheckWalk(latest.Empires, latest.LastEmpire);
        CheckWalk(latest.ShipTypes, latest.LastShipType);
        CheckWalk(latest.Systems, latest.LastSystem);
        CheckWalk(latest.Groups, latest.LastGroup);
        const ReportModel& seen = alliance ? alliance->model : latest;
        const std::span<const std::string> allies = alliance
            ? std::span<const std::string>(alliance->friends).subspan(1)
            : std::span<const std::string>();
        const std::string title = Html(latest.GameName) + " - " + Html(latest.RaceName) + " - Turn "
            + Html(latest.TurnNumber);
        std::string& out = writer.Pending();
        out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"";
        out += DigestPolicy();
        out += "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
        out += title;
        out += "</title>\n<style>";
        out += DigestStyle();
        out += "</style>\n</head>\n<body>\n<header>\n<h1>";
        out += title;
        out += "</h1>\n<nav aria-label=\"Sections\"><a href=\"#summary\">Summary</a> ";
        AppendSectionLink(out, markup::kThreatsSection, "Threats");
        AppendSectionLink(out, markup::kMapSection, "Map");
        if (previous)
            out += "<a href=\"#changes\">Changes</a> ";
        AppendSectionLink(out, markup::kNotesSection, "Notes");
        if (turns.size() >= 2)
            out += "<a href=\"#history\">History</a> ";
        AppendSectionLink(out, markup::kEmpiresTable, "Empires");
        AppendSectionLink(out, markup::kSystemsTable, "Systems");
        AppendSectionLink(out, markup::kShipTypesTable, "Ship types");
        AppendSectionLink(out, markup::kGroupsTable, "Groups");
        out += "<a href=\"#text\">Report</a></nav>\n</header>\n<main>\n";
        writer.Push();
        std::vector<std::string> numbers;
        for (const TurnFigures& turn : turns)
            numbers.push_back(turn.turn);
        const GroupsBySystem groupsAt = GroupsAtEachSystem(seen);
        const std::vector<GroupColumns> groupColumns
            = alliance ? alliance->groupColumns : ReadGroupColumns(latest);
        const std::vector<ShipTypeColumns> shipTypeColumns
            = alliance ? alliance->shipTypeColumns : ReadShipTypeColumns(latest);
        const Threats threats = FindThreats(seen, groupsAt, groupColumns, allies);
        const std::vector<NotePart> notes = NoteParts(latest);
        ThisTurn thisTurn{previous, &threats, &notes};
        if (alliance) {
            thisTurn.merged = &alliance->reports;
            thisTurn.allyOnly = &alliance->allyOnly;
        }
        WriteSummarySection(writer, seen, file, numbers, thisTurn);
        WriteThreatsSection(writer, seen, threats, groupColumns, shipTypeColumns, allies);
        WriteMapSection(writer, seen, groupsAt, inlineSystems, previous,
            alliance ? &alliance->allyOnly : nullptr);
        if (previous && alliance) {
            WriteChangesSection(writer, *previous, latest, turns[turns.size() - 2].turn,
                alliance->ownGroupsAt, alliance->ownGroupColumns);
        } else if (previous) {
            WriteChangesSection(
                writer, *previous, latest, turns[turns.size() - 2].turn, groupsAt, groupColumns);
        }
        WriteNotesSection(writer, latest, notes);
        if (turns.size() >= 2)
            WriteChartsSection(writer, turns, latest);
        WriteTableSections(writer, seen, groupsAt, groupColumns, shipTypeColumns, alliance);
        // The script before the report's text, the longest part: the page works while the
        // browser still reads the text.
        writer.Pending() += "<script>";
        writer.Pending() += DigestScript();
        writer.Pending() += "</script>\n";
        WriteTextSection(writer, latest, TableLinks(latest));
        writer.Pending() += "</main>\n</body>\n</html>\n";
        writer.Push();
    }

} // namespace

std::string_view DigestScript() { return kDigestScript; }

const std::string& DigestStyle()
{
    static const std::string style
        = std::string(kDigestStyle) + NumberColumnStyle() + ThreatsStyle();
    return style;
}

std::string DigestPolicy()
{
    return "default-src 'none'; script-src " + ContentSourceHash(DigestScript()) + "; style-src "
        + ContentSourceHash(DigestStyle()) + "; base-uri 'none'; form-action 'none'";
}

bool WriteDigest(BufferedWriter& out, const std::vector<std::string>& files, const TurnLoader& load,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race, std::int64_t inlineSystems)
{
    std::vector<std::optional<std::vector<RaceFigures>>> figures(files.size());
    // What the choice of the series knows of the FILEs loaded so far; a FILE not (yet) loaded
    // counts as one whose load stopped.
    std::vector<TurnFile> seen(files.size(), TurnFile{{}, ReportError(""), {}, {}, {}});
    std::map<std::size_t, ReportModel> held;
    // The allies' reports that may be of the latest turn.
    std::map<std::size_t, ReportModel> allies;
    const std::vector<TurnFile> loaded
        = LoadTurns(files, load, [&](std::size_t i, ReportModel& model) {
              seen[i] = {files[i], std::nullopt, model.GameName, model.RaceName, model.TurnNumber};
              const std::vector<std::size_t> candidates = LastTurnCandidates(seen, 2, race);
              const std::vector<std::size_t> allyCandidates = LatestAllyCandidates(seen, race);
              const auto heldOn = [](const std::vector<std::size_t>& kept) {
                  return [&kept](const auto& turn) {
                      return !std::binary_search(kept.begin(), kept.end(), turn.first);
                  };
              };
              std::erase_if(held, heldOn(candidates));
              std::erase_if(allies, heldOn(allyCandidates));
              // An ally's report of a turn of the series charts nothing: the charts draw the
              // own reports.
              if (!std::binary_search(allyCandidates.begin(), allyCandidates.end(), i))
                  figures[i] = ComputeRaceFigures(model);
              if (std::binary_search(candidates.begin(), candidates.end(), i))
                  held.emplace(i, std::move(model));
              else if (std::binary_search(allyCandidates.begin(), allyCandidates.end(), i))
                  allies.emplace(i, std::move(model));
          });
    const TurnSeries series = ChooseSeries(loaded, race, AllyReports::Taken);
    out.Flush();
    if (!TellLeftOut(series, files, leftOut, race))
        return false;

    std::vector<TurnFigures> turns;
    for (const std::size_t i : series.turns) {
        TurnFigures turn;
        turn.turn = *WholeTurnNumber(loaded[i].turnNumber);
        turn.position = std::strtod(turn.turn.c_str(), nullptr);
        turn.races = std::move(*figures[i]);
        turns.push_back(std::move(turn));
    }
    const ReportModel* previous
        = series.turns.size() >= 2 ? &held.at(series.turns[series.turns.size() - 2]) : nullptr;
    const std::size_t last = series.turns.back();
    const ReportModel& latest = held.at(last);
    // The allies' reports of the latest turn, in command-line order.
    std::vector<ReportToMerge> latestAllies;
    for (const std::size_t i : series.allies) {
        if (WholeTurnNumber(loaded[i].turnNumber) == WholeTurnNumber(loaded[last].turnNumber))
            latestAllies.push_back({files[i], &allies.at(i)});
    }
    std::optional<AllianceView> alliance;
    if (!latestAllies.empty())
        alliance = MergeAlliance({files[last], &latest}, latestAllies);
    WritePage(
        out, files[last], turns, latest, previous, alliance ? &*alliance : nullptr, inlineSystems);
    return series.leftOut.empty();
}

} // namespace starfold::digest
