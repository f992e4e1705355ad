#include "ReportFile.h"

#include "CompanionErrors.h"
#include "LineStore.h"
#include "ReportLoader.h"
#include "ReportModel.h"
#include "SystemFiles.h"

#include <new>

namespace starfold::cli {

namespace {

    // The lines of a FILE, standard input read to its end for "-"; a FILE whose bytes the
    // memory cannot hold says so, where the allocation's own failure would say nothing of it.
    LineStore ReadLines(const std::string& file)
    {
        try {
            if (file == kStandardInput)
                return LineStore::FromDescriptor(files::kStandardInput, file);
            return LineStore::FromFile(file);
        } catch (const std::bad_alloc&) {
            throw outputs::InputTooLargeError(file);
        }
    }

    // As LoadReport does: the lines read first, the model untouched until they are.
    void LoadReportFile(ReportModel& model, const std::string& file)
    {
        LoadReportLines(model, ReadLines(file));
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
