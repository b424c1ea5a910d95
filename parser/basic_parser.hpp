#pragma once

#include <map>
#include <string>

namespace quellmark {

class ParserStatus;

/// Turns the decoded text of a listing into findings.
class BasicParser {
public:
    BasicParser();

    /// Checks the whole listing into the status; true if there is no error. With debug, it also
    /// writes to standard output what the grammar expected wherever it gave a line up.
    bool parse(std::wstring text, ParserStatus& status, bool debug) const;

    /// Brings full-width characters and typographic marks to ASCII, and CR LF to LF.
    void normalizeWidth(std::wstring& text) const;

private:
    void buildWidthTable();

    std::map<std::wstring, std::wstring> widthTable;
};

/// Replaces every occurrence of from, which is not empty, in one pass.
void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to);

} // namespace quellmark
