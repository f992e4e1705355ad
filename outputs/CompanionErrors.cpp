#include "CompanionErrors.h"

namespace starfold::outputs {

namespace {

    // "WHAT (NAME)", the name inserted as data.
    std::string Named(std::string_view what, std::string_view name)
    {
        std::string message(what);
        message += " (";
        message += name;
        message += ')';
        return message;
    }

    std::string Repeated(std::string_view turn)
    {
        std::string message = "turn ";
        message += turn;
        message += " again";
        return message;
    }

    std::string TooLarge(std::string_view fileName)
    {
        std::string message = "Cannot open file ";
        message += fileName;
        message += " (too large to hold in memory)";
        return message;
    }

} // namespace

AnotherGameError::AnotherGameError(std::string_view gameName)
    : ReportError(Named("another game", gameName))
{
}

AnotherRaceError::AnotherRaceError(std::string_view raceName)
    : ReportError(Named("another race", raceName))
{
}

NoReportForTurnError::NoReportForTurnError(std::string_view raceName, std::string_view turn)
    : ReportError("no report of " + std::string(raceName) + " for turn " + std::string(turn))
{
}

RepeatedTurnError::RepeatedTurnError(std::string_view turn)
    : ReportError(Repeated(turn))
{
}

NoTurnNumberError::NoTurnNumberError()
    : ReportError("no turn number")
{
}

InputTooLargeError::InputTooLargeError(std::string_view fileName)
    : ReportError(TooLarge(fileName))
{
}

ProgramError::ProgramError(const std::string& message, ExitStatus status)
    : std::runtime_error(message)
    , m_status(status)
{
}

TemporaryFileError::TemporaryFileError()
    : ProgramError("cannot create a temporary file", ExitStatus::Stopped)
{
}

TemporaryFileWriteError::TemporaryFileWriteError()
    : ProgramError("cannot write to a temporary file", ExitStatus::Stopped)
{
}

TemporaryFileReadError::TemporaryFileReadError()
    : ProgramError("cannot read a temporary file", ExitStatus::Stopped)
{
}

OutputWriteError::OutputWriteError()
    : ProgramError("cannot write to standard output", ExitStatus::Stopped)
{
}

NoReportOfRaceError::NoReportOfRaceError(std::string_view raceName)
    : ProgramError("no report of " + std::string(raceName), ExitStatus::Stopped)
{
}

UsageError::UsageError(const std::string& message)
    : ProgramError(message, ExitStatus::Usage)
{
}

UsageError UsageError::ChangesWithoutTwoFiles()
{
    return UsageError("--changes takes two files, OLD and NEW");
}

UsageError UsageError::StandardInputTwice()
{
    return UsageError("- (standard input) may be given only once");
}

UsageError UsageError::RaceWithoutSeries()
{
    return UsageError("--race is only for --history and --html");
}

} // namespace starfold::outputs
