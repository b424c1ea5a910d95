/*
 * Checks a listing line by line. The text is first brought to lower-case ASCII where possible and
 * then split into ranges that point into it, and one Grammar reads each range and writes what it
 * meets into the status. A line that the grammar rejects, by returning false or by throwing, adds
 * a syntax error and the loop goes on with the next line.
 */
#include "parser/basic_parser.hpp"

#include "parser/grammar/grammar.hpp"
#include "status/parser_status.hpp"

#include <boost/algorithm/string/split.hpp>

#include <iostream>

namespace quellmark {
namespace {

/// Writes one line for each element of the tree that describes what the grammar expected.
struct InfoPrinter {
    void element(const std::string& tag, const std::string& value, int depth) const {
        std::cout << std::string(4 * static_cast<size_t>(depth), ' ') << "tag: " << tag;
        if (!value.empty())
            std::cout << ", value: " << value;
        std::cout << std::endl;
    }
};

// A failure that passed through a nested check has had its positions cleared, so nothing follows
// "got: ".
void printExpectation(const ExpectationFailure& failure, const ParserStatus& status) {
    std::cout << "expected: ";
    InfoPrinter printer;
    boost::spirit::basic_info_walker<InfoPrinter> walker(printer, failure.what_.tag, 0);
    boost::apply_visitor(walker, failure.what_.value);
    std::cout << "got: " << boost::spirit::to_utf8(std::wstring(failure.first, failure.last))
              << "\ntextLine: " << status.textLine << "\nbasicline: " << status.basicLine
              << std::endl;
}

void lowerAscii(std::wstring& text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c += L'a' - L'A';
}

} // namespace

BasicParser::BasicParser() {
    buildWidthTable();
}

void BasicParser::buildWidthTable() {
    widthTable = {
        {L"\r\n", L"\n"},   // line end
        {L"\u2019", L"'"},  // right single quotation mark
        {L"\u201d", L"\""}, // right double quotation mark
        {L"\u3000", L" "},  // ideographic space
        {L"\u3014", L"["},  // left tortoise shell bracket
        {L"\u3015", L"]"},  // right tortoise shell bracket
        {L"\u301c", L"~"},  // wave dash
        {L"\uffe5", L"\\"}, // full-width yen sign
    };
    // 'A' is 0x41, and 0x41 + 0xfee0 = 0xff21 is its full-width form.
    constexpr wchar_t fullWidthOffset = 0xfee0;
    // The full-width forms of these four stay as they are.
    constexpr std::wstring_view notFolded = L"\"'\\`";
    for (wchar_t ascii = L'!'; ascii <= L'}'; ++ascii)
        if (notFolded.find(ascii) == notFolded.npos)
            widthTable.emplace(std::wstring(1, ascii + fullWidthOffset), std::wstring(1, ascii));
}

// A key of one character needs a value of one character, since only the first is stored.
void BasicParser::normalizeWidth(std::wstring& text) const {
    for (const auto& [from, to] : widthTable)
        if (from.size() > 1)
            replaceAll(text, from, to);

    // The other pairs put ASCII for one character outside ASCII, so they can share a single pass.
    for (wchar_t& c : text)
        if (c > 0x7f)
            if (const auto pair = widthTable.find(std::wstring(1, c)); pair != widthTable.end())
                c = pair->second.front();
}

bool BasicParser::parse(std::wstring text, ParserStatus& status, bool debug) const {
    normalizeWidth(text);
    // Must follow normalizeWidth, which turns full-width capitals into the ASCII ones lowered
    // here. String literals are lowered as well.
    lowerAscii(text);
    std::vector<Text> lines;
    boost::split(lines, std::as_const(text), [](wchar_t c) { return c == L'\n'; });

    Grammar grammar(status);
    for (const Text line : lines) {
        ++status.textLine;
        // Otherwise a finding on a line without a number would carry the number of the line
        // before.
        status.basicLine = noBasicLine;
        try {
            if (line.empty() || grammar.parseLine(line))
                continue;
        } catch (const ExpectationFailure& failure) {
            if (debug)
                printExpectation(failure, status);
        }
        status.addError(ErrorCode::SyntaxError, view(line));
    }
    // Runs before errors is read, so that whatever it adds counts in the result.
    status.finalCheck();
    return status.errors.empty();
}

void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    std::wstring result;
    result.reserve(text.size());
    size_t done = 0;
    // For "a\r\nb", found is 1, "a" and the replacement are appended, and done becomes 3. An empty
    // from would be found at the same place forever.
    for (size_t found; (found = text.find(from, done)) != text.npos; done = found + from.size())
        result.append(text, done, found - done).append(to);
    text = std::move(result.append(text, done));
}

} // namespace quellmark
