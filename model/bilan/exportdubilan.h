// « Exporter »: the class's table as a file a French spreadsheet opens with a double click.
//  - UTF-8 with a byte-order mark, so accents are read as UTF-8 and not as the system's code page;
//  - « ; » between fields, the separator French spreadsheets expect (« , » is their decimal mark);
//  - numbers with a decimal comma (« 62,5 »), so they are read as numbers and can be summed;
//  - one header line, then one line per pupil in the table's order, then the class's line;
//  - a field is quoted when it holds « ; », « " » or a line break, a quote inside it doubled;
//  - CRLF after every line, the last one included, as spreadsheets on Windows write and expect
//    (those elsewhere read it as well).
// Each count is given as réussis, répondus and the share in percent (empty when nothing was
// answered); the time in minutes. The class's line sums the counts and gives the median time.
#pragma once

#include "bilan.h"

#include <string>

namespace brassolie {

std::string exporterLeBilan(const Bilan& bilan);

// The number with one decimal, a comma for the point: 625 -> « 62,5 ».
std::string dixiemesAvecVirgule(std::int64_t dixiemes);

} // namespace brassolie
