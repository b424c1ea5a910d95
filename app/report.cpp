/*
 * Prints texts and findings to standard output in code page 932. The program's own texts start as
 * UTF-8 and finding messages as wide text, so they take different converters.
 */
#include "app/report.hpp"

#include "app/encoding.hpp"
#include "status/parser_status.hpp"

#include <boost/lexical_cast.hpp>

#include <iostream>

namespace quellmark {
namespace {

std::string formatBasicLine(int basicLine) {
    return basicLine == noBasicLine ? "N/A" : boost::lexical_cast<std::string>(basicLine);
}

void printFindings(std::string_view header, const std::vector<ErrorInfo>& findings) {
    // An empty list leaves out its header too.
    if (findings.empty())
        return;
    printLine(header);
    const std::string textLineLabel = utf8ToCp932("テキスト行:");
    const std::string basicLineLabel = utf8ToCp932(" BASIC行:");
    for (const ErrorInfo& finding : findings)
        std::cout << textLineLabel << finding.textLine << basicLineLabel
                  << formatBasicLine(finding.basicLine) << ' ' << wideToCp932(finding.message)
                  << '\n';
}

} // namespace

void printLine(std::string_view text) {
    std::cout << utf8ToCp932(text) << std::endl;
}

void printReport(const ParserStatus& status) {
    printFindings("エラー:", status.errors);
    printFindings("警告:", status.warnings);
    // Printed even after errors; the exit code tells whether the listing passed.
    printLine("Ok");
    printLine(status.commentary);
}

} // namespace quellmark
