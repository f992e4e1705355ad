#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace starfold::cli {

// The words of a Windows command line, split as CommandLineToArgvW splits them, so that the
// program needs no shell32 (whose loading takes user32 and gdi32 along):
// - the program's name first, up to the next blank or tab, or between quotes (`"` to `"`,
//   backslashes as they are);
// - then words parted by blanks and tabs outside quotes; a `"` after 2n backslashes gives n
//   backslashes and opens or closes a quoted part, after 2n + 1 it gives n backslashes and a
//   `"`; other backslashes stay as they are;
// - a `"` that closes a quoted part and is followed at once by another gives one `"`, and the
//   part stays closed.
std::vector<std::wstring> SplitCommandLine(std::wstring_view line);

} // namespace starfold::cli
