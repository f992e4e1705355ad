#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <string_view>

namespace starfold::digest {

// The `changes` section: what changed from `old` to `now` (the changes WriteChanges lists),
// ordered for the player of `now`: first the systems that changed owner (those the own race
// gained, those it lost, then the others), then new and gone records, then the other field
// changes. Each system links to `#system-N`; an empty text shows as "(none)". Throws
// ListIndexError before anything is written when a list does not walk to its counter.
void WriteChangesSection(outputs::BufferedWriter& writer, const ReportModel& old,
    const ReportModel& now, std::string_view oldTurn);

// Appends a link to the system numbered `number` (`#system-N`, N as the JSON writes it) whose
// text is `shown`, UTF-8.
void AppendSystemLink(std::string& out, double number, std::string_view shown);

} // namespace starfold::digest
