// What the program writes to standard output, in code page 932.
#pragma once

#include <string_view>

namespace quellmark {

class ParserStatus;

/// Writes one of the program's own UTF-8 texts and a line end.
void printLine(std::string_view text);

/// Writes the errors, the warnings, "Ok" and the commentary.
void printReport(const ParserStatus& status);

} // namespace quellmark
