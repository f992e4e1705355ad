#include "ProgramStart.h"

#ifdef _WIN32
#include "CommandLineSplit.h"
#include "SystemFiles.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace starfold::cli {

#ifdef _WIN32

std::vector<std::string> CommandLineWords(int argc, char** argv)
{
    const wchar_t* const line = ::GetCommandLineW();
    if (line == nullptr || *line == L'\0')
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> utf8;
    for (const std::wstring& word : SplitCommandLine(line))
        utf8.push_back(files::Utf8FromWide(word));
    return utf8;
}

void UseBinaryStandardStreams()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
}

#else

std::vector<std::string> CommandLineWords(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStandardStreams() { }

#endif

} // namespace starfold::cli
