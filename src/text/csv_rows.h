#pragma once
// CSV text as rows of fields: fields end at the separator, a field that starts with '"' runs
// to its closing '"' (a doubled '"' inside is one '"', and separators and line ends inside
// belong to it); rows end at LF or CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace meltora {

using Csv_Row = std::vector<std::string>;

std::vector<Csv_Row> Csv_Rows(std::string_view text, char separator = ';');

}  // namespace meltora
