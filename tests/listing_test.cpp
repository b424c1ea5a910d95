/*
 * Checks the handling of a listing around its statements: line ends and line numbers, full-width
 * characters, the figures counted for the commentary and the debug output.
 */
#include "parser/basic_parser.hpp"
#include "tests/tables.hpp"

namespace quellmark {

TEST(Listing, Lines) {
    // A message starts with the text line and the BASIC line, which is -1 where no number was
    // read. 4294967294 wraps to -2 and so falls below the 10 before it, while 4294967296 is
    // refused.
    expectMessages({
        {L"", {}},
        {L"  10CLS \r\n\r\n20 :\n030 CLS:::CLS CLS\n", {}},
        {L"10 CLS\r\n\r\n20 cls )", {L"3 20 シンタックスエラー[20 CLS )]"}},
        {L"10\n20 GOTO 10", {L"1 10 シンタックスエラー[10]"}},
        {L"10 CLS\n ", {L"2 -1 シンタックスエラー[ ]"}},
        {L"10 CLS\r\r\n", {L"1 10 シンタックスエラー[10 CLS\r]"}},
        {L"4294967296 CLS", {L"1 -1 シンタックスエラー[4294967296 CLS]"}},
        {L"10 CLS\n4294967294 CLS", {L"2 -2 行番号が昇順になっていません"}},
    });
}

TEST(Listing, FullWidthCharacters) {
    std::wstring text = L"！Ａａ｝　”’〔〕［￥〜＂＇＼｀～あ";
    BasicParser().normalizeWidth(text);
    EXPECT_EQ(text, L"!Aa} \"'[][\\~＂＇＼｀～あ");
    expectFindings({{L"１０　ＰｒＩＮＴ　”Ａ”；１", {}}});
}

TEST(Listing, ReplaceAllNeverSearchesWhatItInserted) {
    // The replacement contains the search text, so searching it again would never end. Here ab, a,
    // ab becomes aba, a, aba.
    std::wstring text = L"abaab";
    replaceAll(text, L"ab", L"aba");
    EXPECT_EQ(text, L"abaaaba");
}

TEST(Listing, FiguresForTheCommentary) {
    const auto status = check(L"10 IF A AND B THEN IF A GOTO 10\n"
                              L"20 IF A THEN 10 ELSE GO TO 10\n"
                              L"30 ON A XOR B GOSUB 10:ON A GOTO 10:ON ERROR GOTO 0\n"
                              L"40 PRINT \"★★あ\":A=LEN(\"π\"):DATA 1月:REM ×\n");
    EXPECT_EQ(status->ifCount, 3u);
    EXPECT_EQ(status->gotoCount, 3u);
    EXPECT_EQ(status->logicalOpCount, 3u); // The selector of ON ... GOSUB is read twice.
    // Strings, DATA and remarks all contribute; ★ is kept once, and the kana あ is not a graphic
    // character.
    EXPECT_EQ(status->graphicChars, (std::set<std::wstring>{L"★", L"π", L"月", L"×"}));
}

TEST(Listing, DebugOutputShowsWhatWasExpected) {
    ParserStatus status;
    testing::internal::CaptureStdout();
    BasicParser().parse(L"10 PRINT 1+:CLS\n20 CLS )\n30 A=B (1;2", status, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "expected: tag: unnamed-rule\ngot: :cls\ntextLine: 1\nbasicline: 10\n"
              "expected: tag: literal-char, value: )\ngot: \ntextLine: 3\nbasicline: 30\n");
}

} // namespace quellmark
