#include "DigestMap.h"

#include "MapWriter.h"

namespace starfold::cli {

void WriteMapSection(BufferedWriter& writer)
{
    writer.Pending()
        += "<section id=\"map\">\n<h2>Map</h2>\n"
           "<div class=\"map-tools\" hidden><label>Find system <input type=\"search\" "
           "class=\"find-system\" autocomplete=\"off\" placeholder=\"name or number\"></label> "
           "<button type=\"button\" data-zoom=\"in\">Zoom in</button> <button type=\"button\" "
           "data-zoom=\"out\">Zoom out</button> <button type=\"button\" "
           "data-zoom=\"reset\">Whole map</button> <span class=\"hint\">A click on a system "
           "shows its figures; the wheel zooms, a drag pans.</span></div>\n"
           "<div class=\"map-frame\">\n";
    WriteMap(writer, MapForm::Inline);
    writer.Pending() += "</div>\n<div id=\"map-details\" class=\"details\" "
                        "aria-live=\"polite\"></div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::cli
