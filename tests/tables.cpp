/*
 * Runs listings through BasicParser and compares the findings with the expected tables. check()
 * builds a fresh ParserStatus for each listing, so nothing carries over between rows. The expect
 * functions reduce that status to codes or texts and, on a mismatch, attach outcome() to the
 * failure. They use non-fatal checks, so later rows still run.
 */
#include "tests/tables.hpp"

#include "parser/basic_parser.hpp"

#include <boost/locale/encoding_utf.hpp>

namespace quellmark {
namespace {

std::vector<ErrorInfo> allFindings(const ParserStatus& status) {
    // Works on a copy and does no sorting: errors come first, then warnings, each in stored order.
    // The expected tables depend on this order.
    std::vector<ErrorInfo> findings = status.errors;
    findings.insert(findings.end(), status.warnings.begin(), status.warnings.end());
    return findings;
}

std::vector<ErrorCode> codesOf(const std::vector<ErrorInfo>& findings) {
    std::vector<ErrorCode> codes;
    for (const ErrorInfo& finding : findings)
        codes.push_back(finding.code);
    return codes;
}

std::string outcome(const std::wstring& listing, const ParserStatus& status) {
    // Limits the listing and each finding to 200 characters, so that a very long row does not
    // flood the report. Shorter texts are unaffected, since substr() stops at the end.
    constexpr size_t shown = 200;
    std::wstring text = listing.substr(0, shown) + L"\ngot:";
    for (const std::wstring& finding : describe(status))
        text += L"\n  " + finding.substr(0, shown);
    return boost::locale::conv::utf_to_utf<char>(text);
}

} // namespace

std::unique_ptr<ParserStatus> check(const std::wstring& listing,
                                    const std::vector<RangeType>& ranges) {
    auto status = std::make_unique<ParserStatus>();
    // Without kinds no range is added, and the range checks have nothing to apply to.
    for (const RangeType kind : ranges)
        status->addRange(0, 65535, kind);
    const bool passed = BasicParser().parse(listing, *status, false);
    // The parser's result must agree with the error list; warnings alone must not make it fail.
    // Each listing that goes through here tests this as well.
    EXPECT_EQ(passed, status->errors.empty());
    return status;
}

Texts describe(const ParserStatus& status) {
    Texts texts;
    for (const ErrorInfo& finding : allFindings(status))
        texts.push_back(std::to_wstring(finding.textLine) + L' ' +
                        std::to_wstring(finding.basicLine) + L' ' + finding.message);
    return texts;
}

void expectFindings(const std::vector<FindingsRow>& rows, const std::vector<RangeType>& ranges) {
    for (const auto& [listing, codes] : rows) {
        const auto status = check(listing, ranges);
        // Both the codes and their order must match, so a missing, extra or swapped finding fails
        // the row.
        EXPECT_TRUE(codesOf(allFindings(*status)) == codes) << outcome(listing, *status);
    }
}

void expectMessages(const std::vector<MessagesRow>& rows, const std::vector<RangeType>& ranges) {
    for (const auto& [listing, messages] : rows) {
        const auto status = check(listing, ranges);
        EXPECT_TRUE(describe(*status) == messages) << outcome(listing, *status);
    }
}

void expectErrors(const std::vector<ErrorCode>& codes, const Texts& texts,
                  const std::wstring& prefix) {
    for (const std::wstring& text : texts) {
        const std::wstring listing = L"10 " + prefix + text;
        const auto status = check(listing);
        // Compares the errors alone, so an empty code list means that the text is accepted even if
        // it draws warnings.
        EXPECT_TRUE(codesOf(status->errors) == codes) << outcome(listing, *status);
    }
}

std::wstring times(int count, const std::wstring& text) {
    std::wstring result;
    // A zero or negative count gives an empty string; times(3, L"ab") gives "ababab".
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace quellmark
