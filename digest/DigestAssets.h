#pragma once

#include <string_view>

namespace starfold::digest {

// The digest page's script and style sheet, as written in DigestPage.js and DigestPage.css.
extern const std::string_view kDigestScript;
extern const std::string_view kDigestStyle;

} // namespace starfold::digest
