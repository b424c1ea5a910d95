#include "app/report.hpp"

#include "app/encoding.hpp"
#include "status/parser_status.hpp"

#include <boost/lexical_cast.hpp>

#include <iostream>

namespace quellmark {
namespace {

std::string basicLineLabel(int basicLine) {
    return basicLine == noBasicLine ? "N/A" : boost::lexical_cast<std::string>(basicLine);
}

void printFindings(std::string_view header, const std::vector<ErrorInfo>& findings) {
    if (findings.empty())
        return;
    printLine(header);
    for (const ErrorInfo& finding : findings)
        std::cout << utf8ToCp932("テキスト行:") << finding.textLine << utf8ToCp932(" BASIC行:")
                  << basicLineLabel(finding.basicLine) << ' ' << wideToCp932(finding.message)
                  << std::endl;
}

} // namespace

void printLine(std::string_view text) {
    std::cout << utf8ToCp932(text) << std::endl;
}

void printReport(const ParserStatus& status) {
    printFindings("エラー:", status.errors);
    printFindings("警告:", status.warnings);
    printLine("Ok");
    printLine(status.commentary);
}

} // namespace quellmark
