#pragma once

// The errors of starfold-report itself, beside the model's (ReportErrors.h), and its exit
// statuses, named once. They live with the outputs, which raise most of them (the reasons a
// FILE is left out of a series, the history's temporary file); the program in cli/ takes the
// rest from here, and turns every error into its exit status at one catch point.

#include "ReportErrors.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace starfold::outputs {

// How a run of starfold-report ends.
enum class ExitStatus : int {
    // Every load and every walk over a list completed, and no FILE was left out of a series.
    Complete = 0,
    // A load or a walk stopped at an error, a FILE was left out of a series, or the program
    // itself failed (ProgramError).
    Stopped = 1,
    // The command line was not understood (UsageError).
    Usage = 2,
};

// Complete when `whole`, else Stopped.
constexpr ExitStatus StatusOf(bool whole)
{
    return whole ? ExitStatus::Complete : ExitStatus::Stopped;
}

// A FILE is left out of a series because it belongs to another game than the series':
// "another game (NAME)", NAME the FILE's own game.
class AnotherGameError : public ReportError {
public:
    explicit AnotherGameError(std::string_view gameName);
};

// ... to another race than the series': "another race (NAME)", NAME the FILE's own race.
class AnotherRaceError : public ReportError {
public:
    explicit AnotherRaceError(std::string_view raceName);
};

// ... because a FILE before it has the same turn number: "turn TURN again", TURN the FILE's
// own turn text.
class RepeatedTurnError : public ReportError {
public:
    explicit RepeatedTurnError(std::string_view turn);
};

// ... because it is of another race and of a turn that the series has not: "no report of RACE
// for turn TURN", RACE the series' race, TURN the FILE's turn without its leading zeros.
class NoReportForTurnError : public ReportError {
public:
    NoReportForTurnError(std::string_view raceName, std::string_view turn);
};

// ... because its turn is no whole number: "no turn number".
class NoTurnNumberError : public ReportError {
public:
    NoTurnNumberError();
};

// A FILE whose bytes do not fit in memory, standard input above all, which has no end
// known beforehand: "Cannot open file NAME (too large to hold in memory)".
class InputTooLargeError : public ReportError {
public:
    explicit InputTooLargeError(std::string_view fileName);
};

// A failure of the program, not of one FILE: written to standard error as
// "starfold-report: MESSAGE." after what is already written, and the run ends with Status().
class ProgramError : public std::runtime_error {
public:
    ExitStatus Status() const { return m_status; }

protected:
    ProgramError(const std::string& message, ExitStatus status);

private:
    ExitStatus m_status;
};

// The temporary file that holds rows until a series is known cannot be made: "cannot create
// a temporary file".
class TemporaryFileError : public ProgramError {
public:
    TemporaryFileError();
};

// The rows of a turn could not all be written to the temporary file: "cannot write to a
// temporary file".
class TemporaryFileWriteError : public ProgramError {
public:
    TemporaryFileWriteError();
};

// The rows of a turn could not be read back from the temporary file: "cannot read a temporary
// file".
class TemporaryFileReadError : public ProgramError {
public:
    TemporaryFileReadError();
};

// Standard output took not all that was written to it: "cannot write to standard output".
class OutputWriteError : public ProgramError {
public:
    OutputWriteError();
};

// `--race NAME` names a race of which no FILE is left once the FILEs whose load stopped or
// whose turn is no whole number are left out: "no report of NAME", NAME the race's bytes
// (RaceNameOfArgument), written as standard error writes report words.
class NoReportOfRaceError : public ProgramError {
public:
    explicit NoReportOfRaceError(std::string_view raceName);
};

// The command line was not understood: written as "starfold-report: MESSAGE" with the usage
// text after it, and the run ends with ExitStatus::Usage.
class UsageError : public ProgramError {
public:
    // The parser's own message, as it gives it.
    explicit UsageError(const std::string& message);

    // "--changes takes two files, OLD and NEW".
    static UsageError ChangesWithoutTwoFiles();

    // "- (standard input) may be given only once".
    static UsageError StandardInputTwice();

    // "--race is only for --history and --html".
    static UsageError RaceWithoutSeries();
};

} // namespace starfold::outputs
