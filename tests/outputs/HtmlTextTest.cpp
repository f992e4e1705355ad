// Report texts in the digest page: escaped for HTML text and attributes, every control
// character replaced.

#include "HtmlText.h"
#include "TestCases.h"

#include <gtest/gtest.h>

#include <string>

using starfold::outputs::AppendHtmlText;
using starfold::outputs::AppendHtmlUtf8;

struct EscapeCase {
    std::string name;
    std::string bytes; // a report's bytes
    std::string html;
};

class HtmlTextTest : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(HtmlTextTest, EscapesForTextAndAttributesAlike)
{
    const EscapeCase& c = GetParam();
    std::string html;
    AppendHtmlText(html, c.bytes);
    EXPECT_EQ(html, c.html);
}

INSTANTIATE_TEST_SUITE_P(ReportBytes, HtmlTextTest,
    ::testing::Values(EscapeCase{"PlainTextUnchanged", "Ixion", "Ixion"},
        EscapeCase{"AnElementWithAHandler", "<img src=x onerror=alert(1)>",
            "&lt;img src=x onerror=alert(1)&gt;"},
        EscapeCase{"TheEndOfAScript", "</script>", "&lt;/script&gt;"},
        EscapeCase{"BothQuotes", "a\"b'c", "a&quot;b&#39;c"},
        EscapeCase{"AmpersandsAndReferences", "A&B&amp;", "A&amp;B&amp;amp;"},
        EscapeCase{"Latin1BytesAsUtf8", "K\xe6l\xf8\xff", "K\xc3\xa6l\xc3\xb8\xc3\xbf"},
        EscapeCase{"C1ControlsReplaced",
            "a\x80\x85\x9f"
            "b",
            "a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
            "b"},
        EscapeCase{"C0ControlsAndDeleteReplaced", std::string("a\0\x01\r\n\x1b\x7f", 7) + "b",
            "a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
            "b"},
        EscapeCase{"TabKept", "a\tb", "a\tb"}, EscapeCase{"Empty", "", ""}),
    CaseName());

TEST(HtmlUtf8Text, EscapesTextThatIsUtf8Already)
{
    std::string html;
    AppendHtmlUtf8(html, "<b>K\xc3\xa6l\xc3\xb8 \xc2\x85\x01&\"'</b>");
    EXPECT_EQ(
        html, "&lt;b&gt;K\xc3\xa6l\xc3\xb8 \xef\xbf\xbd\xef\xbf\xbd&amp;&quot;&#39;&lt;/b&gt;");
}

// The C1 controls end at U+009F: U+00A0 (a no-break space, byte 0xA0 of a report) and the
// characters after it are text, in either form of a report's bytes.
TEST(HtmlUtf8Text, KeepsTheCharactersFromTheNoBreakSpaceOn)
{
    std::string utf8;
    AppendHtmlUtf8(utf8, "A\xc2\x9f|\xc2\xa0|\xc2\xa1|\xc3\xbf");
    EXPECT_EQ(utf8, "A\xef\xbf\xbd|\xc2\xa0|\xc2\xa1|\xc3\xbf");
    std::string bytes;
    AppendHtmlText(bytes, "A\x9f|\xa0|\xa1|\xff");
    EXPECT_EQ(bytes, utf8);
}

// Bytes of the digest as hexadecimal text.
