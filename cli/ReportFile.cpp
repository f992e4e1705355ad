/*
 * Sends "-" to standard input and other names to a file load; both fill one shared model, which a
 * fresh load resets first and takes last.
 */
#include "ReportFile.h"

#include "LineStore.h"
#include "ReportLoader.h"
#include "ReportModel.h"

#include <unistd.h>

namespace starfold::cli {

void LoadReportFile(const std::string& file)
{
    if (file == kStandardInput)
        LoadReportLines(LineStore::FromDescriptor(STDIN_FILENO, file));
    else
        LoadReport(file);
}

ReportModel LoadReportFileAfresh(const std::string& file)
{
    ResetReportModel();
    LoadReportFile(file);
    return TakeReportModel();
}

} // namespace starfold::cli
