/*
 * Feeds the parser numeric and string expressions that it must accept or refuse, set behind a
 * statement that takes a single one. Where acceptance says too little, the rows are whole program
 * lines with the findings they must give, since a name wrongly taken for a variable shows up as a
 * warning.
 */
#include "tests/tables.hpp"

namespace quellmark {
namespace {

// Statements that take exactly one expression of each kind.
const std::wstring numeric = L"EXEC ";
const std::wstring string = L"KILL ";

} // namespace

// clang-format off
TEST(Expressions, Numbers) {
    // Blanks may follow &H but not split its digits, and leading zeros do not count against the
    // size: &H00000000FFFFFFFF passes, &H100000000 does not.
    expectAccepted({L".5", L"5.", L"1 2 . 5", L"1.5E-3", L"1 E 5", L"+5", L"--5", L"&HFF", L"&H 1F",
                    L"&H00000000FFFFFFFF"}, numeric);
    expectRefused({L".", L"1E", L"1E+", L"&H", L"& H1", L"&H1 F", L"&H100000000", L"&O7",
                   L"&HAND1"}, numeric);
}

TEST(Expressions, HexadecimalDigitsEndBeforeAnOperator) {
    // The A of AND and the E of EQV are hexadecimal digits too, so a greedy reading of &H1FANDB
    // would take 1FA and leave NDB. The last row divides into &H0 EQV &HFFFFFFFF AND &HAE EQV
    // &HEA.
    expectFindings({
        {L"10 X=&HFF AND Y:Y=X", {}},
        {L"10 A=1:B=1:IFA=&H1FANDB=1THEN10", {}},
        {L"10 P=1:N=1:POKE&HFFANDP,N", {}},
        {L"10 EXEC &H0EQV&HFFFFFFFFAND&HAEEQV&HEA", {}},
    });
}

TEST(Expressions, Variables) {
    // Five characters pass and six do not, with $ outside the count: SCORE$ is taken, ABCDEF$
    // refused.
    expectAccepted({L"A1234", L"A B1", L"MODE", L"A (1, B(2))", L"ABSX", L"SIN1"}, numeric);
    expectRefused({L"ABCDEF", L"1A", L"A()", L"A(1,)", L"A(1", L"あ", L"Aｱ", L"π"}, numeric);
    expectAccepted({L"A B $", L"SCORE$", L"X$ (1, 2)", L"TIME$"}, string);
    expectRefused({L"ABCDEF$", L"X$(1", L"X$()"}, string);
    // SORT is read as S OR T, hence two warnings and none for SORT.
    expectMessages({{L"10 EXEC SORT", {L"1 10 変数[S]はどこからも代入されていません",
                                       L"1 10 変数[T]はどこからも代入されていません"}}});
}

TEST(Expressions, Operators) {
    expectAccepted({L"A+B*C-D/E^F\\G MOD H", L"-A", L"NOTA", L"1<2<3", L"(A=B)*-(C>D)",
                    L"A AND B OR C XOR D EQV E IMP F", L"A<>B><C<=D=<E>=F=>G",
                    L"A$+\"X\"<>(B$) AND A$=>B$"}, numeric);
    // A sign belongs to a literal, so +5 and --5 pass among the numbers while +A and --A fail
    // here. Comparisons of numbers can be chained, those of strings cannot.
    expectRefused({L"+A", L"A+", L"A MOD", L"A AND", L"A=", L"(1", L"A$", L"A$=5", L"5=A$",
                   L"A$=B$=C$", L"--A"}, numeric);
    expectRefused({L"A$+1", L"A$+", L"(A$", L"1"}, string);
}

TEST(Expressions, OperatorsAreNoPartOfAStringName) {
    // A name that swallowed the operator before it, such as NOTA$, would be warned of as never
    // assigned. The last row guards the other side: the OR inside SCORE$ must not split the name.
    expectFindings({
        {L"10 IF NOT INKEY$=\"\" THEN 10", {}},
        {L"10 A$=\"\":IF NOT A$=\"Y\" THEN 10", {}},
        {L"10 A$=\"\":IF (NOT A$=\"Y\") THEN 10", {}},
        {L"10 A=1:IF NOT -A THEN 10", {}},
        {L"10 F=1:K$=\"\":IF F AND K$=\"A\" THEN 10", {}},
        {L"10 K$=\"\":X=-(F OR K$=\"A\"):F=X", {}},
        {L"10 SCORE$=\"A\":PRINT SCORE$", {}},
    });
}

TEST(Expressions, CharactersOfTheMachine) {
    // The prefix has already opened the literal. A tab passes right before the closing quote, but
    // not with a letter after it.
    expectAccepted({L" !#$%&'()*+,-./:;<=>?@[\\]^_{|}~\"", L"NO CLOSING QUOTE", L"A\t\"",
                    L"月火水木金土日年円時分秒百千万π┻┳┫┣╋┃━┏┓┗┛×大中小▲▼★◆○●",
                    L"「」、。・゛゜ー", L"ぁわをんァワヲンヴ｡ｱﾟ"}, L"KILL \"");
    expectRefused({L"`", L"A\tB\"", L"漢", L"ゎ", L"ゐ", L"ゑ", L"ゔ", L"ヮ", L"ヰ", L"ヱ", L"ヵ",
                   L"～", L"■", L"\x7f"}, L"KILL \"");
}

TEST(Functions, OfOneArgument) {
    // Without its rule a function would pass for an array, which draws a warning.
    for (const std::wstring name : {L"ABS", L"COS", L"EOF", L"EXP", L"INP", L"INT", L"LOC", L"LOF",
                                    L"LOG", L"LPOS", L"PAD", L"POS", L"RND", L"ROLL", L"SGN", L"SIN",
                                    L"SQR", L"STICK", L"STRIG", L"TAN", L"FN F", L"FNF"}) {
        expectFindings({{L"10 EXEC " + name + L" (1)", {}}});
        expectRefused({L"()", L"(1,2)", L"(A$)", L"(1"}, numeric + name);
    }
    for (const std::wstring name : {L"ASC", L"CVS", L"LEN", L"VAL"}) {
        expectAccepted({L"(A$+B$)"}, numeric + name);
        expectRefused({L"(1)"}, numeric + name);
    }
    for (const std::wstring name : {L"CHR$", L"GRP$", L"HEX$", L"OCT$", L"SPACE$", L"STR$", L"TIME$"}) {
        expectFindings({{L"10 KILL " + name + L"(1)", {}}});
        expectRefused({L"(1,2)", L"(A$)"}, string + name);
    }
}

TEST(Functions, OfOtherForms) {
    // FRE takes one argument, so FRE(1,2) falls back to an array of that name, which nothing
    // assigns. A row without findings thus shows that the function's own rule matched.
    expectFindings({
        {L"10 EXEC CSRLIN+ERL+ERR+TIME+PEEK(0)+PEEK0", {}},
        {L"10 EXEC DSKF(1)+DSKF(1,2)+FRE(0)+FRE(\"\")+USR(1)", {}},
        {L"10 EXEC POINT(1,2)+POINT STEP(1,2)+SCREEN(1,2)", {}},
        {L"10 KILL INKEY$+DSKI$(1,2,3)+USR(\"\")+STRING$(5,42)+STRING$(5,\"*\")", {}},
        {L"10 KILL LEFT$(\"\",1)+RIGHT$(\"\",1)+MID$(\"\",1)+MID$(\"\",1,2)", {}},
        {L"10 EXEC FRE(1,2)", {NeverAssigned}},
    });
    // Unlike FRE, these names do not fall back to an array or a variable when the form does not
    // fit.
    expectRefused({L"TIMER", L"DSKF(1,2,3)", L"POINT(1)", L"SCREEN(1)"}, numeric);
    expectRefused({L"DSKI$(1,2)", L"LEFT$(A$)", L"RIGHT$(1,2)", L"MID$(A$)", L"STRING$(5)"}, string);
}
// clang-format on

} // namespace quellmark
