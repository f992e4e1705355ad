#pragma once

// A part of a window that reads records of the current report where they are instead of
// copying them. Just before the report changes (ReportModel.h's WatchReport), each one still
// alive is detached: it takes its own copy of what it shows and reads the report no more.
class ReportBound {
public:
    ReportBound(const ReportBound&) = delete;
    ReportBound& operator=(const ReportBound&) = delete;

protected:
    ReportBound();
    ~ReportBound();

    // Copies what this part shows out of the report, which is about to change.
    virtual void Detach() = 0;

private:
    friend void DetachReportBound();
};
