/*
 * Drives the parser with lines that nest or repeat far beyond a real program. Such a line must be
 * given up with an error while the next one is still checked, and long but plain lines must pass.
 * The depths matter: they have to overrun in the first tests and stay within bounds in the last.
 */
#include "tests/tables.hpp"

#include <algorithm>

namespace quellmark {
namespace {

// nest(2, "(", "1", ")") gives ((1)); without close, the openings just pile up before the core.
std::wstring nest(int depth, const std::wstring& open, const std::wstring& core,
                  const std::wstring& close = L"") {
    return times(depth, open) + core + times(depth, close);
}

} // namespace

TEST(Guard, GivesUpALineThatRunsOverAndGoesOnWithTheNext) {
    // Tens of thousands of levels strain the recursion, 35 levels the running time: FRE(1,1) fails
    // as a function after its argument was read and is read again as an array, so each level can
    // double the work, up to 2^35 passes.
    const Texts statements = {
        L"?" + nest(50'000, L"(", L"1", L")"),
        nest(15'000, L"IF1THEN", L"CLS"),
        nest(15'000, L"IF1THEN10ELSE", L"CLS"),
        L"?" + nest(50'000, L"PEEK", L"1"),
        L"?" + nest(35, L"FRE(", L"1", L",1)"),
        L"?" + nest(35, L"FRE(", L"&H" + times(50'000, L"0"), L",1)"),
        L"?" + nest(35, L"FRE(", L"1" + times(50'000, L" "), L",1)"),
        L"?" + nest(26, L"(A$(", L"1", L")=\"\")"),
        times(20'000, L"ON=1:"),
        L"PLAY\"O=" + nest(50'000, L"(", L"1", L")") + L";\"",
        L"TALK\"FKA:O=" + nest(35, L"FRE(", L"1", L",1)") + L";\"",
    };
    for (const std::wstring& statement : statements) {
        SCOPED_TRACE(testing::Message() << statement.substr(0, 40));
        const auto status = check(L"10 " + statement + L"\n20 PRINT \"XYZ\";((1)):GOTO 30");
        const std::vector<ErrorInfo>& errors = status->errors;
        const auto onLine = [&](int textLine) {
            return std::count_if(errors.begin(), errors.end(), [&](const ErrorInfo& error) {
                return error.textLine == textLine && error.code != PartialSyntaxError;
            });
        };
        // These must be assertions: with one error on each line, end()[-2] below stays within the
        // list.
        ASSERT_EQ(onLine(1), 1);
        ASSERT_EQ(onLine(2), 1);
        EXPECT_EQ(errors.end()[-2].code, SyntaxError);
        EXPECT_EQ(errors.back().code, MissingJumpTarget);
    }
}

TEST(Guard, StopsAFindingFromBeingRepeatedWithoutEnd) {
    const auto status = check(L"10 PLAY CHR$(" + nest(35, L"FRE(", L"LEN(\"X\")", L",1)") + L")");
    EXPECT_LT(status->errors.size(), 2000u);
    EXPECT_EQ(status->errors.back().code, SyntaxError);
}

TEST(Guard, ChargesTheBlanksThatACaptureDrops) {
    // Each ON captures the rest of the line and reports it, so the errors count the passes.
    const auto status = check(L"10 " + times(500, L"ON=:") + times(100'000, L" ") + L"X");
    // A pass for each of the 500 ON would give at least 500 errors, so fewer than 200 shows that
    // the line was given up early.
    EXPECT_LT(status->errors.size(), 200u);
    EXPECT_EQ(status->errors.back().code, SyntaxError);
}

TEST(Guard, LeavesHonestLinesAlone) {
    expectAccepted({
        L"ON" + nest(120, L"(", L"1", L")") + L"GOSUB10",
        times(35, L"IF1THEN") + L"?" + nest(120, L"(", nest(60, L"PEEK(", L"1", L")"), L")"),
        times(35, L"IF 1 THEN ") + times(100'000, L" ") + L"CLS",
        L"DATA" + times(300'000, L"1,"),
        L"A=" + nest(100'000, L"1+", L"1"),
        times(50'000, L"A=A+1:"),
        L"?" + times(50'000, L"((1));"),
    });
    // These findings are all different items, so none may be cut off as a repetition.
    EXPECT_EQ(check(L"10 DATA" + times(50'000, L"X,"), {RangeType::Play})->errors.size(), 50'000u);
}

} // namespace quellmark
