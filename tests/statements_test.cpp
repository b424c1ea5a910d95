#include "tests/tables.hpp"

namespace quellmark {

// clang-format off
TEST(ControlFlow, Forms) {
    // A list of jump targets may have gaps or be missing: ON X GOTO 10,,10 and a bare ON X GOTO
    // both pass.
    expectAccepted({
        L"GOTO 10", L"G O T O 10", L"GOSUB 10:RETURN",
        L"IF A THEN 10", L"IF A GOTO 10", L"IF A AND B THEN PRINT A::CLS ELSE CLS:END",
        L"IF A THEN IF B THEN 10 ELSE 10",
        L"FOR I=1 TO 9 STEP -J:NEXT", L"FORJ=NTO&H1FSTEP2", L"NEXT I,J",
        L"ON X GOTO 10,,10", L"ON X GOSUB 10", L"ON X GOTO", L"ON ERROR GO TO 10",
        L"RESTORE", L"RESUME", L"RESUME 0", L"RESUME NEXT", L"RUN", L"RUN \"A\",R",
    });
    expectRefused({
        L"GOTO X", L"GO SUB 10", L"GOSUB", L"IF A THEN GOTO X", L"IF A+ THEN 10", L"IF A THEN 10 ELSE",
        L"FOR I=1", L"FOR A(1)=1 TO 5", L"FOR A$=1 TO 5", L"NEXT I,",
        L"ON ERROR GOSUB 10", L"RESUME 05",
    });
}

TEST(ControlFlow, JumpTargets) {
    expectErrors({MissingJumpTarget}, {
        L"GOTO 0", L"GOSUB 20", L"IF A THEN 20", L"IF A GOTO 20", L"IF A THEN 10 ELSE 20",
        L"ON A GOTO 20,10", L"ON A GOSUB 10,20", L"ON A GOTO 10,10,20",
        L"ON ERROR GOTO 20", L"RESTORE 20", L"RESUME 20", L"RUN 20",
    });
    // Blanks after a target are no extra text. In the last row the jump was noted before the line
    // broke off, so finalCheck reports it beside the syntax error.
    expectFindings({
        {L"10 GOTO 20 :CLS\n20 GOTO 10 ", {}},
        {L"10 ON ERROR GOTO 00", {}},
        {L"10 ON ERROR GOTO 0 X", {ExtraTextAfterLineNumber}},
        {L"10 GOSUB 10 20", {ExtraTextAfterLineNumber}},
        {L"10 IF 1 THEN 10X ELSE 10Y", {ExtraTextAfterLineNumber, ExtraTextAfterLineNumber}},
        {L"10 GOSUB 20:PRINT 1+", {SyntaxError, MissingJumpTarget}},
    });
    expectMessages({
        {L"10 IF 1 THEN 2 0 ELSE 30", {L"1 10 BASIC行20は存在しません", L"1 10 BASIC行30は存在しません"}},
        {L"10 GOTO 10 A B", {L"1 10 行番号の後に余分な記述があります。"
                             L"エラーにはなりませんが、意図した記述ですか？(AB)"}},
    });
}

TEST(CapturedParts, AreCheckedByThemselves) {
    // A part that is empty, starts wrongly or leaves text over is reported by itself, and the
    // statement around it still counts as parsed.
    expectErrors({PartialSyntaxError}, {
        L"A=", L"A=1):CLS", L"A=\"X\"", L"A=1 'NOTE", L"IFA=1", L"IF ) THEN 10", L"IF A THEN CLS)",
        L"FOR I= TO 9", L"FOR I=1 TO", L"ON X) GOTO 10", L"FIELD 1,) AS A$",
    });
    // The selector of ON ... GOSUB is read twice, so its error comes twice. FOR ends the start
    // value at the first TO, even the one in TOTAL, which leaves an empty start and TAL TO 9 as
    // the end.
    expectErrors({PartialSyntaxError, PartialSyntaxError}, {L"ON X) GOSUB 10", L"FOR I=TOTAL TO 9"});
    // Once an operator or an opening parenthesis has been read, what must follow is required, and
    // its absence fails the whole line instead of the part.
    expectRefused({L"A=1+", L"A=B(1", L"A=LEN(\"`\")"});
    // The quoted part is in capitals and without blanks, even inside the string.
    expectMessages({{L"10 A=A+1 ) \"★ a\"", {L"1 10 部分シンタックスエラー[A+1)\"★A\"]"}}});
}

TEST(CapturedParts, DoNotEndInsideStringLiterals) {
    // The literals hide the words and signs that end a part: AUTO contains TO, STOP:STEP a colon
    // and STEP, and BASIC contains AS.
    expectAccepted({
        L"A=ASC(\":\")", L"A=-(K$=\":\"):B=1", L"A=K$=\":",
        L"IF A$=\"THEN\" THEN 10", L"IF A$=\"GOTO\" GOTO 10",
        L"IF A THEN PRINT \"OR ELSE\"", L"IF A THEN PRINT \"OR ELSE",
        L"FOR I=LEN(\"AUTO\") TO LEN(\"STOP:STEP\"):NEXT",
        L"ON ASC(\"GOTO\")-70 GOTO 10", L"ON ASC(\"GOSUB\") GOSUB 10",
        L"FIELD #1,LEN(\"BASIC\") AS A$",
    });
    // After the closing quote ELSE and the colon count again, so the jumps behind them must be
    // seen.
    expectErrors({MissingJumpTarget}, {L"IF A THEN PRINT \"A\" ELSE 20", L"A=ASC(\":\"):GOTO 20"});
}

TEST(CapturedParts, KeepXApartFromOr) {
    // With its blanks dropped, EX OR Y would read as E XOR Y, and E would be warned of as never
    // assigned. The third row makes sure that a real XOR still works.
    expectFindings({
        {L"10 READ X,Y,EX,EY:IF X=EX OR Y=EY THEN 10", {}},
        {L"10 READ A,B,PX:IF A THEN IF PX OR B THEN 10", {}},
        {L"10 READ A,B:A=A XOR B", {}},
    });
    // Blanks and tabs between X and OR shrink to one blank, in a string too. X O R still closes up
    // to XOR, because there the operator itself is split.
    expectMessages({
        {L"10 A=A ) X \t OR Y OR X O R \"X  OR\" X ",
         {L"1 10 部分シンタックスエラー[A)X ORYORXOR\"X OR\"X]"}},
        {L"10 IF 1 THEN 10 X OR", {L"1 10 行番号の後に余分な記述があります。"
                                   L"エラーにはなりませんが、意図した記述ですか？(XOR)"}},
    });
    // DATA does not keep that blank, nor does the extra text after a line number above.
    expectMessages({{L"10 DATA X OR", {L"1 10 16進数エラー[XOR]"}}}, {RangeType::Hex});
}

TEST(VariablesAndData, Forms) {
    // PLAY takes six parts, some of which may be empty: five commas pass here, and the six commas
    // in the table below are one too many.
    expectAccepted({
        L"A(1,2)=B", L"A$(1)=B$+\"X\"", L"LET A=1", L"LET A$=B$", L"LSET A$=B$", L"RSET A$=B$",
        L"DIM A(10),B$(5,5)", L"ERASE A(1),B$(1)", L"FIELD #1,10 AS A$,20 AS B$",
        L"INPUT \"NAME\";A$,B(1)", L"INPUT #1,A,B$", L"READ A,B$(1)",
        L"DATA", L"DATA 1,,\"A:B\",ｱ ★,:CLS", L"DATA 1'NOTE", L"DATA \"OPEN",
        L"GET@(0,0)-STEP(9,9),A$", L"GET STEP(0,0)-(9,9),A",
        L"PUT@(0,0),A,PRESET", L"PUT STEP(0,0),\"AB\",XOR", L"LIST V", L"LLIST V",
        L"PLAY", L"PLAY A$,,B$,C$,D$,E$", L"TALK A$,B$ C$",
    });
    // A$=1 is refused as a whole, whereas A="X" above is an error of the captured part alone.
    expectRefused({
        L"A$=1", L"LSET AB=1", L"DIM A", L"DIM A(10),", L"ERASE A", L"FIELD #1",
        L"INPUT \"NAME\",A$", L"INPUT #1", L"READ", L"DATA \"A\"B", L"CSAVE*A(1)",
        L"PUT@(0,0),A$", L"PUT@(0,0),A,NOT", L"PLAY ,,,,,,", L"TALK", L"TALK 1",
    });
}

TEST(VariablesAndData, WhatEachStatementDoesToItsVariable) {
    // V is written and never read, so NeverReferenced as the one finding shows that the statement
    // counts as an assignment, DIM and FIELD included.
    for (const std::wstring statement : {L"V=1", L"LETV=1", L"V$=\"\"", L"DIM V(1)", L"READ V",
                                         L"INPUT V", L"INPUT \"\";V$", L"INPUT#1,V", L"FIELD1,1ASV$"})
        expectFindings({{L"10 " + statement, {NeverReferenced}}});
    for (const std::wstring statement : {L"NEXT V", L"LIST V,V", L"LLIST V,V"})
        expectFindings({{L"10 " + statement, {NeverAssigned}}});
    expectFindings({
        {L"10 CLOAD*A:PRINT A(1)", {}},
        {L"10 DIM A(1):CSAVE*A", {}},
        {L"10 GET@(0,0)-(9,9),A:PRINT A(1)", {}},
        {L"10 DIM A(1):PUT@(0,0),A", {}},
        {L"10 I=1:NEXT I,V", {NeverAssigned}},
        {L"10 DEF FNM(X)=X*2", {}},
        {L"10 DEF FNM(X)=X+Y", {NeverAssigned}},
        {L"10 DEF FNM(X)=X*2\n20 PRINT X", {NeverAssigned}},
        {L"10 ERASE A(1)", {}},
        {L"10 INPUT A$", {}},
        {L"10 ABC", {SyntaxError, NeverReferenced}},
    });
}

TEST(DisplayAndSound, Forms) {
    expectAccepted({
        L"CLS", L"COLOR", L"COLOR ,,3", L"COLOR 1,2,", L"CONSOLE 0,16,,1,1", L"LOCATE @1,,0",
        L"ROLL 1,,Y", L"SCREEN ,2,2", L"WIDTH 40,20", L"BGM 1", L"SOUND 7,56",
        L"CIRCLE STEP(1,2),3,,5,6,7", L"KANJI (0,0),1,A$ B$,&H3021",
        L"LINE (0,0)-(9,9),,BF", L"LINE STEP(0,0)-STEP(9,9),5,B", L"LINE -(9,9)",
        L"PAINT (1,1),,2", L"PALET", L"PALET 1,2", L"PRESET STEP(1,1)", L"PSET (1,1),2",
        L"PRINT", L"?@;;A$ B$,", L"PRINT SPC(3);TAB(5)A", L"LPRINT A;", L"PRINT #1,A;B$,C",
    });
    // A trailing comma is allowed for some statements and not for others: COLOR 1,2, passes above,
    // but LOCATE 1,2, and SCREEN 1,2, do not. The sign ? cannot stand for PRINT before a file
    // number.
    expectRefused({
        L"COLOR 1,2,3,4", L"CONSOLE ,,,,,", L"LOCATE 1,2,", L"ROLL 1,2,3", L"SCREEN 1,2,", L"WIDTH 40,",
        L"BGM", L"SOUND 7", L"CIRCLE (1,2)", L"CIRCLE (1,2),3,,,,,", L"KANJI (0,0),1",
        L"LINE (0,0)", L"LINE -(9,9),1,F", L"PAINT (1,1),2,", L"PALET 1", L"PRESET (1,1),2", L"PSET (1)",
        L"PRINT SPC(3", L"LPRINT @", L"PRINT #1", L"PRINT #1,A;", L"? #1,A",
    });
    // BF is a mode only after the place of the colour, as in ,,BF above. Directly after the
    // coordinates it is read as a variable, which nothing assigns.
    expectFindings({{L"10 PRINT SPC(1)TAB(2)", {}}, {L"10 LINE -(9,9),BF", {NeverAssigned}}});
}

TEST(ProgramAndDevice, Forms) {
    // ENDX=1 is an assignment, although the name starts with a statement. WAIT needs its first
    // comma but no value after it, while a second comma needs one: WAIT 1, passes, WAIT 1 and WAIT
    // 1,2, are refused below.
    expectAccepted({
        L"CONT", L"END", L"MENU", L"NEW", L"STOP", L"TRON", L"TROFF", L"ENDX=1",
        L"AUTO", L"AUTO 99,5", L"DELETE 99-", L"LIST -99", L"LLIST 1-99", L"LISTL", L"LLIST L,99",
        L"RENUM 99,5", L"REM A:)", L"'A:)", L"DEF FN A ( X ) = X*2", L"DEF USR=&HC000", L"ERROR 5",
        L"CLEAR", L"CLEAR ,&HC000", L"EXEC 0", L"POKE 1,2", L"OUT 1,2", L"WAIT 1,", L"WAIT 1,,3",
        L"KEY 1,\"RUN\"", L"LOAD \"A\",R", L"SAVE \"A\",A", L"MERGE A$", L"CLOAD", L"CLOAD?\"A\"",
        L"CSAVE A$", L"BLOAD A$,,R", L"BSAVE A$,1,2", L"KILL A$", L"NAME \"A\" AS \"B\"",
        L"FILES", L"LFILES 1", L"LCOPY", L"OPEN \"A\" AS 1", L"OPEN \"A\" FOR APPEND AS #1",
        L"CLOSE", L"CLOSE 1,2", L"GET #1", L"PUT 1,5", L"DSKO$(1,2,3)",
    });
    // The option letters are not interchangeable: LOAD takes R and SAVE takes A. Likewise # may
    // precede the file number in OPEN but not in CLOSE.
    expectRefused({
        L"STOP 5", L"AUTO 99,", L"DELETE", L"LIST", L"LIST L 99", L"RENUM 99,", L"REM 漢",
        L"DEF FNA=1", L"DEF FNA(X,Y)=1", L"DEF FNA$(X)=X$", L"DEF USR1=0", L"ERROR", L"CLEAR 300,",
        L"POKE 1", L"OUT 1", L"WAIT 1", L"WAIT 1,2,", L"KEY 1,2", L"LOAD \"A\",A", L"SAVE \"A\",R",
        L"CSAVE", L"BSAVE A$,1", L"NAME A$", L"LFILES", L"OPEN \"A\" FOR RANDOM AS 1", L"CLOSE #1",
        L"DSKO$(1,2,3", L"DSKO$(1,2)",
    });
}
// clang-format on

} // namespace quellmark
