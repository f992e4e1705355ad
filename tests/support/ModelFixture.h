#pragma once

#include "FindLine.h"
#include "Players.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportLoader.h"
#include "ReportModel.h"
#include "ReportText.h"
#include "ReportWords.h"
#include "TestCases.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

// Starts every test from the model's state before the first load.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { starfold::ResetReportModel(); }
    void TearDown() override { starfold::ResetReportModel(); }

    // The current report, which Use and Load fill, to hand the steps of a load.
    static starfold::ReportModel& Model() { return starfold::CurrentReportModelToFill(); }

    // The current report takes text's lines, with the search limit at their count.
    static void Use(std::string text)
    {
        starfold::AdoptReportLines(Model(), starfold::LineStore(std::move(text)));
        starfold::SearchLimit = static_cast<std::int32_t>(starfold::ReportLines().Count());
    }

    // The loading sequence over text into the current report, as LoadReport runs it over a
    // file's bytes.
    static void Load(std::string text)
    {
        starfold::LoadReportLines(Model(), starfold::LineStore(std::move(text)));
    }
};
