#pragma once

#include <string>
#include <vector>

namespace starfold::cli {

// The words of the command line, the program's name first, as UTF-8: argv itself on POSIX; on
// Windows, whose argv is in the ANSI code page (a name outside it arrives as "?"), the wide
// command line split as CommandLineToArgvW splits it (SplitCommandLine).
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Standard input, output and error in binary mode, every byte read and written as it is:
// Windows would read "\r\n" as "\n" and write each "\n" as "\r\n". Nothing to do on POSIX.
void UseBinaryStandardStreams();

} // namespace starfold::cli
