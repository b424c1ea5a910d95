// Conversions between the listing's and the report's code page 932, the program's own UTF-8 texts
// and the wide text that is checked. Each converts its whole input: a unit that does not begin a
// mapped character becomes "?", and the conversion goes on at the next unit.
#pragma once

#include <string>
#include <string_view>

namespace quellmark {

/// Loads the converters. Throws std::system_error if the C library lacks one.
void initEncodings();

std::wstring cp932ToWide(std::string_view text);
std::string wideToCp932(std::wstring_view text);
std::wstring utf8ToWide(std::string_view text);
std::string utf8ToCp932(std::string_view text);

} // namespace quellmark
