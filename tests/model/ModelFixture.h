#pragma once

#include "Players.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportLoader.h"
#include "ReportText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

// Table rows print as their name in test output.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Starts every test from the model's state before the first load and holds the lines the
// model reads, as the viewer's report view does.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { starfold::ResetReportModel(); }
    void TearDown() override { starfold::ResetReportModel(); }

    // Points the model at text's lines, with the search limit at their count.
    void Use(std::string text)
    {
        m_view = starfold::LineStore(std::move(text));
        starfold::UseReportLines(m_view);
        starfold::SearchLimit = static_cast<std::int32_t>(m_view.Count());
    }

    // The windowless loading sequence over text.
    void Load(std::string text)
    {
        Use(std::move(text));
        starfold::PrepareReport();
        starfold::ParseReport();
    }

    starfold::LineStore m_view;
};
