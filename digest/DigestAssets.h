#pragma once

#include <string_view>

namespace starfold::digest {

// The digest page's script (the parts of script/ joined, after the markup of PageMarkup.txt)
// and its style sheet (DigestPage.css).
extern const std::string_view kDigestScript;
extern const std::string_view kDigestStyle;

} // namespace starfold::digest
