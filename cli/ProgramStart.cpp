#include "ProgramStart.h"

#ifdef _WIN32
#include "SystemFiles.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace starfold::cli {

#ifdef _WIN32

std::vector<std::string> CommandLineWords(int argc, char** argv)
{
    int count = 0;
    wchar_t** const words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> utf8;
    for (int i = 0; i < count; ++i)
        utf8.push_back(files::Utf8FromWide(words[i]));
    ::LocalFree(words);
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
