#include "ReportFile.h"

#include "LineStore.h"
#include "ReportLoader.h"
#include "ReportModel.h"

#include <unistd.h>

namespace starfold::cli {

namespace {

    void LoadReportFile(ReportModel& model, const std::string& file)
    {
        if (file == kStandardInput)
            LoadReportLines(model, LineStore::FromDescriptor(STDIN_FILENO, file));
        else
            LoadReport(model, file);
    }

} // namespace

void LoadReportFile(const std::string& file) { LoadReportFile(CurrentReportModelToFill(), file); }

ReportModel LoadReportFileAfresh(const std::string& file)
{
    ReportModel model;
    LoadReportFile(model, file);
    return model;
}

} // namespace starfold::cli
