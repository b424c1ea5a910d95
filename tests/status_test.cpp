/*
 * Feeds a ParserStatus by hand, mostly without a parser, and checks what it stores and reports.
 * The usual path is to set textLine and the line number, register jumps, variables or figures,
 * then call finalCheck(), which adds the findings that need the whole program. Results are read
 * through describe() or straight from the status fields. Only the variable warnings go through
 * complete listings, using the helpers in tables.hpp.
 */
#include "app/encoding.hpp"
#include "tests/tables.hpp"

#include <sstream>

namespace quellmark {

TEST(Status, OrdersFindingsByTextLineAndThenAsTheyWereMade) {
    ParserStatus status;
    status.textLine = 1;
    status.setLineNumber(30);
    status.addJumpRef(20);
    status.addJumpRef(99);
    status.registerVariable(L"a", VarUsage::Referenced, false, L"num_value");
    // The %1% has to reach the message unchanged, so inserted text must not be expanded as a
    // format again. The ASCII x is upper-cased while the full-width letter stays as it is.
    status.warnExtraText(L"xａ%1%");
    status.addError(SyntaxError, L"oops");
    status.textLine = 2;
    status.setLineNumber(20);
    status.textLine = 3;
    status.setLineNumber(20);
    status.finalCheck();

    EXPECT_EQ(describe(status), (Texts{
                                    L"1 30 シンタックスエラー[OOPS]",
                                    L"1 30 BASIC行99は存在しません",
                                    L"2 20 行番号が昇順になっていません",
                                    L"3 20 行番号が昇順になっていません",
                                    L"3 20 行番号に重複があります",
                                    L"1 30 "
                                    L"行番号の後に余分な記述があります。エラーにはなりませんが、意"
                                    L"図した記述ですか？(Xａ%1%)",
                                    L"1 30 変数[A]はどこからも代入されていません",
                                }));
}

// In these rows each unbroken run of letters is cut to two: abc1d files under ab1d and a1bcd under
// a1bc. A tab stays and breaks a run, a space is dropped, and subscripts shrink to () however
// deeply they nest.
TEST(Variables, AreFiledBySignificantNameAndSpelling) {
    const struct {
        std::wstring name, spelling, significant;
    } rows[] = {
        {L"score", L"score", L"sc"},        {L"abc1d", L"abc1d", L"ab1d"},
        {L"a1bcd", L"a1bcd", L"a1bc"},      {L"name$(i, 2)", L"name$()", L"na$()"},
        {L"x y(b(1),c)", L"xy()", L"xy()"}, {L"a\tbcd", L"a\tbcd", L"a\tbc"},
    };
    for (const auto& row : rows) {
        ParserStatus status;
        status.registerVariable(row.name, VarUsage::Assigned, false, L"st_dim");
        EXPECT_EQ(status.variables[row.significant][row.spelling].assignments.size(), 1u)
            << row.name;
    }
}

TEST(Variables, Warnings) {
    expectMessages({
        {L"10 ABC=AB+AB\n20 PRINT AB",
         {
             L"1 10 [AB]として識別される変数が複数存在します[AB]",
             L"1 10 変数[AB]はどこからも代入されていません",
             L"1 10 [AB]として識別される変数が複数存在します[ABC]",
             L"1 10 変数[ABC]はどこからも参照されていません",
             L"2 20 [AB]として識別される変数が複数存在します[AB]",
             L"2 20 変数[AB]はどこからも代入されていません",
         }},
    });
    expectFindings({
        {L"10 A=A+1", {}},
        {L"10 A=1:PRINT A$;A(1)", {NeverReferenced, NeverAssigned, NeverAssigned}},
        {L"10 FOR I=1 TO 9:I=2", {}},
        {L"10 I=2:FOR I=1 TO 9", {NeverReferenced}},
    });
}

// Ranges read before a mistake stay stored although the result is false, as 1:2 does for "1-2-3".
// A sign must touch its digits, so "-5--3" is -5 to -3 while "- 5" fails. Reversed bounds are kept
// as written, and 2147483647 is the largest number accepted.
TEST(LineRanges, Lists) {
    const struct {
        std::wstring list;
        std::string stored;
        bool valid;
    } rows[] = {
        {L"100,200-300", "100:100 200:300 ", true},
        {L" 300 - 200 ,\t+007 ", "300:200 7:7 ", true},
        {L"-5--3", "-5:-3 ", true},
        {L"2147483647", "2147483647:2147483647 ", true},
        {L"2147483648", "", false},
        {L"100-", "100:100 ", false},
        {L"1,,2", "1:1 ", false},
        {L"1-2-3", "1:2 ", false},
        {L"1 2", "1:1 ", false},
        {L"- 5", "", false},
        {L"１", "", false},
        {L" ", "", false},
    };
    for (const auto& row : rows) {
        ParserStatus status;
        EXPECT_EQ(status.addRangeList(row.list, RangeType::Hex), row.valid) << row.list;
        std::ostringstream stored;
        for (const LineRange range : status.hexRanges)
            stored << range.first << ':' << range.last << ' ';
        EXPECT_EQ(stored.str(), row.stored) << row.list;
    }
}

// The first row puts each figure exactly on its threshold and gets the plain box; each later row
// raises one figure by one.
TEST(Commentary, EachFigureBringsItsBoxOnceItIsPastItsThreshold) {
    const struct {
        unsigned operators, graphics, gotos, ifs, lines;
        std::string words;
        int height;
    } rows[] = {
        {3, 5, 15, 15, 250, "特徴のない", 8},         {4, 5, 15, 15, 250, "論理式が多用", 8},
        {3, 6, 15, 15, 250, "ノーマルキャラクタ", 9}, {3, 5, 16, 15, 250, "ＧＯＴＯ文が多すぎ", 8},
        {3, 5, 15, 16, 250, "ＩＦ文が多すぎ", 8},     {3, 5, 15, 15, 251, "長すぎる", 8},
    };
    for (const auto& row : rows) {
        ParserStatus status;
        status.logicalOpCount = row.operators;
        status.gotoCount = row.gotos;
        status.ifCount = row.ifs;
        for (unsigned i = 0; i < row.graphics; ++i)
            status.addGraphicChar(std::to_wstring(i));
        // Ascending numbers from 0 keep the line-order errors out while the line count grows.
        for (unsigned i = 0; i < row.lines; ++i)
            status.setLineNumber(static_cast<int>(i));
        status.finalCheck();

        EXPECT_NE(status.commentary.find(row.words), std::string::npos) << status.commentary;
        std::istringstream box(status.commentary);
        int height = 0;
        for (std::string line; std::getline(box, line); ++height) {
            // 26 characters in 52 CP932 bytes means that each one takes two bytes, so a single
            // half-width character would break the frame's alignment.
            EXPECT_EQ(utf8ToWide(line).size(), 26u) << line;
            EXPECT_EQ(utf8ToCp932(line).size(), 52u) << line;
        }
        EXPECT_EQ(height, row.height);
    }
}

} // namespace quellmark
